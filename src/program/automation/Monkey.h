#pragma once
// A random player for headless runs: at random virtual times it taps, drags and rubs what the
// running scene shows, taps random points, puts a second finger on the screen, presses back,
// answers for the host (good, odd and malformed replies), sends the app to the background and
// brings it back, and resizes the screen. Every step is written as a script line first and then
// played from that line, so the script it leaves behind replays the run exactly
// (docs/automation.md).
#include "program/automation/FrameDriver.h"
#include "program/automation/ScriptRunner.h"

#include <engine/Scene.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace automation {

/// A scene the monkey played in (the game-end popup counts as one of its own: it is all a
/// player sees while it is up) and the commands other than waits it played there.
struct SceneShare {
    std::string name;
    std::uint64_t commands = 0;
};

struct MonkeyReport {
    std::uint64_t commands = 0;      // script commands other than waits
    std::uint64_t touchEvents = 0;   // touch phases those commands gave (down, moves, up), any finger
    std::vector<SceneShare> scenes;  // in the order first met
    bool scriptBroken = false;       // a line it wrote did not read back (a fault of the monkey)
};

/// What a player looks at in `scene`: the class of its layer, or "LevelUp" while the game-end
/// popup is laid over it.
std::string shownName(engine::Scene* scene);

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
    void slowDrag();
    void rubSomething();
    void twoFingers();
    void replyAsHost();
    void goAwayAndBack();
    void resizeScreen();
    void pause();
    void waitLine(double seconds);

    /// A point to start a touch at: in a visible node most of the time, sometimes anywhere.
    engine::Vec2 startPoint();
    /// Where a drag or a finger goes: a visible node mostly, sometimes anywhere.
    engine::Vec2 endPoint();
    engine::Vec2 anyPoint();
    engine::Vec2 pointIn(const engine::Rect& box);
    engine::Rect someBox();
    void touchLine(const char* phase, engine::Vec2 p);
    void fingerLine(int finger, const char* phase, engine::Vec2 p);
    /// Writes `line` and plays it at once.
    void play(const std::string& line);
    SceneShare& shareOf(const std::string& scene);
    template <class Table> const char* pick(const Table& table) {
        return table[static_cast<std::size_t>(between(0, static_cast<int>(table.size()) - 1))];
    }

    bool chance(double p);
    int between(int lo, int hi);
    double uniform(double lo, double hi);

    std::mt19937 random_;
    FrameDriver& driver_;
    ScriptRunner& runner_;
    std::FILE* out_;
    MonkeyReport report_;
    std::string lastShown_;  // the scene of the step before
};

/// A design coordinate snapped to 1/64 point and written in fixed decimals, so that the script
/// reads back to the very same float.
engine::Vec2 snapPoint(engine::Vec2 p);
std::string writePoint(engine::Vec2 p);

}  // namespace automation
