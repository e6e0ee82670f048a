// The random player's pieces: what it may aim at, where it must not start a touch, the points it
// writes, and its flags.
#include "program/automation/Monkey.h"
#include "program/automation/MonkeyTargets.h"
#include "program/automation/Options.h"
#include "program/automation/Script.h"

#include <engine/Node.h>
#include <engine/Ref.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using automation::insideAny;
using automation::quitBoxes;
using automation::reachableBoxes;

const engine::Rect kScreen{0, 0, 960, 640};

// Each test hangs its own nodes under a fresh scene, and the pool is drained after every test so
// that nothing left in it carries into the next.
class MonkeyTargets : public testing::Test {
protected:
    void TearDown() override { engine::autoreleasePool::drain(); }

    // The box is in the parent's coordinates: its origin becomes the node's position, so a child's
    // place on screen also depends on the nodes above it.
    engine::Node* add(engine::Node* parent, const std::string& name, engine::Rect box) {
        engine::Node* n = engine::Node::create();
        n->setName(name);
        n->setPosition(box.origin.x, box.origin.y);
        n->setContentSize(box.size);
        parent->addChild(n);
        return n;
    }

    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
};

TEST_F(MonkeyTargets, OnlyWhatIsShownOnScreenCounts) {
    engine::Node* layer = add(scene.get(), "layer", {0, 0, 960, 640});
    add(layer, "button", {100, 100, 50, 20});
    add(layer, "halfOff", {900, 600, 100, 100});   // clipped to the screen
    add(layer, "offScreen", {2000, 100, 50, 50});
    add(layer, "noSize", {300, 300, 0, 0});
    engine::Node* hidden = add(layer, "hiddenPanel", {0, 0, 400, 400});
    hidden->setVisible(false);
    add(hidden, "shownChildOfHidden", {10, 10, 30, 30});
    engine::Node* moved = add(layer, "movedGroup", {200, 0, 0, 0});
    add(moved, "deepButton", {10, 20, 30, 40});   // a zero-size parent still shows its children

    // The order matters, since whole lists are compared: a node comes before its children, and
    // siblings follow the order they were added. "halfOff" would end at 1000 by 700, so the 960 by
    // 640 screen leaves 60 by 40 of it. "deepButton" sits at 200 + 10 across, moved by a parent
    // that has no box of its own in the list.
    const std::vector<engine::Rect> want = {
        {0, 0, 960, 640}, {100, 100, 50, 20}, {900, 600, 60, 40}, {210, 20, 30, 40}};
    EXPECT_EQ(reachableBoxes(scene.get(), kScreen), want);

    // Hiding the root hides all that was found above, and a null root gives an empty list.
    scene->setVisible(false);
    EXPECT_TRUE(reachableBoxes(scene.get(), kScreen).empty());
    EXPECT_TRUE(reachableBoxes(nullptr, kScreen).empty());
}

TEST_F(MonkeyTargets, TheExitYesIsFoundShownOrNot) {
    engine::Node* layer = add(scene.get(), "layer", {0, 0, 960, 640});
    engine::Node* dialog = add(layer, "text", {300, 200, 0, 0});
    dialog->setVisible(false);
    add(dialog, "yes", {10, 10, 100, 40});
    add(dialog, "no", {200, 10, 100, 40});

    // The hidden dialog still yields its box, placed at 300 + 10 and 200 + 10. The "no" beside it
    // must not be in the list.
    const auto quit = quitBoxes(scene.get());
    ASSERT_EQ(quit, (std::vector<engine::Rect>{{310, 210, 100, 40}}));
    // Both corners of the box count as inside: (310, 210) and (410, 250), which is 310 + 100 and
    // 210 + 40. One unit further left is outside, and (550, 230) lies on the "no" button.
    const std::pair<engine::Vec2, bool> cases[] = {
        {{360, 230}, true}, {{310, 210}, true}, {{410, 250}, true},
        {{309, 230}, false}, {{550, 230}, false}, {{0, 0}, false},
    };
    for (const auto& [p, inside] : cases) EXPECT_EQ(insideAny(quit, p), inside) << p.x << "," << p.y;
}

// A written point must read back as the very float the monkey played, or a replay drifts.
TEST(MonkeyPoints, ReadBackExactly) {
    // Some coordinates are whole multiples of 1/64 (959.984375 is 960 - 1/64) and others fall
    // between them. A tiny and a negative value are there too.
    const engine::Vec2 points[] = {{0, 0}, {480.5f, 320.25f}, {959.984375f, 639.99f}, {1e-7f, 0.3f},
                                   {-12.3456f, 700.1f}, {123.456789f, 0.015625f}};
    for (engine::Vec2 p : points) {
        const std::string line = "tap " + automation::writePoint(p);
        const auto script = automation::parseScript(line);
        ASSERT_FALSE(script.error) << line;
        const engine::Vec2 snapped = automation::snapPoint(p);
        // The comparison is exact and against the snapped point, not the raw one. Snapping itself
        // may move a coordinate by at most 1/128, half of a 1/64 step.
        EXPECT_EQ(*script.commands.at(0).at.point, snapped) << line;
        EXPECT_LE(std::abs(snapped.x - p.x), 1 / 128.f) << line;
        EXPECT_LE(std::abs(snapped.y - p.y), 1 / 128.f) << line;
    }
}

TEST(MonkeyOptions, DefaultsAndConflicts) {
    using automation::HostChoice;
    // With a seed alone, the run is headless and the other settings take their defaults.
    const auto plain = automation::parseOptions({"--monkey", "7"});
    ASSERT_EQ(plain.error, "");
    EXPECT_TRUE(plain.options.headless);
    EXPECT_EQ(plain.options.host, HostChoice::Auto);
    EXPECT_EQ(plain.options.seconds, automation::kDefaultMonkeySeconds);
    EXPECT_EQ(plain.options.monkeySeed, 7u);

    // 4000000000 is above the largest signed 32-bit number, 2147483647, but fits an unsigned one.
    const auto told = automation::parseOptions({"--host", "script", "--seconds", "5", "--monkey", "4000000000",
                                                "--monkey-script", "m.txt", "--monkey-from", "board.txt"});
    ASSERT_EQ(told.error, "");
    EXPECT_EQ(told.options.host, HostChoice::Script);
    EXPECT_EQ(told.options.seconds, 5.0);
    EXPECT_EQ(told.options.monkeySeed, 4000000000u);
    EXPECT_EQ(told.options.monkeyScript, "m.txt");
    EXPECT_EQ(told.options.monkeyFrom, "board.txt");

    // First come seeds that are no number, negative, too big for 32 bits or absent, then --monkey
    // beside another way of driving the run, then the flags that need --monkey given without it.
    const std::vector<std::vector<std::string>> bad = {
        {"--monkey", "x"}, {"--monkey", "-1"}, {"--monkey", "99999999999"}, {"--monkey"},
        {"--monkey", "1", "--script", "s.txt"}, {"--demo", "--monkey", "1"}, {"--monkey-script", "m.txt"},
        {"--monkey-from", "board.txt"}, {"--headless", "--script", "s.txt", "--monkey-from", "board.txt"}};
    // Many cases begin with the same flag, so the argument count helps tell which one failed.
    for (const auto& args : bad) EXPECT_NE(automation::parseOptions(args).error, "") << args.at(0) << " " << args.size();
}

}  // namespace
