// The one table of scenes: what each is called, what it makes and where its ways out lead; the
// order every scene leaves in; and the board leaving through it, its button sound heard to the end.
#include "Harness.h"
#include "TestLayers.h"

#include "frontend/GamePlaySceneSelection.h"
#include "program/automation/NodePath.h"

#include "framework/LeaveScene.h"
#include "framework/SceneFiles.h"
#include "framework/SceneRegistry.h"

#include <engine/Director.h>
#include <engine/Settings.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gametest {
namespace {

using framework::SceneId;
using framework::SceneRegistry;
using framework::Way;

// The tests step 1/30 of a second a frame, so this is half a second: the number of frames run
// after a switch before the new scene is expected to be the running one.
constexpr int kFadeFrames = 15;

// ----- the game's table -----

struct Row {
    SceneId id;
    const char* name;
    const char* makes;  // the class of the layer its scene holds; nullptr while it is not built yet
    // SceneId::None in either way means that no scene lies there, as for the dance stage's next
    // and the main menu's home.
    SceneId next;
    SceneId home;
};

// Written out by hand rather than read from the registry, so a change to a row there has to be
// made here too. The next column, followed from level selection, gives the order of the board's
// cards: dress-up first, the dance stage last. The level-end popup has its ways although nothing
// makes it yet, so a row can be followed before its scene exists.
const Row kGameRows[] = {
    {SceneId::Policy, "the first-run scene", "Policy", SceneId::Splash, SceneId::None},
    {SceneId::Splash, "the splash", "Splash", SceneId::MainMenu, SceneId::None},
    {SceneId::MainMenu, "the main menu", "MainMenu", SceneId::Selection, SceneId::None},
    {SceneId::Selection, "level selection", "GamePlaySceneSelection", SceneId::DressUp, SceneId::MainMenu},
    {SceneId::DressUp, "the dress-up scene", "GamePlaySceneDressUp", SceneId::MakeUp, SceneId::Selection},
    {SceneId::MakeUp, "the make-up scene", "GamePlaySceneMakeUp", SceneId::NailSalon, SceneId::Selection},
    {SceneId::NailSalon, "the nail-salon scene", "GamePlaySceneNailSalon", SceneId::DinnerDate, SceneId::Selection},
    {SceneId::DinnerDate, "the dinner-date scene", "GamePlaySceneEating", SceneId::Shopping, SceneId::Selection},
    {SceneId::Shopping, "the shopping scene", "GamePlaySceneShopping", SceneId::DanceStage, SceneId::Selection},
    {SceneId::DanceStage, "the dance stage", "GamePlaySceneStage", SceneId::None, SceneId::Selection},
    {SceneId::LevelEnd, "the level-end popup", nullptr, SceneId::DanceStage, SceneId::Selection},
};

using GameScenes = GameTest;

TEST_F(GameScenes, EachRowNamesItsSceneMakesItAndLeadsOn) {
    const SceneRegistry& scenes = SceneRegistry::game();
    for (const Row& row : kGameRows) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(scenes.nameOf(row.id), row.name);
        // exists() has to agree with make() below: a row that makes nothing must also say so
        // without being asked to build.
        EXPECT_EQ(scenes.exists(row.id), row.makes != nullptr);
        EXPECT_EQ(scenes.follow(row.id, Way::Next), row.next);
        EXPECT_EQ(scenes.follow(row.id, Way::Home), row.home);
        engine::Scene* made = scenes.make(row.id);
        if (!row.makes) {
            EXPECT_EQ(made, nullptr);
            // With no scene there are no children to look at, and the ASSERT below would end the
            // whole test before the remaining rows.
            continue;
        }
        ASSERT_NE(made, nullptr);
        // Exactly one child, so front() is the layer whose class the row names.
        ASSERT_EQ(made->getChildren().size(), 1u);
        EXPECT_EQ(className(made->getChildren().front()), row.makes);
    }
    // Asking for a scene that is not built yet is silent here; the line about staying is logged on
    // the way out, through leaveScene.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(GameScenes, TheBoardsCardsAreTheChainInOrder) {
    const SceneRegistry& scenes = SceneRegistry::game();
    // Indexed by card number. Cards 1 to 6 are real; 0 and 7 lie just outside on either side and
    // must give None rather than a neighbouring scene.
    const SceneId cards[] = {SceneId::None,       SceneId::DressUp,  SceneId::MakeUp,     SceneId::NailSalon,
                             SceneId::DinnerDate, SceneId::Shopping, SceneId::DanceStage, SceneId::None};
    for (int level = 0; level <= 7; ++level) EXPECT_EQ(scenes.activity(level), cards[level]) << "card " << level;
}

// ----- leaving through the table -----

// What the factories below did, in order.
std::vector<std::string> happened;
engine::Scene* countedScene() {
    happened.push_back("build");
    return NoisyLayer::createScene();
}
// Notes the build before it fails, so a factory that ran and gave nothing can be told from a row
// with no factory, which leaves no note.
engine::Scene* failingSetUp() {
    happened.push_back("build");
    return nullptr;
}

class Leaving : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The list is shared by the whole test program, so what an earlier test noted would
        // otherwise be compared here.
        happened.clear();
    }
    // One row for each outcome: two that build, one with a null factory (make-up) and one whose
    // factory returns null (main menu). Shopping is left out on purpose, to stand for a scene with
    // no row.
    UsingScenes scenes{{
        {SceneId::Selection, "level selection", countedScene, SceneId::DressUp, SceneId::MainMenu},
        {SceneId::DressUp, "the dress-up scene", countedScene, SceneId::MakeUp, SceneId::Selection},
        {SceneId::MakeUp, "the make-up scene", nullptr, SceneId::None, SceneId::Selection},
        {SceneId::MainMenu, "the main menu", failingSetUp, SceneId::Selection, SceneId::None},
    }};
};

TEST_F(Leaving, TheTableSaysWhetherASceneExistsWithoutBuildingIt) {
    const SceneRegistry& table = SceneRegistry::current();
    EXPECT_TRUE(table.exists(SceneId::DressUp));
    EXPECT_TRUE(table.exists(SceneId::MainMenu)) << "a factory that may fail still exists";
    EXPECT_FALSE(table.exists(SceneId::MakeUp));
    EXPECT_FALSE(table.exists(SceneId::Shopping)) << "no row";
    EXPECT_TRUE(happened.empty()) << "nothing built";
    // A missing row still gives a printable name and None for a way, so a message can be put
    // together without checking for the row first.
    EXPECT_STREQ(table.nameOf(SceneId::Shopping), "a scene not in the table");
    EXPECT_EQ(table.follow(SceneId::Shopping, Way::Home), SceneId::None);
}

// The steps, the build, the last step before the switch and the switch, in that order; a scene
// not built yet stops before anything, one that fails to build after the steps, with the undo.
TEST_F(Leaving, AskThenStepsThenBuildThenSwitch) {
    struct Case {
        const char* name;
        SceneId to;
        bool leaves;
        std::vector<std::string> order;
        const char* line;  // nullptr: none
    };
    const Case cases[] = {
        {"built", SceneId::DressUp, true, {"steps", "build", "beforeSwitch", "switch"}, nullptr},
        {"not built yet", SceneId::MakeUp, false, {}, "scenes: the make-up scene is not built yet; staying on level selection"},
        {"no row", SceneId::Shopping, false, {}, "scenes: a scene not in the table is not built yet; staying on level selection"},
        {"set-up fails", SceneId::MainMenu, false, {"steps", "build", "undo"},
         "scenes: the main menu could not be built; staying on level selection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left NoisyLayer running, so each one starts again from
        // PlainLayer, which the refused cases must still find at the end.
        runFirstScene(PlainLayer::createScene());
        forgetStory();
        happened.clear();
        framework::Leaving leaving;
        leaving.steps = [] { happened.push_back("steps"); };
        leaving.undo = [] { happened.push_back("undo"); };
        // Looks at the story from inside the callback: no scene entry yet proves that the switch
        // comes after this step.
        leaving.beforeSwitch = [this] {
            happened.push_back("beforeSwitch");
            EXPECT_TRUE(storyOf({"scene"}).empty()) << "not switched yet";
        };
        // The first argument supplies the name after "staying on" in the log; the scene really
        // running here is a PlainLayer.
        const bool left = framework::leaveScene(SceneId::Selection, c.to, leaving);
        EXPECT_EQ(left, c.leaves);
        // The switch has no callback of its own, so the test notes it once the call has returned.
        // Its place at the end is backed by the check inside beforeSwitch.
        if (!storyOf({"scene"}).empty()) happened.push_back("switch");
        EXPECT_EQ(happened, c.order);
        EXPECT_EQ(logLines(), c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
        EXPECT_EQ(engine::Director::instance().isInTransition(), c.leaves);
        // Run for the refused cases as well, so that a switch arriving late would show.
        frames(kFadeFrames);
        EXPECT_EQ(runningSceneName(), c.leaves ? "gametest::NoisyLayer" : "gametest::PlainLayer");
    }
}

// A scene whose files are still on their way: the steps run at once and the scene left stands
// still, told as a wait; the scene is built and switched to at the end of the first frame that
// finds its files, and the wait is told over. Every other scene is built as before.
TEST_F(Leaving, ASceneWhoseFilesAreOnTheirWayIsBuiltTheFrameTheyArrive) {
    runFirstScene(PlainLayer::createScene());
    bool arrived = false;
    std::vector<bool> told;
    // The first function answers whether a scene's files are there, and holds back dress-up alone;
    // the second hears a wait begin (true) and end (false). Both refer to locals of this test, so
    // they must be taken out again before it returns.
    framework::setSceneFiles({[&](SceneId id) { return arrived || id != SceneId::DressUp; },
                              [&](bool waiting) { told.push_back(waiting); }});
    happened.clear();
    framework::Leaving leaving;
    leaving.steps = [] { happened.push_back("steps"); };
    // True although nothing is built yet: the leaving has been accepted and its steps are done.
    EXPECT_TRUE(framework::leaveScene(SceneId::Selection, SceneId::DressUp, leaving));
    EXPECT_EQ(happened, std::vector<std::string>{"steps"});
    EXPECT_EQ(told, std::vector<bool>{true});
    frames(30);
    EXPECT_EQ(happened, std::vector<std::string>{"steps"}) << "nothing built while the files are away";
    EXPECT_EQ(runningSceneName(), "gametest::PlainLayer");
    arrived = true;
    // One frame is enough for the build and the end of the wait; the fade only starts then, hence
    // the further frames below.
    frames(1);
    EXPECT_EQ(happened, (std::vector<std::string>{"steps", "build"}));
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    frames(kFadeFrames);
    EXPECT_EQ(runningSceneName(), "gametest::NoisyLayer");
    // Reached even when a check above fails, since those are EXPECTs and do not return early.
    framework::setSceneFiles({});
}

// ----- the board leaving through the table -----

// Every scene the board reaches is a NoisyLayer, which plays a sound while it is built.
class BoardLeaving : public GameTest, public ::testing::WithParamInterface<const char*> {
protected:
    UsingScenes scenes{{
        {SceneId::Selection, "level selection", GamePlaySceneSelection::createScene, SceneId::DressUp,
         SceneId::MainMenu},
        {SceneId::MainMenu, "the main menu", NoisyLayer::createScene, SceneId::Selection, SceneId::None},
        {SceneId::DressUp, "the dress-up scene", NoisyLayer::createScene, SceneId::MakeUp, SceneId::Selection},
        {SceneId::MakeUp, "the make-up scene", NoisyLayer::createScene, SceneId::NailSalon, SceneId::Selection},
        {SceneId::NailSalon, "the nail-salon scene", NoisyLayer::createScene, SceneId::DinnerDate, SceneId::Selection},
        {SceneId::DinnerDate, "the dinner-date scene", NoisyLayer::createScene, SceneId::Shopping, SceneId::Selection},
        {SceneId::Shopping, "the shopping scene", NoisyLayer::createScene, SceneId::DanceStage, SceneId::Selection},
        {SceneId::DanceStage, "the dance stage", NoisyLayer::createScene, SceneId::None, SceneId::Selection},
    }};

    void enterBoard() {
        auto& settings = engine::Settings::instance();
        // As an earlier visit of the run leaves it: no intro, and the board takes taps at once.
        // Both settings are written before the scene is created, because the board's set-up
        // already depends on them.
        settings.writeBool("justOnce", false);
        settings.writeBool("video10Viewed", true);  // the stage's card leaves too
        runFirstScene(GamePlaySceneSelection::createScene());
        ASSERT_EQ(runningSceneName(), "GamePlaySceneSelection");
    }
    // Home is looked up by its picture among the layer's own children, the cards by node name from
    // the running scene.
    engine::Vec2 centreOf(const std::string& name) const {
        engine::Node* layer = runningLayer();
        engine::Node* n = nullptr;
        if (name == "home") {
            for (engine::Node* child : layer->getChildren())
                if (child->imageName() == "home.png") n = child;
        } else {
            n = automation::findNode(engine::Director::instance().getRunningScene(), name);
        }
        // An EXPECT, because ASSERT cannot be used in a function that returns a value; the line
        // after it keeps a missing node from being measured.
        EXPECT_NE(n, nullptr) << "no node " << name;
        if (!n) return {};
        const engine::Rect box = automation::worldBox(n);
        return {box.midX(), box.midY()};
    }
    /// Effects, their stop and switches since the story was last forgotten.
    std::vector<std::string> heard() const {
        std::vector<std::string> out;
        for (const StoryLine& line : story())
            if (line.ev == "stopEffects")
                out.push_back("stopEffects");
            else if (line.ev == "effect" || line.ev == "scene")
                out.push_back(line.text);
        return out;
    }
};

TEST_P(BoardLeaving, TheButtonSoundIsNotCutAndTheNextScenesListenersStay) {
    enterBoard();
    // Measured before the tap, while the board is still the running scene.
    const engine::Vec2 at = centreOf(GetParam());
    forgetStory();
    tap(at);
    // All of this happens within the tap, before another frame runs. The stop has to come first:
    // after the button it would cut the button's sound, and after the build it would cut the sound
    // the next scene has just started.
    EXPECT_EQ(heard(), (std::vector<std::string>{"stopEffects", "effect sounds/selection.mp3",
                                                  std::string("effect ") + NoisyLayer::sound,
                                                  "scene gametest::NoisyLayer"}))
        << "effects stopped, the button heard, the next scene built and switched to, and nothing stopped since";
    EXPECT_TRUE(logLines().empty());

    frames(kFadeFrames);
    ASSERT_EQ(runningSceneName(), "gametest::NoisyLayer");
    auto* next = static_cast<NoisyLayer*>(runningLayer());
    tap({480, 320});
    // The next scene is built before the board is gone, so a board that removed listeners other
    // than its own would leave this count at 0.
    EXPECT_EQ(next->touchesSeen, 1) << "the board took away only its own listeners";
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, BoardLeaving,
                         ::testing::Values("home", "level1", "level2", "level3", "level4", "level5", "level6"));

// The game's own table: the board leaves for dress-up, whose buttons answer once it is in.
TEST_F(GameScenes, DressUpLeftForFromTheBoardTakesItsTaps) {
    engine::Settings::instance().writeBool("justOnce", false);
    runFirstScene(GamePlaySceneSelection::createScene());
    engine::Node* card = automation::findNode(engine::Director::instance().getRunningScene(), "level1");
    ASSERT_NE(card, nullptr);
    const engine::Rect box = automation::worldBox(card);
    tap({box.midX(), box.midY()});
    frames(kFadeFrames);
    ASSERT_EQ(runningSceneName(), "GamePlaySceneDressUp");
    advance(0.5);
    tap({50, 42});  // dress-up's home
    // A transition under way shows that the home button took the tap.
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    frames(kFadeFrames);
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
    // Neither way, there or back, was refused as not built.
    EXPECT_TRUE(logLines().empty());
}

}  // namespace
}  // namespace gametest
