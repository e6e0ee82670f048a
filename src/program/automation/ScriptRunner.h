#pragma once
// Plays a parsed script against the running game: input between frames, waits through the frame
// driver, shots, dumps into the trace and host replies from another thread. A touch screen's
// fingers go through the rule the window loop applies to them (engine/TouchInput.h), the app's
// background and foreground reach the application object as the window loop gives them, and a
// resize changes the view and the frame the game sees.
#include "program/automation/FrameDriver.h"
#include "program/automation/Script.h"

#include <engine/Director.h>
#include <engine/Geometry.h>
#include <engine/Node.h>
#include <engine/TouchInput.h>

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
    /// A finger down at `from`, through `moves`, up at `end`: between two frames without a
    /// duration, else the moves spread over the frames of that many seconds.
    void stroke(engine::Vec2 from, const std::vector<engine::Vec2>& moves, engine::Vec2 end,
                std::optional<double> duration);
    /// The world point a target stands for, or nothing (with `problem` set).
    std::optional<engine::Vec2> locate(const Target& target, std::string& problem) const;
    engine::Node* nodeAt(const std::string& path, std::string& problem) const;
    void shot(const std::string& name);
    void touch(const Command& c, engine::Vec2 at);
    void enterBackground(bool background);

    FrameDriver& driver_;
    std::string shots_;
    bool warnedNoShots_ = false;
    engine::TouchInput touchScreen_{engine::Director::instance()};
    bool background_ = false;
};

/// The reply text a `reply NAME [BUNDLEID]` line stands for.
std::string replyJson(const std::string& name, const std::optional<std::string>& bundleId);

/// The points a rub goes through over `box`: back and forth across it while climbing, inside it.
std::vector<engine::Vec2> rubPath(const engine::Rect& box, int moves);

}  // namespace automation
