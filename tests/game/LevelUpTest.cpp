// The congratulation popup laid over a plain scene, as the dance stage lays it over itself: the
// rewards in a new order every time, the 9.96 s before its buttons answer, and where they lead.
#include "Harness.h"
#include "TestLayers.h"

#include "frontend/LevelUp.h"
#include "program/automation/NodePath.h"

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Files.h>
#include <engine/Layout.h>
#include <engine/Platform.h>
#include <engine/Settings.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace gametest {
namespace {

// At 30 frames a second, 298 frames are 9.933 s and 299 are 9.967 s, so exactly one more frame
// crosses 9.96 s. Tests stop here to see silence and step one frame further to see the buttons
// answer.
constexpr int kQuietFrames = 298;  // 9.93 s: the buttons answer from 9.96 s on
// Half a second at 30 frames a second; the tests expect the next scene to be running by then.
constexpr int kFadeFrames = 15;
const std::string kButtonSound = "effect sounds/selection.mp3";
// Compared as a whole line with the log, so it must match the game's wording exactly.
const std::string kStageMissing = "scenes: the dance stage is not built yet; staying on the level-end popup";

class Popup : public GameTest {
protected:
    static ::testing::AssertionResult popupLayoutBuilt() { return assetsPresent({"loadingSc.csb", "sceneEnd_0.csb"}); }

    /// A plain scene with the popup for level `number` added at z-order 20.
    void layPopup(int number = 10) {
        // The scene has to run first: runningLayer() is null until then, and the popup is both
        // created with that layer and added to it. popup is a plain pointer, usable only while the
        // layer holds the popup.
        runFirstScene(PlainLayer::createScene());
        popup = LevelUp::createLevelUp(nullptr, runningLayer(), number);
        ASSERT_NE(popup, nullptr);
        runningLayer()->addChild(popup, 20);
    }
    /// The same, played, and stepped until its buttons answer.
    void settledPopup(int number = 10) {
        layPopup(number);
        popup->showGameEnd();
        frames(kQuietFrames + 1);
    }

    // Finds the layout by the file it was loaded from, so other children of the popup and their
    // order do not matter. Null when no child came from that file.
    engine::Node* root() const {
        for (engine::Node* child : popup->getChildren())
            if (engine::layout::sourceOf(child) == "sceneEnd_0.csb") return child;
        return nullptr;
    }
    engine::Node* node(const std::string& path) const {
        engine::Node* n = engine::layout::lookup(root(), path);
        EXPECT_NE(n, nullptr) << "no node " << path;
        return n;
    }
    // The centre in world coordinates, which is what tap expects. A missing node has already been
    // reported by node(), and the empty point keeps the test running to its own checks.
    engine::Vec2 centreOf(const std::string& path) const {
        engine::Node* n = node(path);
        if (!n) return {};
        const engine::Rect box = automation::worldBox(n);
        return {box.midX(), box.midY()};
    }

    /// The pictures of the five slots and of the big reward.
    std::array<std::string, LevelUp::rewardCount> slots() const {
        // The index is the place in the circle; the picture's name tells which reward lies there.
        std::array<std::string, LevelUp::rewardCount> out;
        for (int i = 0; i < LevelUp::rewardCount; ++i) out[i] = node("bg/circle/item_" + std::to_string(i))->imageName();
        return out;
    }


    std::vector<std::string> effects() const { return storyOf({"effect"}); }
    std::vector<std::string> sets() const { return storyOf({"set"}); }

    LevelUp* popup = nullptr;
};

TEST_F(Popup, EveryBuildPlacesTheFiveRewardsOnceEachAndTheBigOneMatchesTheFirst) {
    ASSERT_TRUE(popupLayoutBuilt());
    runFirstScene(PlainLayer::createScene());
    std::set<std::string> orders;
    std::set<std::string> firsts;
    for (int build = 0; build < 60; ++build) {
        popup = LevelUp::createLevelUp(nullptr, runningLayer(), 10);
        ASSERT_NE(popup, nullptr);
        runningLayer()->addChild(popup, 20);
        const auto pictures = slots();
        // There are as many slots as expected names, so equal sets leave no room for a reward that
        // is missing or placed twice.
        std::set<std::string> distinct(pictures.begin(), pictures.end());
        std::set<std::string> expected;
        for (int k = 0; k < LevelUp::rewardCount; ++k) expected.insert("scenes/reward/Item_" + std::to_string(k) + ".png");
        EXPECT_EQ(distinct, expected) << "build " << build;

        const std::string first = pictures[0];
        // The character five from the end stands just before ".png": "scenes/reward/Item_3.png"
        // gives "3", and the big picture must then be bItem_3.png. This works for one-digit
        // numbers.
        const std::string index = first.substr(first.size() - 5, 1);
        EXPECT_EQ(node("rItem")->imageName(), "scenes/reward/bItem_" + index + ".png") << "build " << build;

        std::string order;
        for (const std::string& p : pictures) order += p.substr(p.size() - 5, 1);
        orders.insert(order);
        firsts.insert(index);
        popup->removeFromParent();
    }
    // Five rewards have 120 orders. If all were equally likely, a given reward would miss first
    // place in all 60 builds with a chance of 0.8 to the 60th power, about 1.5 in a million, so
    // the check below hardly ever fails by luck.
    EXPECT_GT(orders.size(), 10u) << "the order changes from one popup to the next";
    EXPECT_EQ(firsts.size(), 5u) << "any reward can be the big one";
}

TEST_F(Popup, BuiltSilentNothingMovesUntilShowGameEnd) {
    layPopup();
    // 600 frames are 20 s, about twice the 9.96 s sequence, so one that had started by itself
    // would have been heard by now.
    frames(20 * 30);
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(port.names().empty());
    listenBehind();
    tap({480, 58});
    EXPECT_EQ(unclaimedTouches, 1);
    EXPECT_TRUE(effects().empty()) << "taps wait for the game-end sequence";
}

TEST_F(Popup, TheJingleAndTheInterstitialComeAtTheirMoments) {
    layPopup();
    // Taken before showGameEnd, because trace times come from the director's clock and the moments
    // are counted from the start of the sequence.
    const double start = engine::Director::instance().time();
    popup->showGameEnd();
    frames(kQuietFrames + 1);
    // -1 stands for not seen and lies far outside the tolerance below, so a missing line fails the
    // check. The tolerance is one frame: 7.96 s falls between frames 238 and 239, and 9.96 s
    // between 298 and 299.
    double jingle = -1, interstitial = -1;
    for (const StoryLine& line : story()) {
        if (line.text == "effect congratulation.mp3") jingle = line.t - start;
        if (line.text == R"(send {"calling_method_name":"loadAdMobInterstitialPro"})") interstitial = line.t - start;
    }
    EXPECT_NEAR(jingle, 7.96, 1.0 / 30);
    EXPECT_NEAR(interstitial, 9.96, 1.0 / 30);
    EXPECT_EQ(port.names(), std::vector<std::string>{"loadAdMobInterstitialPro"});
}

TEST_F(Popup, NoTapCountsForTheFirstNineSecondsAndAHalfTheFirstAfterDoes) {
    ASSERT_TRUE(popupLayoutBuilt());
    layPopup();
    popup->showGameEnd();
    frames(kQuietFrames);
    const engine::Vec2 home = centreOf("home");  // grown in by now
    listenBehind();
    forgetStory();
    tap(home);
    tap({480, 320});
    EXPECT_TRUE(effects().empty()) << "no sound before 9.96 s";
    EXPECT_TRUE(sets().empty());
    // forgetStory does not clear the port, so this covers everything sent since the popup was
    // built.
    EXPECT_EQ(port.names(), std::vector<std::string>{}) << "the interstitial comes with the buttons";

    frames(1);
    EXPECT_EQ(port.names(), std::vector<std::string>{"loadAdMobInterstitialPro"});
    tap(home);
    EXPECT_EQ(effects(), std::vector<std::string>{kButtonSound});
    // Two taps before the buttons answer and one after: all three reached the listener behind,
    // even the one that pressed home.
    EXPECT_EQ(unclaimedTouches, 3) << "the popup never claims a touch";
}

TEST_F(Popup, EveryTapAfterwardsIsHeardEvenOffTheButtons) {
    settledPopup();
    listenBehind();
    forgetStory();
    // Both points lie near corners of the 960 by 640 screen, away from the buttons, and each must
    // still give the button sound.
    tap({20, 620});
    tap({940, 20});
    EXPECT_EQ(effects(), (std::vector<std::string>{kButtonSound, kButtonSound}));
    EXPECT_EQ(unclaimedTouches, 2);
}

TEST_F(Popup, ItsOwnFlagNotTheTouchGateLetsTapsIn) {
    ASSERT_TRUE(popupLayoutBuilt());
    settledPopup(3);
    Animations::disableSceneTouch();
    tap(centreOf("home"));
    // The default of -1 is no level the tests use, so 3 can only come from the tap on home.
    EXPECT_EQ(engine::Settings::instance().readInt("cLevel", -1), 3);
}

// Its owner hides its picture to take a photo without it: hidden, no button answers and no tap
// is heard; shown again, it goes on as before.
TEST_F(Popup, HiddenByItsOwnerItAnswersNothing) {
    ASSERT_TRUE(popupLayoutBuilt());
    settledPopup(3);
    // Measured while the popup is still shown; the same point is tapped hidden and then shown, so
    // visibility is the one thing that differs.
    const engine::Vec2 home = centreOf("home");
    root()->setVisible(false);
    forgetStory();
    tap(home);
    tap(centreOf("replay"));
    EXPECT_TRUE(effects().empty());
    EXPECT_TRUE(sets().empty());
    EXPECT_FALSE(engine::Director::instance().isInTransition());

    root()->setVisible(true);
    tap(home);
    EXPECT_EQ(engine::Settings::instance().readInt("cLevel", -1), 3);
}

TEST_F(Popup, BuildingItReopensAClosedGate) {
    runFirstScene(PlainLayer::createScene());
    Animations::disableSceneTouch();
    // The popup is neither added to a layer nor played, so creating it is enough to open the gate.
    LevelUp::createLevelUp(nullptr, runningLayer(), 10);
    EXPECT_TRUE(Animations::isSceneTouchEnable());
}

TEST_F(Popup, TheCaptureButtonIsTheLayoutsCamera) {
    ASSERT_TRUE(popupLayoutBuilt());
    layPopup();
    EXPECT_EQ(popup->getCaptureBtn(), node("capture"));
}

// Home writes the level the owner passed, the dance stage's 10 written as 0, and goes back to
// level selection; next writes the level after it, 10 again as 0, and stays.
struct Button {
    const char* name;
    const char* node;
    int level;
    // The value expected under "cLevel" after the tap, as opposed to level, which the popup is
    // built with.
    int cLevel;
    bool toSelection;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const Button& b, std::ostream* os) { *os << b.name; }

class PopupButton : public Popup, public ::testing::WithParamInterface<Button> {};

TEST_P(PopupButton, WritesTheLevelAndLeavesOnlyForHome) {
    ASSERT_TRUE(popupLayoutBuilt());
    const Button& b = GetParam();
    settledPopup(b.level);
    auto& events = engine::Director::instance().getEventDispatcher();
    // Counted once the popup has settled and before the tap, so a drop of exactly one is the
    // popup's own listener.
    const std::size_t before = events.count();
    forgetStory();
    tap(centreOf(b.node));
    EXPECT_EQ(engine::Settings::instance().readInt("cLevel", -1), b.cLevel);
    // Home ends the test here, because after the fade another scene is running and the popup's
    // layer is no longer the one on screen.
    if (b.toSelection) {
        frames(kFadeFrames);
        EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
        return;
    }
    EXPECT_EQ(events.count(), before - 1) << "its listener is gone";
    EXPECT_FALSE(engine::Director::instance().isInTransition()) << "no scene follows";
    forgetStory();
    tap({480, 320});
    EXPECT_TRUE(effects().empty()) << "nothing answers any more";
}

// Next adds one before the rule for 10 applies: 9 becomes 10 and is written as 0, while 10 becomes
// 11 and is written as 11. Home applies the rule to the level itself, so 10 gives 0 and 3 stays 3.
INSTANTIATE_TEST_SUITE_P(
    Levels, PopupButton,
    ::testing::Values(Button{"HomeFromTheStage", "home", 10, 0, true}, Button{"HomeFromLevel3", "home", 3, 3, true},
                      Button{"NextFromTheStage", "next_btn", 10, 11, false},
                      Button{"NextBeforeTheStage", "next_btn", 9, 0, false}),
    [](const ::testing::TestParamInfo<Button>& info) { return std::string(info.param.name); });

TEST_F(Popup, HomeGoesToABoardThatTakesTapsAtOnce) {
    ASSERT_TRUE(popupLayoutBuilt());
    engine::Settings::instance().writeBool("justOnce", false);
    settledPopup();
    tap(centreOf("home"));
    frames(kFadeFrames);
    ASSERT_EQ(runningSceneName(), "GamePlaySceneSelection");
    EXPECT_FALSE(engine::Director::instance().isInTransition());
}

TEST_F(Popup, ReplayWithoutTheStageSaysSoAndThePopupGoesOn) {
    ASSERT_TRUE(popupLayoutBuilt());
    settledPopup();
    tap(centreOf("replay"));
    const std::vector<std::string> log = logLines();
    // The log decides which outcome is checked. Without the message the stage exists and a
    // transition must be under way; with it the popup must stay, and home must still write its
    // level, 10 as 0.
    if (std::find(log.begin(), log.end(), kStageMissing) == log.end()) {
        EXPECT_TRUE(engine::Director::instance().isInTransition()) << "the stage is part of the game: it replays";
        return;
    }
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    tap(centreOf("home"));
    EXPECT_EQ(engine::Settings::instance().readInt("cLevel", -1), 0) << "home still answers";
}

// Once the dance stage is built, replay leaves for it through the fade; the popup's listener goes
// first, and the stage's own survive.
TEST_F(Popup, ReplayLeavesForTheStageOnceItIsBuilt) {
    // Declared before the popup is built, so the replay tap looks up these rows. NoisyLayer plays
    // the part of the stage and makes a sound in its set-up; the popup's row needs no factory
    // because the test creates it directly.
    UsingScenes scenes{{
        {framework::SceneId::LevelEnd, "the level-end popup", nullptr, framework::SceneId::DanceStage,
         framework::SceneId::Selection},
        {framework::SceneId::DanceStage, "the dance stage", NoisyLayer::createScene, framework::SceneId::None,
         framework::SceneId::Selection},
    }};
    settledPopup();
    forgetStory();
    tap(centreOf("replay"));
    EXPECT_TRUE(logLines().empty());
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    frames(kFadeFrames);
    ASSERT_EQ(runningSceneName(), "gametest::NoisyLayer");
    // Valid because the class name was asserted on the line before.
    auto* stage = static_cast<NoisyLayer*>(runningLayer());
    tap({480, 320});
    EXPECT_EQ(stage->touchesSeen, 1);
    EXPECT_EQ(storyOf({"effect"}), (std::vector<std::string>{kButtonSound, std::string("effect ") + NoisyLayer::sound}))
        << "the popup's button, then the stage's set-up; nothing from the popup after it left";
}

TEST_F(Popup, TheLayoutKeepsNextOutOfReach) {
    ASSERT_TRUE(popupLayoutBuilt());
    settledPopup();
    // PopupButton can still press this button, since tap hands a point straight to the director,
    // even one outside the screen.
    const engine::Rect next = automation::worldBox(node("next_btn"));
    EXPECT_FALSE(next.intersectsRect({0, 0, 960, 640})) << "its box is tested whatever its visibility";
}

// Drawn for real (software renderer: no GL driver in this process; the real pictures) into
// build/test-shots/, to be looked at.
TEST_F(Popup, DrawsOverAPlainSceneWithEveryPicture) {
    ASSERT_TRUE(popupLayoutBuilt());
    // Replaces the view before the popup is laid, because reviewShot needs a renderer that can
    // write a picture.
    engine::setCurrentView(engine::View::createHeadless({960, 640}, true));
    ASSERT_NE(engine::currentView(), nullptr);
    layPopup();
    popup->showGameEnd();
    frames(12);
    reviewShot("popup-incoming");
    frames(5 * 30);
    reviewShot("popup-rotating");
    // 12 and 150 frames have been stepped, so 137 remain to reach 299, the first frame on which
    // the buttons answer.
    frames(kQuietFrames + 1 - 12 - 5 * 30);
    reviewShot("popup-buttons");
    // Kinds without a short form keep their raw line as text, so a failure prints the whole trace
    // line.
    for (const StoryLine& line : story()) EXPECT_NE(line.ev, "missing") << line.text;
}

}  // namespace
}  // namespace gametest
