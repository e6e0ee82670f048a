#include "program/automation/Monkey.h"

#include "program/automation/MonkeyTargets.h"
#include "program/automation/RunTrace.h"
#include "program/automation/Script.h"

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
// host should send.
constexpr std::array kBannerHeights = {"32", "51", "86", "0", "162", "300", "640", "-40", "abc", "4.5", "99999"};
// The rewarded video's reply carries "10" when watched to the end; anything else must not reward.
constexpr std::array kVideoResults = {"0", "5", "9", "11", "ten", "-10", "10.0"};
constexpr std::array kMalformedReplies = {
    "not json at all",
    "{\"calling_method_name\":7}",
    "{\"calling_method_name\":\"returnFromBanner\"",
    "{\"calling_method_name\":\"returnFromBanner\",\"calling_method_params\":{\"bundleid\":12}}",
    "{\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":{\"bundleid\":\"\"}}",
    "{\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":\"10\"}",
    "{\"calling_method_params\":{\"bundleid\":\"10\"}}",
    "{\"calling_method_name\":\"noSuchMethod\",\"calling_method_params\":{\"bundleid\":\"1\"}}",
    "[]",
    "{}",
    "null",
};

engine::Director& director() { return engine::Director::instance(); }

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
    while (!driver_.over() && !report_.scriptBroken) {
        step();
        pause();
    }
    return report_;
}

void Monkey::step() {
    const double roll = uniform(0, 1);
    if (roll < 0.52) tapSomething();
    else if (roll < 0.66) dragSomething();
    else if (roll < 0.76) rubSomething();
    else if (roll < 0.785) play("back");
    else if (roll < 0.90) replyAsHost();
    else {
        // A finger that stays down across frames, as a slow drag by hand.
        const engine::Vec2 from = startPoint();
        const engine::Vec2 to = chance(0.8) ? pointIn(someBox()) : anyPoint();
        const int moves = between(2, 8);
        touchLine("down", from);
        for (int i = 1; i <= moves; ++i) {
            play("wait " + fixed(std::round(uniform(3, 20)) / 100));
            touchLine("move", from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
        }
        touchLine("up", to);
    }
}

void Monkey::tapSomething() {
    const engine::Vec2 p = startPoint();
    play("tap " + writePoint(p));
}

void Monkey::dragSomething() {
    const engine::Vec2 from = startPoint();
    const engine::Vec2 to = chance(0.8) ? pointIn(someBox()) : anyPoint();
    const int steps = between(2, 16);
    touchLine("down", from);
    for (int i = 1; i <= steps; ++i)
        touchLine("move", from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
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
        const std::string height = chance(0.5) ? std::to_string(between(20, 200))
                                               : kBannerHeights[between(0, static_cast<int>(kBannerHeights.size()) - 1)];
        play("reply returnFromBanner " + height);
    } else if (roll < 0.7) {
        play(std::string("reply returnFromUnity ") +
             (chance(0.6) ? "10" : kVideoResults[between(0, static_cast<int>(kVideoResults.size()) - 1)]));
    } else if (roll < 0.8) {
        play(chance(0.5) ? "reply returnFromUnity" : "reply returnFromBanner");
    } else {
        play(std::string("reply-raw ") + kMalformedReplies[between(0, static_cast<int>(kMalformedReplies.size()) - 1)]);
    }
}

void Monkey::pause() {
    const double roll = uniform(0, 1);
    // Mostly quick, sometimes long enough for a card, a video or a transition to play out.
    const double seconds = roll < 0.85 ? uniform(0.03, 0.8) : roll < 0.97 ? uniform(1, 3) : uniform(3, 7);
    play("wait " + fixed(std::round(seconds * 100) / 100));
}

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
    if (kind != CommandKind::Wait) ++report_.commands;
    if (kind == CommandKind::Tap) report_.touchEvents += 2;
    if (kind == CommandKind::Down || kind == CommandKind::Move || kind == CommandKind::Up) ++report_.touchEvents;
    if (auto error = runner_.run(script.commands))
        engine::logLine("monkey", "%s", describe(*error).c_str());

    const std::string scene = sceneClassName(director().getRunningScene());
    if (!scene.empty() && std::find(report_.scenes.begin(), report_.scenes.end(), scene) == report_.scenes.end())
        report_.scenes.push_back(scene);
}

bool Monkey::chance(double p) { return uniform(0, 1) < p; }

int Monkey::between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

double Monkey::uniform(double lo, double hi) {
    if (!(hi > lo)) return lo;
    return std::uniform_real_distribution<double>(lo, hi)(random_);
}

}  // namespace automation
