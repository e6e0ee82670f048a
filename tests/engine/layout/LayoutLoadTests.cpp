// Building node trees from layout files: types, defaults, transforms, order, and what a damaged
// file leaves behind.
#include "LayoutTestSupport.h"

#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

using namespace engine;

namespace moonvale::test {
namespace {

// "top" stands first in the file with z 5 and "bottom" third with z -1, so file order and z order
// differ. "btn0" names no picture, and "btn1" names one that SetUp does not write. "grid" gives
// little more than a name, which leaves the defaults to show.
constexpr const char* kRoom = R"({
  "format": "moonvale-layout", "version": 1,
  "root": { "name": "room", "children": [
    { "type": "sprite", "name": "bg", "image": "bg_200x100.png", "position": [480, 320], "size": [10, 10] },
    { "name": "panel", "position": [100, 50], "size": [300, 200], "scale": [2, 0.5], "rotation": 30,
      "visible": false, "opacity": 128, "color": [10, 20, 30], "children": [
        { "name": "top", "z": 5 },
        { "name": "grid", "scale": 3 },
        { "name": "bottom", "z": -1 },
        { "type": "sprite", "name": "btn0", "size": [40, 40], "anchor": [0, 1] },
        { "type": "sprite", "name": "btn1", "image": "nothere.png", "size": [30, 30] },
        { "type": "progressbar", "name": "bar", "image": "bar_100x20.png", "percent": 40 },
        { "type": "particle", "name": "sparkle", "file": "sparkle.plist", "position": [5, 6] }
    ]}
  ]}
})";

class LayoutLoad : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // Empty files will do for pictures, since the fake loader takes the pixel size from the
        // name. The particle file is really parsed, so it needs content.
        write("bg_200x100.png", "");
        write("bar_100x20.png", "");
        write("sparkle.plist", "<plist><dict><key>emissionRate</key><real>0</real></dict></plist>");
        file_ = unique("room.csb");
        write(file_, kRoom);
        // The tree is loaded in SetUp, so lines logged while loading are already in logs_ when a
        // test body starts.
        rootNode_ = layout::load(file_);
        scene_->addChild(rootNode_);
    }
    // Paths start below the root, and an empty path is the root itself.
    Node* at(const std::string& path) { return layout::lookup(rootNode_, path); }

    std::string file_;
    Node* rootNode_ = nullptr;
};

TEST_F(LayoutLoad, MakesEachTypeWithItsDefaults) {
    // Picture sizes are halved into units: "bg_200x100.png" gives 100 x 50 although the file asks
    // for 10 x 10, and "bar_100x20.png" gives 50 x 10. Sprites and bars are anchored at the centre
    // by default, plain nodes and particles at (0, 0), and an anchor in the file wins, as for
    // btn0.
    struct Case {
        const char* path;
        const char* type;
        Vec2 anchor;
        Size size;
    } cases[] = {
        {"", "node", {0, 0}, {0, 0}},
        {"bg", "sprite", {0.5f, 0.5f}, {100, 50}},          // picture size wins over "size"
        {"panel/grid", "node", {0, 0}, {0, 0}},
        {"panel/btn0", "sprite", {0, 1}, {40, 40}},         // no picture: "size" stands in
        {"panel/btn1", "sprite", {0.5f, 0.5f}, {30, 30}},   // missing picture: likewise
        {"panel/bar", "progressbar", {0.5f, 0.5f}, {50, 10}},
        {"panel/sparkle", "particle", {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Node* node = at(c.path);
        ASSERT_NE(node, nullptr);
        EXPECT_STREQ(node->typeName(), c.type);
        EXPECT_EQ(node->getAnchorPoint(), c.anchor);
        EXPECT_EQ(node->getContentSize(), c.size);
    }
    // typeName() is only a string; the casts make sure that the matching class was built.
    EXPECT_NE(dynamic_cast<ProgressBar*>(at("panel/bar")), nullptr);
    EXPECT_NE(dynamic_cast<ParticleEmitter*>(at("panel/sparkle")), nullptr);
}

// The panel sets nearly every member to a value that is not its default, so a member that was
// passed over would show. The grid leaves them out and must come back with the defaults.
TEST_F(LayoutLoad, AppliesEveryMemberAndDefaultsTheRest) {
    Node* panel = at("panel");
    EXPECT_EQ(panel->getPosition(), Vec2(100, 50));
    EXPECT_EQ(panel->getContentSize(), Size(300, 200));
    EXPECT_FLOAT_EQ(panel->getScaleX(), 2);
    EXPECT_FLOAT_EQ(panel->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(panel->getRotation(), 30);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getOpacity(), 128);
    EXPECT_EQ(panel->getColor(), (Color3B{10, 20, 30}));

    Node* grid = at("panel/grid");
    // A single number scales both axes, while the panel's pair [2, 0.5] sets them one by one.
    EXPECT_FLOAT_EQ(grid->getScaleX(), 3);
    EXPECT_FLOAT_EQ(grid->getScaleY(), 3);
    EXPECT_EQ(grid->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(grid->getRotation(), 0);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->getOpacity(), 255);
    EXPECT_EQ(grid->getColor(), (Color3B{255, 255, 255}));
    EXPECT_EQ(grid->getLocalZOrder(), 0);

    EXPECT_EQ(at("bg")->imageName(), "bg_200x100.png");
    EXPECT_FLOAT_EQ(layout::find<ProgressBar>(rootNode_, "panel/bar")->getPercent(), 40);
    EXPECT_EQ(layout::find<ParticleEmitter>(rootNode_, "panel/sparkle")->file(), "sparkle.plist");
    EXPECT_EQ(at("panel/sparkle")->getPosition(), Vec2(5, 6));
}

TEST_F(LayoutLoad, ChildrenGoInZOrderThenFileOrder) {
    std::vector<std::string> names;
    for (Node* child : at("panel")->getChildren()) names.push_back(child->getName());
    // "bottom" has z -1 and goes first, the five children with z 0 keep their file order, and
    // "top" with z 5 goes last.
    EXPECT_EQ(names, (std::vector<std::string>{"bottom", "grid", "btn0", "btn1", "bar", "sparkle", "top"}));
    EXPECT_EQ(at("panel/top")->getLocalZOrder(), 5);
}

TEST_F(LayoutLoad, RootRemembersItsFileAndLoadsAreIndependent) {
    EXPECT_EQ(layout::sourceOf(rootNode_), file_);
    // Only the root carries the file name; a node further down answers with an empty string.
    EXPECT_EQ(layout::sourceOf(at("panel")), "");
    EXPECT_EQ(rootNode_->getName(), "room");
    Node* again = layout::load(file_);
    ASSERT_NE(again, rootNode_);
    // Moving the panel of the second tree must leave the first where it was, so two loads of one
    // file share no nodes.
    again->getChildByName("panel")->setPosition(1, 1);
    EXPECT_EQ(at("panel")->getPosition(), Vec2(100, 50));
}

TEST_F(LayoutLoad, OnlyTheMissingPictureIsLogged) {
    // A sprite without an image, as btn0, and a "size" that gives way to a picture, as in bg, are
    // both accepted without a line.
    EXPECT_EQ(logs_.size(), 1u) << (logs_.empty() ? "" : logs_.front());
    EXPECT_EQ(logsWith({"nothere.png"}).size(), 1u);
}

// ----- damaged files -----

class LayoutDamage : public LayoutTest {};

// A fault costs just the member or entry it sits in. Node a loses its position and z but keeps
// rotation and opacity, and b becomes a plain node because "cloud" is no known type.
TEST_F(LayoutDamage, WrongMemberIsSkippedWithOneLineAndTheRestApplies) {
    const std::string file = unique("odd.csb");
    write(file, R"({"root": {"children": [
        {"name": "a", "position": "left", "rotation": 45, "z": 1.5, "opacity": 9},
        {"name": "b", "type": "cloud", "scale": "big"},
        "not a node",
        {"name": "c"}
    ]}})");
    Node* root = layout::load(file);
    Node* a = layout::lookup(root, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(a->getRotation(), 45);
    EXPECT_EQ(a->getOpacity(), 9);
    // 1.5 is not rounded or cut to 1: a z that is not whole counts as wrong, and the default 0
    // stays.
    EXPECT_EQ(a->getLocalZOrder(), 0);
    EXPECT_STREQ(layout::lookup(root, "b")->typeName(), "node");
    EXPECT_NE(layout::lookup(root, "c"), nullptr);
    // Four entries give three nodes, as the string among them makes none.
    EXPECT_EQ(root->getChildren().size(), 3u);

    EXPECT_EQ(logsWith({"layout: " + file, "\"a\"", "position"}).size(), 1u);
    EXPECT_EQ(logsWith({"layout: " + file, "\"a\"", "\"z\""}).size(), 1u);
    EXPECT_EQ(logsWith({"layout: " + file, "\"b\"", "cloud"}).size(), 1u);
    EXPECT_EQ(logsWith({"layout: " + file, "\"b\"", "scale"}).size(), 1u);
    // An entry without a name is told by its place, counted from 0, so the third one is "#2".
    EXPECT_EQ(logsWith({"layout: " + file, "#2"}).size(), 1u);
    // Five faults give five lines, so nothing was reported twice and node c caused no line.
    EXPECT_EQ(logs_.size(), 5u);
}

// The caller gets a usable node even when nothing could be read. The root stays nameless although
// two of the texts name it "x", so nothing from a rejected file is carried over. A wrong "format"
// is refused, while the test above loads a file that has none.
TEST_F(LayoutDamage, BrokenOrMissingFileGivesAnEmptyRootAndOneLine) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: the file is not written
    } cases[] = {
        {"cut.csb", R"({"root": {"name": "x", "children": [)"},
        {"list.csb", "[1, 2]"},
        {"stranger.csb", R"({"format": "something-else", "root": {"name": "x"}})"},
        {"rootless.csb", R"({"format": "moonvale-layout", "version": 1})"},
        {"absent.csb", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log grows over the whole test, so each case starts from empty to be able to ask for
        // exactly one line.
        logs_.clear();
        const std::string file = unique(c.name);
        if (c.text) write(file, c.text);
        Node* root = layout::load(file);
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->getChildren().empty());
        EXPECT_EQ(root->getName(), "");
        EXPECT_EQ(layout::sourceOf(root), file);
        ASSERT_EQ(logs_.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix of the line.
        EXPECT_EQ(logs_[0].rfind("layout: " + file + ": ", 0), 0u) << logs_[0];
    }
}

}  // namespace
}  // namespace moonvale::test
