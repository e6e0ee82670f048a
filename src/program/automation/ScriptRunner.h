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

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace automation {

/// A drag's or rub's finger: down at `from`, through `moves`, up at `end`.
struct StrokePath {
    engine::Vec2 from;
    std::vector<engine::Vec2> moves;
    engine::Vec2 end;
};

class ScriptRunner {
public:
    /// Shots go to `shotsFolder` ("" = shots are skipped, with one log line).
    ScriptRunner(FrameDriver& driver, std::string shotsFolder);

    /// Runs `commands` in order until the end or until the run is over; a command that cannot
    /// be carried out (a node that is not there) stops the run with its error.
    std::optional<ScriptError> run(const std::vector<Command>& commands);

    /// Where the finger of drag or rub `c` goes in the running scene, or nothing (with `problem`
    /// set) when a node it names is not there.
    std::optional<StrokePath> strokePath(const Command& c, std::string& problem) const;

private:
    std::optional<ScriptError> execute(const Command& c);
    /// The finger along `path`: between two frames without a duration, else the moves spread
    /// over the frames of that many seconds.
    void stroke(const StrokePath& path, std::optional<double> duration);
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

/// How many of a timed stroke's `total` moves are made by its frame `frame` of `frames` (frame 0
/// is the one the finger comes down in): evenly, the last in the final frame.
std::size_t strokeMovesBy(std::uint64_t frame, std::uint64_t frames, std::size_t total);

/// The points a rub goes through over `box`: back and forth across it while climbing, inside it.
std::vector<engine::Vec2> rubPath(const engine::Rect& box, int moves);

}  // namespace automation
