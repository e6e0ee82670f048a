#pragma once
// A random player for headless runs: at random virtual times it taps, drags and rubs what the
// running scene shows, taps random points, presses back and answers for the host (good, odd and
// malformed replies). Every step is written as a script line first and then played from that
// line, so the script it leaves behind replays the run exactly (docs/automation.md).
#include "program/automation/FrameDriver.h"
#include "program/automation/ScriptRunner.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace automation {

struct MonkeyReport {
    std::uint64_t commands = 0;      // script commands other than waits
    std::uint64_t touchEvents = 0;   // touch phases those commands gave (down, moves, up)
    std::vector<std::string> scenes; // the scenes it played in, in the order first met
    bool scriptBroken = false;       // a line it wrote did not read back (a fault of the monkey)
};

class Monkey {
public:
    /// `scriptOut` (may be null) receives every line as it is played, flushed each time, so a
    /// crash leaves the script up to the step that caused it.
    Monkey(std::uint32_t seed, FrameDriver& driver, ScriptRunner& runner, std::FILE* scriptOut);

    /// Plays until the run is over (its time limit or the game ending itself).
    MonkeyReport run();

    /// One in this many touches that would start on the exit dialog's "yes" is let through;
    /// the others are moved elsewhere, so a run explores long before it quits.
    static constexpr int kQuitOdds = 40;

private:
    void step();
    void tapSomething();
    void dragSomething();
    void rubSomething();
    void replyAsHost();
    void pause();

    /// A point to start a touch at: in a visible node most of the time, sometimes anywhere.
    engine::Vec2 startPoint();
    engine::Vec2 anyPoint();
    engine::Vec2 pointIn(const engine::Rect& box);
    engine::Rect someBox();
    void touchLine(const char* phase, engine::Vec2 p);
    /// Writes `line` and plays it at once.
    void play(const std::string& line);

    bool chance(double p);
    int between(int lo, int hi);
    double uniform(double lo, double hi);

    std::mt19937 random_;
    FrameDriver& driver_;
    ScriptRunner& runner_;
    std::FILE* out_;
    MonkeyReport report_;
};

/// A design coordinate snapped to 1/64 point and written in fixed decimals, so that the script
/// reads back to the very same float.
engine::Vec2 snapPoint(engine::Vec2 p);
std::string writePoint(engine::Vec2 p);

}  // namespace automation
