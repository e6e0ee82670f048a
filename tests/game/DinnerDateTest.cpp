// The dinner date as a player meets it, phase by phase: the entry, the decoration, the guitar
// repair, the ring and the six dishes. The scene runs on small layouts written here that follow
// docs/dinnerdate-assets.md (node names, parents, animations and the frames the game pauses at),
// so the tests do not move when the art does; pictures, sounds and the snapshot frame come from
// the build.
#include "FrameFixture.h"
#include "Harness.h"
#include "app/AssetFolders.h"

#include "games/dinnerdate/GamePlaySceneEating.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Settings.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <fstream>

namespace gametest {
namespace {

// ----- the layouts -----

std::string pair(engine::Vec2 v) { return "[" + std::to_string(v.x) + "," + std::to_string(v.y) + "]"; }

// Returns one node of the layout as JSON text. `more` is spliced in raw as further members,
// without a leading comma, and `children` must already be JSON objects, which is how the nested
// calls below build a tree from the inside out. Nothing is escaped, so names must not contain
// quotes or backslashes.
std::string node(const std::string& name, const std::string& type, engine::Vec2 at, const std::string& more = "",
                 const std::vector<std::string>& children = {}) {
    std::string out = R"({"name":")" + name + R"(","type":")" + type + R"(","position":)" + pair(at);
    if (!more.empty()) out += "," + more;
    out += R"(,"children":[)";
    for (std::size_t i = 0; i < children.size(); ++i) out += (i ? "," : "") + children[i];
    return out + "]}";
}
// A square sprite centred on its place. `visible` is written only for a hidden box; a shown one
// leaves the member out and relies on the default.
std::string box(const std::string& name, engine::Vec2 at, float size, bool shown = true) {
    return node(name, "sprite", at,
                R"("size":[)" + std::to_string(size) + "," + std::to_string(size) + "]" +
                    (shown ? "" : R"(,"visible":false)"));
}
// A panel sits at the origin and covers the whole 960 by 640 screen, so a child's position can be
// tapped as it stands.
std::string panel(const std::string& name, const std::vector<std::string>& children) {
    return node(name, "node", {0, 0}, R"("size":[960,640])", children);
}

using Animations = std::vector<std::pair<std::string, std::pair<int, int>>>;

// A timeline whose only track turns its target not at all: enough to play, pause and loop.
std::string document(const Animations& animations) {
    // The duration of 1400 frames has to reach past the last animation of any document made here;
    // the furthest is `itemAni5`, which ends at 1030 + 40 * 5 = 1230.
    std::string text = R"({"format":"moonvale-layout","version":1,"root":{"name":"t"},"timeline":{"fps":60,"duration":1400,"animations":[)";
    for (std::size_t i = 0; i < animations.size(); ++i)
        text += std::string(i ? "," : "") + R"({"name":")" + animations[i].first + R"(","start":)" +
                std::to_string(animations[i].second.first) + R"(,"end":)" + std::to_string(animations[i].second.second) + "}";
    return text + R"(],"tracks":[{"node":"","property":"rotation","keys":[{"frame":0,"value":0},{"frame":1400,"value":0}]}]}})";
}

// Where the layout puts what the tests touch (every panel at the origin, unscaled, so root,
// panel and layer space agree; the expression panel is moved and scaled on purpose).
constexpr engine::Vec2 kGridAt{140, 10};
// Thumbnail centres inside the grid. The grid is anchored at its lower left corner, so adding
// `kGridAt` gives the screen point: slot 0 is at (204, 67).
constexpr engine::Vec2 kSlots[3] = {{64, 57}, {181, 57}, {308, 57}};
constexpr engine::Vec2 kForwardAt{420, 85};  // in the grid
constexpr engine::Vec2 kBackwardAt{420, 30};
// The category buttons are 80 high and 100 apart, and the tick lies lower still, so a tap at one
// centre can't reach its neighbour.
constexpr engine::Vec2 kCategoryAt[3] = {{60, 470}, {60, 370}, {60, 270}};
constexpr engine::Vec2 kTickAt{60, 150};
constexpr engine::Vec2 kPlacesAt[3] = {{500, 520}, {700, 520}, {300, 300}};
// A tool let go short of its shadow is compared with these values exactly, so they serve both as
// layout positions and as the expected way home.
constexpr engine::Vec2 kToolHome[4] = {{234.15f, 428.58f}, {233.19f, 330.54f}, {234.2f, 229.23f}, {233.91f, 125.86f}};
constexpr engine::Vec2 kShadowAt[4] = {{640, 430}, {640, 330}, {640, 230}, {640, 130}};
constexpr engine::Vec2 kRingAt{650, 350};
constexpr engine::Vec2 kDishAt{500, 200};  // all six on one place: only the one offered answers
constexpr engine::Vec2 kExpressionPanelAt{700, 380};
constexpr float kExpressionPanelScale = 0.5f;
constexpr engine::Vec2 kExpressionBarAt{20, 20};  // in the panel
// Three buttons to a row, counted from 0: button 4 falls in column 1, row 1, at (180, 180) in the
// bar.
engine::Vec2 expressionInBar(int i) { return {60.0f + 120.0f * (i % 3), 60.0f + 120.0f * (i / 3)}; }
// Adds the bar's offset, then scales, then adds the panel's place, the order in which nested nodes
// transform a point. Button 4 comes out at 700 + (20 + 180) * 0.5 = 800 and 380 + 100 = 480. A tap
// there finds its button only if the game takes the panel's scale into account.
engine::Vec2 expressionOnScreen(int i) {
    return kExpressionPanelAt + (kExpressionBarAt + expressionInBar(i)) * kExpressionPanelScale;
}
constexpr engine::Vec2 kHomeAt{40, 560};
constexpr engine::Vec2 kNextAt{180, 560};
constexpr engine::Vec2 kCameraAt{250, 560};
constexpr engine::Vec2 kNowhere{880, 600};

// Builds the single layout that holds the three panels: decoration, guitar repair and dinner. The
// tests look nodes up by path, so both the names and the nesting matter. Nodes written as hidden
// are those the tests later expect the game to show.
std::string sceneLayout() {
    std::vector<std::string> decoration{
        node("GuitarBoy", "node", {860, 220}, "", {node("MainBone", "node", {0, 0}, "", {box("GuitarBone", {0, 0}, 40, false)})}),
        node("grid", "sprite", kGridAt, R"("size":[380,114],"anchor":[0,0],"visible":false)",
             {box("gridbtn1", kForwardAt, 36), box("gridbtn2", kBackwardAt, 36)}),
        box("tickbutton", kTickAt, 60),
        node("ButtonGrid", "sprite", {60, 370}, R"("size":[100,320])"),
    };
    // The places for the decorations start hidden and without a picture, so a place that is
    // visible later was filled by a landing.
    for (int i = 0; i < 3; ++i) {
        decoration.push_back(box("btn" + std::to_string(i), kCategoryAt[i], 80));
        decoration.push_back(box("DressUpitem" + std::to_string(i), kPlacesAt[i], 50, false));
    }
    std::vector<std::string> repair{box("circleindi", {640, 330}, 80, false)};
    // Shadow 0 alone starts hidden, so the repair test can see that taking up tool 0 shows it. The
    // other shadows are visible from the start, and `circleindi` is the hint for tools 1 and 3.
    for (int k = 0; k < 4; ++k) {
        repair.push_back(box("btn" + std::to_string(k), kToolHome[k], 60));
        repair.push_back(box("shadow" + std::to_string(k), kShadowAt[k], 60, k != 0));
    }
    // These names count from 1, unlike the other numbered nodes: the button for course j is `exp`
    // followed by j + 1.
    std::vector<std::string> buttons;
    for (int i = 0; i < 6; ++i) buttons.push_back(box("exp" + std::to_string(i + 1), expressionInBar(i), 80));
    // The scale of `ExpBg` is written out in the text and repeats `kExpressionPanelScale`; the two
    // have to change together or `expressionOnScreen` points beside the buttons.
    std::vector<std::string> dinner{
        node("Girl", "node", {400, 300}), node("boy", "node", {700, 300}),
        box("dummyRing", kRingAt, 60), box("indicateStar", {650, 420}, 30, false),
        node("HeartBg", "node", {550, 450}),
        node("ExpBg", "node", kExpressionPanelAt, R"("scale":0.5)",
             {node("ButtonGrid", "node", kExpressionBarAt, "", buttons)}),
    };
    for (int j = 0; j < 6; ++j) dinner.push_back(box("Eatitem" + std::to_string(j), kDishAt, 80));
    // The three panels are siblings that all cover the screen, and the root has the same size, so
    // one screen point may lie over nodes of several phases. What answers there depends on the
    // phase.
    const std::string root = node("Eating", "node", {0, 0}, R"("size":[960,640])",
                                  {panel("DressUpBg", decoration), panel("guiterRepairBg", repair), panel("PartTwoBg", dinner)});
    return R"({"format":"moonvale-layout","version":1,"root":)" + root + R"(,"timeline":{"fps":60,"duration":10,"animations":[],"tracks":[]}})";
}

// The frames the game pauses at: a tool in use, a dish eaten, an expression chosen.
constexpr int kToolFrame[4] = {120, 220, 320, 500};
// One frame per dish, used as the start of that dish's `Eat` animation.
constexpr int kDishFrame[6] = {230, 410, 520, 620, 800, 910};
// The frames repeat after three, as the button animations do, so courses 0 and 3 both stop at
// frame 110.
constexpr int kExpressionFrame[6] = {110, 160, 210, 110, 160, 210};

// Each `Eat` range starts at its dish's frame and runs 60 frames, the last one ending at 970. The
// `itemAni` ranges start at 1000 and are 40 apart, so no two of them overlap and a current frame
// belongs to one dish only.
Animations workAnimations() {
    Animations all{{"EatingitemCome", {0, 60}}, {"EatAbleItemCome", {70, 130}}};
    for (int j = 0; j < 6; ++j) {
        all.push_back({"itemAni" + std::to_string(j), {1000 + 40 * j, 1030 + 40 * j}});
        all.push_back({"Eat" + std::to_string(j), {kDishFrame[j], kDishFrame[j] + 60}});
    }
    return all;
}

// Shared by the girl and the boy, who are expected to play the same expression together. At 60
// frames a second the lengths of 250, 190 and 180 frames last 4.1666, 3.1666 and 3 seconds, the
// same figures the dinner tests use for the wait before the hearts.
const Animations kExpressions{{"GirlExpress0", {130, 380}}, {"GirlExpress1", {390, 580}}, {"GirlExpress2", {590, 770}}};

// True when the effect is a numbered line from `folder`, which needs its trailing slash. The five
// characters after the head are one digit and ".mp3", so `count` can be 10 at most. With a count
// of 3, "0.mp3" to "2.mp3" pass and "3.mp3" does not. The tests use it where any line of a set may
// be played.
bool isLine(const std::string& effect, const std::string& folder, int count) {
    const std::string head = "effect " + folder;
    return effect.size() == head.size() + 5 && effect.compare(0, head.size(), head) == 0 &&
           effect[head.size()] >= '0' && effect[head.size()] < '0' + count && effect.substr(head.size() + 1) == ".mp3";
}

// ----- the stage -----

using Animated = GamePlaySceneEating::Animated;
using Phase = GamePlaySceneEating::Phase;
using Serving = GamePlaySceneEating::Serving;

// The fixture behind every group of tests here; the group names are aliases of it. It writes the
// layouts to a folder of its own, then offers steps that build on each other: `enter`,
// `decorating`, `repairing` and `dining` each run the previous stage by real touches and elapsed
// time. A test therefore starts in a state a player could reach, and a broken early phase also
// fails the tests of later ones.
class DinnerDate : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const std::filesystem::path assets = folder / "assets";
        std::filesystem::create_directories(assets / "Armatures");
        // The stream is a temporary, so the file is closed and complete by the end of the
        // statement, before the scene loads it.
        auto write = [&](const char* name, const std::string& text) { std::ofstream(assets / "Armatures" / name) << text; };
        write("Eating.csb", sceneLayout());
        write("EatingDressUp.csb", document({{"ButtonCome", {0, 40}}, {"ButtonAni", {50, 110}}, {"ButtonGridRemove", {130, 170}}}));
        write("EatingSinger.csb", document({{"Breath", {0, 120}}, {"Guitar2", {130, 250}}}));
        // Each `itemDrop` starts at the frame in `kToolFrame` for that tool: 120, 220, 320 and
        // 500. A held tool stands paused at the first frame of its own drop, so changing one of
        // these numbers means changing the other.
        write("EatingGuitarRepair.csb",
              document({{"ButtonCome", {0, 60}}, {"ButtonAni0", {70, 110}}, {"itemDrop0", {120, 200}},
                        {"ButtonAni1", {205, 215}}, {"itemDrop1", {220, 300}}, {"ButtonAni2", {305, 315}},
                        {"itemDrop2", {320, 400}}, {"ButtonAni3", {405, 495}}, {"itemDrop3", {500, 580}},
                        {"RemoveGuiterFrame", {590, 650}}}));
        write("EatingWorking2.csb", document(workAnimations()));
        Animations girl{{"Breath", {0, 120}}};
        girl.insert(girl.end(), kExpressions.begin(), kExpressions.end());
        write("EatingGirl.csb", document(girl));
        // `RingMoveToGirl` at 380 to 440 overlaps `GirlExpress1` at 390 to 580, so the tests tell
        // the boy's animations apart by name and not by frame.
        Animations boy{{"Breath", {0, 120}}, {"RingAni0", {780, 840}}, {"RingAni1", {850, 900}},
                       {"RingMoveToGirl", {380, 440}}, {"RemoveRingHand", {910, 970}}};
        boy.insert(boy.end(), kExpressions.begin(), kExpressions.end());
        write("EatingBoy.csb", document(boy));
        write("Eatinghearts.csb", document({{"ani", {0, 60}}}));
        // The pause frames 110, 160 and 210 lie outside all three `ExbtnAni` ranges. A button
        // animation that merely went on looping could not stand at one of them, so the frame check
        // proves a deliberate pause.
        write("EatingExpBg.csb",
              document({{"GridCome", {0, 60}}, {"ExbtnAni0", {70, 100}}, {"ExbtnAni1", {220, 250}}, {"ExbtnAni2", {260, 290}}}));
        // These layouts first; everything else as the build made it.
        auto& files = engine::Files::instance();
        files.setAssetRoot(assets.string());
        files.clearSearchPaths();
        files.addSearchPath("Armatures");
        const std::string built = MOONVALE_BUILD_DIR "/assets";
        files.addSearchPath(built);
        for (const char* f : app::kSearchFolders) files.addSearchPath(built + "/" + f);
    }

    // Checks a sample of the built assets: a first and a last thumbnail, the snapshot layout and a
    // particle file. Tests assert it first, so an absent build shows up as that and not as a
    // string of odd failures later.
    static ::testing::AssertionResult picturesBuilt() {
        return assetsPresent({"EatingDressUp/Appleditem1/Small/1.png", "EatingDressUp/Appleditem3/Small/6.png",
                              "snapShot.csb", "particles/endScene.plist"});
    }

    // Starts a new scene and points `scene` at it, so a test may call this or a later stage again
    // in a loop; a reference kept from the earlier round then belongs to the old scene. The check
    // is an EXPECT because the ASSERT macros need a function that returns nothing.
    GamePlaySceneEating& enter() {
        runFirstScene(GamePlaySceneEating::createScene());
        scene = dynamic_cast<GamePlaySceneEating*>(runningLayer());
        EXPECT_NE(scene, nullptr);
        return *scene;
    }
    /// Entered, with the decoration controls in (4 s).
    GamePlaySceneEating& decorating() {
        enter();
        advance(4.0);
        return *scene;
    }
    /// The tick tapped and the repair begun (4 s later).
    GamePlaySceneEating& repairing() {
        decorating();
        tap(kTickAt);
        advance(4.0);
        return *scene;
    }
    /// Every tool used; `after` seconds past the last drop.
    void mendTheGuitar(double after) {
        // Needs tool 0 to be on offer already. The waits follow the game's pace: the next tool is
        // offered 1 s after each of the first two drops and 3 s after the wrench is tapped. A
        // shorter wait would leave the next drag unanswered.
        for (int k : {0, 1}) {
            drag(kToolHome[k], kShadowAt[k]);
            advance(1.0);
        }
        // Tool 2 works by a tap and is never carried, so a drag is not needed here.
        tap(kToolHome[2]);
        advance(3.0);
        drag(kToolHome[3], kShadowAt[3]);
        advance(after);
    }
    /// The ring given and the first dish offered (12.1666 s after the tap).
    GamePlaySceneEating& dining() {
        repairing();
        // The ring is held out 8 s after the last drop, and a tap on it before then is ignored.
        mendTheGuitar(8.0);
        tap(kRingAt);
        advance(11.2);
        return *scene;
    }

    engine::Node* find(const std::string& path) const { return engine::layout::lookup(scene->layoutRoot(), path); }
    engine::Timeline* timeline(Animated which) const { return scene->timeline(which); }
    engine::Node* tool(int k) const { return find("guiterRepairBg/btn" + std::to_string(k)); }
    // Gives null when the node is absent or is not a sprite.
    engine::Sprite* decorationPlace(int c) const {
        return dynamic_cast<engine::Sprite*>(find("DressUpBg/DressUpitem" + std::to_string(c)));
    }
    Phase phase() const { return scene->view().phase; }
    /// What of course `course` answers: nothing while another course is served.
    Serving serving(int course) const {
        // Asking for a course that has passed or is still to come gives Nothing, so a test can
        // name the course it means without comparing the course number itself.
        const GamePlaySceneEating::View v = scene->view();
        return v.course == course ? v.serving : Serving::Nothing;
    }
    static engine::Vec2 slot(int s) { return kGridAt + kSlots[s]; }
    void down(engine::Vec2 p) { engine::Director::instance().touchBegan(p); }
    void move(engine::Vec2 p) { engine::Director::instance().touchMoved(p); }
    void up(engine::Vec2 p) { engine::Director::instance().touchEnded(p); }
    // Moves in eight equal steps, the last exactly on `to`. A drop may come before the end: tool 0
    // travels about 51 units a step, so after the seventh its centre is about 51 from the
    // shadow's, and two boxes 60 wide already overlap. The eighth move and the release then arrive
    // with the tool gone, which the game has to bear.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        down(from);
        for (int i = 1; i <= 8; ++i) move(from + (to - from) * (i / 8.0f));
        up(to);
    }
    std::vector<std::string> effects() const { return storyOf({"effect"}); }
    /// Effects played and stopped, in order ("stopEffects" for a stop).
    std::vector<std::string> sounds() const {
        // Keeps effects and stops in one list, because some tests depend on whether a stop came
        // before or after a sound.
        std::vector<std::string> out;
        for (const StoryLine& line : story())
            if (line.ev == "effect" || line.ev == "stopEffects") out.push_back(line.ev == "effect" ? line.text : line.ev);
        return out;
    }
    // A setting that was never written counts as open.
    bool gateOpen() const { return engine::Settings::instance().readBool("touchState", true); }
    int flightsUnderway() const {
        int n = 0;
        // A decoration on its way is a direct child of the scene at depth 5. The burst stands at
        // the same depth and is left out by name; any other child placed at depth 5 would be
        // counted as a flight.
        for (engine::Node* child : scene->getChildren()) n += child->getLocalZOrder() == 5 && child != scene->burst();
        return n;
    }
    int timesSent(const std::string& name) const {
        // Counts exact names among the messages recorded by `port`.
        const auto names = port.names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    // Not owned. It points into the scene tree and is set again by each `enter`; the lookups above
    // go through it, so none of them may be used before it is set.
    GamePlaySceneEating* scene = nullptr;
};

// ----- building, becoming active, the entry -----

using DinnerDateOpening = DinnerDate;

// The scene is built but not run, so no frame has passed and everything checked here is the work
// of construction alone.
TEST_F(DinnerDateOpening, BuildingStandsEveryTimelineWhereItBelongsAndMakesTheEighteenThumbnails) {
    ASSERT_TRUE(picturesBuilt());
    engine::Scene* built = GamePlaySceneEating::createScene();
    ASSERT_NE(built, nullptr);
    // The helpers read `scene`, so it has to be set by hand here, where `enter` is not used. The
    // layer is the scene's first child.
    scene = static_cast<GamePlaySceneEating*>(built->getChildren().front());
    GamePlaySceneEating& s = *scene;

    using A = Animated;
    for (A still : {A::Layout, A::Decoration, A::SingerAction, A::Repair, A::Work, A::GirlAction, A::BoyAction, A::Hearts,
                    A::Expression}) {
        EXPECT_FALSE(timeline(still)->isPlaying()) << timeline(still)->file();
        EXPECT_EQ(timeline(still)->currentFrame(), 0) << timeline(still)->file();
    }
    // The singer, the girl and the boy each have an idle timeline beside their action timeline.
    // Breathing starts at once, while the action timelines wait at frame 0.
    for (A idle : {A::SingerIdle, A::GirlIdle, A::BoyIdle}) {
        EXPECT_TRUE(timeline(idle)->isPlaying()) << timeline(idle)->file();
        EXPECT_EQ(timeline(idle)->currentAnimation(), "Breath") << timeline(idle)->file();
    }
    EXPECT_EQ(s.layoutRoot()->getPosition(), (engine::Vec2{480, 320}));
    EXPECT_EQ(s.layoutRoot()->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));

    for (int c = 0; c < 3; ++c)
        for (int p = 0; p < 2; ++p)
            for (int sl = 0; sl < 3; ++sl) {
                engine::Sprite* t = s.thumbnail(c, p, sl);
                ASSERT_NE(t, nullptr);
                // Files count from 1 and tags from 0. Category 1, page 1, slot 2 gives n = 3 + 2 +
                // 1 = 6, so the picture is "EatingDressUp/Appleditem2/Small/6.png" and the tag is
                // 5.
                const int n = 3 * p + sl + 1;
                EXPECT_EQ(t->imageName(), "EatingDressUp/Appleditem" + std::to_string(c + 1) + "/Small/" + std::to_string(n) + ".png");
                EXPECT_EQ(t->getTag(), n - 1);
                EXPECT_EQ(t->getLocalZOrder(), 2);
                EXPECT_EQ(t->getPosition(), kSlots[sl]);
                EXPECT_EQ(t->getParent(), find("DressUpBg/grid"));
            }

    struct Placed {
        engine::Node* node;
        engine::Vec2 at;
        int z;
        bool shown;
    };
    // The camera starts hidden because it has nothing to answer before decoration begins. The
    // frame image is hidden too and lies above the rest at depth 20, anchored at the corner so
    // that its origin is the screen's.
    for (const Placed& p : {Placed{s.cameraButton(), kCameraAt, 1, false}, Placed{s.nextButton(), kNextAt, 1, true},
                            Placed{s.homeButton(), kHomeAt, 1, true}, Placed{s.burst(), {480, 320}, 5, true},
                            Placed{s.touchSparkle(), {480, 320}, 6, true}, Placed{s.itemTrail(), {510, 50}, 6, true},
                            Placed{s.frameImage(), {0, 0}, 20, false}}) {
        EXPECT_EQ(p.node->getParent(), &s);
        EXPECT_EQ(p.node->getPosition(), p.at);
        EXPECT_EQ(p.node->getLocalZOrder(), p.z);
        EXPECT_EQ(p.node->isVisible(), p.shown);
    }
    // The emitters count as visible nodes but are not active, so visibility says nothing about
    // them; tests have to ask `isActive`.
    for (engine::ParticleEmitter* e : {s.burst(), s.touchSparkle(), s.itemTrail()}) EXPECT_FALSE(e->isActive());
    EXPECT_EQ(s.frameImage()->getAnchorPoint(), (engine::Vec2{0, 0}));
    EXPECT_EQ(s.snapshot().root()->getLocalZOrder(), 3);
    EXPECT_EQ(timesSent("loadAdMobInterstitial"), 1);
    const GamePlaySceneEating::View v = s.view();
    EXPECT_EQ(v.phase, Phase::Waiting);
    // -1 means that no tool is offered or held; 0 is the first tool.
    EXPECT_EQ(v.toolOffered, -1);
    EXPECT_EQ(v.toolHeld, -1);
    EXPECT_EQ(v.serving, Serving::Nothing);
    // Each asset that could not be found leaves a "missing" line in the story. ADD_FAILURE does
    // not end the test, so one run names all of them.
    for (const StoryLine& line : story())
        if (line.ev == "missing") ADD_FAILURE() << line.text;
}

TEST_F(DinnerDateOpening, BecomingActiveLaysTheExitMenuOverTheScene) {
    GamePlaySceneEating& s = enter();
    int exitMenus = 0;
    for (engine::Node* child : s.getChildren())
        if (className(child) == "exitMenu") exitMenus += child->getLocalZOrder() == 100;
    EXPECT_EQ(exitMenus, 1);
}

TEST_F(DinnerDateOpening, TheEntryGreetsTwiceAndOnlyAfterFourSecondsDoesDecorationAnswer) {
    ASSERT_TRUE(picturesBuilt());
    GamePlaySceneEating& s = enter();
    engine::Timeline* decoration = timeline(Animated::Decoration);
    EXPECT_EQ(effects(), (std::vector<std::string>{"effect sounds/eatingstart.mp3"}));
    // The tests run at 30 frames a second: 89 frames stop one short of 3 s, and the next frame
    // reaches it. The same pattern of n - 1 frames and then one more pins other moments exactly.
    frames(89);
    EXPECT_EQ(effects().size(), 1u);
    frames(1);  // 3 s
    EXPECT_EQ(effects().size(), 2u);
    EXPECT_EQ(decoration->currentAnimation(), "ButtonCome");

    // Just before the controls are in, nothing of decoration answers.
    frames(29);
    // One tap each for a category, the tick and the camera; the checks that follow look for the
    // trace each would have left.
    for (engine::Vec2 at : {kCategoryAt[0], kTickAt, kCameraAt}) tap(at);
    EXPECT_FALSE(s.itemGrid()->isVisible());
    EXPECT_EQ(phase(), Phase::Waiting);
    EXPECT_EQ(decoration->currentAnimation(), "ButtonCome") << "the tick did nothing";
    EXPECT_FALSE(s.cameraButton()->isVisible());
    // A camera tap that is answered asks the director for a draw to capture, so the absence of a
    // request shows the tap was ignored.
    EXPECT_FALSE(engine::Director::instance().wantsDraw()) << "no capture";

    frames(1);  // 4 s
    // On this one frame the buttons begin their own animation, the phase changes and the camera
    // appears. The earlier taps were not stored up: the grid opens only on the new tap below.
    EXPECT_EQ(decoration->currentAnimation(), "ButtonAni");
    EXPECT_TRUE(decoration->isPlaying());
    EXPECT_EQ(phase(), Phase::Decoration);
    EXPECT_TRUE(s.cameraButton()->isVisible());
    tap(kCategoryAt[2]);
    EXPECT_TRUE(s.itemGrid()->isVisible());
    EXPECT_EQ(s.currentCategory, 2);
}

// ----- decoration -----

using DinnerDateDecoration = DinnerDate;

TEST_F(DinnerDateDecoration, APickFliesToItsPlaceAndClosesTheGridUntilTheCategoryIsOpenedAgain) {
    ASSERT_TRUE(picturesBuilt());
    GamePlaySceneEating& s = decorating();
    // Before a category is opened no thumbnail answers, even one shown.
    s.thumbnail(0, 0, 0)->setVisible(true);
    tap(slot(0));
    EXPECT_EQ(flightsUnderway(), 0);

    // Clears the record, so the list that follows holds just what the next tap causes.
    forgetStory();
    tap(kCategoryAt[1]);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"stopEffects", "effect sounds/selection.mp3"}))
        << "the page is shown (effects stopped), then the category is heard";
    EXPECT_TRUE(s.itemGrid()->isVisible());
    tap(kGridAt + kForwardAt);
    EXPECT_EQ(s.currentPage, 1);

    tap(slot(1));  // page 1, slot 1: the fifth thing
    // The selection counts from 0 across pages: 3 * 1 + 1 = 4, which is picture 5 when it lands.
    EXPECT_EQ(s.view().selectedItem, 4);
    EXPECT_FALSE(s.itemGrid()->isVisible());
    EXPECT_EQ(flightsUnderway(), 1);

    // The arrows still turn (they count as shown), but no thumbnail answers until the category
    // is opened again.
    tap(kGridAt + kBackwardAt);
    EXPECT_EQ(s.currentPage, 0);
    s.thumbnail(1, 0, 0)->setVisible(true);
    tap(slot(0));
    // Still the flight from the first pick; a second one would make it 2.
    EXPECT_EQ(flightsUnderway(), 1);

    forgetStory();
    // A flight takes 0.7 s. Only on landing does the place get its picture and become visible, and
    // both sounds belong to that moment.
    advance(0.7);
    engine::Sprite* place = decorationPlace(1);
    EXPECT_EQ(place->imageName(), "EatingDressUp/Appleditem2/5.png");
    EXPECT_TRUE(place->isVisible());
    ASSERT_EQ(effects().size(), 2u);
    // The landing sound is fixed and comes first. The voice line after it may be any of three, so
    // just its form is checked.
    EXPECT_EQ(effects()[0], "effect sounds/DressUpselection.mp3");
    EXPECT_TRUE(isLine(effects()[1], "sounds/EatingDecoration/", 3)) << effects()[1];
    EXPECT_EQ(flightsUnderway(), 0);

    // Opening the category again makes the thumbnails answer. The grid is back on page 0, so slot
    // 2 is item 2 and picture 3, which replaces the earlier picture in the same place.
    tap(kCategoryAt[1]);
    tap(slot(2));
    EXPECT_EQ(s.view().selectedItem, 2);
    advance(0.7);
    EXPECT_EQ(place->imageName(), "EatingDressUp/Appleditem2/3.png");
}

TEST_F(DinnerDateDecoration, EachCategoryDecoratesItsOwnPlaceFromWhereTheFingerWas) {
    ASSERT_TRUE(picturesBuilt());
    GamePlaySceneEating& s = decorating();
    for (int c = 0; c < 3; ++c) {
        tap(kCategoryAt[c]);
        tap(slot(0));
        ASSERT_EQ(flightsUnderway(), 1) << c;
        engine::Node* flying = nullptr;
        // Finds the decoration by the same rule as `flightsUnderway`; the assertion above
        // guarantees that there is exactly one.
        for (engine::Node* child : s.getChildren())
            if (child->getLocalZOrder() == 5 && child != s.burst()) flying = child;
        EXPECT_EQ(flying->getPosition(), slot(0)) << "it leaves from the finger";
        EXPECT_FLOAT_EQ(flying->getScale(), 0.7f);
        advance(0.7);
        EXPECT_EQ(decorationPlace(c)->imageName(), "EatingDressUp/Appleditem" + std::to_string(c + 1) + "/1.png");
        // Places filled in earlier rounds stay shown. After category 1, places 0 and 1 are visible
        // and place 2 is not.
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(decorationPlace(other)->isVisible(), other <= c) << "category " << c;
    }
}

TEST_F(DinnerDateDecoration, TheTickDuringAFlightLetsItLandAndBringsInTheRepair) {
    ASSERT_TRUE(picturesBuilt());
    GamePlaySceneEating& s = decorating();
    engine::Timeline* repair = timeline(Animated::Repair);
    tap(kCategoryAt[0]);
    tap(slot(2));
    // The flight is 0.1 s old when the tick comes, so it is still under way when the phase changes
    // to repair.
    frames(3);
    const double tickedAt = engine::Director::instance().time();
    tap(kTickAt);
    EXPECT_FALSE(find("DressUpBg/tickbutton")->isVisible());
    EXPECT_FALSE(s.cameraButton()->isVisible());
    EXPECT_EQ(phase(), Phase::Repair);
    EXPECT_EQ(timeline(Animated::Decoration)->currentAnimation(), "ButtonGridRemove");

    advance(0.7);
    EXPECT_EQ(decorationPlace(0)->imageName(), "EatingDressUp/Appleditem1/3.png");
    EXPECT_TRUE(decorationPlace(0)->isVisible());

    tap(kTickAt);  // a second tick does nothing
    // The waits add up from the tick: 0.7 + 0.25 = 0.95 s, then 1.05, 2.95, 3.05 and 4.05 s. Each
    // event is looked for 0.05 s before and after its moment.
    advance(0.25);  // 0.95 s after the tick
    EXPECT_FALSE(s.burst()->isActive());
    advance(0.1);
    EXPECT_TRUE(s.burst()->isActive()) << "the celebration 1 s after the tick";
    advance(1.9);  // 2.95 s
    EXPECT_NE(repair->currentAnimation(), "ButtonCome");
    advance(0.1);
    EXPECT_EQ(repair->currentAnimation(), "ButtonCome");
    EXPECT_EQ(s.view().toolOffered, -1);
    forgetStory();
    advance(1.0);
    EXPECT_EQ(effects(), (std::vector<std::string>{"effect sounds/guitar-zoom-in.mp3"}));
    EXPECT_EQ(repair->currentAnimation(), "ButtonAni0");
    EXPECT_EQ(s.view().toolOffered, 0);
    // Stays false when the sound is absent from the story, so absence fails as well as a wrong
    // time. The allowance of 0.04 s is a little more than one frame of 1/30 s.
    bool zoomOnTime = false;
    for (const StoryLine& line : story())
        if (line.text == "effect sounds/guitar-zoom-in.mp3") zoomOnTime = std::abs(line.t - tickedAt - 4.0) < 0.04;
    EXPECT_TRUE(zoomOnTime) << "4 s after the tick";

    // The category buttons go on answering where they stand: the tick's animation is what takes
    // them off the screen.
    tap(kCategoryAt[1]);
    EXPECT_TRUE(s.itemGrid()->isVisible());
    EXPECT_EQ(s.currentCategory, 1);
}

// Leaving while a decoration is still on its way: it never lands, so neither its landing sound
// nor its voice line plays over the board or the shopping trip.
TEST_F(DinnerDateDecoration, ADecorationStillFlyingWhenTheSceneIsLeftNeverLands) {
    ASSERT_TRUE(picturesBuilt());
    // Each round plays a new scene up to the flight and leaves it by one of the two buttons.
    for (const engine::Vec2 way : {kHomeAt, kNextAt}) {
        decorating();
        tap(kCategoryAt[0]);
        tap(slot(1));
        frames(9);  // 0.3 s of its 0.7 s
        forgetStory();
        tap(way);
        // Long enough for the 0.4 s the flight had left and for the change of scene, so a landing
        // that still ran would be heard in the story.
        advance(1.5);
        // Proves that the tap did leave; without it, missing sounds could mean something else.
        EXPECT_NE(runningSceneName(), "GamePlaySceneEating");
        for (const std::string& effect : effects()) {
            EXPECT_NE(effect, "effect sounds/DressUpselection.mp3") << "leaving by " << way.x;
            EXPECT_EQ(effect.find("EatingDecoration"), std::string::npos) << effect << ", leaving by " << way.x;
        }
    }
}

// ----- the photo, and home and next -----

using DinnerDatePhoto = DinnerDate;

TEST_F(DinnerDatePhoto, TheCameraHidesTheControlsKeepsTheGateOpenAndSaveBringsThemBack) {
    ASSERT_TRUE(picturesBuilt());
    // With no shopping scene to go to, next has to stay here, which lets the test tap it in the
    // middle of a photo and go on.
    useGameWithout(framework::SceneId::Shopping);
    GamePlaySceneEating& s = decorating();
    tap(kCategoryAt[0]);
    forgetStory();
    tap(kCameraAt);
    EXPECT_EQ(effects(), (std::vector<std::string>{"effect sounds/camera.mp3", "effect sounds/camera.mp3"}));
    EXPECT_TRUE(gateOpen());
    // The list is kept and used again after the save, so whatever the camera hid is exactly what
    // has to come back.
    std::vector<engine::Node*> hidden{s.nextButton(), s.homeButton(), s.cameraButton(), find("DressUpBg/ButtonGrid")};
    for (int i = 0; i < 3; ++i) hidden.push_back(find("DressUpBg/btn" + std::to_string(i)));
    for (engine::Node* n : hidden) EXPECT_FALSE(n->isVisible()) << n->getName();
    EXPECT_FALSE(s.itemGrid()->isVisible());

    finishCapture(true);
    advance(1.0);
    // While hidden, next still answers where it stands: shopping is still to come, so it says so.
    forgetStory();
    // The button is hidden by now, yet it answers. The checks below want the log line and nothing
    // else: no effect, no stop and no change of scene.
    tap(kNextAt);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"scenes: the shopping scene is not built yet; staying on the dinner-date scene"}));
    EXPECT_TRUE(storyOf({"stopEffects", "effect", "scene"}).empty());

    forgetStory();
    engine::Node* save = s.snapshot().saveButton();
    // The bounding box is in the space of the button's parent, so its centre is converted through
    // the parent to the screen point to tap.
    const engine::Rect b = save->getBoundingBox();
    tap(save->getParent()->convertToWorldSpace({b.midX(), b.midY()}));
    for (engine::Node* n : hidden) EXPECT_TRUE(n->isVisible()) << n->getName();
    EXPECT_EQ(s.snapshot().timeline()->currentAnimation(), "snapOut");
    EXPECT_EQ(timesSent("savePhoto"), 1);
    EXPECT_EQ(effects(), (std::vector<std::string>{"effect sounds/save.mp3"}));
    // The grid was open when the photo was taken. It is not restored with the other controls,
    // since a category tap is what opens it.
    EXPECT_FALSE(s.itemGrid()->isVisible()) << "the grid waits for its category";
}

// A photo begun before the tick and finished after it: save, close and a capture that failed all
// leave the camera hidden, since it no longer answers. Before the tick a failed capture brings back
// what the camera hid, the camera with it.
TEST_F(DinnerDatePhoto, AfterTheTickNoWayOutOfAPhotoBringsTheCameraBack) {
    ASSERT_TRUE(picturesBuilt());
    // The three ways a photo can end: saved, closed, or no picture at all.
    enum class End { Save, Close, Failed };
    struct Case {
        const char* name;
        bool tickFirst;
        End end;
        bool cameraShown;
    };
    const Case cases[] = {
        {"saved after the tick", true, End::Save, false},
        {"closed after the tick", true, End::Close, false},
        {"failed after the tick", true, End::Failed, false},
        {"failed before the tick", false, End::Failed, true},
        {"closed before the tick", false, End::Close, true},
    };
    for (const Case& c : cases) {
        GamePlaySceneEating& s = decorating();
        tap(kCameraAt);
        // The tick falls between the camera's tap and the end of the capture, so the restoring
        // step runs in a later phase than the one that hid the controls.
        if (c.tickFirst) tap(kTickAt);
        finishCapture(c.end != End::Failed);
        advance(1.0);
        // A failed capture brings the controls back by itself. The close button is picked in that
        // case too but is not tapped.
        engine::Node* button = c.end == End::Save ? s.snapshot().saveButton() : s.snapshot().closeButton();
        const engine::Rect b = button->getBoundingBox();
        if (c.end != End::Failed) tap(button->getParent()->convertToWorldSpace({b.midX(), b.midY()}));
        EXPECT_EQ(s.cameraButton()->isVisible(), c.cameraShown) << c.name;
        for (const char* shown : {"DressUpBg/ButtonGrid", "DressUpBg/btn0", "DressUpBg/btn1", "DressUpBg/btn2"})
            EXPECT_TRUE(find(shown)->isVisible()) << c.name << ": " << shown;
        EXPECT_TRUE(s.homeButton()->isVisible() && s.nextButton()->isVisible()) << c.name;
        EXPECT_EQ(phase(), c.tickFirst ? Phase::Repair : Phase::Decoration) << c.name;
        // A camera that stays hidden also stays inert.
        forgetStory();
        tap(kCameraAt);
        // The camera's state is tested by its effect: a capture is requested exactly when the
        // button is expected to be shown.
        EXPECT_EQ(engine::Director::instance().wantsDraw(), c.cameraShown) << c.name;
        // Completes the capture that the last tap started, so it isn't left pending when the next
        // case begins.
        if (c.cameraShown) finishCapture(true);
    }
}

TEST_F(DinnerDatePhoto, HomeLeavesForLevelSelectionInEveryPhase) {
    ASSERT_TRUE(picturesBuilt());
    // Round 0 taps home straight after entry, before any control has come in; rounds 1 and 2 do so
    // during the repair and the dinner. Home has to work in each of them.
    for (int phase = 0; phase < 3; ++phase) {
        if (phase == 0) enter();
        if (phase == 1) repairing();
        if (phase == 2) dining();
        forgetStory();
        tap(kHomeAt);
        const std::vector<std::string> heard = sounds();
        // At least two, because more sounds may follow; the order of the first two is what counts.
        // The stop comes before the selection sound, or it would cut that sound off.
        ASSERT_GE(heard.size(), 2u) << phase;
        EXPECT_EQ(heard[0], "stopEffects");
        EXPECT_EQ(heard[1], "effect sounds/selection.mp3");
        // Read straight after the tap, before time moves on, so the actions must have been stopped
        // by the tap itself.
        EXPECT_EQ(scene->getNumberOfRunningActions(), 0u) << "no timed step of the old scene runs on";
        advance(0.6);
        EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection") << phase;
    }
}

// ----- the guitar repair -----

using DinnerDateRepair = DinnerDate;

TEST_F(DinnerDateRepair, TheFourToolsAnswerStrictlyInTurnAndTheRingIsReadyEightSecondsAfterTheLast) {
    ASSERT_TRUE(picturesBuilt());
    GamePlaySceneEating& s = repairing();
    engine::Timeline* repair = timeline(Animated::Repair);
    // Tools not yet active ignore the finger, even where they lie under it.
    for (int k : {1, 2, 3}) {
        tap(kToolHome[k]);
        EXPECT_EQ(repair->currentAnimation(), "ButtonAni0") << k;
    }

    // Tools 0 and 1 share one course of events: taken up, carried to the shadow, dropped, and the
    // next tool offered 1 s later.
    for (int k : {0, 1}) {
        down(kToolHome[k]);
        EXPECT_EQ(s.view().toolHeld, k);
        EXPECT_EQ(repair->currentFrame(), kToolFrame[k]);
        EXPECT_FALSE(repair->isPlaying());
        EXPECT_TRUE(s.itemTrail()->isActive());
        // The hint differs by tool. Tool 0 shows its own shadow, which the layout hides, while
        // tool 1 shows the circle.
        EXPECT_TRUE(find(k == 0 ? "guiterRepairBg/shadow0" : "guiterRepairBg/circleindi")->isVisible());
        forgetStory();
        // The drop comes on this move, with the finger still down, so the checks before `up`
        // already find the tool gone and no tool offered or held.
        move(kShadowAt[k]);
        EXPECT_FALSE(tool(k)->isVisible());
        EXPECT_FALSE(find("guiterRepairBg/shadow" + std::to_string(k))->isVisible());
        EXPECT_FALSE(find("guiterRepairBg/circleindi")->isVisible());
        EXPECT_EQ(s.view().toolOffered, -1);
        EXPECT_EQ(s.view().toolHeld, -1);
        EXPECT_EQ(repair->currentAnimation(), "itemDrop" + std::to_string(k));
        EXPECT_EQ(effects(), (std::vector<std::string>{"effect sounds/drag-item.mp3"}));
        up(kShadowAt[k]);
        // 29 frames and then one more, 1 s in all, show that the next tool is offered at that
        // frame and not earlier.
        frames(29);
        EXPECT_EQ(s.view().toolOffered, -1);
        frames(1);  // 1 s
        EXPECT_EQ(s.view().toolOffered, k + 1);
        EXPECT_EQ(repair->currentAnimation(), "ButtonAni" + std::to_string(k + 1));
    }

    // The wrench is tapped, once; tool 3 answers only after its three seconds.
    forgetStory();
    tap(kToolHome[2]);
    EXPECT_EQ(repair->currentAnimation(), "itemDrop2");
    EXPECT_EQ(s.view().toolOffered, -1);
    EXPECT_EQ(s.view().toolHeld, -1) << "never carried";
    EXPECT_FALSE(find("guiterRepairBg/circleindi")->isVisible()) << "the wrench has no hint";
    EXPECT_TRUE(find("guiterRepairBg/shadow2")->isVisible());
    // Nothing is offered now, so the second tap is ignored. The sound list further down would show
    // the wrench twice otherwise.
    tap(kToolHome[2]);
    frames(15);  // 0.5 s
    tap(kToolHome[3]);
    EXPECT_EQ(s.view().toolHeld, -1);
    // 15 + 60 frames make 2.5 s, by which time the wrench's sound has been stopped. Another 14 and
    // 1 reach the 90 frames, or 3 s, at which tool 3 is offered.
    frames(60);  // 2.5 s
    EXPECT_EQ(sounds(), (std::vector<std::string>{"effect sounds/wrench-work.mp3", "stopEffects"}));
    frames(14);
    EXPECT_EQ(s.view().toolOffered, -1);
    frames(1);  // 3 s
    EXPECT_EQ(repair->currentAnimation(), "ButtonAni3");
    EXPECT_EQ(s.view().toolOffered, 3);

    down(kToolHome[3]);
    EXPECT_EQ(repair->currentFrame(), kToolFrame[3]);
    EXPECT_TRUE(find("guiterRepairBg/circleindi")->isVisible());
    move(kShadowAt[3]);
    up(kShadowAt[3]);
    EXPECT_EQ(repair->currentAnimation(), "itemDrop3");

    // The end of the repair, step by step from the drop.
    struct Step {
        double at;
        std::function<bool()> done;
        const char* what;
    };
    // Times are in seconds from the drop. They have to rise by more than 0.1 s from step to step,
    // or the wait worked out in the loop would not be positive.
    const Step steps[] = {
        {1.0, [&] { return s.burst()->isActive(); }, "the burst"},
        {3.0, [&] { return repair->currentAnimation() == "RemoveGuiterFrame" &&
                           timeline(Animated::SingerAction)->currentAnimation() == "Guitar2" && timeline(Animated::SingerAction)->isPlaying(); },
         "the panel goes and the guitar plays"},
        {4.0, [&] { return find("DressUpBg/GuitarBoy/MainBone/GuitarBone")->isVisible(); }, "the guitar shown"},
        {6.0, [&] { return timeline(Animated::Work)->currentAnimation() == "EatingitemCome" &&
                           s.nextButton()->getPosition() == engine::Vec2{900, 550}; },
         "the dishes come in and next moves"},
        {7.5, [&] { return timeline(Animated::BoyAction)->currentAnimation() == "RingAni0"; }, "the boy reaches for the ring"},
        {8.0, [&] { return phase() == Phase::Ring && timeline(Animated::BoyAction)->currentAnimation() == "RingAni1" &&
                           find("PartTwoBg/indicateStar")->isVisible(); },
         "the ring held out"},
    };
    // The burst also celebrated the tick. Stopping it here lets the first step see it start again.
    s.burst()->stop();
    double now = 0;
    for (const Step& step : steps) {
        // Stops 0.05 s before the step, then 0.05 s after it, and keeps the time reached in `now`.
        // From 1.05 s to the step at 3.0 s the wait is 3.0 - 1.05 - 0.05 = 1.9 s. A step must be
        // false at the first stop and true at the second.
        advance(step.at - now - 0.05);
        EXPECT_FALSE(step.done()) << step.what << " not before " << step.at << " s";
        advance(0.1);
        now = step.at + 0.05;
        EXPECT_TRUE(step.done()) << step.what << " at " << step.at << " s";
    }
}

TEST_F(DinnerDateRepair, AToolLetGoShortGoesHomeStaysActiveAndIsOfferedAgainHalfASecondLater) {
    ASSERT_TRUE(picturesBuilt());
    GamePlaySceneEating& s = repairing();
    engine::Timeline* repair = timeline(Animated::Repair);
    // Tool 1 is used because it has the circle as its hint, and it answers only once tool 0 has
    // been dropped and 1 s has passed.
    drag(kToolHome[0], kShadowAt[0]);
    advance(1.0);
    down(kToolHome[1]);
    move({400, 500});
    EXPECT_EQ(tool(1)->getPosition(), (engine::Vec2{400, 500}));
    up({400, 500});
    EXPECT_EQ(tool(1)->getPosition(), kToolHome[1]);
    EXPECT_FALSE(find("guiterRepairBg/circleindi")->isVisible());
    EXPECT_FALSE(s.itemTrail()->isActive());
    EXPECT_EQ(s.view().toolOffered, 1) << "it stays offered";
    // The offer is due 15 frames after letting go. Up to the 14th the timeline stays paused at the
    // frame where the tool was taken up.
    frames(14);
    EXPECT_EQ(repair->currentFrame(), kToolFrame[1]) << "still standing";
    frames(1);  // 0.5 s
    EXPECT_EQ(repair->currentAnimation(), "ButtonAni1");
    EXPECT_TRUE(repair->isPlaying());

    drag(kToolHome[1], kShadowAt[1]);
    EXPECT_EQ(repair->currentAnimation(), "itemDrop1") << "taken up again, it goes in";
}

TEST_F(DinnerDateRepair, TakingAToolUpAgainCancelsItsOfferSoAUsedToolIsNeverOffered) {
    ASSERT_TRUE(picturesBuilt());
    repairing();
    engine::Timeline* repair = timeline(Animated::Repair);
    down(kToolHome[0]);
    move({400, 300});
    up({400, 300});
    // The old offer was due 0.5 s after the first release. The tool is dropped at 0.2 s, and 15
    // more frames lead to 0.7 s, past that moment. Had the offer stayed alive, `ButtonAni0` would
    // have replaced the drop.
    frames(6);  // 0.2 s of the 0.5 s
    down(kToolHome[0]);
    move(kShadowAt[0]);
    up(kShadowAt[0]);
    ASSERT_EQ(repair->currentAnimation(), "itemDrop0");
    frames(15);  // past the old offer's moment
    EXPECT_EQ(repair->currentAnimation(), "itemDrop0");
    advance(1.0);
    EXPECT_EQ(repair->currentAnimation(), "ButtonAni1") << "the next tool, as ever";
}

TEST_F(DinnerDateRepair, ADropHappensOnTheFirstMoveThatMeetsTheShadowAndTheToolStaysGone) {
    ASSERT_TRUE(picturesBuilt());
    repairing();
    down(kToolHome[0]);
    // Both boxes are 60 wide, so centres 59 apart overlap by 1 unit. The tool needn't be placed
    // exactly on its shadow.
    move(kShadowAt[0] - engine::Vec2{59, 0});  // the two boxes just meet
    EXPECT_FALSE(tool(0)->isVisible());
    const engine::Vec2 droppedAt = tool(0)->getPosition();
    // The finger goes on and lets go elsewhere. The tool was released by the drop, so neither
    // event may move it.
    move({300, 300});
    up({300, 300});
    EXPECT_EQ(tool(0)->getPosition(), droppedAt) << "not moved, not sent home";
    // Covers both the half second of a renewed offer and the second after which the next tool is
    // due.
    advance(2.0);
    EXPECT_NE(timeline(Animated::Repair)->currentAnimation(), "ButtonAni0");
}

// ----- the ring and the dinner -----

using DinnerDateDinner = DinnerDate;

TEST_F(DinnerDateDinner, TheRingAnswersOnceAndOnlyWhenTheBoyHoldsItOut) {
    ASSERT_TRUE(picturesBuilt());
    GamePlaySceneEating& s = repairing();
    engine::Timeline* boy = timeline(Animated::BoyAction);
    tap(kRingAt);
    // `RingAni0` begins 7.5 s after the last drop and the ring is ready at 8 s, so 7.9 s falls
    // between the two. The 0.2 s below carries on to 8.1 s.
    mendTheGuitar(7.9);  // "RingAni0" plays, "RingAni1" not yet
    tap(kRingAt);
    EXPECT_EQ(boy->currentAnimation(), "RingAni0");
    advance(0.2);
    ASSERT_EQ(phase(), Phase::Ring);

    forgetStory();
    tap(kRingAt);
    EXPECT_EQ(phase(), Phase::Dinner);
    EXPECT_FALSE(find("PartTwoBg/indicateStar")->isVisible());
    EXPECT_EQ(boy->currentAnimation(), "RingMoveToGirl");
    tap(kRingAt);  // once only
    EXPECT_EQ(boy->currentAnimation(), "RingMoveToGirl");

    // The end of the repair set the burst off, so it is stopped to let its later step be seen as a
    // fresh start.
    s.burst()->stop();
    struct Step {
        double at;
        std::function<bool()> done;
        const char* what;
    };
    // Seconds from the tap on the ring. The hearts come 4.1666 s after the expression at 1.0 s,
    // which is the length of `GirlExpress0`: 250 frames at 60 a second. The steps after that
    // follow 1, 2, 2 and 1 s apart.
    const Step steps[] = {
        {1.0, [&] { return boy->currentAnimation() == "RemoveRingHand" &&
                           timeline(Animated::GirlAction)->currentAnimation() == "GirlExpress0" && effects().size() == 1 &&
                           isLine(effects()[0], "sounds/ShoppingExp/", 6); },
         "the ring on her hand"},
        {5.1666, [&] { return timeline(Animated::Hearts)->currentAnimation() == "ani"; }, "the hearts"},
        {6.1666, [&] { return s.burst()->isActive(); }, "the burst"},
        {8.1666, [&] { return timeline(Animated::Work)->currentAnimation() == "EatAbleItemCome"; }, "the dishes"},
        {10.1666, [&] { return timeline(Animated::Expression)->currentAnimation() == "GridCome"; }, "the expressions"},
        {11.1666, [&] { return serving(0) == Serving::Dish && timeline(Animated::Work)->currentAnimation() == "itemAni0"; }, "the first dish"},
    };
    // The same walk as at the end of the repair: false 0.05 s before the moment, true 0.05 s after
    // it.
    double now = 0;
    for (const Step& step : steps) {
        advance(step.at - now - 0.05);
        EXPECT_FALSE(step.done()) << step.what << " not before " << step.at << " s";
        advance(0.1);
        now = step.at + 0.05;
        EXPECT_TRUE(step.done()) << step.what << " at " << step.at << " s";
    }
}

TEST_F(DinnerDateDinner, SixDishesAndSixExpressionsEachAnswerOnceAndInTurn) {
    ASSERT_TRUE(picturesBuilt());
    struct Course {
        const char* firstSound;
        bool drink;
        const char* expression;
        double hearts;
        bool buttonHidden;
    };
    // The second three courses repeat the first three. Courses 0 and 3 are drinks, and their
    // expression buttons disappear once used; the others stay. The hearts' delay equals the length
    // of the course's expression animation.
    const Course courses[6] = {
        {"effect sounds/drink.mp3", true, "GirlExpress0", 4.1666, true},
        {"effect sounds/eat2.mp3", false, "GirlExpress1", 3.1666, false},
        {"effect sounds/eat2.mp3", false, "GirlExpress2", 3.0, false},
        {"effect sounds/drink.mp3", true, "GirlExpress0", 4.1666, true},
        {"effect sounds/eat2.mp3", false, "GirlExpress1", 3.1666, false},
        {"effect sounds/eat2.mp3", false, "GirlExpress2", 3.0, false},
    };
    GamePlaySceneEating& s = dining();
    engine::Timeline* work = timeline(Animated::Work);
    engine::Timeline* expressions = timeline(Animated::Expression);
    engine::Timeline* hearts = timeline(Animated::Hearts);
    for (int j = 0; j < 6; ++j) {
        ASSERT_EQ(serving(j), Serving::Dish) << j;
        // Tapped too early on purpose. The girl must still be on the expression of the course
        // before, or on the one from the ring for the first course.
        const Course& c = courses[j];
        // This dish's button does nothing before the dish is eaten.
        tap(expressionOnScreen(j));
        EXPECT_EQ(timeline(Animated::GirlAction)->currentAnimation(), j == 0 ? "GirlExpress0" : courses[j - 1].expression);
        EXPECT_EQ(serving(j), Serving::Dish);

        forgetStory();
        tap(kDishAt);  // every dish lies here; only the one offered answers
        EXPECT_EQ(work->currentAnimation(), "Eat" + std::to_string(j)) << j;
        EXPECT_EQ(serving(j), Serving::Nothing);
        tap(kDishAt);
        EXPECT_EQ(serving(j), Serving::Nothing) << "a second bite does nothing";
        // The expression lights up 3.5 s after a drink and 1.5 s after food; it is checked 0.05 s
        // to either side.
        const double lit = c.drink ? 3.5 : 1.5;
        advance(lit - 0.05);
        EXPECT_EQ(serving(j), Serving::Nothing) << j;
        advance(0.1);
        EXPECT_EQ(serving(j), Serving::Expression) << j;
        EXPECT_EQ(expressions->currentAnimation(), "ExbtnAni" + std::to_string(j % 3));
        const std::vector<std::string> heard = sounds();
        // A drink gives three entries: its sound, a stop and the voice line. Food gives two, as
        // its sound is not stopped.
        ASSERT_EQ(heard.size(), c.drink ? 3u : 2u) << j;
        EXPECT_EQ(heard[0], c.firstSound);
        if (c.drink) {
            EXPECT_EQ(heard[1], "stopEffects");
        }
        EXPECT_TRUE(isLine(heard.back(), "sounds/ShoppingExp/", 6)) << heard.back();

        forgetStory();
        tap(expressionOnScreen(j));
        EXPECT_EQ(serving(j), Serving::Nothing);
        // The frame tells which pause was chosen: course 4 stops at 160, the same as course 1.
        EXPECT_EQ(expressions->currentFrame(), kExpressionFrame[j]);
        EXPECT_FALSE(expressions->isPlaying());
        EXPECT_EQ(timeline(Animated::GirlAction)->currentAnimation(), c.expression);
        EXPECT_EQ(timeline(Animated::BoyAction)->currentAnimation(), c.expression);
        EXPECT_EQ(find("PartTwoBg/ExpBg/ButtonGrid/exp" + std::to_string(j + 1))->isVisible(), !c.buttonHidden) << j;
        // The hearts have already played "ani", after the ring or after the course before. Putting
        // the timeline back at rest lets the checks below tell a new start from the old one.
        hearts->gotoFrameAndPause(0);
        advance(c.hearts - 0.05);
        EXPECT_NE(hearts->currentAnimation(), "ani") << j;
        advance(0.1);
        EXPECT_EQ(hearts->currentAnimation(), "ani") << j;
        ASSERT_EQ(effects().size(), 1u);
        EXPECT_TRUE(isLine(effects()[0], "sounds/EatingExpbtn/", 3)) << effects()[0];
        // By now the next dish is on offer, which the next round asserts as it begins. The sixth
        // course has no successor, hence the condition.
        advance(2.0);
        if (j < 5) {
            EXPECT_EQ(work->currentAnimation(), "itemAni" + std::to_string(j + 1));
        }
    }

    // After the sixth nothing more is offered, and nothing answers.
    forgetStory();
    advance(10);
    // All the dishes lie at one point, so tapping it six times tries them all, each followed by a
    // different expression button.
    for (int j = 0; j < 6; ++j) tap(kDishAt), tap(expressionOnScreen(j));
    advance(10);
    // The course number stays at the last one and does not run on to 6; that nothing is being
    // served is what marks the end.
    EXPECT_EQ(s.view().course, 5);
    EXPECT_EQ(s.view().serving, Serving::Nothing);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(work->currentAnimation(), "Eat5");
}

}  // namespace
}  // namespace gametest
