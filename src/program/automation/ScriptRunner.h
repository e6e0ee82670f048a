#pragma once
// Plays a parsed script against the running game: input between frames, waits through the frame
// driver, shots, dumps into the trace and host replies from another thread.
#include "program/automation/FrameDriver.h"
#include "program/automation/Script.h"

#include <engine/Geometry.h>
#include <engine/Node.h>

#include <optional>
#include <string>
#include <vector>

namespace automation {

class ScriptRunner {
public:
    /// Shots go to `shotsFolder` ("" = shots are skipped, with one log line).
    ScriptRunner(FrameDriver& driver, std::string shotsFolder);

    /// Runs `commands` in order until the end or until the run is over; a command that cannot
    /// be carried out (a node that is not there) stops the run with its error.
    std::optional<ScriptError> run(const std::vector<Command>& commands);

private:
    std::optional<ScriptError> execute(const Command& c);
    /// The world point a target stands for, or nothing (with `problem` set).
    std::optional<engine::Vec2> locate(const Target& target, std::string& problem) const;
    engine::Node* nodeAt(const std::string& path, std::string& problem) const;
    void shot(const std::string& name);

    FrameDriver& driver_;
    std::string shots_;
    bool warnedNoShots_ = false;
};

/// The reply text a `reply NAME [BUNDLEID]` line stands for.
std::string replyJson(const std::string& name, const std::optional<std::string>& bundleId);

/// The points a rub goes through over `box`: back and forth across it while climbing, inside it.
std::vector<engine::Vec2> rubPath(const engine::Rect& box, int moves);

}  // namespace automation
