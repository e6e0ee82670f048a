// The dress-up activity as a player meets it. The scene runs on small layouts written here that
// follow docs/dressup-assets.md (node names, bone paths, animations and the positions the game
// relies on), so the tests do not move when the art does; pictures, sounds and the snapshot frame
// come from the build.
#include "FrameFixture.h"
#include "app/AssetFolders.h"
#include "Harness.h"

#include "framework/look/StoredLook.h"
#include "games/dressup/GamePlaySceneDressUp.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Settings.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace gametest {
namespace {

// ----- the layouts -----

std::string pair(engine::Vec2 v) { return "[" + std::to_string(v.x) + "," + std::to_string(v.y) + "]"; }

// Builds one layout node as JSON text. Strings go in unescaped, so names must hold no quotes or
// backslashes, and `more` must be ready-made JSON members without a leading comma. A hidden part,
// for instance, adds "size":[40,40],"visible":false between the position and the children.
std::string node(const std::string& name, const std::string& type, engine::Vec2 at, const std::string& more = "",
                 const std::vector<std::string>& children = {}) {
    std::string out = R"({"name":")" + name + R"(","type":")" + type + R"(","position":)" + pair(at);
    if (!more.empty()) out += "," + more;
    out += R"(,"children":[)";
    // The comma goes before every child but the first, so an empty list gives a valid [].
    for (std::size_t i = 0; i < children.size(); ++i) out += (i ? "," : "") + children[i];
    return out + "]}";
}
// Bones sit at the origin, so in these trees they add no offset to what hangs under them.
std::string bone(const std::string& name, const std::vector<std::string>& children) {
    return node(name, "node", {0, 0}, "", children);
}
// A part carries no picture, which is why the wardrobe tests can expect an empty image name until
// an item lands. Passing false for `shown` makes it start hidden, so those tests also prove that
// landing shows it.
std::string part(const std::string& name, bool shown = true) {
    return node(name, "sprite", {10, 10}, std::string(R"("size":[40,40])") + (shown ? "" : R"(,"visible":false)"));
}

// The tree goes into both the scene layout and the girl's own document, so the bone paths are the
// same in each. The crown and the bag start hidden; the dress and hand parts start shown.
std::string girlTree() {
    return bone("MainBone", {bone("BodyBone", {
        bone("faceBone", {bone("hairBone", {part("crown", false)})}),
        bone("upperDressBone", {part("dress1")}),
        bone("RightHandBone1", {bone("RightHandBone2", {bone("RightHandBone3", {part("HandBag", false)})}),
                                part("RightHand1")}),
        bone("DownDressBone", {part("dress2")}),
        bone("leftHandBone1", {part("leftHand1"), part("leftuppercloth")}),
    })});
}

// The part names differ from the girl's, which lets sprite() find a part by name alone. Only
// MainBone and BodyBone occur in both trees, and those are plain nodes.
std::string boyTree() {
    return bone("MainBone", {
        bone("BodyBone", {part("BodyPart3"), bone("leftArmBone1", {part("leftArm1"), bone("leftArmBone2", {part("leftArm2")})}),
                          bone("RightArmBone1", {part("RightArm1"), bone("RightArmBone2", {part("RightArm2")})})}),
        bone("leftlegBone1", {part("Leftleg1"), bone("leftlegBone2", {part("Leftleg2"), bone("leftlegBone3", {part("Leftleg3")})})}),
        bone("RightlegBone1", {part("Rightleg1"), bone("RightlegBone2", {part("Rightleg2"), bone("RightlegBone3", {part("Rightleg3")})})}),
    });
}

// Writes a 60 fps timeline of 800 frames, long enough for the last animation used here, which ends
// at frame 770. Each animation is a name with its start and end frame.
std::string timeline(const std::vector<std::pair<std::string, std::pair<int, int>>>& animations,
                     const std::string& track) {
    // The single track holds a rotation of 0 at both ends, so playing an animation moves nothing
    // and positions stay comparable. `track` is a path below the document's root, such as
    // MainBone/BodyBone under "girl".
    std::string out = R"({"fps":60,"duration":800,"animations":[)";
    for (std::size_t i = 0; i < animations.size(); ++i)
        out += std::string(i ? "," : "") + R"({"name":")" + animations[i].first + R"(","start":)" +
               std::to_string(animations[i].second.first) + R"(,"end":)" + std::to_string(animations[i].second.second) + "}";
    return out + R"(],"tracks":[{"node":")" + track +
           R"(","property":"rotation","keys":[{"frame":0,"value":0},{"frame":800,"value":0}]}]})";
}

// Both arguments are JSON already and are joined in as they stand.
std::string document(const std::string& root, const std::string& timelineText) {
    return R"({"format":"moonvale-layout","version":1,"root":)" + root + R"(,"timeline":)" + timelineText + "}";
}

// Where the layout puts things the tests tap (root space = the layer's, the root at the origin).
constexpr engine::Vec2 kSwitchAreaAt{860, 350};
// The column on screen, shared by both views: btn0 to btn2 stand here for the girl and btn3 to
// btn5 for the boy.
constexpr engine::Vec2 kColumn[3] = {{67.93f, 495.31f}, {65.52f, 368.23f}, {64.87f, 223.42f}};
// The grid's lower left corner, since its anchor is [0,0]. Adding a child's position to it gives
// the point to tap.
constexpr engine::Vec2 kGridAt{180, 6};
// Thumbnail positions inside the grid. The layouts here contain no thumbnails, so these are what
// the scene itself must give the ones it makes.
constexpr engine::Vec2 kSlots[3] = {{92.66f, 48.52f}, {288.66f, 43.52f}, {484.66f, 49.52f}};
constexpr engine::Vec2 kUpAt{575, 76};
constexpr engine::Vec2 kDownAt{575, 28};
// The home, next and camera buttons are not in the layout below either: these three are the
// positions the scene is expected to set.
constexpr engine::Vec2 kHomeAt{50, 42};
constexpr engine::Vec2 kNextAt{50, 110};
constexpr engine::Vec2 kCameraAt{127, 42};

std::string sceneLayout() {
    std::vector<std::string> children{
        node("rectBack", "sprite", kSwitchAreaAt, R"("size":[190,460])"),
        node("girl", "node", {515, 320}, R"("scale":0.39)", {girlTree()}),
        node("boy", "node", {876, 359}, R"("scale":0.28)", {boyTree()}),
    };
    // The boy's three buttons start off screen at x = -70, at the heights of the girl's, so btn4
    // starts at (-70, 368.23).
    for (int k = 0; k < 6; ++k) {
        const engine::Vec2 at = k < 3 ? kColumn[k] : engine::Vec2{-70, kColumn[k - 3].y};
        children.push_back(node("btn" + std::to_string(k), "sprite", at, R"("size":[90,90])"));
    }
    // The grid starts hidden. The centres of its arrows are 48 apart vertically and each is 40
    // high, so a tap on one does not reach the other.
    children.push_back(node("grid", "sprite", kGridAt, R"("size":[600,104],"anchor":[0,0],"visible":false)",
                            {node("up", "sprite", kUpAt, R"("size":[40,40])"),
                             node("down", "sprite", kDownAt, R"("size":[40,40])")}));
    // Four emitters, of which a landing is expected to start one.
    for (int k = 0; k < 4; ++k) children.push_back(node("Particle_" + std::to_string(k), "particle", {480, 320}));
    children.push_back(node("handP", "sprite", {760, 470}, R"("size":[40,40])"));
    return document(node("dressUp", "node", {0, 0}, R"("size":[960,640])", children),
                    timeline({{"buttonCome", {0, 54}}, {"handPAni", {60, 120}}}, "handP"));
}

/// Whether `effect` is "effect " + `prefix` + a number below `count` + `suffix` (a random line).
bool isLine(const std::string& effect, const std::string& prefix, int count, const std::string& suffix) {
    const std::string head = "effect " + prefix;
    // The length is checked first, which allows exactly one digit and keeps the index below in
    // range. With the suffix ".mp3", "0.mp3" passes while "0g.mp3" is one character too long, so
    // the girl's and boy's lines cannot be mistaken for each other.
    if (effect.size() != head.size() + 1 + suffix.size()) return false;
    if (effect.compare(0, head.size(), head) != 0 || effect.compare(head.size() + 1, suffix.size(), suffix) != 0)
        return false;
    // Being a single character, the number works for a `count` of up to 10.
    const char digit = effect[head.size()];
    return digit >= '0' && digit < '0' + count;
}
constexpr const char* kSpeaking = "sounds/orlo/Dress-Up-Scene/Speaking/";

// ----- the stage -----

class DressUp : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const std::filesystem::path assets = folder / "assets";
        std::filesystem::create_directories(assets / "Armatures");
        write(assets / "Armatures/dressUp.csb", sceneLayout());
        // The animation lengths match the waits in the wardrobe test: at 60 fps "crown" lasts (250
        // - 130) / 60 = 2.0 s, "dress" 200 frames or 3.33 s, and "bag" 300 frames or 5.0 s. Change
        // them together.
        write(assets / "Armatures/dressUpGirl.csb",
              document(node("girl", "node", {0, 0}, "", {girlTree()}),
                       timeline({{"Breath", {0, 120}}, {"crown", {130, 250}}, {"dress", {260, 460}}, {"bag", {470, 770}}},
                                "MainBone/BodyBone")));
        // As for the girl, the lengths match the wardrobe test: "speaking" lasts 300 frames or 5.0
        // s, "pent" and "shoe" 120 frames or 2.0 s each.
        write(assets / "Armatures/dressUpBoy.csb",
              document(node("boy", "node", {0, 0}, "", {boyTree()}),
                       timeline({{"Breath", {0, 120}}, {"speaking", {130, 430}}, {"pent", {440, 560}}, {"shoe", {570, 690}}},
                                "MainBone/BodyBone")));
        // These layouts first; everything else as the build made it.
        auto& files = engine::Files::instance();
        files.setAssetRoot(assets.string());
        // Earlier search paths are dropped so that the order below is the whole order. With
        // Armatures ahead of the build's folders, a layout written above is found before one of
        // the same name from the build.
        files.clearSearchPaths();
        files.addSearchPath("Armatures");
        const std::string built = MOONVALE_BUILD_DIR "/assets";
        files.addSearchPath(built);
        for (const char* f : app::kSearchFolders)
            files.addSearchPath(built + "/" + f);
    }

    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be read straight afterwards.
    static void write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

    // Starts the scene and remembers its layer for the helpers below. It may be called again
    // within a test, as the wardrobe test does for each case; `scene` then points at the new
    // layer, and references from an earlier call must not be used.
    GamePlaySceneDressUp& enter() {
        runFirstScene(GamePlaySceneDressUp::createScene());
        scene = dynamic_cast<GamePlaySceneDressUp*>(runningLayer());
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    // Goes through `scene`, so a test must call enter() first or set the pointer itself, as the
    // building test does.
    engine::Node* find(const std::string& path) const { return engine::layout::lookup(scene->layoutRoot(), path); }
    // Searches under the girl first, then the boy. The result is null when the name is in neither
    // tree or belongs to something that is not a sprite.
    engine::Sprite* sprite(const std::string& name) const {
        for (const char* base : {"girl", "boy"})
            if (engine::Node* n = findDeep(engine::layout::lookup(scene->layoutRoot(), base), name))
                return dynamic_cast<engine::Sprite*>(n);
        return nullptr;
    }
    // Depth-first search that tests a node before its children and stops at the first match. A
    // null start gives null, so a failed lookup can be passed straight in.
    static engine::Node* findDeep(engine::Node* from, const std::string& name) {
        if (!from) return nullptr;
        if (from->getName() == name) return from;
        for (engine::Node* child : from->getChildren())
            if (engine::Node* n = findDeep(child, name)) return n;
        return nullptr;
    }
    // Turns a slot of the grid into a point on the layer: slot 1 is (180 + 288.66, 6 + 43.52) =
    // (468.66, 49.52).
    static engine::Vec2 slot(int s) { return kGridAt + kSlots[s]; }
    // Taps where the button stands now, so the category must belong to the view on screen: in the
    // girl's view btn3 to btn5 are at x = -70.
    void tapCategory(int category) {
        tap(find("btn" + std::to_string(category))->getPosition());
    }
    std::vector<std::string> effects() const { return storyOf({"effect"}); }
    int timesSent(const std::string& name) const {
        // Kept in a local because begin and end must come from the same container.
        const auto names = port.names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // A setting that was never written counts as an open gate.
    bool gateOpen() const { return engine::Settings::instance().readBool("touchState", true); }
    /// Flying copies on the layer (sprites at z-order 5).
    int flightsUnderway() const {
        int n = 0;
        // The comparison adds 1 or 0. Z-order 5 tells the copies from the scene's own buttons at 1
        // and its two emitters at 6.
        for (engine::Node* child : scene->getChildren()) n += child->getLocalZOrder() == 5;
        return n;
    }
    // Must start from the girl's view. The full second is needed because both view flags stay on
    // until then. A failed ASSERT leaves this helper but not the calling test.
    void switchToBoy() {
        tap(kSwitchAreaAt);
        advance(1.0);
        ASSERT_TRUE(scene->view().boyViewOn && !scene->view().girlViewOn);
    }

    GamePlaySceneDressUp* scene = nullptr;
};

// ----- building, becoming active, the entry -----

using DressUpOpening = DressUp;

TEST_F(DressUpOpening, BuildingMakesEveryThumbnailAndStandsTheCharactersStill) {
    engine::Scene* built = GamePlaySceneDressUp::createScene();
    ASSERT_NE(built, nullptr);
    // The scene is built but not run, so runningLayer() is no use here and the layer is taken as
    // the first child. Setting `scene` by hand then makes find() work.
    auto& s = *static_cast<GamePlaySceneDressUp*>(built->getChildren().front());
    scene = &s;
    for (engine::Timeline* character : {s.girlTimeline(), s.boyTimeline()}) {
        // "Breath" may start only when the scene becomes active, which the entry test checks.
        EXPECT_FALSE(character->isPlaying());
        EXPECT_EQ(character->currentFrame(), 0);
    }
    EXPECT_EQ(s.categoryCount, 6);
    EXPECT_EQ(s.pageCount, 2);
    EXPECT_EQ(s.slotsPerPage, 3);
    for (int c = 0; c < 6; ++c)
        for (int p = 0; p < 2; ++p)
            for (int sl = 0; sl < 3; ++sl) {
                engine::Sprite* t = s.thumbnail(c, p, sl);
                ASSERT_NE(t, nullptr);
                // Items are numbered through the pages, three to a page: page 1, slot 1 is item 3
                // * 1 + 1 = 4.
                EXPECT_EQ(t->imageName(), "dressUp/item_" + std::to_string(c) + "/small/" + std::to_string(3 * p + sl) + ".png");
                EXPECT_EQ(t->getTag(), 3 * p + sl);
                // Both pages use the same three positions, so visibility alone decides which item
                // is seen in a slot.
                EXPECT_EQ(t->getPosition(), kSlots[sl]);
                EXPECT_EQ(t->getParent(), find("grid"));
            }
    EXPECT_TRUE(s.view().boyViewOn == false && s.view().girlViewOn == true);
    // The fallback is 0, so reading 2 proves that the value was stored.
    EXPECT_EQ(engine::Settings::instance().readInt("handOnScene", 0), 2);
    EXPECT_EQ(timesSent("loadAdMobInterstitial"), 1);
    // A missing node or animation would mean that the layouts above lack something the scene asks
    // for. Other kinds of "missing" lines do not fail the test.
    for (const StoryLine& line : story())
        if (line.ev == "missing") {
            EXPECT_EQ(line.text.find("\"node\""), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("\"animation\""), std::string::npos) << line.text;
        }
}

TEST_F(DressUpOpening, BecomingActiveSpeaksAndPlacesTheButtonsAndEmitters) {
    GamePlaySceneDressUp& s = enter();
    EXPECT_EQ(effects().front(), "effect sounds/orlo/Dress-Up-Scene/Speaking/start.mp3");
    EXPECT_EQ(s.homeButton()->getPosition(), kHomeAt);
    EXPECT_EQ(s.nextButton()->getPosition(), kNextAt);
    EXPECT_EQ(s.cameraButton()->getPosition(), kCameraAt);
    // The casts give the list one element type, whatever types the three accessors return.
    for (engine::Node* button : {static_cast<engine::Node*>(s.homeButton()), static_cast<engine::Node*>(s.nextButton()),
                                 static_cast<engine::Node*>(s.cameraButton())}) {
        EXPECT_EQ(button->getParent(), &s);
        EXPECT_EQ(button->getLocalZOrder(), 1);
    }
    // The emitters are placed above the flying copies but must not emit yet.
    for (engine::ParticleEmitter* e : {s.touchSparkle(), s.itemTrail()}) {
        EXPECT_EQ(e->getPosition(), (engine::Vec2{480, 320}));
        EXPECT_EQ(e->getLocalZOrder(), 6);
        EXPECT_FALSE(e->isActive());
    }
}

TEST_F(DressUpOpening, TheEntryPopsTheButtonsInThenPointsTheHandForGood) {
    GamePlaySceneDressUp& s = enter();
    EXPECT_EQ(s.layoutTimeline()->currentAnimation(), "buttonCome");
    EXPECT_EQ(s.girlTimeline()->currentAnimation(), "Breath");
    EXPECT_EQ(s.boyTimeline()->currentAnimation(), "Breath");

    // Taken after the scene has started, because story times are on the director's clock and the
    // expected pops count from the entry.
    const double start = engine::Director::instance().time();
    advance(2.0);
    std::vector<double> pops;
    for (const StoryLine& line : story())
        if (line.text == "effect sounds/selection.mp3") pops.push_back(line.t - start);
    ASSERT_EQ(pops.size(), 5u);
    const double expected[] = {0.15, 0.30, 0.45, 0.60, 0.85};
    // The tolerance is just over one frame at 30 frames a second (0.0333 s), so a pop may come a
    // frame early or late.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(pops[i], expected[i], 0.034) << "pop " << i;
    EXPECT_NE(s.layoutTimeline()->currentAnimation(), "handPAni");
    advance(0.1);  // 2.1 s
    EXPECT_EQ(s.layoutTimeline()->currentAnimation(), "handPAni");
    advance(10);
    // "handPAni" is 60 frames or 1 s long, so still playing ten seconds later means that it
    // repeats.
    EXPECT_TRUE(s.layoutTimeline()->isPlaying()) << "looped";
}

// ----- the touch tests and the two views -----

using DressUpTouches = DressUp;

TEST_F(DressUpTouches, ATapOnTheSwitchAreaAndACategoryButtonDoesBoth) {
    GamePlaySceneDressUp& s = enter();
    // In the ordinary layout the two lie far apart; stacking them lets one tap reach both and
    // shows the order in which they are handled.
    find("rectBack")->setPosition(kColumn[0]);  // the switch area over btn0
    tap(kColumn[0]);
    EXPECT_TRUE(s.view().boyViewOn);
    // The view switched first, so the button now under the finger is the boy's.
    EXPECT_EQ(s.currentCategory, 3);
    EXPECT_TRUE(s.itemGrid()->isVisible());
    EXPECT_TRUE(s.thumbnail(3, 0, 0)->isVisible());
}

TEST_F(DressUpTouches, TheViewsSwapTheCharactersAndTheButtonColumns) {
    GamePlaySceneDressUp& s = enter();
    struct Expect {
        engine::Vec2 girl;
        float girlScale;
        engine::Vec2 boy;
        float boyScale;
        int front;  // the first category of the column on screen
    };
    // Each row is a whole view: the character in front is larger and near the middle, the other
    // smaller and to the right. The boy's view comes first because the scene opens on the girl's.
    const Expect boyView{{846, 346}, 0.31f, {495, 328}, 0.38f, 3};
    const Expect girlView{{515, 320}, 0.39f, {876, 359}, 0.28f, 0};
    for (const Expect& e : {boyView, girlView}) {
        tap(kSwitchAreaAt);
        advance(0.5);
        EXPECT_EQ(s.girl()->getPosition(), e.girl);
        EXPECT_FLOAT_EQ(s.girl()->getScale(), e.girlScale);
        EXPECT_EQ(s.boy()->getPosition(), e.boy);
        EXPECT_FLOAT_EQ(s.boy()->getScale(), e.boyScale);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(find("btn" + std::to_string(e.front + k))->getPosition(), kColumn[k]);
            // 3 - front is the first category of the other column: with 3 in front, btn0 to btn2
            // must be off screen; with 0 in front, btn3 to btn5.
            EXPECT_EQ(find("btn" + std::to_string(3 - e.front + k))->getPosition(), (engine::Vec2{-70, kColumn[k].y}));
        }
        // Completes the one-second rest, without which the next tap on the switch area would be
        // ignored.
        advance(0.5);
    }
    EXPECT_TRUE(!s.view().boyViewOn && s.view().girlViewOn);
}

TEST_F(DressUpTouches, TheSwitchAreaRestsForASecondAfterEachSwitch) {
    GamePlaySceneDressUp& s = enter();
    tap(kSwitchAreaAt);
    // Both flags are on while a switch is under way; the girl's goes off only at the end of the
    // second.
    EXPECT_TRUE(s.view().boyViewOn && s.view().girlViewOn);
    // The tests run at 30 frames a second, so 29 frames stop one short of the full second.
    frames(29);
    tap(kSwitchAreaAt);
    EXPECT_TRUE(s.view().boyViewOn && s.view().girlViewOn) << "nothing happens in between";
    frames(1);  // 1 s
    EXPECT_TRUE(s.view().boyViewOn && !s.view().girlViewOn);
    tap(kSwitchAreaAt);
    EXPECT_TRUE(s.view().boyViewOn && s.view().girlViewOn);
    advance(1);
    EXPECT_TRUE(!s.view().boyViewOn && s.view().girlViewOn) << "back to the girl";
}

TEST_F(DressUpTouches, TheArrowsTurnBetweenTheTwoPages) {
    GamePlaySceneDressUp& s = enter();
    tapCategory(1);
    const engine::Vec2 up = kGridAt + kUpAt, down = kGridAt + kDownAt;
    struct Step {
        engine::Vec2 at;
        int page;
    };
    // With two pages, either arrow wraps round: up goes 0, 1, 0 and so does down. The steps follow
    // on from one another, each starting on the page the last one left.
    for (const Step& step : {Step{up, 1}, Step{up, 0}, Step{down, 1}, Step{down, 0}}) {
        tap(step.at);
        EXPECT_EQ(s.currentPage, step.page);
        for (int p = 0; p < 2; ++p)
            for (int sl = 0; sl < 3; ++sl) EXPECT_EQ(s.thumbnail(1, p, sl)->isVisible(), p == step.page);
    }
}

TEST_F(DressUpTouches, TheTurnedPageIsKeptWhenAnotherCategoryOpens) {
    GamePlaySceneDressUp& s = enter();
    tapCategory(0);
    tap(kGridAt + kUpAt);
    tapCategory(2);
    EXPECT_EQ(s.currentCategory, 2);
    EXPECT_EQ(s.currentPage, 1);
    // The first slot tells the pages apart: it would be item 0 on page 0 and is item 3 on page 1.
    tap(slot(0));
    advance(0.7);
    EXPECT_EQ(s.wardrobeTarget(2)->imageName(), "dressUp/item_2/3.png") << "page 1 holds items 3 to 5";
}

TEST_F(DressUpTouches, ThumbnailsOfAHiddenGridNeverAnswer) {
    GamePlaySceneDressUp& s = enter();
    tap(slot(1));  // the grid has not been opened: every thumbnail is made shown under it
    EXPECT_EQ(flightsUnderway(), 0);
    tapCategory(0);
    tap(slot(1));
    EXPECT_EQ(flightsUnderway(), 1);
    EXPECT_FALSE(s.itemGrid()->isVisible()) << "a pick closes the grid";
    // The grid has closed, so the same point no longer picks anything and the count stays at the
    // one copy already in the air.
    tap(slot(1));
    EXPECT_EQ(flightsUnderway(), 1);
}

TEST_F(DressUpTouches, TheHiddenButtonsStillAnswerWhereTheyStandOnceTheGateOpens) {
    GamePlaySceneDressUp& s = enter();
    tap(kCameraAt);
    finishCapture(true);
    EXPECT_FALSE(s.homeButton()->isVisible());
    forgetStory();
    // With the 0.5 s further down this makes the 3.5 s after which the gate opens. The first home
    // tap falls inside that time and the second after it.
    advance(3.0);
    tap(kHomeAt);
    EXPECT_TRUE(storyOf({"scene"}).empty()) << "the gate is still closed";
    advance(0.5);
    tap(kHomeAt);
    advance(0.6);
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
}

TEST_F(DressUpTouches, HomeLeavesForLevelSelection) {
    enter();
    // Some of the entry's pops use the same sound as the button, so the story is cleared just
    // before the tap.
    advance(0.5);
    forgetStory();
    tap(kHomeAt);
    const std::vector<std::string> lines = storyOf({"stopEffects", "effect", "scene"});
    // Stops the test before the index below could run past the end.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "effect sounds/selection.mp3");
    advance(0.6);
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
}

TEST_F(DressUpTouches, NextAsksForAnInterstitialAgainAndLeavesForMakeUp) {
    enter();
    advance(0.5);
    forgetStory();
    tap(kNextAt);
    // Counts everything sent since the test began: clearing the story does not reset it, so the
    // request made while building is included.
    EXPECT_EQ(timesSent("loadAdMobInterstitial"), 2) << "once when built, once now";
    const std::vector<std::string> lines = storyOf({"stopEffects", "effect", "scene"});
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "effect sounds/selection.mp3");
    advance(0.6);
    EXPECT_EQ(runningSceneName(), "GamePlaySceneMakeUp");
}

// ----- the wardrobe -----

using DressUpWardrobe = DressUp;

TEST_F(DressUpWardrobe, EachCategoryPutsItsItemOnEveryPartItCovers) {
    struct Case {
        int category;
        // The first entry must be the part that wardrobeTarget() returns for the category, since
        // the loop compares the two.
        std::vector<std::pair<const char*, const char*>> pictures;  // part, picture of item 4
        const char* timeline;
        const char* animation;
        double backToBreath;
    };
    const Case cases[] = {
        {0, {{"crown", "dressUp/item_0/4.png"}}, "girl", "crown", 2.0},
        {1,
         {{"dress1", "dressUp/item_1/4/0.png"}, {"dress2", "dressUp/item_1/4/1.png"},
          {"leftHand1", "dressUp/item_1/4/left/0.png"}, {"leftuppercloth", "dressUp/item_1/4/left/1.png"},
          {"RightHand1", "dressUp/item_1/4/right/0.png"}},
         "girl", "dress", 3.33},
        {2, {{"HandBag", "dressUp/item_2/4.png"}}, "girl", "bag", 5.0},
        {3,
         {{"BodyPart3", "dressUp/item_3/4/0.png"}, {"leftArm1", "dressUp/item_3/4/left/0.png"},
          {"leftArm2", "dressUp/item_3/4/left/1.png"}, {"RightArm1", "dressUp/item_3/4/right/0.png"},
          {"RightArm2", "dressUp/item_3/4/right/1.png"}},
         "boy", "speaking", 5.0},
        {4,
         {{"Leftleg1", "dressUp/item_4/4/left/0.png"}, {"Leftleg2", "dressUp/item_4/4/left/1.png"},
          {"Rightleg1", "dressUp/item_4/4/right/0.png"}, {"Rightleg2", "dressUp/item_4/4/right/1.png"}},
         "boy", "pent", 2.0},
        {5, {{"Leftleg3", "dressUp/item_5/4/0.png"}, {"Rightleg3", "dressUp/item_5/4/1.png"}}, "boy", "shoe", 2.0},
    };
    for (const Case& c : cases) {
        // A new scene for every case, so the parts start without pictures, the page is 0 again and
        // the girl's view is on.
        GamePlaySceneDressUp& s = enter();
        // Categories 3 to 5 are the boy's, and their buttons are off screen until the view has
        // switched.
        if (c.category >= 3) switchToBoy();
        tapCategory(c.category);
        tap(kGridAt + kUpAt);
        tap(slot(1));  // page 1, slot 1: item 4
        EXPECT_EQ(sprite(c.pictures.front().first)->imageName(), "") << "not before it lands";
        // A picked item flies for 0.7 s, and its pictures change only when it lands.
        advance(0.7);
        for (auto [part, picture] : c.pictures) {
            EXPECT_EQ(sprite(part)->imageName(), picture) << "category " << c.category;
            EXPECT_TRUE(sprite(part)->isVisible()) << part;
        }
        EXPECT_EQ(s.wardrobeTarget(c.category), sprite(c.pictures.front().first));
        engine::Timeline* character = std::string(c.timeline) == "girl" ? s.girlTimeline() : s.boyTimeline();
        EXPECT_EQ(character->currentAnimation(), c.animation);
        // The two checks bracket the end of the gesture, counted from the landing: for the crown,
        // "crown" must still be current at 1.95 s and "Breath" at 2.05 s.
        advance(c.backToBreath - 0.05);
        EXPECT_EQ(character->currentAnimation(), c.animation) << "category " << c.category;
        advance(0.1);
        EXPECT_EQ(character->currentAnimation(), "Breath") << "category " << c.category;
    }
}

TEST_F(DressUpWardrobe, APickSpeaksForTheViewAndALandingPraisesAndSparkles) {
    enter();
    // Lets the entry's pops, the last at 0.85 s, go by, so that the effects counted below come
    // from the picks and landings.
    advance(3);
    auto particles = [&] {
        std::vector<engine::ParticleEmitter*> all;
        for (int k = 0; k < 4; ++k)
            all.push_back(dynamic_cast<engine::ParticleEmitter*>(find("Particle_" + std::to_string(k))));
        return all;
    };
    // Stopped first, so that any emitter found active later was started by a landing.
    for (engine::ParticleEmitter* p : particles()) p->stop();

    struct Case {
        const char* view;
        std::vector<const char*> lines;  // the ends of the lines spoken, in order
    };
    // The order matters: the "boy" case finishes the switch that the "switching" case began.
    // During a switch both views count as on, so two lines are spoken, the boy's before the
    // girl's.
    const Case cases[] = {{"girl", {"g.mp3"}}, {"switching", {".mp3", "g.mp3"}}, {"boy", {".mp3"}}};
    for (const Case& c : cases) {
        if (std::string(c.view) == "switching") tap(kSwitchAreaAt);
        if (std::string(c.view) == "boy") advance(1);
        // The boy's buttons take the column as soon as a switch starts, so category 3 can already
        // be tapped in the "switching" case.
        tapCategory(c.view == std::string("girl") ? 0 : 3);
        forgetStory();
        tap(slot(0));
        const std::vector<std::string> spoken = effects();
        ASSERT_EQ(spoken.size(), c.lines.size()) << c.view;
        for (std::size_t i = 0; i < spoken.size(); ++i)
            EXPECT_TRUE(isLine(spoken[i], kSpeaking, 3, c.lines[i])) << spoken[i];

        forgetStory();
        advance(0.7);
        ASSERT_EQ(effects().size(), 1u) << c.view;
        // The praise is one of five lines, 0 to 4, from the folder above the one that holds the
        // spoken picks.
        EXPECT_TRUE(isLine(effects().front(), "sounds/orlo/Dress-Up-Scene/", 5, ".mp3")) << effects().front();
        const auto all = particles();
        EXPECT_EQ(std::count_if(all.begin(), all.end(), [](auto* p) { return p->isActive(); }), 1) << c.view;
        // Otherwise this case's emitter would still be counted in the next one.
        for (engine::ParticleEmitter* p : all) p->stop();
    }
}

TEST_F(DressUpWardrobe, ASecondPickBeforeTheFirstLandsFliesTooAndTheLaterLandingWins) {
    GamePlaySceneDressUp& s = enter();
    advance(3);
    tapCategory(1);
    tap(slot(0));
    frames(6);  // 0.2 s
    // The first pick closed the grid, so the category has to be opened again before a second pick.
    tapCategory(1);
    tap(slot(2));
    EXPECT_EQ(flightsUnderway(), 2);
    // 6 + 15 = 21 frames or 0.7 s since the first pick, but only 0.5 s since the second, so just
    // the first item is on her.
    frames(15);  // the first lands at 0.7 s
    EXPECT_EQ(sprite("dress1")->imageName(), "dressUp/item_1/0/0.png");
    EXPECT_EQ(sprite("dress2")->imageName(), "dressUp/item_1/0/1.png");
    frames(6);  // the second at 0.9 s
    EXPECT_EQ(flightsUnderway(), 0);
    EXPECT_EQ(sprite("dress1")->imageName(), "dressUp/item_1/2/0.png");
    EXPECT_EQ(sprite("RightHand1")->imageName(), "dressUp/item_1/2/right/0.png");

    // Each landing started its own way back to "Breath": the first's comes 0.2 s before the
    // second's gesture is over, and the second's still comes after it.
    advance(3.33 - 0.2 + 0.02);
    EXPECT_EQ(s.girlTimeline()->currentAnimation(), "Breath");
    // Something other than "Breath" must be playing for the second return to be seen. "crown"
    // lasts 2 s and cannot end by itself in the 0.2 s that follow: the first return is due at 0.7
    // + 3.33 = 4.03 s, the second at 4.23 s, and the clock stands at about 4.05 s.
    s.girlTimeline()->play("crown", false);
    advance(0.2);
    EXPECT_EQ(s.girlTimeline()->currentAnimation(), "Breath");
}

TEST_F(DressUpWardrobe, AGirlsItemPickedInTheBoyViewStillLandsOnTheGirl) {
    GamePlaySceneDressUp& s = enter();
    // Opened before the switch, because the girl's buttons are off screen in the boy's view.
    tapCategory(0);
    switchToBoy();
    EXPECT_TRUE(s.itemGrid()->isVisible()) << "a switch leaves the grid open";
    forgetStory();
    tap(slot(2));
    ASSERT_EQ(effects().size(), 1u);
    // The view on screen decides the voice, while the category decides which character wears the
    // item and reacts.
    EXPECT_TRUE(isLine(effects().front(), kSpeaking, 3, ".mp3")) << effects().front();
    advance(0.7);
    EXPECT_EQ(sprite("crown")->imageName(), "dressUp/item_0/2.png");
    EXPECT_EQ(s.girlTimeline()->currentAnimation(), "crown");
}

// ----- her look -----

using DressUpLook = DressUp;

TEST_F(DressUpLook, EachItemIsKeptInHerLookWhenItLandsAndNotWhileItFlies) {
    GamePlaySceneDressUp& s = enter();
    struct Case {
        int category;
        int item;
    };
    // The items lie on both pages, and item 0 is among them to show that it is kept as a real
    // choice. The girl's categories come first, so one switch at category 3 is enough.
    const Case cases[] = {{0, 5}, {1, 3}, {2, 1}, {3, 4}, {4, 0}, {5, 2}};
    // Lives outside the loop and gathers the items landed so far. In the first round it is still a
    // default look, which is what must be stored before anything has landed.
    look::Look expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        if (c.category == 3) switchToBoy();
        tapCategory(c.category);
        while (s.currentPage != c.item / 3) tap(kGridAt + kUpAt);
        // An item is found at page item / 3 and slot item % 3: item 5 is page 1, slot 2. The page
        // carries over between categories, so the loop above turns it only when needed.
        tap(slot(c.item % 3));
        // 20 frames are 0.667 s, one frame short of the landing.
        frames(20);
        EXPECT_EQ(look::stored(), expected) << "still in the air";
        frames(1);  // 0.7 s: it lands
        expected.wardrobe[c.category] = c.item;
        EXPECT_EQ(look::stored(), expected);
    }
    EXPECT_EQ(engine::Settings::instance().readString("look"),
              R"({"wardrobe":{"crown":5,"dress":3,"handbag":1,"top":4,"trousers":0,"shoes":2}})");

    // The same item again changes nothing; another one of a category takes its place.
    tapCategory(5);
    // The last round left page 0 open, so slot 2 is the item 2 she already wears and slot 0
    // further down is item 0.
    tap(slot(2));
    advance(0.7);
    tapCategory(5);
    tap(slot(0));
    advance(0.7);
    EXPECT_EQ(look::stored().wardrobe[look::kShoes], 0);
    const auto sets = storyOf({"set"});
    // Seven writes: one for each of the six categories and one for the changed shoes. Landing the
    // same item again must not write. The rfind at position 0 tests for a prefix.
    EXPECT_EQ(std::count_if(sets.begin(), sets.end(), [](const std::string& l) { return l.rfind("set look=", 0) == 0; }), 7);
}

// ----- the photo -----

using DressUpPhoto = DressUp;

TEST_F(DressUpPhoto, AfterASuccessfulCaptureTheGateStaysClosedForThreeAndAHalfSeconds) {
    GamePlaySceneDressUp& s = enter();
    tap(kCameraAt);
    EXPECT_FALSE(gateOpen());
    // Drops what the first camera tap played, so that any effect found next would come from the
    // second.
    forgetStory();
    tap(kCameraAt);
    EXPECT_TRUE(effects().empty()) << "a camera tap while the gate is closed does nothing";
    finishCapture(true);
    EXPECT_EQ(s.snapshot().timeline()->currentAnimation(), "snap");
    // 104 frames and then 1 more make 105, or 3.5 s at 30 frames a second; the gate opens on the
    // last of them.
    frames(104);
    tapCategory(0);
    EXPECT_FALSE(s.itemGrid()->isVisible()) << "a second photo or anything else waits";
    frames(1);
    EXPECT_TRUE(gateOpen());
    tapCategory(0);
    EXPECT_TRUE(s.itemGrid()->isVisible());
    EXPECT_FALSE(s.homeButton()->isVisible()) << "until save or close";
}

TEST_F(DressUpPhoto, AFailedCaptureBringsTheButtonsBackAndOpensTheGateAfterAFifthOfASecond) {
    GamePlaySceneDressUp& s = enter();
    advance(1);
    tap(kCameraAt);
    finishCapture(false);
    EXPECT_TRUE(s.homeButton()->isVisible());
    EXPECT_TRUE(s.cameraButton()->isVisible());
    EXPECT_TRUE(s.nextButton()->isVisible());
    // The snapshot frame is not sent out after a failed capture, unlike after a save.
    EXPECT_NE(s.snapshot().timeline()->currentAnimation(), "snapOut");
    // 5 frames and then 1 more make 6, or 0.2 s.
    frames(5);
    EXPECT_FALSE(gateOpen());
    frames(1);
    EXPECT_TRUE(gateOpen());
    tap(kCameraAt);
    EXPECT_FALSE(gateOpen()) << "another photo can be taken";
}

TEST_F(DressUpPhoto, SaveAsksTheHostToKeepThePhoto) {
    GamePlaySceneDressUp& s = enter();
    tap(kCameraAt);
    finishCapture(true);
    // The save button is tapped only once the gate has opened again.
    advance(3.5);
    engine::Node* save = s.snapshot().saveButton();
    const engine::Rect box = save->getBoundingBox();
    // The bounding box is in the parent's space, so the parent has to convert its centre to the
    // world point that a tap needs.
    tap(save->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    EXPECT_EQ(timesSent("savePhoto"), 1);
    EXPECT_TRUE(s.homeButton()->isVisible());
    EXPECT_EQ(s.snapshot().timeline()->currentAnimation(), "snapOut");
    EXPECT_FLOAT_EQ(save->getGlobalZOrder(), 1.0f);
    // The close button must end up at the same global z-order even though it was not the one
    // tapped.
    EXPECT_FLOAT_EQ(s.snapshot().closeButton()->getGlobalZOrder(), 1.0f);
}

}  // namespace
}  // namespace gametest
