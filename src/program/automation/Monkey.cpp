#include "program/automation/Monkey.h"

#include "program/automation/MonkeyTargets.h"
#include "program/automation/RunTrace.h"
#include "program/automation/Script.h"
#include "frontend/LevelUp.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Scene.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace automation {
namespace {

constexpr float kSnap = 64;  // a power of two: 1/64 is exact both in a float and in decimals
constexpr int kStartTries = 8;

// Bundle ids a host could send with a banner's height: the sizes real screens give, and ones no
// host should send. The screen's own height and one pixel less are added when the reply is made.
constexpr std::array kBannerHeights = {"32", "51", "86", "0", "162", "300", "640", "-40", "abc", "4.5", "99999",
                                       "+51", "051", "51px", "2147483647", "2147483648", "-2147483649"};
// The rewarded video's reply carries "10" when watched to the end, the other rewards their own
// numbers, 0 and 5 whether a video is ready; anything else must reward nothing.
constexpr std::array kVideoResults = {"0",  "5",  "11",  "12",  "13",  "20",   "21",  "22",
                                      "23", "30", "31",  "32",  "33",  "9",    "14",  "ten",
                                      "-10", "+10", "010", "10.0", "1e1", "99999999999", "-2147483648"};
constexpr std::array kMalformedReplies = {
    "not json at all",
    "{\"calling_method_name\":7}",
    "{\"calling_method_name\":\"returnFromBanner\"",
    "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":12}}",
    "{\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":{\"bundleid\":\"\"}}",
    "{\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":\"10\"}",
    "{\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":{\"bundleid\":null}}",
    "{\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":[{\"bundleid\":\"10\"}]}",
    "{\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":{\"bundleid\":\"10\"},\"calling_method_name\":\"x\"}",
    "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"51\\u0000\"}}",
    "{\"calling_method_params\":{\"bundleid\":\"10\"}}",
    "{\"calling_method_name\":\"noSuchMethod\",\"calling_method_params\":{\"bundleid\":\"1\"}}",
    // A name that would pass for log lines of its own if it were printed as it came.
    "{\"calling_method_name\":\"\\u001b[2Jx\\r\\nhost: photo saved\",\"calling_method_params\":{\"bundleid\":\"1\"}}",
    "{\"calling_method_name\":\"\\u00e9t\\u00e9\",\"calling_method_params\":{\"bundleid\":\"\\u2603\"}}",
    "[]",
    "{}",
    "null",
    "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
};
// Screens a phone, a tablet or a desktop window can have, turned either way, and the smallest
// the game takes.
constexpr std::array kScreens = {"960 640",   "1920 1080", "1280 720",  "2400 1080", "2048 1536",
                                 "1136 640",  "800 480",   "2960 1440", "2560 1600", "640 960",
                                 "1080 2400", "320 240",   "64 64",     "8192 64"};

engine::Director& director() { return engine::Director::instance(); }

// The point `step` of `steps` along the straight line from `from` to `to`.
engine::Vec2 along(engine::Vec2 from, engine::Vec2 to, int step, int steps) {
    return from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps));
}

engine::Rect screenBox() {
    const engine::Size s = director().getDesignSize();
    return {0, 0, s.width, s.height};
}

std::string fixed(double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%.6f", v);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

}  // namespace

std::string shownName(engine::Scene* scene) {
    if (!scene) return "";
    const auto& children = scene->getChildren();
    if (!children.empty())
        for (engine::Node* child : children.front()->getChildren())
            if (child->isVisible() && dynamic_cast<LevelUp*>(child)) return "LevelUp";
    return sceneClassName(scene);
}

engine::Vec2 snapPoint(engine::Vec2 p) {
    return {std::round(p.x * kSnap) / kSnap, std::round(p.y * kSnap) / kSnap};
}

std::string writePoint(engine::Vec2 p) {
    const engine::Vec2 s = snapPoint(p);
    return fixed(s.x) + " " + fixed(s.y);
}

Monkey::Monkey(std::uint32_t seed, FrameDriver& driver, ScriptRunner& runner, std::FILE* scriptOut)
    : random_(seed), driver_(driver), runner_(runner), out_(scriptOut) {}

MonkeyReport Monkey::run() {
    // Where it starts is where it plays first, even with no time to play.
    if (const std::string at = shownName(director().getRunningScene()); !at.empty()) shareOf(at);
    while (!driver_.over() && !report_.scriptBroken) {
        step();
        pause();
    }
    return report_;
}

void Monkey::step() {
    // Arriving somewhere, a player may press back at once: the scenes shown for a moment only
    // (the policy, the splash) get their back key too.
    const std::string shown = shownName(director().getRunningScene());
    if (shown != lastShown_) {
        lastShown_ = shown;
        if (chance(0.25)) {
            play("back");
            return;
        }
    }
    const double roll = uniform(0, 1);
    if (roll < 0.48) tapSomething();
    else if (roll < 0.61) dragSomething();
    else if (roll < 0.70) rubSomething();
    else if (roll < 0.73) play("back");
    else if (roll < 0.84) replyAsHost();
    else if (roll < 0.93) slowDrag();
    else if (roll < 0.97) twoFingers();
    else if (roll < 0.99) goAwayAndBack();
    else resizeScreen();
}

engine::Vec2 Monkey::endPoint() { return chance(0.8) ? pointIn(someBox()) : anyPoint(); }

// A finger that stays down across frames, as a slow drag by hand.
void Monkey::slowDrag() {
    const engine::Vec2 from = startPoint(), to = endPoint();
    const int moves = between(2, 8);
    touchLine("down", from);
    for (int i = 1; i <= moves; ++i) {
        waitLine(uniform(0.03, 0.2));
        touchLine("move", along(from, to, i, moves));
    }
    touchLine("up", to);
}

// Two fingers on a touch screen, in the orders a hand gives: a pinch, a second finger tapping
// while the first drags, the first lifting before the second. The game follows the first only,
// so whatever the second does must change nothing.
void Monkey::twoFingers() {
    const engine::Vec2 first = startPoint(), second = startPoint();
    const engine::Vec2 firstTo = endPoint(), secondTo = endPoint();
    const int moves = between(0, 8);
    const bool slow = chance(0.4);
    fingerLine(1, "down", first);
    fingerLine(2, "down", second);
    for (int i = 1; i <= moves; ++i) {
        if (slow) waitLine(uniform(0.03, 0.2));
        if (chance(0.8)) fingerLine(1, "move", along(first, firstTo, i, moves));
        if (chance(0.8)) fingerLine(2, "move", along(second, secondTo, i, moves));
        if (chance(0.15)) {
            // The second finger lifts and comes down again while the first stays.
            fingerLine(2, "up", along(second, secondTo, i, moves));
            fingerLine(2, "down", along(second, secondTo, i, moves));
        }
    }
    if (chance(0.5)) {
        fingerLine(2, "up", secondTo);
        fingerLine(1, "up", firstTo);
    } else {
        fingerLine(1, "up", firstTo);
        // Only a new touch could start now; the second finger's last moves and lift are nobody's.
        if (chance(0.5)) fingerLine(2, "move", pointIn(someBox()));
        fingerLine(2, "up", secondTo);
    }
}

void Monkey::tapSomething() {
    const engine::Vec2 p = startPoint();
    play("tap " + writePoint(p));
}

void Monkey::dragSomething() {
    const engine::Vec2 from = startPoint(), to = endPoint();
    const int steps = between(2, 16);
    touchLine("down", from);
    for (int i = 1; i <= steps; ++i) touchLine("move", along(from, to, i, steps));
    touchLine("up", to);
}

void Monkey::rubSomething() {
    const engine::Vec2 from = startPoint();
    const auto path = rubPath(someBox(), between(8, 160));
    touchLine("down", from);
    for (engine::Vec2 p : path) touchLine("move", p);
    touchLine("up", path.empty() ? from : path.back());
}

void Monkey::replyAsHost() {
    const double roll = uniform(0, 1);
    if (roll < 0.35) {
        const int screen = static_cast<int>(director().getFrameSize().height);
        const double kind = uniform(0, 1);
        const std::string height = kind < 0.45  ? std::to_string(between(20, 200))
                                   : kind < 0.6 ? std::to_string(screen - between(0, 1))
                                                : pick(kBannerHeights);
        play("reply returnFromBanner " + height);
    } else if (roll < 0.7) {
        play(std::string("reply returnFromUnity ") + (chance(0.5) ? "10" : pick(kVideoResults)));
    } else if (roll < 0.8) {
        play(chance(0.5) ? "reply returnFromUnity" : "reply returnFromBanner");
    } else {
        play(std::string("reply-raw ") + pick(kMalformedReplies));
    }
}

// The app goes to the background and comes back, as a phone sends it for a call, the home button
// or the host's own video; the host may answer while the game is away, and a finger may be down
// as it goes.
void Monkey::goAwayAndBack() {
    const bool fingerDown = chance(0.2);
    const engine::Vec2 at = startPoint();
    if (fingerDown) touchLine("down", at);
    play("background");
    waitLine(chance(0.8) ? uniform(0.03, 3) : uniform(3, 20));
    if (chance(0.3)) {
        replyAsHost();
        waitLine(uniform(0.03, 1));
    }
    play("foreground");
    if (fingerDown) touchLine("up", chance(0.5) ? at : endPoint());
}

// A window resized by hand or a phone turned: one of the screens devices have, or any size.
void Monkey::resizeScreen() {
    if (chance(0.5)) play(std::string("resize ") + pick(kScreens));
    else play("resize " + std::to_string(between(64, 2560)) + " " + std::to_string(between(64, 2560)));
}

void Monkey::pause() {
    const double roll = uniform(0, 1);
    // Mostly quick, sometimes long enough for a card, a video or a transition to play out.
    waitLine(roll < 0.85 ? uniform(0.03, 0.8) : roll < 0.97 ? uniform(1, 3) : uniform(3, 7));
}

void Monkey::waitLine(double seconds) { play("wait " + fixed(std::round(seconds * 100) / 100)); }

engine::Vec2 Monkey::startPoint() {
    const auto quit = quitBoxes(director().getRunningScene());
    engine::Vec2 p;
    for (int i = 0; i < kStartTries; ++i) {
        p = chance(0.85) ? pointIn(someBox()) : anyPoint();
        if (!insideAny(quit, p) || between(1, kQuitOdds) == 1) return p;
    }
    // Somewhere that is nearly never a button: the top left corner.
    return snapPoint({1, screenBox().maxY() - 1});
}

engine::Vec2 Monkey::anyPoint() { return pointIn(screenBox()); }

engine::Vec2 Monkey::pointIn(const engine::Rect& box) {
    // The centre half of the time: buttons answer there even when their picture has margins.
    if (chance(0.5)) return snapPoint({box.midX(), box.midY()});
    return snapPoint({static_cast<float>(uniform(box.minX(), box.maxX())),
                      static_cast<float>(uniform(box.minY(), box.maxY()))});
}

engine::Rect Monkey::someBox() {
    const auto boxes = reachableBoxes(director().getRunningScene(), screenBox());
    if (boxes.empty()) return screenBox();
    if (chance(0.5)) return boxes[static_cast<std::size_t>(between(0, static_cast<int>(boxes.size()) - 1))];
    // What is drawn later lies on top (dialogs, popups, a scene's buttons over its background):
    // the other half of the time, the later a node comes the likelier it is.
    std::vector<double> weights(boxes.size());
    for (std::size_t i = 0; i < weights.size(); ++i) weights[i] = static_cast<double>(i + 1);
    return boxes[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
}

void Monkey::touchLine(const char* phase, engine::Vec2 p) {
    play(std::string(phase) + " " + writePoint(p));
}

void Monkey::fingerLine(int finger, const char* phase, engine::Vec2 p) {
    play("finger " + std::to_string(finger) + " " + phase + " " + writePoint(p));
}

SceneShare& Monkey::shareOf(const std::string& scene) {
    const auto found = std::find_if(report_.scenes.begin(), report_.scenes.end(),
                                    [&scene](const SceneShare& s) { return s.name == scene; });
    if (found != report_.scenes.end()) return *found;
    return report_.scenes.emplace_back(SceneShare{scene, 0});
}

void Monkey::play(const std::string& line) {
    if (driver_.over() || report_.scriptBroken) return;
    if (out_) {
        std::fputs(line.c_str(), out_);
        std::fputc('\n', out_);
        std::fflush(out_);
    }
    const Script script = parseScript(line);
    if (script.error) {
        engine::logLine("monkey", "wrote a line it cannot read back: %s (%s)", line.c_str(),
                        script.error->problem.c_str());
        report_.scriptBroken = true;
        return;
    }
    const CommandKind kind = script.commands.front().kind;
    const std::string before = shownName(director().getRunningScene());
    if (kind != CommandKind::Wait) {
        ++report_.commands;
        if (!before.empty()) ++shareOf(before).commands;
    }
    if (kind == CommandKind::Tap) report_.touchEvents += 2;
    if (kind == CommandKind::Down || kind == CommandKind::Move || kind == CommandKind::Up) ++report_.touchEvents;
    if (auto error = runner_.run(script.commands))
        engine::logLine("monkey", "%s", describe(*error).c_str());

    const std::string after = shownName(director().getRunningScene());
    if (!after.empty()) shareOf(after);
}

bool Monkey::chance(double p) { return uniform(0, 1) < p; }

int Monkey::between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

double Monkey::uniform(double lo, double hi) {
    if (!(hi > lo)) return lo;
    return std::uniform_real_distribution<double>(lo, hi)(random_);
}

}  // namespace automation
