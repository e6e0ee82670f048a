// The dance stage as a player meets it, on the layouts and pictures the build made
// (docs/dancestage-assets.md): the arrival and its two prompts, the decoration, choosing and
// dancing the moves, replay, the result and the end of the game with its popup. Taps land on the
// middle of a node's box on screen, so the tests follow the layout wherever it puts things.
#include "FrameFixture.h"
#include "Harness.h"

#include "frontend/LevelUp.h"
#include "games/dancestage/GamePlaySceneStage.h"
#include "program/automation/NodePath.h"

#include <engine/Director.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Settings.h>

#include <algorithm>
#include <cmath>

namespace gametest {
namespace {

// Plays the stage from arrival to popup by tapping nodes and moving virtual time, then compares
// timelines, scales, sounds, messages and the scene's own state. enter() must come first, since
// the other phase helpers work on the scene it stores. The phases then build on each other:
// arrive, decorate, open the dance panel, choose moves, start the dance and reveal the result.
// Their waits match the scene's own delays, so a changed delay in the scene can break many tests
// at once. Tests often clear the recorded story before a tap so that old sounds cannot satisfy a
// later check.
constexpr int kFadeFrames = 15;

using Phase = GamePlaySceneStage::Phase;
using Prompt = GamePlaySceneStage::Prompt;
using Part = GamePlaySceneStage::Part;

class DanceStage : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so missing assets give this
        // one message and not a chain of failed lookups.
        ASSERT_TRUE(assetsPresent({"dance.csb", "dancefirstPart.csb", "danceFlashlight.csb", "dancestageBtn.csb",
                                   "danceDecorationBtn.csb", "danceGirl.csb", "danceResult.csb", "snapShot.csb",
                                   "sceneEnd_0.csb"}));
    }

    GamePlaySceneStage& enter() {
        // Music on, so the tests hear which tune plays.
        engine::Settings::instance().writeBool("soundState", true);
        runFirstScene(GamePlaySceneStage::createScene());
        scene = dynamic_cast<GamePlaySceneStage*>(runningLayer());
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    void tapOn(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = automation::worldBox(node);
        tap({box.midX(), box.midY()});
    }
    std::vector<std::string> effects() const { return storyOf({"effect"}); }
    bool played(const std::string& effect) const {
        const auto all = effects();
        return std::find(all.begin(), all.end(), "effect " + effect) != all.end();
    }
    bool playedTune(const std::string& file) const {
        for (const std::string& line : storyOf({"music"}))
            if (line.rfind("music play " + file + " ", 0) == 0) return true;
        return false;
    }
    /// The tune started last ("" before any).
    std::string lastTune() const {
        std::string tune;
        for (const std::string& line : storyOf({"music"}))
            if (line.rfind("music play ", 0) == 0) tune = line;
        return tune;
    }
    bool gateOpen() const { return engine::Settings::instance().readBool("touchState", true); }
    int timesSent(const std::string& name) const {
        const auto names = port.names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    // ----- what the stage shows, found as its layout names it -----
    /// The stage's layout under a stage's layer (this test's own unless told).
    static engine::Node* layoutOf(engine::Node* layer) {
        for (engine::Node* child : layer->getChildren())
            if (engine::layout::sourceOf(child) == "dance.csb") return child;
        return nullptr;
    }
    engine::Node* node(const std::string& path, GamePlaySceneStage* of = nullptr) const {
        engine::Node* root = layoutOf(of ? of : scene);
        engine::Node* n = root ? engine::layout::lookup(root, path) : nullptr;
        EXPECT_NE(n, nullptr) << "no node " << path;
        return n;
    }
    engine::Sprite* sprite(const std::string& path) const { return dynamic_cast<engine::Sprite*>(node(path)); }
    engine::Node* tick(engine::Node* button) const { return engine::layout::lookup(button, "tick"); }
    engine::Node* categoryButton(int c) const { return node("stageBtn/btn_" + std::to_string(c)); }
    engine::Node* moveButton(int m) const { return node("danceBtn/btn_" + std::to_string(m)); }
    engine::Node* slot(int i) const { return node("danceBtn/opt_" + std::to_string(i)); }
    engine::Node* slotPicture(int i) const { return engine::layout::lookup(slot(i), "sprite"); }
    engine::Node* slotCross(int i) const { return engine::layout::lookup(slot(i), "cross"); }
    /// The result's sealed card `n` (1 or 2).
    engine::Node* card(int n) const { return node("ResultBg/frame/tumb" + std::to_string(n)); }
    engine::ParticleEmitter* emitter(const char* name) const {
        return dynamic_cast<engine::ParticleEmitter*>(scene->getChildByName(name));
    }
    engine::Timeline* timeline(Part part) const { return scene->timeline(part); }
    GamePlaySceneStage::View view() const { return scene->view(); }
    /// The game-end popup, once it is up.
    LevelUp* popup() const {
        for (engine::Node* child : scene->getChildren())
            if (auto* popup = dynamic_cast<LevelUp*>(child)) return popup;
        return nullptr;
    }
    /// The camera a player taps: the stage's own, and the popup's capture once the popup is up.
    engine::Node* camera() const { return popup() ? popup()->getCaptureBtn() : scene->cameraButton(); }

    /// How one node under her stands.
    struct Bone {
        std::string name;
        engine::Vec2 position;
        float scaleX, scaleY, rotation;
    };
    static void bonesUnder(const engine::Node* node, std::vector<Bone>& out) {
        for (const engine::Node* child : node->getChildren()) {
            out.push_back({child->getName(), child->getPosition(), child->getScaleX(), child->getScaleY(),
                           child->getRotation()});
            bonesUnder(child, out);
        }
    }
    static std::vector<Bone> bonesOf(const engine::Node* girl) {
        std::vector<Bone> bones;
        bonesUnder(girl, bones);
        return bones;
    }
    /// The first bone that stands away from where `rest` has it, "" when none does. Her breath
    /// lifts her body and sways her hair a little; a move turns, lifts and mirrors by far more.
    static std::string boneAwayFrom(const std::vector<Bone>& now, const std::vector<Bone>& rest) {
        if (now.size() != rest.size()) return "(another tree)";
        for (std::size_t i = 0; i < now.size(); ++i) {
            const Bone& a = now[i];
            const Bone& b = rest[i];
            const bool away = std::abs(a.position.x - b.position.x) > 0.5f ||
                              std::abs(a.position.y - b.position.y) > 0.5f || std::abs(a.scaleX - b.scaleX) > 0.02f ||
                              std::abs(a.scaleY - b.scaleY) > 0.02f || std::abs(a.rotation - b.rotation) > 1.5f;
            if (away) return a.name;
        }
        return "";
    }
    /// The dance moves the girl started, in order, as "dance_<m>".
    std::vector<std::string> movesDanced(double seconds) {
        std::vector<std::string> moves;
        const int steps = static_cast<int>(seconds * 10);
        std::string last = timeline(Part::GirlDance)->currentAnimation();
        int lastFrame = timeline(Part::GirlDance)->currentFrame();
        for (int i = 0; i < steps; ++i) {
            advance(0.1);
            engine::Timeline* t = timeline(Part::GirlDance);
            // A move that starts again shows as its frame going back.
            if (t->currentAnimation() != last || t->currentFrame() < lastFrame)
                if (t->currentAnimation().rfind("dance_", 0) == 0) moves.push_back(t->currentAnimation());
            last = t->currentAnimation();
            lastFrame = t->currentFrame();
        }
        return moves;
    }

    // ----- the phases, as a player goes through them -----
    void arrive() {
        advance(10.5);
        tapOn(node("FirstPartBg/buttonGrid/btn0"));
        advance(1.0);
        tapOn(node("FirstPartBg/buttonGrid/btn1"));
        advance(2.0 + 0.7);  // the decoration panel comes in
    }
    void openCategory(int c) {
        tapOn(categoryButton(c));
        advance(0.6);
    }
    void decorate(int c, int k) {
        openCategory(c);
        tapOn(scene->thumbnail(c, 0, k));
        advance(0.6);
    }
    void decorateAll() {
        for (int c = 0; c < 3; ++c) decorate(c, c + 1);
    }
    void toDancePanel() {
        tapOn(node("stageBtn/tickBtn"));
        advance(0.3 + 0.7);
    }
    void choose(std::initializer_list<int> moves) {
        for (int m : moves) {
            tapOn(moveButton(m));
            advance(0.35);
        }
    }
    void startDance() {
        tapOn(node("danceBtn/tickBtn"));
        advance(0.31);
    }
    void readyToDance(std::initializer_list<int> moves) {
        enter();
        arrive();
        decorateAll();
        toDancePanel();
        choose(moves);
    }
    void revealResult() {
        advance(1.6);  // the replay button has grown
        tapOn(node("ResultBg/DoneBtn"));
        advance(1.0);
        tapOn(card(1));
        advance(2.0);
        tapOn(card(2));
    }

    /// From the start to the game end with the popup's buttons in.
    void toGameEnd() {
        readyToDance({1});
        startDance();
        revealResult();
        advance(7.0 + 10.0);
        ASSERT_EQ(view().phase, Phase::End);
    }
    /// The popup's capture, its picture in the frame, and the frame's buttons answering.
    void photoOfTheEnd() {
        tapOn(camera());
        finishCapture(true);
        advance(3.5);
    }
    /// Saves the photo of the end, which leads to the board a second later.
    void savedLeadsToTheBoard() {
        tapOn(scene->snapshot().saveButton());
        EXPECT_EQ(timesSent("savePhoto"), 1);
        advance(1.1);
        frames(kFadeFrames + 1);
        EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
    }
    engine::Node* popupNode(const std::string& name) const {
        return engine::layout::lookup(popup()->getChildren().front(), name);
    }
    std::vector<std::string> switches() const { return storyOf({"scene"}); }

    GamePlaySceneStage* scene = nullptr;
};

// ----- building and the arrival -----

using DanceStageArrival = DanceStage;

TEST_F(DanceStageArrival, BuildingHidesTheGirlStopsThePetalsAndKeepsThePanelsAway) {
    GamePlaySceneStage& s = enter();
    EXPECT_FALSE(node("charcter")->isVisible());
    for (int i = 0; i < 3; ++i) {
        auto* petals = dynamic_cast<engine::ParticleEmitter*>(
            node("partFall_" + std::to_string(i)));
        ASSERT_NE(petals, nullptr);
        EXPECT_FALSE(petals->isActive());
    }
    EXPECT_EQ(node("stageBtn/tickBtn")->getScale(), 0);
    EXPECT_EQ(node("danceBtn/tickBtn")->getScale(), 0);
    EXPECT_EQ(node("danceBtn/replay")->getScale(), 0);
    EXPECT_EQ(camera()->getScale(), 0);
    EXPECT_EQ(s.currentCategory, -1);
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 6; ++k) {
            engine::Sprite* t = s.thumbnail(c, 0, k);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->imageName(), "Decoration/item_" + std::to_string(c) + "/small/" + std::to_string(k + 1) + ".png");
            EXPECT_EQ(t->getTag(), k + 1);
            EXPECT_FLOAT_EQ(t->getScale(), 0.8f);
        }
    for (const StoryLine& line : story()) EXPECT_NE(line.ev, "missing") << line.text;
}

TEST_F(DanceStageArrival, TheArrivalRunsItsStepsAtTheirMoments) {
    enter();
    EXPECT_TRUE(played("play_7.mp3"));
    EXPECT_EQ(timeline(Part::GirlDance)->currentAnimation(), "Breath");
    struct Step {
        double at;
        Part part;
        const char* animation;
    };
    const Step steps[] = {
        {3.0, Part::Arrival, "CarComing"},      {7.5, Part::Stage, "GirlComeFromCar"},
        {7.5, Part::GirlWalk, "Walking"},       {9.0, Part::Flashes, "flashlightAni"},
        {10.0, Part::Arrival, "GridCome"},      {10.5, Part::Arrival, "itemAni0"},
    };
    double now = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.animation);
        if (step.at - 0.05 > now) {
            advance(step.at - 0.05 - now);
            now = step.at - 0.05;
        }
        if (now < step.at) {
            EXPECT_NE(timeline(step.part)->currentAnimation(), step.animation);
        }
        advance(step.at + 0.05 - now);
        now = step.at + 0.05;
        EXPECT_EQ(timeline(step.part)->currentAnimation(), step.animation);
    }
    EXPECT_EQ(view().prompt, Prompt::Flowers);
    EXPECT_EQ(view().phase, Phase::Arrival);
    EXPECT_TRUE(node("charcter")->isVisible()) << "the stage timeline shows her";
}

TEST_F(DanceStageArrival, NeitherPromptAnswersBeforeItsTimeAndEachAnswersOnce) {
    enter();
    advance(10.4);
    // Both drawn by now, neither armed.
    tapOn(node("FirstPartBg/buttonGrid/btn0"));
    tapOn(node("FirstPartBg/buttonGrid/btn1"));
    EXPECT_FALSE(played("sounds/star-particles-3.mp3"));
    EXPECT_FALSE(played("sounds/star-particles-2.mp3"));
    advance(0.1);

    tapOn(node("FirstPartBg/buttonGrid/btn0"));
    EXPECT_TRUE(played("sounds/star-particles-3.mp3"));
    EXPECT_EQ(timeline(Part::Arrival)->currentAnimation(), "flowerShow");
    EXPECT_EQ(view().prompt, Prompt::None);
    forgetStory();
    tapOn(node("FirstPartBg/buttonGrid/btn0"));
    tapOn(node("FirstPartBg/buttonGrid/btn1"));
    EXPECT_TRUE(effects().empty()) << "flowers once; the way waits a second";
    advance(1.0);
    EXPECT_EQ(timeline(Part::Arrival)->currentAnimation(), "itemAni1");

    tapOn(node("FirstPartBg/buttonGrid/btn1"));
    EXPECT_TRUE(played("sounds/star-particles-2.mp3"));
    EXPECT_EQ(timeline(Part::Arrival)->currentAnimation(), "RemoveGridCome");
    EXPECT_EQ(timeline(Part::Stage)->currentAnimation(), "RemoveFrontBg");
    forgetStory();
    tapOn(node("FirstPartBg/buttonGrid/btn1"));
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(view().phase, Phase::Arrival);
    advance(2.0);
    EXPECT_EQ(timeline(Part::Decoration)->currentAnimation(), "inComing");
    EXPECT_EQ(timeline(Part::Stage)->currentAnimation(), "BackAni");
    EXPECT_TRUE(timeline(Part::Stage)->isPlaying());
    EXPECT_EQ(view().phase, Phase::Decoration);
}

TEST_F(DanceStageArrival, HomeStopsEverythingAndPutsTheBoardsMusicBack) {
    GamePlaySceneStage& s = enter();
    // Leaves in the middle of the arrival, with later steps still due, so going home must work
    // while the sequence is unfinished.
    advance(4);
    forgetStory();
    tapOn(s.homeButton());
    const auto lines = storyOf({"stopEffects", "effect", "music", "scene"});
    ASSERT_GE(lines.size(), 3u);
    // The kept lines are in the order they happened, so exactly one of these kinds may come before
    // the selection sound.
    EXPECT_EQ(lines[1], "effect sounds/selection.mp3");
    EXPECT_TRUE(playedTune("sounds/bg.mp3"));
    advance(0.6);
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
}

// ----- the decoration -----

using DanceStageDecoration = DanceStage;

TEST_F(DanceStageDecoration, NoThumbnailAnswersBeforeACategoryIsOpened) {
    GamePlaySceneStage& s = enter();
    arrive();
    // Bring a thumbnail into view under the finger without opening a category.
    s.thumbnail(0, 0, 2)->setVisible(true);
    forgetStory();
    tapOn(s.thumbnail(0, 0, 2));
    EXPECT_FALSE(played("selectitem.mp3"));
    EXPECT_FALSE(sprite("item_0")->isVisible());
}

TEST_F(DanceStageDecoration, ACategoryOpensItsSixAndThumbnailKAppliesDecorationK) {
    GamePlaySceneStage& s = enter();
    arrive();
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        forgetStory();
        tapOn(categoryButton(c));
        EXPECT_TRUE(view().inputLocked);
        EXPECT_EQ(timeline(Part::Decoration)->currentAnimation(), "gridIn");
        EXPECT_TRUE(played("selection.mp3"));
        for (int other = 0; other < 3; ++other)
            for (int k = 0; k < 6; ++k) EXPECT_EQ(s.thumbnail(other, 0, k)->isVisible(), other == c);
        advance(0.6);
        const int k = (c * 2 + 1) % 6;
        forgetStory();
        tapOn(s.thumbnail(c, 0, k));
        EXPECT_EQ(timeline(Part::Decoration)->currentAnimation(), "gridOut");
        EXPECT_TRUE(view().inputLocked);
        advance(0.1);
        const std::string path = "Decoration/item_" + std::to_string(c) + "/" + std::to_string(k) + ".png";
        EXPECT_TRUE(sprite("item_" + std::to_string(c))->isVisible());
        EXPECT_EQ(sprite("item_" + std::to_string(c))->imageName(), path);
        EXPECT_TRUE(view().categoryDone[c]);
        const auto lines = effects();
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], "effect selectitem.mp3");
        EXPECT_EQ(lines[1].rfind("effect sounds/StageDecorationExp/", 0), 0u) << lines[1];
        EXPECT_EQ(lines[2], "effect applyItem.mp3");
        EXPECT_EQ(lines[3].rfind("effect nEx_", 0), 0u) << lines[3];
        EXPECT_EQ(lines[4].rfind("effect sounds/StageDecorationExp1/", 0), 0u) << lines[4];
        advance(0.5);
        EXPECT_FALSE(view().inputLocked);
        EXPECT_FALSE(s.thumbnail(c, 0, k)->isVisible());
    }
    EXPECT_EQ(view().categoryTaps, 3);
}

TEST_F(DanceStageDecoration, TheDoneTickGrowsOnlyOnceAllThreeAreDecorated) {
    enter();
    arrive();
    decorate(0, 0);
    decorate(0, 3);  // the same category again changes nothing of what is done
    decorate(1, 2);
    EXPECT_EQ(node("stageBtn/tickBtn")->getScale(), 0);
    EXPECT_EQ(view().categoryDone, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(sprite("item_0")->imageName(), "Decoration/item_0/3.png") << "the later one replaces it";
    EXPECT_FLOAT_EQ(tick(categoryButton(0))->getScale(), 1.0f);
    EXPECT_EQ(tick(categoryButton(2))->getScale(), 0);
    tapOn(node("stageBtn/tickBtn"));
    EXPECT_NE(timeline(Part::Decoration)->currentAnimation(), "outGoing") << "too small to be hit";
    decorate(2, 5);
    EXPECT_FLOAT_EQ(node("stageBtn/tickBtn")->getScale(), 1.0f);

    tapOn(node("stageBtn/tickBtn"));
    EXPECT_EQ(node("stageBtn/tickBtn")->getScale(), 0);
    EXPECT_EQ(timeline(Part::Decoration)->currentAnimation(), "outGoing");
    EXPECT_TRUE(emitter("magic")->isActive());
    EXPECT_TRUE(emitter("heartEx")->isActive());
    EXPECT_TRUE(view().inputLocked);
    advance(0.3);
    EXPECT_EQ(timeline(Part::DancePanel)->currentAnimation(), "inComing");
    EXPECT_FALSE(view().inputLocked);
}

// ----- choosing and dancing -----

using DanceStageDance = DanceStage;

TEST_F(DanceStageDance, MovesFillTheFirstFreeSlotAndSlotsClear) {
    readyToDance({});
    struct Step {
        enum { Move, Slot } what;
        int which;
        std::array<int, 3> slots;  // danceSlot after the step
        bool doneTick;
    };
    const Step steps[] = {
        {Step::Move, 2, {2, -1, -1}, true},
        {Step::Move, 2, {2, -1, -1}, true},   // a chosen move fills no second slot
        {Step::Move, 0, {2, 0, -1}, true},
        {Step::Move, 1, {2, 0, 1}, true},
        {Step::Slot, 1, {2, -1, 1}, true},    // clearing the middle keeps the others
        {Step::Move, 0, {2, 0, 1}, true},     // the first free slot is the middle one
        {Step::Move, 0, {2, 0, 1}, true},     // all full
        {Step::Slot, 0, {-1, 0, 1}, true},
        {Step::Slot, 1, {-1, -1, 1}, true},
        {Step::Slot, 2, {-1, -1, -1}, false}, // the last one cleared hides the tick
        {Step::Slot, 2, {-1, -1, -1}, false}, // an empty slot has nothing to clear
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(i);
        if (step.what == Step::Move)
            tapOn(moveButton(step.which));
        else
            tapOn(slot(step.which));
        advance(0.35);
        EXPECT_EQ(view().danceSlot, step.slots);
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_FLOAT_EQ(slotCross(slot)->getScale(), step.slots[slot] >= 0 ? 0.8f : 0.0f);
            EXPECT_FLOAT_EQ(slotPicture(slot)->getScale(), step.slots[slot] >= 0 ? 1.0f : 0.0f);
        }
        for (int m = 0; m < 3; ++m) {
            const bool chosen = std::find(step.slots.begin(), step.slots.end(), m) != step.slots.end();
            EXPECT_FLOAT_EQ(tick(moveButton(m))->getScale(), chosen ? 1.0f : 0.0f) << "move " << m;
        }
        EXPECT_FLOAT_EQ(node("danceBtn/tickBtn")->getScale(), step.doneTick ? 1.0f : 0.0f);
    }
}

TEST_F(DanceStageDance, ASlotTappedAgainWhileItEmptiesDoesNothing) {
    readyToDance({1});
    tapOn(slot(0));
    advance(0.05);  // still large on its way down
    tapOn(slot(0));
    EXPECT_EQ(view().danceSlot, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_TRUE(logLines().empty());
}

TEST_F(DanceStageDance, TheLoopPlaysTheFilledSlotsFiveSecondsEachOverAndOver) {
    readyToDance({0, 1, 2});
    tapOn(slot(1));  // slots 0 and 2 left: moves 0 and 2
    advance(0.35);
    forgetStory();
    tapOn(node("danceBtn/tickBtn"));
    EXPECT_EQ(timeline(Part::DancePanel)->currentAnimation(), "outGoing");
    EXPECT_TRUE(view().inputLocked);
    advance(0.31);
    EXPECT_FALSE(view().inputLocked);
    EXPECT_EQ(timeline(Part::GirlDance)->currentAnimation(), "dance_0");
    EXPECT_NE(lastTune().find("sounds/dance-bg.mp3"), std::string::npos) << lastTune();
    EXPECT_EQ(view().phase, Phase::Dance) << "the result button answers from now on";
    EXPECT_TRUE(node("ResultBg/DoneBtn")->isVisible());
    EXPECT_EQ(movesDanced(20.0), (std::vector<std::string>{"dance_2", "dance_0", "dance_2", "dance_0"}));
    advance(0.5);
    EXPECT_FLOAT_EQ(camera()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(node("danceBtn/replay")->getScale(), 1.0f) << "the panel's outGoing grows it";
}

// The mend: a replay and a new start before the old pass's 5 s step has run leave one loop, not
// two driving the girl at once.
TEST_F(DanceStageDance, ReplayStopsTheDanceAtOnceAndANewStartRunsOneLoop) {
    readyToDance({0, 1});
    startDance();
    advance(2.0);  // replay has grown
    forgetStory();
    tapOn(node("danceBtn/replay"));
    EXPECT_EQ(node("danceBtn/replay")->getScale(), 0);
    EXPECT_EQ(camera()->getScale(), 0);
    EXPECT_EQ(timeline(Part::GirlDance)->currentAnimation(), "breathing");
    EXPECT_EQ(timeline(Part::DancePanel)->currentAnimation(), "inComing");
    EXPECT_TRUE(emitter("heartEx")->isActive());
    EXPECT_NE(lastTune().find("sounds/bg.mp3"), std::string::npos) << lastTune();
    advance(0.3);
    EXPECT_FLOAT_EQ(node("danceBtn/tickBtn")->getScale(), 1.0f);

    // A new choice: clear move 0, add move 2, and start again at once.
    advance(0.4);
    tapOn(slot(0));
    advance(0.35);
    tapOn(moveButton(2));
    advance(0.35);
    EXPECT_EQ(view().danceSlot, (std::array<int, 3>{2, 1, -1}));
    startDance();
    EXPECT_EQ(timeline(Part::GirlDance)->currentAnimation(), "dance_2");
    // The old pass would have started its second move some 2.7 s after replay: nothing does.
    EXPECT_EQ(movesDanced(4.6), std::vector<std::string>{});
    EXPECT_EQ(movesDanced(10.0), (std::vector<std::string>{"dance_1", "dance_2"}));
}

// Her idle loop keys only her breath, so replay in the middle of a move brings her back itself:
// otherwise the move's lifted arms, its turn or its mirror stay with her for the rest of the scene.
TEST_F(DanceStageDance, ReplayInTheMiddleOfAMoveBringsBackHerIdlePose) {
    struct Moment {
        const char* what;
        int move;
        double into;  // seconds into the move's second pass, when replay has long grown
    };
    const Moment moments[] = {
        {"the twirl, half turned", 1, 0.15},
        {"the twirl, mirrored", 1, 0.3},
        {"both hands up", 1, 1.5},
        {"the wave", 0, 1.5},
        {"a clap over the head", 2, 1.0},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        enter();
        const std::vector<Bone> built = bonesOf(node("charcter"));
        ASSERT_FALSE(built.empty());
        arrive();
        decorateAll();
        toDancePanel();
        choose({m.move});
        startDance();
        advance(5.0 + m.into - 0.01);
        ASSERT_EQ(timeline(Part::GirlDance)->currentAnimation(), "dance_" + std::to_string(m.move));
        ASSERT_NE(boneAwayFrom(bonesOf(node("charcter")), built), "") << "she is in the middle of the move";
        tapOn(node("danceBtn/replay"));
        ASSERT_EQ(timeline(Part::GirlDance)->currentAnimation(), "breathing");
        advance(1.0);
        EXPECT_EQ(boneAwayFrom(bonesOf(node("charcter")), built), "");
    }
}

TEST_F(DanceStageDance, TheResultButtonShowsAtEachPassWhileReplayIsSmall) {
    readyToDance({0});
    engine::Node* result = node("ResultBg/DoneBtn");
    EXPECT_FALSE(result->isVisible());
    startDance();
    EXPECT_TRUE(result->isVisible());
    advance(2.0);
    tapOn(node("danceBtn/replay"));
    advance(0.7);
    result->setVisible(false);
    startDance();
    EXPECT_TRUE(result->isVisible()) << "replay is small again when the new pass starts";
    advance(2.0);
    result->setVisible(false);
    advance(5.0);
    EXPECT_FALSE(result->isVisible()) << "the replay button is large by the next pass";
}

// ----- the result and the end of the game -----

using DanceStageFinale = DanceStage;

TEST_F(DanceStageFinale, TheResultOpensInThreeTapsInOrder) {
    readyToDance({0, 2});
    startDance();
    advance(1.6);
    tapOn(card(1));
    EXPECT_NE(timeline(Part::Result)->currentAnimation(), "Showresult0") << "the thumbs wait for the done button";

    tapOn(node("ResultBg/DoneBtn"));
    EXPECT_EQ(view().phase, Phase::Result);
    EXPECT_EQ(timeline(Part::Result)->currentAnimation(), "GridCome");
    advance(0.3);
    EXPECT_EQ(node("ResultBg/DoneBtn")->getScale(), 0);
    tapOn(card(2));
    EXPECT_EQ(timeline(Part::Result)->currentAnimation(), "GridCome") << "the second thumb waits for the first";
    advance(0.7);
    EXPECT_EQ(timeline(Part::Result)->currentAnimation(), "TumAni0");

    tapOn(card(1));
    EXPECT_EQ(timeline(Part::Result)->currentAnimation(), "Showresult0");
    EXPECT_EQ(view().prompt, Prompt::None);
    advance(1.0);
    EXPECT_TRUE(emitter("magic")->isActive());
    advance(1.0);
    EXPECT_EQ(timeline(Part::Result)->currentAnimation(), "TumAni1");
    tapOn(card(1));
    EXPECT_EQ(timeline(Part::Result)->currentAnimation(), "TumAni1") << "each thumb answers once";

    tapOn(card(2));
    EXPECT_EQ(timeline(Part::Result)->currentAnimation(), "Showresult1");
    struct Step {
        double after;
        const char* animation;
    };
    for (const Step& step : {Step{2.0, "RemoveFirstBg"}, Step{3.0, "RemoveWinnerBg"}}) {
        advance(step.after);
        EXPECT_EQ(timeline(Part::Result)->currentAnimation(), step.animation);
    }
    EXPECT_EQ(popup(), nullptr);
    advance(2.0);
    ASSERT_NE(popup(), nullptr);
}

TEST_F(DanceStageFinale, TheGameEndHandsTheCameraToThePopupAndItsPhotoLeadsToTheBoard) {
    readyToDance({1});
    GamePlaySceneStage& s = *scene;
    startDance();
    revealResult();
    forgetStory();
    advance(7.05);
    ASSERT_EQ(view().phase, Phase::End);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->getParent(), &s);
    EXPECT_EQ(popup()->getLocalZOrder(), 20);
    EXPECT_EQ(s.cameraButton()->getParent(), nullptr) << "the popup's capture is the camera now";
    EXPECT_EQ(s.homeButton()->getScale(), 0);
    EXPECT_FALSE(s.homeButton()->isVisible());
    EXPECT_TRUE(gateOpen());
    const auto lines = effects();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("effect sounds/success_", 0), 0u) << lines.front();
    EXPECT_TRUE(emitter("stagePar")->isActive());

    // Home cannot be hit, and the stage's own controls under the popup do not answer.
    tapOn(s.homeButton());
    tapOn(node("danceBtn/replay"));
    EXPECT_EQ(runningLayer(), &s);
    EXPECT_FLOAT_EQ(node("danceBtn/replay")->getScale(), 1.0f) << "replay did not answer";

    advance(10.0);  // the popup's buttons are in
    forgetStory();
    tapOn(camera());
    EXPECT_FALSE(gateOpen());
    EXPECT_FALSE(camera()->getParent()->isVisible()) << "the popup stays out of the picture";
    finishCapture(true);
    advance(3.5);
    tapOn(s.snapshot().saveButton());
    EXPECT_EQ(timesSent("savePhoto"), 1);
    EXPECT_EQ(view().phase, Phase::Leaving);
    advance(0.9);
    EXPECT_EQ(runningLayer(), &s);
    advance(0.2);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    frames(kFadeFrames + 1);
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
    EXPECT_TRUE(playedTune("sounds/bg.mp3"));
}

// The popup is out of the picture while its photo is up: where its buttons sit, nothing answers
// but the photo frame, and the photo then still leads to the board.
TEST_F(DanceStageFinale, WhileThePhotoOfTheEndIsUpTheHiddenPopupAnswersNothing) {
    toGameEnd();
    GamePlaySceneStage& s = *scene;
    photoOfTheEnd();
    forgetStory();
    for (const char* button : {"home", "replay"}) {
        SCOPED_TRACE(button);
        tapOn(popupNode(button));
        EXPECT_FALSE(engine::Director::instance().isInTransition());
        EXPECT_EQ(runningLayer(), &s);
    }
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(engine::Settings::instance().readInt("cLevel", -1), -1);

    savedLeadsToTheBoard();
}

// In the second between save or close and the board nothing else starts: not the hidden popup's
// replay or home, not another photo, not the stage's own controls under the popup.
TEST_F(DanceStageFinale, OnceThePhotoLeadsOnNothingElseAnswersAndTheBoardComesOnce) {
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "save" : "close");
        toGameEnd();
        GamePlaySceneStage& s = *scene;
        photoOfTheEnd();
        tapOn(save ? s.snapshot().saveButton() : s.snapshot().closeButton());
        advance(0.5);
        forgetStory();
        for (const engine::Node* control : {popupNode("replay"), popupNode("home"), camera(), node("danceBtn/replay")}) {
            tapOn(control);
            EXPECT_FALSE(engine::Director::instance().isInTransition());
        }
        EXPECT_TRUE(effects().empty()) << "no button, no camera";
        EXPECT_FLOAT_EQ(node("danceBtn/replay")->getScale(), 1.0f) << "replay did not answer";
        advance(0.6);
        frames(kFadeFrames + 1);
        EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
        EXPECT_EQ(switches(), std::vector<std::string>{"scene GamePlaySceneSelection"});
    }
}

// A switch once begun is not begun again: should the popup lead away while the photo's leave is
// still to come, that leave stays put.
TEST_F(DanceStageFinale, ThePhotosLeaveStaysPutOnceThePopupHasLedAway) {
    toGameEnd();
    GamePlaySceneStage& s = *scene;
    photoOfTheEnd();
    tapOn(s.snapshot().saveButton());
    // Shown again and answering, which nothing in the stage does: only the leave is under test.
    popup()->getChildren().front()->setVisible(true);
    advance(0.7);  // the leave comes due during the fade to the new stage
    forgetStory();
    tapOn(popupNode("replay"));
    ASSERT_TRUE(engine::Director::instance().isInTransition());
    frames(kFadeFrames + 1);
    EXPECT_NE(dynamic_cast<GamePlaySceneStage*>(runningLayer()), nullptr) << runningSceneName();
    EXPECT_EQ(switches(), std::vector<std::string>{"scene GamePlaySceneStage"});
}

// A photo taken during the result is still up when the game end begins: it goes first, as its
// close would take it, so its frame never lies over the popup and its X is not read as the popup's.
TEST_F(DanceStageFinale, APhotoLeftOpenClosesWhenTheGameEndBegins) {
    readyToDance({1});
    GamePlaySceneStage& s = *scene;
    startDance();
    revealResult();  // the game end comes 7 s after the last thumb
    tapOn(camera());
    finishCapture(true);
    advance(3.5);
    ASSERT_EQ(s.snapshot().timeline()->currentAnimation(), "snap");
    ASSERT_FALSE(node("danceBtn/replay")->isVisible()) << "hidden for the picture";
    const engine::Rect cross = automation::worldBox(s.snapshot().closeButton());
    advance(3.6);
    ASSERT_EQ(view().phase, Phase::End);
    EXPECT_EQ(s.snapshot().timeline()->currentAnimation(), "snapOut");
    EXPECT_TRUE(node("danceBtn/replay")->isVisible());
    EXPECT_TRUE(node("stageBtn")->isVisible());
    EXPECT_FALSE(s.homeButton()->isVisible()) << "the game end's own hiding comes after";
    EXPECT_EQ(timesSent("savePhoto"), 0);

    advance(1.0);  // the frame is out
    tap({cross.midX(), cross.midY()});
    advance(1.5);
    ASSERT_EQ(runningLayer(), &s);
    EXPECT_FALSE(engine::Director::instance().isInTransition());
    EXPECT_EQ(view().phase, Phase::End);

    // The popup's own photo then takes the frame as ever and leads to the board.
    advance(10.0);
    photoOfTheEnd();
    savedLeadsToTheBoard();
}

TEST_F(DanceStageFinale, AFailedCaptureAtTheEndBringsThePopupBack) {
    readyToDance({1});
    GamePlaySceneStage& s = *scene;
    startDance();
    revealResult();
    advance(7.0 + 10.0);
    ASSERT_EQ(view().phase, Phase::End);
    tapOn(camera());
    EXPECT_FALSE(camera()->getParent()->isVisible());
    finishCapture(false);
    EXPECT_TRUE(camera()->getParent()->isVisible());
    EXPECT_EQ(view().phase, Phase::End) << "no photo: the popup goes on";
    advance(0.3);
    EXPECT_TRUE(gateOpen());
    EXPECT_EQ(runningLayer(), &s);
}

TEST_F(DanceStageFinale, ThePopupsReplayStartsTheStageAgain) {
    readyToDance({0});
    GamePlaySceneStage& s = *scene;
    startDance();
    revealResult();
    advance(7.0 + 10.0);
    ASSERT_NE(popup(), nullptr);
    const engine::Node* replay = engine::layout::lookup(popup()->getChildren().front(), "replay");
    tapOn(replay);
    EXPECT_TRUE(engine::Director::instance().isInTransition());
    frames(kFadeFrames + 1);
    auto* again = dynamic_cast<GamePlaySceneStage*>(runningLayer());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, &s);
    EXPECT_EQ(again->view().phase, Phase::Arrival);
    EXPECT_FALSE(node("charcter", again)->isVisible());
    EXPECT_EQ(again->view().danceSlot, (std::array<int, 3>{-1, -1, -1}));
}

}  // namespace
}  // namespace gametest
