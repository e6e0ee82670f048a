// The make-up activity as a player meets it. The scene runs on small layouts written here that
// follow docs/makeup-assets.md (node names, bone paths, animations and the places the game relies
// on), so the tests do not move when the art does; pictures, sounds and the snapshot frame come
// from the build.
#include "FrameFixture.h"
#include "Harness.h"
#include "app/AssetFolders.h"

#include "framework/look/StoredLook.h"
#include "games/makeup/GamePlaySceneMakeUp.h"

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

// The layouts are JSON built by joining strings. `more` is raw JSON, one or more members without a
// comma at either end, placed between the position and the children, and `children` are nodes
// already turned into text. Names go in as they are, so a quote or a backslash in one would spoil
// the document.
std::string node(const std::string& name, const std::string& type, engine::Vec2 at, const std::string& more = "",
                 const std::vector<std::string>& children = {}) {
    std::string out = R"({"name":")" + name + R"(","type":")" + type + R"(","position":)" + pair(at);
    if (!more.empty()) out += "," + more;
    out += R"(,"children":[)";
    for (std::size_t i = 0; i < children.size(); ++i) out += (i ? "," : "") + children[i];
    return out + "]}";
}
// A bone sits at its parent's origin with no other members, so it adds a step to the path of
// whatever hangs below it without moving it.
std::string bone(const std::string& name, const std::vector<std::string>& children) {
    return node(name, "node", {0, 0}, "", children);
}
// The size is written here, so `more` must not bring a second one. It needs no leading comma:
// `"opacity":0` comes out as `"size":[40,40],"opacity":0`.
std::string part(const std::string& name, const std::string& more = "") {
    return node(name, "sprite", {10, 10}, std::string(R"("size":[40,40])") + (more.empty() ? "" : "," + more));
}

// The same tree goes into both the scene's layout and the girl's own, so that paths used by her
// timeline match the nodes on the stage. `kFacePaths` and `kClosedLidsPath` spell out these names
// with "girl/" in front; a rename here has to be made there too.
std::string girlTree() {
    return bone("MainBone", {bone("BodyBone", {bone("faceBone", {
        part("chickShade"),
        bone("lenBone", {part("len")}),
        part("eyeShade", R"("visible":false)"),
        part("eyeclose2", R"("opacity":0)"),
        bone("lipBone", {part("lip1Dummy", R"("visible":false)")}),
        bone("EarringBone", {part("earing", R"("visible":false)")}),
    })})});
}

// Each animation is a name with its first and last frame on one shared strip at 60 frames a
// second: "dress" at 480 to 678 is 198 frames, or 3.3 s. The waits in the gesture tests rest on
// these ranges, so moving an end moves the moment a test must look.
std::string timeline(const std::vector<std::pair<std::string, std::pair<int, int>>>& animations,
                     const std::string& track, const std::vector<std::string>& moreTracks = {}) {
    std::string out = R"({"fps":60,"duration":1300,"animations":[)";
    for (std::size_t i = 0; i < animations.size(); ++i)
        out += std::string(i ? "," : "") + R"({"name":")" + animations[i].first + R"(","start":)" +
               std::to_string(animations[i].second.first) + R"(,"end":)" + std::to_string(animations[i].second.second) + "}";
    // The track holds `track`'s rotation at 0 from the first frame to the last, so the timeline
    // has something to drive while the pose stays the same. `moreTracks` are complete track
    // objects and follow it.
    out += R"(],"tracks":[{"node":")" + track +
           R"(","property":"rotation","keys":[{"frame":0,"value":0},{"frame":1300,"value":0}]})";
    for (const std::string& more : moreTracks) out += "," + more;
    return out + "]}";
}

/// `name` pops in from nothing in the first half second of "buttonCome" and stays in.
std::string popsIn(const std::string& name) {
    // Frames count from the start of the strip, not of an animation. It works here because
    // "buttonCome" begins at frame 0; frame 30 is then half a second into it.
    return R"({"node":")" + name +
           R"(","property":"scale","keys":[{"frame":0,"value":[0,0]},{"frame":30,"value":[1,1]}]})";
}

// Both arguments are finished JSON and go in unquoted: `root` comes from node() and `timelineText`
// from timeline().
std::string document(const std::string& root, const std::string& timelineText) {
    return R"({"format":"moonvale-layout","version":1,"root":)" + root + R"(,"timeline":)" + timelineText + "}";
}

// Where the layout puts things the tests touch (root space = the layer's, the root at the origin).
constexpr engine::Vec2 kButtonsAt[5] = {{62, 530}, {62, 430}, {62, 330}, {62, 230}, {62, 130}};
// The grid is anchored at its bottom left, so the slots and arrows below are offsets from this
// point. A tap on one must add it: the forward arrow is at 180 + 575, 6 + 72, which is (755, 78).
constexpr engine::Vec2 kGridAt{180, 6};
constexpr engine::Vec2 kSlots[3] = {{92.66f, 44.52f}, {288.66f, 39.52f}, {484.66f, 45.52f}};
constexpr engine::Vec2 kUpAt{575, 72};
constexpr engine::Vec2 kDownAt{575, 28};
constexpr engine::Vec2 kRectAt{230, 180};  // its bottom left; 340 x 260
// Inside the rub area, which spans x 230 to 570 and y 180 to 440. `rub` wanders up to 6 points to
// the right of here and is still well inside.
constexpr engine::Vec2 kOnTheFace{400, 300};
// Outside the rub area on both axes, past 570 and above 440, so a move here carries a tool without
// counting.
constexpr engine::Vec2 kBesideTheFace{620, 500};
constexpr engine::Vec2 kHomeAt{655, 550};
constexpr engine::Vec2 kCameraAt{815, 550};
constexpr engine::Vec2 kNextAt{895, 550};

// The index is the tool's number and also its category, 0 to 2. Two of the names appear on the
// girl's face as well, so a lookup has to start at the root to get the tool and go through the
// bones to get the face part.
constexpr const char* kToolNames[3] = {"lipStick", "chickShade", "eyeShade"};
// The tools' places: ready next to the face, parked off screen, after a finished rub.
struct Places {
    engine::Vec2 ready, parked, done;
};
// Ready places lie to the right of the rub area, so taking a tool does not yet rub. Parked and
// done places lie beyond the 960 points of the root. For the lipstick the two differ in height,
// 311.16 against 250.68, which lets a test tell a finished rub from a tool put away by opening a
// category.
const Places kTools[3] = {
    {{656.64f, 250.68f}, {1125.81f, 311.16f}, {1125.81f, 250.68f}},
    {{668.86f, 295.14f}, {1035.0f, 316.39f}, {1035.04f, 316.39f}},
    {{668.02f, 349.59f}, {1083.25f, 310.36f}, {1083.25f, 310.36f}},
};

// Builds the stage in the state the entry expects: bar and buttons at scale 0 until "buttonCome"
// grows them, the grid hidden, the tools parked. Touch tests depend on the sizes and places given
// here, so a control that is moved or resized may start to overlap another.
std::string sceneLayout() {
    std::vector<std::string> children{
        node("girl", "node", {395, 320}, "", {girlTree()}),
        node("rect", "node", kRectAt, R"("size":[340,260],"opacity":0)"),
        node("buttonGrid", "sprite", {62, 330}, R"("size":[100,500],"scale":0)"),
    };
    // The tracks are gathered beside the nodes they grow, so a button added to the loop below gets
    // its pop-in too. A node with scale 0 and no track would stay invisible.
    std::vector<std::string> bar{popsIn("buttonGrid")};
    for (int k = 0; k < 5; ++k) {
        const std::string name = "btn" + std::to_string(k);
        children.push_back(node(name, "sprite", kButtonsAt[k], R"("size":[84,84],"scale":0)"));
        bar.push_back(popsIn(name));
    }
    // The arrows are children of the grid, which is why tests look them up as "grid/up" and
    // "grid/down" and why they hide along with it.
    children.push_back(node("grid", "sprite", kGridAt, R"("size":[600,100],"anchor":[0,0],"visible":false)",
                            {node("up", "sprite", kUpAt, R"("size":[40,40])"),
                             node("down", "sprite", kDownAt, R"("size":[40,40])")}));
    for (int k = 0; k < 3; ++k) children.push_back(node(kToolNames[k], "sprite", kTools[k].parked, R"("size":[60,100])"));
    for (int k = 0; k < 3; ++k)
        children.push_back(node("handP" + std::to_string(k), "sprite", {500.0f, 250.0f + 50 * k}, R"("size":[40,40])"));
    for (int k = 0; k < 5; ++k) children.push_back(node("shineStar" + std::to_string(k), "particle", {400, 300}));
    // "rest" ends at frame 160, the frame where the tests expect the layout to stand once a
    // category is open. "buttonCome" runs 54 frames, 0.9 s, though the buttons are fully grown
    // after 30.
    return document(node("makeUp", "node", {0, 0}, R"("size":[960,640])", children),
                    timeline({{"buttonCome", {0, 54}}, {"zoomIn", {60, 90}}, {"zoonOut", {100, 130}}, {"rest", {140, 160}}},
                             "girl", bar));
}

/// Whether `effect` is "effect " + `prefix` + a number in [first, first + count) + ".mp3".
bool isLine(const std::string& effect, const std::string& prefix, int count, int first = 0) {
    // Exactly one digit fits: the length must be the head plus five characters, the digit and
    // ".mp3". That also keeps prefixes apart, since `kMakeUpLines` is the beginning of `kSpeaking`
    // and a speaking line would be too long to pass for the shorter one. With count 9 and first 1,
    // the digits 1 to 9 pass.
    const std::string head = "effect " + prefix;
    if (effect.size() != head.size() + 5 || effect.compare(0, head.size(), head) != 0) return false;
    if (effect.compare(head.size() + 1, 4, ".mp3") != 0) return false;
    const int digit = effect[head.size()] - '0';
    return digit >= first && digit < first + count;
}
constexpr const char* kSpeaking = "sounds/orlo/MakeUp-Scene/speaking/";
constexpr const char* kMakeUpLines = "sounds/orlo/MakeUp-Scene/";
constexpr const char* kDressUpLines = "sounds/dressUp/speaking/";

// Indexed by category, in the order of the buttons "btn0" to "btn4". The first three are rubbed on
// with the tool of the same number; the last two fly on from the grid.
constexpr const char* kFacePaths[5] = {
    "girl/MainBone/BodyBone/faceBone/lipBone/lip1Dummy", "girl/MainBone/BodyBone/faceBone/chickShade",
    "girl/MainBone/BodyBone/faceBone/eyeShade",          "girl/MainBone/BodyBone/faceBone/lenBone/len",
    "girl/MainBone/BodyBone/faceBone/EarringBone/earing",
};
// The shadow goes on two sprites: the open lid at index 2 above and these shut lids, seen while
// she keeps her eyes closed. Clearing one does not clear the other, so tests look at both.
constexpr const char* kClosedLidsPath = "girl/MainBone/BodyBone/faceBone/eyeclose2";

using Tool = GamePlaySceneMakeUp::Tool;
using Tools = std::array<Tool, 3>;

// ----- the stage -----

class MakeUp : public GameTest {
protected:
    // The base set-up comes first because the layouts are written below `folder`. They must exist
    // and the search paths must be set before a test builds the scene, which is why entering is
    // left to the test itself.
    void SetUp() override {
        GameTest::SetUp();
        const std::filesystem::path assets = folder / "assets";
        std::filesystem::create_directories(assets / "Armatures");
        write(assets / "Armatures/makeUp.csb", sceneLayout());
        write(assets / "Armatures/makeUpGirl.csb",
              document(node("girl", "node", {0, 0}, "", {girlTree()}),
                       timeline({{"Breath", {0, 120}}, {"eyeClose", {130, 160}}, {"bag", {170, 470}},
                                 {"dress", {480, 678}}, {"crown", {690, 810}}, {"lenz", {820, 1020}},
                                 {"earing", {1030, 1230}}},
                                "MainBone/BodyBone")));
        // These layouts first; everything else as the build made it.
        auto& files = engine::Files::instance();
        // The order of the search paths decides which file wins. The old paths are cleared so that
        // none stands ahead of "Armatures"; the build's folders come after it and supply the
        // pictures, sounds and the snapshot frame.
        files.setAssetRoot(assets.string());
        files.clearSearchPaths();
        files.addSearchPath("Armatures");
        const std::string built = MOONVALE_BUILD_DIR "/assets";
        files.addSearchPath(built);
        for (const char* f : app::kSearchFolders) files.addSearchPath(built + "/" + f);
    }

    // The stream lives only for this statement, so the text is flushed and the file closed before
    // the game reads it. A stream does not make directories; the caller has to create them first.
    static void write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

    // Runs a fresh scene and points `scene` at its layer, which the helpers below read, so they
    // can be used only after this. Tests that loop call it once a round and must look nodes up
    // again afterwards. The check is an EXPECT because an ASSERT cannot stand in a function that
    // returns a value.
    GamePlaySceneMakeUp& enter() {
        runFirstScene(GamePlaySceneMakeUp::createScene());
        scene = dynamic_cast<GamePlaySceneMakeUp*>(runningLayer());
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    // Looks the node up on each call and keeps no pointer, so the result belongs to the scene
    // entered last.
    engine::Node* find(const std::string& path) const { return engine::layout::lookup(scene->layoutRoot(), path); }
    // Null when the path leads nowhere and also when the node there is not a sprite.
    engine::Sprite* sprite(const std::string& path) const { return dynamic_cast<engine::Sprite*>(find(path)); }
    /// The root's tools (the blush brush is the root's "chickShade", not the girl's).
    engine::Sprite* tool(int k) const { return sprite(kToolNames[k]); }
    /// The face sprite that receives `category`'s make-up, and the shut lids with the shadow.
    engine::Sprite* faceSprite(int category) const { return sprite(kFacePaths[category]); }
    engine::Sprite* closedLids() const { return sprite(kClosedLidsPath); }
    // A copy of the states at this moment; call it again after a touch to see the change.
    Tools tools() const { return scene->view().tools; }
    int rubCount() const { return scene->view().rubCount; }
    static engine::Vec2 slot(int s) { return kGridAt + kSlots[s]; }
    void tapCategory(int category) { tap(kButtonsAt[category]); }
    /// Opens `category`, turns to the page of `item` and picks it.
    void pick(int category, int item) {
        // Items run 0 to 11, three to a page: item 7 is page 2, slot 1. The forward arrow wraps
        // round after the fourth page, so any earlier page is reached by going on, but an item of
        // 12 or more would keep the loop turning for good.
        tapCategory(category);
        while (scene->currentPage != item / 3) tap(kGridAt + kUpAt);
        tap(slot(item % 3));
    }
    /// Picks colour `item` of a tool's category and waits for the tool to come and the gate to open.
    void pickColour(int tool, int item) {
        pick(tool, item);
        // Just past the half second for which a picked colour keeps the gate closed. Lenses and
        // earrings hold it for 1.2 s, so they need a longer wait than this.
        advance(0.55);
    }
    /// Takes the ready tool, rubs it `moves` times over the face and, unless `keepHolding`, lets go.
    void rub(int k, int moves, bool keepHolding = false) {
        auto& director = engine::Director::instance();
        director.touchBegan(tool(k)->getPosition());
        // Over the face, each move of a held tool counts one step, so `moves` is the number of
        // steps. The finger swings through 0 to 6 points so that neighbouring moves differ. If the
        // rub finishes part way, the moves left over are still sent.
        for (int i = 0; i < moves; ++i) director.touchMoved(kOnTheFace + engine::Vec2(float(i % 7), 0));
        if (!keepHolding) director.touchEnded(kOnTheFace);
    }
    std::vector<std::string> effects() const { return storyOf({"effect"}); }
    bool gateOpen() const { return engine::Settings::instance().readBool("touchState", true); }
    engine::ParticleEmitter* shine(int k) const {
        return dynamic_cast<engine::ParticleEmitter*>(find("shineStar" + std::to_string(k)));
    }
    void stopShines() const {
        // Picking and finishing may start these emitters, so a test stops them all first to be
        // sure that one found active was started by the step under test.
        for (int k = 0; k < 5; ++k) shine(k)->stop();
    }
    int face(int category) const { return faceSprite(category)->getOpacity(); }
    /// Taps the middle of one of the photo frame's buttons.
    void tapOnFrame(engine::Node* button) {
        // The bounding box is in the parent's space, so it is the parent, not the button, that
        // converts the middle to world coordinates.
        const engine::Rect box = button->getBoundingBox();
        tap(button->getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    }

    GamePlaySceneMakeUp* scene = nullptr;
};

// ----- building, becoming active, the entry -----

using MakeUpOpening = MakeUp;

TEST_F(MakeUpOpening, BuildingMakesEveryThumbnailFindsTheFaceAndStandsTheGirlStill) {
    engine::Scene* built = GamePlaySceneMakeUp::createScene();
    ASSERT_NE(built, nullptr);
    // The scene is built but not run, so `scene` is set by hand for find() and the tools to work.
    // This shows the state left by building alone, before the entry moves anything.
    auto& s = *static_cast<GamePlaySceneMakeUp*>(built->getChildren().front());
    scene = &s;
    EXPECT_FALSE(s.girlTimeline()->isPlaying());
    EXPECT_EQ(s.girlTimeline()->currentFrame(), 0);
    EXPECT_EQ(s.categoryCount, 5);
    EXPECT_EQ(s.pageCount, 4);
    EXPECT_EQ(s.slotsPerPage, 3);
    for (int c = 0; c < 5; ++c)
        for (int p = 0; p < 4; ++p)
            for (int sl = 0; sl < 3; ++sl) {
                // Image number and tag are both counted through the category: page 2, slot 1 is 3
                // * 2 + 1 = 7. All the pages of a category share the same three places, so
                // visibility alone decides which page is seen.
                engine::Sprite* t = s.thumbnail(c, p, sl);
                ASSERT_NE(t, nullptr);
                EXPECT_EQ(t->imageName(), "makeUp/item_" + std::to_string(c) + "/small/" + std::to_string(3 * p + sl) + ".png");
                EXPECT_EQ(t->getTag(), 3 * p + sl);
                EXPECT_EQ(t->getPosition(), kSlots[sl]);
                EXPECT_EQ(t->getParent(), find("grid"));
            }
    EXPECT_EQ(tools(), (Tools{Tool::Waiting, Tool::Waiting, Tool::Waiting}));
    EXPECT_EQ(engine::Settings::instance().readInt("handOnScene", 0), 2);
    EXPECT_TRUE(port.names().empty()) << "no interstitial request";
    // Other files may be reported missing without failing the test. Nodes and animations come from
    // the layouts above, and the thumbnails from the build, so those have to be found.
    for (const StoryLine& line : story())
        if (line.ev == "missing") {
            EXPECT_EQ(line.text.find("\"node\""), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("\"animation\""), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find("makeUp/"), std::string::npos) << "the build makes every thumbnail: " << line.text;
        }
}

TEST_F(MakeUpOpening, BecomingActiveSpeaksThenTheEntryShakesTheHandsAndBringsTheButtonsIn) {
    GamePlaySceneMakeUp& s = enter();
    EXPECT_EQ(effects().front(), "effect sounds/orlo/MakeUp-Scene/speaking/start.mp3");
    const std::pair<engine::Node*, engine::Vec2> buttons[] = {
        {s.homeButton(), kHomeAt}, {s.cameraButton(), kCameraAt}, {s.nextButton(), kNextAt}};
    for (auto [button, at] : buttons) {
        EXPECT_EQ(button->getPosition(), at);
        EXPECT_EQ(button->getParent(), &s);
        EXPECT_EQ(button->getLocalZOrder(), 1);
    }
    for (engine::ParticleEmitter* e : {s.touchSparkle(), s.itemTrail()}) {
        EXPECT_EQ(e->getPosition(), (engine::Vec2{480, 320}));
        EXPECT_EQ(e->getLocalZOrder(), 6);
        EXPECT_FALSE(e->isActive());
    }
    // The hands wiggle 7 points to the right and back in half a second, for good.
    const engine::Vec2 hand0 = find("handP0")->getPosition();
    // Six frames at 30 a second are 0.2 s of the quarter second the hand takes to go out, so it
    // has gone 7 * 0.8 = 5.6 points. The third hand's height, 250 + 2 * 50, shows that the
    // movement is sideways only.
    frames(6);  // 0.2 s
    EXPECT_NEAR(find("handP0")->getPosition().x, hand0.x + 7 * 0.2f / 0.25f, 0.3);
    EXPECT_NEAR(find("handP2")->getPosition().y, 350, 0.01);

    EXPECT_NE(s.layoutTimeline()->currentAnimation(), "buttonCome") << "half a second first";
    forgetStory();
    // With the six frames above this makes 16, or 0.53 s, just past the half second after which
    // the entry starts the bar.
    frames(10);  // 0.53 s
    EXPECT_EQ(s.layoutTimeline()->currentAnimation(), "buttonCome");
    EXPECT_EQ(s.girlTimeline()->currentAnimation(), "Breath");
    EXPECT_EQ(effects(), std::vector<std::string>{"effect sounds/selection.mp3"});
    // "Breath" is 120 frames, 2 s long, so it can still be playing after ten seconds only if it
    // repeats.
    advance(10);
    EXPECT_TRUE(s.girlTimeline()->isPlaying()) << "she breathes on";
}

// ----- the touch tests -----

using MakeUpTouches = MakeUp;

// Where two controls overlap, the one tested first takes the tap.
TEST_F(MakeUpTouches, OverlappingControlsAnswerInTheirOrder) {
    struct Case {
        const char* moved;
        engine::Vec2 to;
        const char* expect;
    };
    const Case cases[] = {
        {"btn1", kGridAt + kUpAt, "category"},      // a category button over the forward arrow
        {"grid/up", kSlots[0], "page"},             // the forward arrow over a thumbnail
        {"grid/down", kSlots[1], "page back"},      // the backward arrow over a thumbnail
        {"btn2", kTools[0].ready, "category"},      // a category button over the ready tool
    };
    // Each round starts from a new scene, since the case before has moved a control from its
    // place.
    for (const Case& c : cases) {
        GamePlaySceneMakeUp& s = enter();
        advance(1.1);
        pickColour(0, 0);  // the lipstick is ready next to the face
        // Picking the colour closed the grid, so the category is opened again to bring the arrows
        // and slots back. That also sends the tools away; the 0.3 s let that glide end, and the
        // lipstick is then put back by hand so nothing carries it off again.
        tapCategory(0);
        advance(0.3);
        tool(0)->setPosition(kTools[0].ready);
        find(c.moved)->setPosition(c.to);
        // The grid's children were moved in the grid's space, so the touch needs the grid's origin
        // added. The buttons are children of the root and are touched where they were put.
        const engine::Vec2 at = std::string(c.moved).rfind("grid/", 0) == 0 ? kGridAt + c.to : c.to;
        const int pageBefore = s.currentPage;
        engine::Director::instance().touchBegan(at);
        // Category 0 was open, so 1 or 2 means that a moved button answered. The pages form a ring
        // of four: one step forward is +1, one step back is +3. It is read while the finger is
        // still down, because the first touch settles the matter.
        const std::string got = s.currentCategory == 1 || s.currentCategory == 2 ? "category"
                                : s.currentPage == (pageBefore + 1) % 4     ? "page"
                                : s.currentPage == (pageBefore + 3) % 4     ? "page back"
                                                                            : "nothing";
        EXPECT_EQ(got, c.expect) << c.moved;
        EXPECT_NE(tools()[0], Tool::Held) << c.moved << ": the touch ended before the tools were tried";
        engine::Director::instance().touchEnded(at);
    }
}

TEST_F(MakeUpTouches, HiddenButtonsStillAnswerWhereTheyStand) {
    GamePlaySceneMakeUp& s = enter();
    advance(1.1);
    // Tests of touch go by place and not by visibility. Code that hides a control therefore does
    // not stop its taps; closing the gate does that.
    for (int k = 0; k < 5; ++k) find("btn" + std::to_string(k))->setVisible(false);
    tapCategory(3);
    EXPECT_EQ(s.currentCategory, 3);
    EXPECT_TRUE(s.itemGrid()->isVisible());
    s.homeButton()->setVisible(false);
    tap(kHomeAt);
    advance(0.6);
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
}

TEST_F(MakeUpTouches, NextSaysTheNailSalonIsToComeAndTheSceneGoesOn) {
    useGameWithout(framework::SceneId::NailSalon);
    GamePlaySceneMakeUp& s = enter();
    advance(1.1);
    forgetStory();
    tap(kNextAt);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"scenes: the nail-salon scene is not built yet; staying on the make-up scene"}));
    EXPECT_TRUE(port.names().empty()) << "no interstitial request";
    advance(1);
    // The same layer is still running, not a rebuilt one, and the open grid below shows that the
    // tap left the gate open.
    EXPECT_EQ(runningLayer(), &s);
    tapCategory(1);
    EXPECT_TRUE(s.itemGrid()->isVisible());
}

TEST_F(MakeUpTouches, HomeLeavesForLevelSelection) {
    enter();
    advance(1.1);
    forgetStory();
    tap(kHomeAt);
    const std::vector<std::string> lines = storyOf({"stopEffects", "effect"});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("stopEffects"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], "effect sounds/selection.mp3");
    advance(0.6);
    EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
}

// ----- the kit -----

using MakeUpKit = MakeUp;

TEST_F(MakeUpKit, OpeningACategoryParksTheToolsAndStandsTheLayoutAtFrame160) {
    GamePlaySceneMakeUp& s = enter();
    advance(1.1);
    pickColour(2, 0);
    rub(2, 90);  // her shut lids take the shadow in part
    // One point of opacity for each step over the face, so 90 moves give 90. The lids have to be
    // partly painted here, or the zero expected after the next category opens would prove nothing.
    ASSERT_EQ(closedLids()->getOpacity(), 90);
    forgetStory();
    tapCategory(4);
    EXPECT_EQ(effects(), std::vector<std::string>{"effect sounds/selection.mp3"});
    EXPECT_FALSE(s.layoutTimeline()->isPlaying());
    EXPECT_EQ(s.layoutTimeline()->currentFrame(), 160);
    EXPECT_EQ(s.girlTimeline()->currentAnimation(), "Breath");
    EXPECT_EQ(closedLids()->getOpacity(), 0);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(find("handP" + std::to_string(k))->isVisible());
    // Category 4 has no tool of its own, so the eye shadow's stays Ready even though it is parked
    // a moment later. State and place are separate: Ready says which tool may be taken, not where
    // it stands.
    EXPECT_EQ(tools(), (Tools{Tool::Waiting, Tool::Waiting, Tool::Ready})) << "earrings leave the tools as they were";
    advance(0.25);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(tool(k)->getPosition(), kTools[k].parked) << k;
    for (int p = 0; p < 4; ++p)
        for (int sl = 0; sl < 3; ++sl) EXPECT_EQ(s.thumbnail(4, p, sl)->isVisible(), p == s.currentPage);
    EXPECT_FALSE(s.thumbnail(2, s.currentPage, 0)->isVisible());

    // A category that has a tool makes that tool the one Ready and sets the other two to Waiting.
    tapCategory(1);
    EXPECT_EQ(tools(), (Tools{Tool::Waiting, Tool::Ready, Tool::Waiting}));
}

TEST_F(MakeUpKit, AColourComesOnSeeThroughWithItsToolAndClosesTheGateForHalfASecond) {
    struct Case {
        int category;
        const char* faceName;
    };
    for (const Case c : {Case{0, "lip1Dummy"}, Case{1, "chickShade"}, Case{2, "eyeShade"}}) {
        GamePlaySceneMakeUp& s = enter();
        advance(1.1);
        tapCategory(c.category);
        tap(kGridAt + kUpAt);
        forgetStory();
        tap(slot(1));  // page 1, slot 1: colour 4
        const std::vector<std::string> spoken = effects();
        ASSERT_EQ(spoken.size(), 2u);
        EXPECT_TRUE(isLine(spoken[0], kSpeaking, 3)) << spoken[0];
        EXPECT_TRUE(isLine(spoken[1], kMakeUpLines, 5)) << spoken[1];
        engine::Sprite* target = faceSprite(c.category);
        // The picture changes at once but starts at opacity 0, because the rub is what brings it
        // in. Here a colour differs from lenses and earrings, whose picture changes only on
        // landing.
        EXPECT_EQ(target->imageName(), "makeUp/item_" + std::to_string(c.category) + "/4.png") << "no flight";
        EXPECT_TRUE(target->isVisible());
        EXPECT_EQ(target->getOpacity(), 0) << c.faceName;
        EXPECT_FALSE(s.itemGrid()->isVisible());
        EXPECT_FALSE(gateOpen());
        if (c.category == 0) {
            EXPECT_EQ(tool(0)->imageName(), "makeUp/item_0/lipstick/4.png");
        }
        if (c.category == 2) {
            EXPECT_EQ(closedLids()->imageName(), "makeUp/item_2/eyeClose/4.png");
            EXPECT_EQ(s.layoutTimeline()->currentAnimation(), "zoomIn");
            EXPECT_EQ(s.girlTimeline()->currentAnimation(), "eyeClose");
        }
        int flying = 0;
        // A flying copy of a thumbnail is a child of the layer at z order 5, so counting those
        // children shows whether one is still under way.
        for (engine::Node* child : s.getChildren()) flying += child->getLocalZOrder() == 5;
        EXPECT_EQ(flying, 0) << "the copy went at once";
        // 14 frames are 0.47 s and the fifteenth makes 0.5 s, so the pair of checks pins the gate
        // to that very frame.
        frames(14);
        EXPECT_FALSE(gateOpen());
        frames(1);  // 0.5 s
        EXPECT_TRUE(gateOpen()) << c.faceName;
        EXPECT_EQ(tool(c.category)->getPosition(), kTools[c.category].ready);
    }
}

TEST_F(MakeUpKit, LensesAndEarringsFlyOnAndLeaveTheToolsAsTheyWere) {
    struct Case {
        int category;
        const char* gesture;
    };
    for (const Case c : {Case{3, "lenz"}, Case{4, "earing"}}) {
        GamePlaySceneMakeUp& s = enter();
        advance(1.1);
        pickColour(1, 0);  // the blush brush is ready
        stopShines();
        tapCategory(c.category);
        EXPECT_EQ(tools(), (Tools{Tool::Waiting, Tool::Ready, Tool::Waiting}));
        tap(slot(2));
        engine::Sprite* target = faceSprite(c.category);
        // Opacity is cleared by hand so that the 255 found after landing must have been set by the
        // landing.
        target->setOpacity(0);
        const std::string before = target->imageName();
        EXPECT_TRUE(s.itemTrail()->isActive());
        forgetStory();
        // The flight takes 0.7 s, 21 frames: after 20 the old picture must still be there. The
        // gate opens half a second after that, so the later 14 and 1 frames work the same way.
        frames(20);
        EXPECT_EQ(target->imageName(), before) << "not before it lands";
        frames(1);  // 0.7 s: landed
        ASSERT_EQ(effects().size(), 1u);
        EXPECT_TRUE(isLine(effects()[0], kDressUpLines, 9, 1)) << effects()[0];
        EXPECT_TRUE(target->isVisible());
        EXPECT_EQ(target->getOpacity(), 255);
        EXPECT_EQ(target->imageName(), "makeUp/item_" + std::to_string(c.category) + "/2.png");
        EXPECT_FALSE(s.itemTrail()->isActive());
        EXPECT_TRUE(shine(c.category)->isActive());
        EXPECT_EQ(s.girlTimeline()->currentAnimation(), c.gesture);
        EXPECT_FALSE(gateOpen());
        frames(14);
        EXPECT_FALSE(gateOpen());
        frames(1);  // 0.7 s + 0.5 s
        EXPECT_TRUE(gateOpen());
        // The gesture lasts 200 frames, 3.33 s from landing, and half a second of it has gone by.
        // The two waits look 0.05 s before its end and 0.05 s after.
        advance(3.33 - 0.5 - 0.05);
        EXPECT_EQ(s.girlTimeline()->currentAnimation(), c.gesture);
        advance(0.1);
        EXPECT_EQ(s.girlTimeline()->currentAnimation(), "Breath");
        EXPECT_EQ(tools(), (Tools{Tool::Waiting, Tool::Ready, Tool::Waiting}));
        EXPECT_EQ(tool(1)->getPosition(), kTools[1].parked) << "parked, out of reach until a colour is picked";
    }
}

// ----- the tools -----

using MakeUpTools = MakeUp;

TEST_F(MakeUpTools, The251stMoveOverTheFaceFinishesARubFromNothing) {
    enter();
    advance(1.1);
    pickColour(0, 5);
    ASSERT_EQ(rubCount(), 0);
    rub(0, 250, true);
    EXPECT_EQ(rubCount(), 250);
    EXPECT_EQ(face(0), 250);
    EXPECT_EQ(tools()[0], Tool::Held);
    // The last of the 250 moves had i = 249, and 249 % 7 is 4, so the tool stands 4 points to the
    // right of the face point.
    EXPECT_EQ(tool(0)->getPosition(), kOnTheFace + engine::Vec2(249 % 7, 0)) << "the tool follows the finger";
    // The counter has to go past 250 to finish. This step sets the opacity to 255 outright, puts
    // the counter back to 0 and takes the tool out of the hand while the finger is still down.
    engine::Director::instance().touchMoved(kOnTheFace);
    EXPECT_EQ(rubCount(), 0);
    EXPECT_EQ(face(0), 255);
    EXPECT_EQ(tools()[0], Tool::Waiting);
    engine::Director::instance().touchEnded(kOnTheFace);
    advance(0.25);
    EXPECT_EQ(tool(0)->getPosition(), kTools[0].done);
}

TEST_F(MakeUpTools, MovesBesideTheFaceMoveTheToolButCountNothing) {
    enter();
    advance(1.1);
    pickColour(1, 0);
    auto& director = engine::Director::instance();
    director.touchBegan(kTools[1].ready);
    EXPECT_TRUE(find("handP1")->isVisible()) << "the hand shows where to rub";
    // The tool goes to the finger, but at (620, 500) it is outside the rub area, so neither the
    // counter nor the hint changes. The first counted step is what hides the hand.
    for (int i = 0; i < 20; ++i) director.touchMoved(kBesideTheFace);
    EXPECT_EQ(rubCount(), 0);
    EXPECT_EQ(tool(1)->getPosition(), kBesideTheFace);
    EXPECT_TRUE(find("handP1")->isVisible());
    director.touchMoved(kOnTheFace);
    EXPECT_EQ(rubCount(), 1);
    EXPECT_FALSE(find("handP1")->isVisible());
    director.touchEnded(kOnTheFace);
}

TEST_F(MakeUpTools, TheCounterIsSharedSoTheNextToolFinishesSooner) {
    enter();
    advance(1.1);
    pickColour(0, 0);
    rub(0, 100);
    EXPECT_EQ(face(0), 100);
    pickColour(1, 3);
    // 100 steps of lipstick and 150 of blush make 250 on the one counter, while each face sprite
    // grows by its own steps. The finishing step belongs to whichever tool is held, so the blush
    // is completed and the lips stay at 100.
    rub(1, 150, true);
    EXPECT_EQ(rubCount(), 250);
    EXPECT_EQ(face(1), 150) << "the blush came in only as far as this tool rubbed";
    engine::Director::instance().touchMoved(kOnTheFace);
    EXPECT_EQ(face(1), 255) << "done on its 151st step";
    EXPECT_EQ(rubCount(), 0);
    EXPECT_EQ(face(0), 100) << "the lipstick stays half done";
    engine::Director::instance().touchEnded(kOnTheFace);
}

TEST_F(MakeUpTools, ASecondLipstickMidRubStartsTheLipsAgainButKeepsTheCounter) {
    enter();
    advance(1.1);
    pickColour(0, 1);
    rub(0, 200);
    // A new colour resets the opacity of its face sprite but not the counter. From 200, fifty
    // steps reach 250 and the fifty-first finishes, so the lips go from 50 straight to 255.
    pickColour(0, 7);
    EXPECT_EQ(face(0), 0);
    EXPECT_EQ(faceSprite(0)->imageName(), "makeUp/item_0/7.png");
    EXPECT_EQ(rubCount(), 200);
    rub(0, 51);
    EXPECT_EQ(face(0), 255) << "50 steps, then done: the new colour jumps to full";
    EXPECT_EQ(rubCount(), 0);
}

TEST_F(MakeUpTools, LettingGoPutsTheToolBackAndKeepsWhatWasRubbedIn) {
    enter();
    advance(1.1);
    pickColour(2, 2);
    rub(2, 40, true);
    forgetStory();
    engine::Director::instance().touchEnded(kOnTheFace);
    EXPECT_EQ(storyOf({"stopEffects"}).size(), 1u);
    EXPECT_EQ(tools()[2], Tool::Ready);
    EXPECT_FALSE(find("handP2")->isVisible());
    EXPECT_EQ(rubCount(), 40);
    EXPECT_EQ(face(2), 40);
    EXPECT_EQ(closedLids()->getOpacity(), 40);
    advance(0.25);
    EXPECT_EQ(tool(2)->getPosition(), kTools[2].ready);
    // 40 steps were kept, so 211 more make the 251 that finish a rub. If letting go had cleared
    // the counter, the opacity would stand at 211 here.
    rub(2, 211);
    EXPECT_EQ(face(2), 255) << "the second grab goes on from 40";
}

TEST_F(MakeUpTools, AFinishedRubPraisesSparklesAndTheGirlShowsItOff) {
    struct Case {
        int tool;
        int voices;  // lines played besides the two every tool plays
        const char* gesture;
        double backToBreath;
    };
    // The shimmy and the crown return to breathing as their ranges end: 198 frames are 3.3 s and
    // 120 are 2 s. "bag" covers 300 frames, 5 s, yet must still be current and playing just before
    // 5.25 s, so its wait cannot be read from the range alone.
    const Case cases[] = {{0, 1, "bag", 5.25}, {1, 0, "dress", 3.3}, {2, 0, "crown", 2.0}};
    for (const Case& c : cases) {
        GamePlaySceneMakeUp& s = enter();
        advance(1.1);
        pickColour(c.tool, 6);
        stopShines();
        rub(c.tool, 250, true);
        // The story is cleared one step before the end, so what is recorded next comes from the
        // finishing move alone and not from the pick or the rub.
        forgetStory();
        engine::Director::instance().touchMoved(kOnTheFace);
        const std::vector<std::string> lines = storyOf({"stopEffects", "effect"});
        ASSERT_EQ(lines.size(), 3u + c.voices) << c.tool;
        EXPECT_NE(lines[0].find("stopEffects"), std::string::npos) << lines[0];
        EXPECT_TRUE(isLine(lines[1], kSpeaking, 3)) << lines[1];
        EXPECT_TRUE(isLine(lines[2], kMakeUpLines, 4)) << lines[2];
        if (c.voices) {
            EXPECT_TRUE(isLine(lines[3], kDressUpLines, 9, 1)) << lines[3];
        }
        for (int k = 0; k < 5; ++k) EXPECT_EQ(shine(k)->isActive(), k == c.tool) << "shine " << k;
        if (c.tool == 2) {
            EXPECT_EQ(closedLids()->getOpacity(), 0);
            EXPECT_EQ(s.layoutTimeline()->currentAnimation(), "zoonOut");
        }
        EXPECT_EQ(s.girlTimeline()->currentAnimation(), c.gesture);
        engine::Director::instance().touchEnded(kOnTheFace);
        advance(c.backToBreath - 0.05);
        EXPECT_EQ(s.girlTimeline()->currentAnimation(), c.gesture) << c.tool;
        EXPECT_TRUE(s.girlTimeline()->isPlaying()) << c.tool;
        advance(0.1);
        EXPECT_EQ(s.girlTimeline()->currentAnimation(), "Breath") << c.tool;
    }
}

TEST_F(MakeUpTools, AnEarlierGesturesWayBackToBreathingLeavesALaterOneAlone) {
    GamePlaySceneMakeUp& s = enter();
    advance(1.1);
    pickColour(1, 0);
    rub(1, 251);  // done: she shimmies, and would breathe again 3.3 s later
    ASSERT_EQ(s.girlTimeline()->currentAnimation(), "dress");
    advance(1);
    pickColour(2, 0);  // her eyes shut for the shadow
    // Since the blush was done 1 + 0.55 + 2.5 = 4.05 s have passed, well beyond the 3.3 s after
    // which that gesture would have gone back to breathing. A return that was not called off would
    // have opened her eyes by now.
    advance(2.5);
    EXPECT_EQ(s.girlTimeline()->currentAnimation(), "eyeClose") << "they stay shut while the shadow goes on";
    rub(2, 251);
    advance(2.05);
    EXPECT_EQ(s.girlTimeline()->currentAnimation(), "Breath") << "the shadow's own gesture still ends in breathing";
}

TEST_F(MakeUpTools, AGrabbedToolStaysUnderTheFingerWhileItWasStillComingBack) {
    enter();
    advance(1.1);
    pickColour(0, 0);
    rub(0, 10);  // let go: the tool heads back
    // The way back takes up to 0.25 s, so after 0.1 s the tool is still moving and has to be
    // touched where it is at that moment. The six frames further down outlast the rest of the
    // glide, so if grabbing did not stop it, the tool would have left the finger.
    frames(3);
    auto& director = engine::Director::instance();
    director.touchBegan(tool(0)->getPosition());
    ASSERT_EQ(tools()[0], Tool::Held);
    director.touchMoved(kBesideTheFace);
    frames(6);
    EXPECT_EQ(tool(0)->getPosition(), kBesideTheFace);
    director.touchEnded(kBesideTheFace);
}

// ----- her look -----

using MakeUpLook = MakeUp;

TEST_F(MakeUpLook, AColourIsKeptWhenItsRubIsDoneAndNotBefore) {
    struct Case {
        int tool;
        int item;
    };
    for (const Case c : {Case{0, 5}, Case{1, 7}, Case{2, 10}}) {
        SCOPED_TRACE(c.tool);
        enter();
        advance(1.1);
        // A colour picked and left half-way is not hers yet.
        pickColour(c.tool, 2);
        rub(c.tool, 120);
        EXPECT_FALSE(look::stored().makeUp[c.tool]);
        pickColour(c.tool, c.item);
        // 120 steps with the first colour and 130 with the second bring the counter to 250. The
        // finishing move then keeps the colour picked last, not the one that got most of the way
        // there.
        rub(c.tool, 130, true);  // the counter went on from 120: the next move finishes
        EXPECT_FALSE(look::stored().makeUp[c.tool]);
        engine::Director::instance().touchMoved(kOnTheFace);
        EXPECT_EQ(look::stored().makeUp[c.tool], c.item);
        engine::Director::instance().touchEnded(kOnTheFace);
    }
}

TEST_F(MakeUpLook, ARubWithNoColourPickedOnThisVisitKeepsNothing) {
    enter();
    advance(1.1);
    tapCategory(1);  // the blush brush is ready, no colour picked
    // Opening the category makes the brush Ready but leaves it parked at x 1035. `rub` takes a
    // tool wherever it stands, so it can be rubbed without a colour.
    rub(1, 251);
    EXPECT_EQ(tools()[1], Tool::Waiting) << "the rub was done";
    EXPECT_EQ(look::stored(), look::Look{});
}

TEST_F(MakeUpLook, LensesAndEarringsAreKeptWhenTheyLand) {
    for (const int category : {3, 4}) {
        SCOPED_TRACE(category);
        enter();
        advance(1.1);
        pick(category, 8);
        frames(20);
        EXPECT_FALSE(look::stored().makeUp[category]) << "still in the air";
        frames(1);
        EXPECT_EQ(look::stored().makeUp[category], 8);
    }
    // The two items were put on in separate visits, so this also shows that keeping the earrings
    // leaves the lenses in place. Comparing the whole look catches anything else written by
    // accident.
    look::Look expected;
    expected.makeUp[look::kLenses] = 8;
    expected.makeUp[look::kEarrings] = 8;
    EXPECT_EQ(look::stored(), expected);
}

// ----- the photo -----

using MakeUpPhoto = MakeUp;

TEST_F(MakeUpPhoto, TheCameraHidesTheBarAndStillsTheLayoutAndTheBarComesBackEitherWay) {
    for (bool succeeded : {true, false}) {
        GamePlaySceneMakeUp& s = enter();
        advance(0.6);  // "buttonCome" under way
        tapCategory(0);
        // Opening the category has already stilled the layout, so an animation is started by hand
        // to give the camera something to stop.
        s.layoutTimeline()->play("zoomIn", false);
        forgetStory();
        tap(kCameraAt);
        EXPECT_EQ(effects(), (std::vector<std::string>{"effect sounds/camera.mp3", "effect sounds/completion.mp3"}));
        EXPECT_FALSE(gateOpen());
        EXPECT_FALSE(s.layoutTimeline()->isPlaying());
        for (const char* hidden : {"buttonGrid", "grid", "btn0", "btn1", "btn2", "btn3", "btn4"})
            EXPECT_FALSE(find(hidden)->isVisible()) << hidden;
        EXPECT_FALSE(s.homeButton()->isVisible());
        finishCapture(succeeded);
        for (const char* shown : {"buttonGrid", "btn0", "btn1", "btn2", "btn3", "btn4"})
            EXPECT_TRUE(find(shown)->isVisible()) << shown << (succeeded ? " after a photo" : " after a failed one");
        EXPECT_FALSE(s.itemGrid()->isVisible()) << "the grid stays closed";
        // A failed capture brings the button back at once, while after a photo the frame is up and
        // the button waits for it to be closed.
        EXPECT_EQ(s.homeButton()->isVisible(), !succeeded) << "until save or close";
        // These waits bracket the moment the gate opens: between 3.45 and 3.55 s after a photo,
        // and between 0.15 and 0.25 s after a failed capture.
        advance(succeeded ? 3.45 : 0.15);
        EXPECT_FALSE(gateOpen());
        advance(0.1);
        EXPECT_TRUE(gateOpen());
        EXPECT_FALSE(s.layoutTimeline()->isPlaying()) << "still until a category or a pick moves it";
        tapCategory(2);
        EXPECT_EQ(s.layoutTimeline()->currentFrame(), 160);
    }
}

// Whenever the photo comes, even while the bar pops in, the bar is back after it with its buttons
// as the entry leaves them, and a finger anywhere on a button opens its category.
TEST_F(MakeUpPhoto, APhotoWhileTheBarPopsInLeavesTheBarInAfterwards) {
    struct Case {
        double at;  // after the entry
        const char* when;
    };
    const Case cases[] = {
        {0.3, "before the bar comes"},
        {0.55, "as its buttons start to grow"},
        {0.8, "with its buttons half grown"},
        {1.6, "after it came in"},
    };
    // The bar starts at 0.5 s and its buttons grow for half a second, so a photo at 0.8 s catches
    // them at about 0.6 of their size. The camera stops the layout there, and nothing later would
    // finish the growth unless the scene did so itself.
    for (const Case& c : cases)
        for (bool succeeded : {true, false}) {
            const std::string when = std::string(c.when) + (succeeded ? "" : ", the capture failed");
            GamePlaySceneMakeUp& s = enter();
            advance(c.at);
            tap(kCameraAt);
            finishCapture(succeeded);
            // Long enough for the slower of the two ways out, about 3.5 s after a photo, so both
            // outcomes can share the checks that follow.
            advance(3.6);  // the gate is open again
            if (succeeded) tapOnFrame(s.snapshot().closeButton());
            EXPECT_FALSE(s.layoutTimeline()->isPlaying()) << when << ": still until a category moves it";
            for (const char* name : {"buttonGrid", "btn0", "btn1", "btn2", "btn3", "btn4"}) {
                EXPECT_TRUE(find(name)->isVisible()) << name << ", " << when;
                EXPECT_FLOAT_EQ(find(name)->getScaleX(), 1.0f) << name << ", " << when;
                EXPECT_FLOAT_EQ(find(name)->getScaleY(), 1.0f) << name << ", " << when;
            }
            // A button is 84 points wide, 42 to each side, so a tap 30 points off centre lands on
            // it at full size. On one left at half size, 21 to each side, it would miss, which is
            // how this notices a bar that did not finish growing.
            tap(kButtonsAt[1] + engine::Vec2(30, -30));  // towards the blush button's edge
            EXPECT_TRUE(s.itemGrid()->isVisible()) << when;
            EXPECT_EQ(s.currentCategory, 1) << when;
            EXPECT_EQ(s.layoutTimeline()->currentFrame(), 160) << when;
        }
}

TEST_F(MakeUpPhoto, SaveAsksTheHostToKeepThePhoto) {
    GamePlaySceneMakeUp& s = enter();
    tap(kCameraAt);
    finishCapture(true);
    // The gate is closed while the photo is taken and shown; the frame's buttons are tapped once
    // it has opened.
    advance(3.5);
    engine::Node* save = s.snapshot().saveButton();
    tapOnFrame(save);
    const auto names = port.names();
    // One tap must reach the host as one request, so the calls are counted and not merely looked
    // for.
    EXPECT_EQ(std::count(names.begin(), names.end(), "savePhoto"), 1);
    EXPECT_TRUE(s.homeButton()->isVisible());
    EXPECT_EQ(s.snapshot().timeline()->currentAnimation(), "snapOut");
    EXPECT_FLOAT_EQ(save->getGlobalZOrder(), 1.0f);
    EXPECT_FLOAT_EQ(s.snapshot().closeButton()->getGlobalZOrder(), 1.0f);
}

}  // namespace
}  // namespace gametest
