// Level selection as the player meets it: the intro of the first visit of a run, the board's
// buttons in their order, and the dance stage that waits behind its padlock for the host's
// rewarded video. Nodes are found as the script runner finds them and tapped at the centre of
// their world box, so the tests follow the layout wherever the assets put things.
#include "Harness.h"
#include "TestLayers.h"

#include "frontend/GamePlaySceneSelection.h"
#include "program/automation/NodePath.h"

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Files.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Platform.h>
#include <engine/Settings.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gametest {
namespace {

constexpr int kIntroFrames = 24 * 30;
constexpr int kFadeFrames = 15;
constexpr int kUnlockCheckFrames = 6;  // 0.2 s
const std::string kRewardedVideo = "callUnityAd10";
const std::string kButtonSound = "effect sounds/selection.mp3";
const std::string kStageMissing = "scenes: the dance stage is not built yet; staying on level selection";
const std::string kMenuMissing = "scenes: the main menu is not built yet; staying on level selection";

/// What each open card says while its activity is not part of the game yet.
const char* const kCardLines[] = {
    "scenes: the dress-up scene is not built yet; staying on level selection",
    "scenes: the make-up scene is not built yet; staying on level selection",
    "scenes: the nail-salon scene is not built yet; staying on level selection",
    "scenes: the dinner-date scene is not built yet; staying on level selection",
    "scenes: the shopping scene is not built yet; staying on level selection",
};

class Board : public GameTest {
protected:
    static ::testing::AssertionResult boardLayoutsBuilt() {
        return assetsPresent({"loadingSc.csb", "selection.csb", "popup.csb", "selectionGirl.csb", "selectionBoy.csb"});
    }

    /// Runs the board as the first scene (its entry finishes at once), with "justOnce" as a
    /// launch leaves it (`firstVisit`) or as an earlier visit of the run left it.
    void enterBoard(bool firstVisit) {
        engine::Settings::instance().writeBool("soundState", true);
        engine::Settings::instance().writeBool("justOnce", firstVisit);
        runFirstScene(GamePlaySceneSelection::createScene());
        ASSERT_EQ(runningSceneName(), "GamePlaySceneSelection");
    }
    /// A board that takes taps at once.
    void enterSettledBoard() { enterBoard(false); }

    engine::Node* node(const std::string& path) const {
        return automation::findNode(engine::Director::instance().getRunningScene(), path);
    }
    engine::Vec2 centreOf(const engine::Node* n) const {
        const engine::Rect box = automation::worldBox(n);
        return {box.midX(), box.midY()};
    }
    engine::Vec2 centreOf(const std::string& path) const {
        engine::Node* n = node(path);
        EXPECT_NE(n, nullptr) << "no node " << path;
        return n ? centreOf(n) : engine::Vec2{};
    }
    void tapOn(const std::string& path) { tap(centreOf(path)); }

    /// The layout's root on the board.
    engine::Node* boardRoot() const {
        for (engine::Node* child : runningLayer()->getChildren())
            if (engine::layout::sourceOf(child) == "selection.csb") return child;
        return nullptr;
    }
    /// The board's own children by picture or type: the home button, the tap particles.
    engine::Node* layerChild(const std::string& image) const {
        for (engine::Node* child : runningLayer()->getChildren())
            if (child->imageName() == image) return child;
        return nullptr;
    }
    engine::Node* homeButton() const { return layerChild("home.png"); }
    engine::ParticleEmitter* tapParticles() const {
        return dynamic_cast<engine::ParticleEmitter*>(layerChild("particles/tinyExp.plist"));
    }


    int linesSaying(const std::string& text) const {
        const std::vector<std::string> lines = logLines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
    int timesSent(const std::string& name) const {
        const std::vector<std::string> names = port.names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    std::vector<std::string> effects() const { return storyOf({"effect"}); }
    /// Whether a tap on the locked stage was answered (it asks for the rewarded video).
    bool boardAnswers() {
        const int before = timesSent(kRewardedVideo);
        tapOn("level6");
        return timesSent(kRewardedVideo) == before + 1;
    }
};

// ----- the intro -----

TEST_F(Board, TheFirstVisitOfARunPlaysTheIntroAndTheBoardWaitsForItsEnd) {
    ASSERT_TRUE(boardLayoutsBuilt());
    enterBoard(true);
    EXPECT_FALSE(engine::Settings::instance().readBool("justOnce", true));
    listenBehind();

    // Taps at any moment of the intro fall through: not claimed, nothing said, sent or heard.
    const std::vector<int> tapFrames = {1, 60, 300, 600, kIntroFrames - 1};
    int stepped = 0;
    for (int at : tapFrames) {
        frames(at - stepped);
        stepped = at;
        forgetStory();
        tapOn("level1");
        tapOn("level6");
        EXPECT_EQ(unclaimedTouches, 2) << "at frame " << at;
        unclaimedTouches = 0;
        EXPECT_TRUE(logLines().empty()) << "at frame " << at;
        EXPECT_TRUE(storyOf({"send", "effect", "scene"}).empty()) << "at frame " << at;
    }
    EXPECT_FALSE(node("handP")->isVisible()) << "the hand waits for the end of the intro";

    frames(1);  // 24 s
    EXPECT_TRUE(boardAnswers());
    EXPECT_EQ(unclaimedTouches, 0);
    EXPECT_TRUE(node("handP")->isVisible());
    EXPECT_TRUE(node("circle")->isVisible());
}

TEST_F(Board, TheIntroSpeaksItsThreeLinesInTurn) {
    enterBoard(true);
    const double start = engine::Director::instance().time();
    frames(kIntroFrames);
    std::vector<std::pair<double, std::string>> lines;
    for (const StoryLine& line : story())
        if (line.ev == "effect") lines.emplace_back(line.t - start, line.text);
    ASSERT_EQ(lines.size(), 3u);
    const std::pair<double, const char*> expected[] = {
        {3, "effect sounds/orlo/popups/0.mp3"},
        {10, "effect sounds/orlo/popups/1.mp3"},
        {17, "effect sounds/orlo/popups/2.mp3"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(lines[i].first, expected[i].first, 1.0 / 30) << i;
        EXPECT_EQ(lines[i].second, expected[i].second);
    }
}

TEST_F(Board, TheDinnerTableAnimatesOnceTheBoardComesAlive) {
    ASSERT_TRUE(boardLayoutsBuilt());
    enterBoard(true);
    engine::Node* table = node("dinningTable");
    ASSERT_NE(table, nullptr);
    frames(kIntroFrames - 1);
    EXPECT_EQ(table->getNumberOfRunningActions(), 0u);
    frames(1);
    EXPECT_EQ(table->imageName(), "Dinner/0.png");
    frames(6);  // 0.2 s a picture
    EXPECT_EQ(table->imageName(), "Dinner/1.png");
    frames(21 * 6);
    EXPECT_EQ(table->imageName(), "Dinner/0.png") << "22 pictures a pass, then again";
}

TEST_F(Board, AVisitAfterTheFirstTakesTapsAtOnceAndTheHandBobs) {
    ASSERT_TRUE(boardLayoutsBuilt());
    enterSettledBoard();
    EXPECT_TRUE(boardAnswers());
    engine::Node* hand = node("handP");
    EXPECT_TRUE(hand->isVisible());
    const float restY = hand->getPositionY();
    frames(7);  // nearly a quarter of a second: nearly 10 points up
    EXPECT_GT(hand->getPositionY(), restY + 9);
    frames(8);  // half a second: back where it started
    EXPECT_NEAR(hand->getPositionY(), restY, 0.01f);
    EXPECT_TRUE(storyOf({"effect"}).empty()) << "no intro lines";
}

TEST_F(Board, ComingBackInTheSameRunDoesNotReplayTheIntro) {
    ASSERT_TRUE(boardLayoutsBuilt());
    enterBoard(true);
    frames(kIntroFrames);

    // The way back from an activity or the popup: a new board through the fade.
    Animations::runScene(GamePlaySceneSelection::createScene());
    frames(kFadeFrames);
    ASSERT_FALSE(engine::Director::instance().isInTransition());
    forgetStory();
    EXPECT_TRUE(boardAnswers());
    frames(kIntroFrames);
    EXPECT_TRUE(effects().empty());
}

TEST_F(Board, TheMainMenuAndBackDoNotReplayTheIntro) {
    ASSERT_TRUE(boardLayoutsBuilt());
    enterBoard(true);
    frames(kIntroFrames);
    tap(centreOf(homeButton()));
    ASSERT_EQ(linesSaying(kMenuMissing), 0) << "home must lead to the main menu";
    frames(kFadeFrames);
    ASSERT_EQ(runningSceneName(), "MainMenu");

    Animations::runScene(GamePlaySceneSelection::createScene());
    frames(kFadeFrames);
    ASSERT_EQ(runningSceneName(), "GamePlaySceneSelection");
    forgetStory();
    EXPECT_TRUE(boardAnswers());
}

TEST_F(Board, LaunchToTheBoardPlaysTheIntroOnceAndReportsNoMissingNode) {
    ASSERT_TRUE(boardLayoutsBuilt());
    ASSERT_TRUE(assetsPresent({"mainMenu.csb"}));
    ASSERT_TRUE(launch());
    auto& director = engine::Director::instance();
    auto settle = [&](const char* scene) {
        for (int frame = 0; frame < 900 && (runningSceneName() != scene || director.isInTransition()); ++frame)
            frames(1);
        ASSERT_EQ(runningSceneName(), scene);
    };
    settle("MainMenu");
    frames(90);
    tapOn("playBtn");
    settle("GamePlaySceneSelection");
    EXPECT_FALSE(boardAnswers()) << "the intro holds the board";
    frames(kIntroFrames);
    EXPECT_TRUE(boardAnswers());

    tap(centreOf(homeButton()));
    settle("MainMenu");
    frames(90);
    tapOn("playBtn");
    settle("GamePlaySceneSelection");
    EXPECT_TRUE(boardAnswers()) << "no second intro in the run";
    for (const StoryLine& line : story()) EXPECT_NE(line.ev, "missing") << line.text;
}

// Drawn for real (software renderer: no GL driver in this process; the real pictures) into
// build/test-shots/, to be looked at.
TEST_F(Board, DrawsTheIntroAndTheBoardWithEveryPicture) {
    ASSERT_TRUE(boardLayoutsBuilt());
    engine::setCurrentView(engine::View::createHeadless({960, 640}, true));
    ASSERT_NE(engine::currentView(), nullptr);
    enterBoard(true);
    frames(4 * 30);
    reviewShot("board-intro-boy-asks");
    frames(7 * 30);
    reviewShot("board-intro-girl-answers");
    frames(kIntroFrames - 11 * 30 + 30);
    reviewShot("board-after-intro");
    reply("returnFromUnity", "10");
    frames(kUnlockCheckFrames);
    reviewShot("board-unlocked");
    for (const StoryLine& line : story()) EXPECT_NE(line.ev, "missing") << line.text;
}

// ----- set-up and entry -----

TEST_F(Board, EntryLaysOutTheBoardAndItsButtons) {
    enterSettledBoard();
    engine::Node* layer = runningLayer();
    engine::Node* root = boardRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getLocalZOrder(), 0);
    EXPECT_GE(root->getNumberOfRunningActions(), 1u) << "its timeline runs on it";

    engine::Node* home = homeButton();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getPosition(), engine::Vec2(580, 45));
    EXPECT_EQ(home->getLocalZOrder(), 5);

    engine::ParticleEmitter* sparkle = tapParticles();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getPosition(), engine::Vec2(480, 320));
    EXPECT_EQ(sparkle->getLocalZOrder(), 6);
    EXPECT_FALSE(sparkle->isActive());

    engine::Node* sound = nullptr;
    for (engine::Node* child : layer->getChildren())
        if (std::string(child->typeName()) == "menu") sound = child;
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound->getChildren().size(), 1u);
    EXPECT_EQ(sound->getChildren().front()->getPosition(), engine::Vec2(690, 45));
    EXPECT_TRUE(sound->isVisible());

    const std::vector<std::string> music = storyOf({"music"});
    EXPECT_NE(std::find(music.begin(), music.end(), "music play bg.mp3 1"), music.end());
    EXPECT_EQ(storyOf({"stopEffects"}).size(), 1u) << "when the entry has finished";
}

TEST_F(Board, AClosedGateLeavesEveryTapToOthers) {
    ASSERT_TRUE(boardLayoutsBuilt());
    enterSettledBoard();
    listenBehind();
    Animations::disableSceneTouch();
    for (const char* path : {"level1", "level3", "level6", "board"}) tapOn(path);
    EXPECT_EQ(unclaimedTouches, 4);
    EXPECT_TRUE(logLines().empty());
    EXPECT_EQ(timesSent(kRewardedVideo), 0);
}

TEST_F(Board, TheSparkleFollowsTheFingerAndStopsWhenItLifts) {
    enterSettledBoard();
    engine::ParticleEmitter* sparkle = tapParticles();
    ASSERT_NE(sparkle, nullptr);
    auto& director = engine::Director::instance();
    director.touchBegan({40, 600});  // the wall above the board: no button
    EXPECT_EQ(sparkle->getPosition(), engine::Vec2(40, 600));
    EXPECT_TRUE(sparkle->isActive());
    director.touchMoved({60, 580});
    EXPECT_EQ(sparkle->getPosition(), engine::Vec2(60, 580));
    director.touchEnded({60, 580});
    EXPECT_FALSE(sparkle->isActive());
}

// ----- the buttons -----

// Home and the five open cards. A button whose scene is part of the game leaves for it; one whose
// scene is not says so and the board stays as it was.
struct Button {
    const char* node;
    const char* notThereLine;
    const char* scene;  // the class of the scene it leads to
};

const Button kButtons[] = {
    {"home", "scenes: the main menu is not built yet; staying on level selection", "MainMenu"},
    {"level1", kCardLines[0], "GamePlaySceneDressUp"},
    {"level2", kCardLines[1], "GamePlaySceneMakeUp"},
    {"level3", kCardLines[2], "GamePlaySceneNailSalon"},
    {"level4", kCardLines[3], "GamePlaySceneEating"},
    {"level5", kCardLines[4], "GamePlaySceneShopping"},
};

std::string buttonName(const ::testing::TestParamInfo<Button>& info) { return info.param.node; }
void PrintTo(const Button& b, std::ostream* os) { *os << b.node; }

class BoardButton : public Board, public ::testing::WithParamInterface<Button> {
protected:
    engine::Node* button(const std::string& name) const {
        return name == "home" ? homeButton() : engine::layout::lookup(boardRoot(), name);
    }
};

TEST_P(BoardButton, LeavesForItsSceneOrSaysItIsNotThereAndStays) {
    ASSERT_TRUE(boardLayoutsBuilt());
    const Button& b = GetParam();
    enterSettledBoard();
    listenBehind();
    auto& director = engine::Director::instance();
    engine::Node* hand = node("handP");
    forgetStory();
    tap(centreOf(button(b.node)));

    if (linesSaying(b.notThereLine) == 1) {
        EXPECT_EQ(logLines().size(), 1u);
        EXPECT_TRUE(storyOf({"effect", "stopEffects", "scene"}).empty()) << "nothing of leaving";
        EXPECT_FALSE(director.isInTransition());
        EXPECT_EQ(unclaimedTouches, 0) << "a button that stays keeps its touch";
        EXPECT_GE(hand->getNumberOfRunningActions(), 1u) << "the hand still bobs";
        EXPECT_TRUE(boardAnswers());
        return;
    }
    EXPECT_EQ(unclaimedTouches, 1) << "a touch that leaves is not claimed";
    // The board's own leaving steps come first, then the next scene is built and entered.
    std::vector<std::string> heard;
    for (const StoryLine& line : story())
        if (line.ev == "effect" || line.ev == "stopEffects" || line.ev == "scene")
            heard.push_back(line.ev == "stopEffects" ? line.ev : line.text);
    const std::vector<std::string> leaving = {"stopEffects", kButtonSound};
    const auto steps = std::search(heard.begin(), heard.end(), leaving.begin(), leaving.end());
    ASSERT_NE(steps, heard.end()) << "the effects are stopped, then the button is heard";
    EXPECT_NE(std::find(steps, heard.end(), std::string("scene ") + b.scene), heard.end());
    EXPECT_TRUE(director.isInTransition());
    frames(kFadeFrames);
    EXPECT_EQ(runningSceneName(), b.scene);
}

INSTANTIATE_TEST_SUITE_P(HomeAndOpenCards, BoardButton, ::testing::ValuesIn(kButtons), buttonName);

// Home and all six cards piled on one point, less those before the one under test: the first of
// the pile in the order home, level1 ... level5, then level6 (tested in the space of "bg") answers.
class ButtonPile : public BoardButton {};

TEST_P(ButtonPile, TheFirstInOrderAnswers) {
    ASSERT_TRUE(boardLayoutsBuilt());
    const Button& b = GetParam();
    enterSettledBoard();
    const engine::Vec2 pile{480, 330};  // between the rows: no button of its own (root and layer agree)
    bool before = true;
    for (const char* name : {"home", "level1", "level2", "level3", "level4", "level5", "level6"}) {
        if (name == std::string(b.node)) before = false;
        button(name)->setPosition(before ? engine::Vec2(-2000, -2000) : pile);
    }
    forgetStory();
    tap(pile);
    EXPECT_EQ(timesSent(kRewardedVideo), 0) << "the locked stage is last";
    for (const Button& other : kButtons) {
        if (other.notThereLine != b.notThereLine) {
            EXPECT_EQ(linesSaying(other.notThereLine), 0) << other.node;
        }
    }
    if (linesSaying(b.notThereLine) == 0) {
        frames(kFadeFrames);
        EXPECT_EQ(runningSceneName(), b.scene);
    }
}

INSTANTIATE_TEST_SUITE_P(Order, ButtonPile, ::testing::ValuesIn(kButtons), buttonName);

TEST_F(Board, ThePileWithoutTheOthersLeavesTheLockedStageToAnswer) {
    ASSERT_TRUE(boardLayoutsBuilt());
    enterSettledBoard();
    const engine::Vec2 pile{480, 330};
    for (int i = 1; i <= 5; ++i) engine::layout::lookup(boardRoot(), "level" + std::to_string(i))->setPosition(-2000, -2000);
    homeButton()->setPosition(-2000, -2000);
    engine::layout::lookup(boardRoot(), "level6")->setPosition(pile);
    tap(pile);
    EXPECT_EQ(timesSent(kRewardedVideo), 1);
    EXPECT_TRUE(logLines().empty());
}

// ----- the locked stage -----

TEST_F(Board, TheLockedStageAsksForTheRewardedVideoAtEveryTap) {
    ASSERT_TRUE(boardLayoutsBuilt());
    enterSettledBoard();
    listenBehind();
    EXPECT_TRUE(node("lock")->isVisible());
    for (int n = 1; n <= 3; ++n) {
        tapOn("level6");
        EXPECT_EQ(timesSent(kRewardedVideo), n);
    }
    EXPECT_EQ(unclaimedTouches, 0) << "every tap on the stage is claimed";
    EXPECT_TRUE(node("lock")->isVisible());
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(port.messages().back(), R"({"calling_method_name":"callUnityAd10"})");
}

// The host's reply may come at any moment between two checks.
class StageUnlock : public Board, public ::testing::WithParamInterface<int> {};

TEST_P(StageUnlock, ThePadlockGoesWithinAFifthOfASecondOfTheReplyAndTheStageOpens) {
    ASSERT_TRUE(boardLayoutsBuilt());
    enterSettledBoard();
    tapOn("level6");
    ASSERT_EQ(timesSent(kRewardedVideo), 1);
    engine::Node* lock = node("lock");

    frames(GetParam());
    reply("returnFromUnity", "10");
    EXPECT_TRUE(lock->isVisible()) << "the board looks at the next check";
    frames(kUnlockCheckFrames);
    EXPECT_FALSE(lock->isVisible());
    EXPECT_FALSE(runningLayer()->isScheduled("collectDataKey")) << "nothing left to watch for";

    listenBehind();
    tapOn("level6");
    EXPECT_EQ(timesSent(kRewardedVideo), 1) << "no second video";
    if (linesSaying(kStageMissing) == 1) {
        EXPECT_EQ(unclaimedTouches, 0);
        EXPECT_FALSE(engine::Director::instance().isInTransition()) << "stays while the stage is not built";
    } else {
        EXPECT_EQ(unclaimedTouches, 1) << "a board it leaves does not claim the tap";
        EXPECT_TRUE(engine::Director::instance().isInTransition()) << "leaves for the stage";
    }
}

INSTANTIATE_TEST_SUITE_P(FramesAfterACheck, StageUnlock, ::testing::Values(0, 1, 3, 5, 6, 11));

TEST_F(Board, AStageUnlockedBeforeShowsNoPadlockAndChecksOnceMore) {
    engine::Settings::instance().writeBool("video10Viewed", true);
    engine::Settings::instance().writeBool("justOnce", false);
    runFirstScene(GamePlaySceneSelection::createScene());
    engine::Node* layer = runningLayer();
    engine::Node* root = boardRoot();
    ASSERT_NE(root, nullptr);
    // No frame has run yet, so no scheduled check either: the set-up hid it.
    if (engine::Node* lock = engine::layout::lookup(root, "bg/lock")) {
        EXPECT_FALSE(lock->isVisible());
    }

    EXPECT_TRUE(layer->isScheduled("collectDataKey"));
    frames(kUnlockCheckFrames - 1);
    EXPECT_TRUE(layer->isScheduled("collectDataKey"));
    frames(1);
    EXPECT_FALSE(layer->isScheduled("collectDataKey")) << "its one run at 0.2 s stopped it";
}

TEST_F(Board, AStageUnlockedBeforeOpensAtTheFirstTap) {
    ASSERT_TRUE(boardLayoutsBuilt());
    engine::Settings::instance().writeBool("video10Viewed", true);
    enterSettledBoard();
    EXPECT_FALSE(node("lock")->isVisible());
    tapOn("level6");
    EXPECT_EQ(timesSent(kRewardedVideo), 0);
    EXPECT_TRUE(linesSaying(kStageMissing) == 1 || engine::Director::instance().isInTransition());
}

TEST_F(Board, ALockedStageKeepsCheckingWhileTheBoardIsUp) {
    enterSettledBoard();
    frames(30 * 30);
    EXPECT_TRUE(runningLayer()->isScheduled("collectDataKey"));
    EXPECT_EQ(timesSent(kRewardedVideo), 0) << "only a tap asks for the video";
}

}  // namespace
}  // namespace gametest
