// Paths into a loaded tree, and the typed stand-ins for paths the tree lacks.
#include "LayoutTestSupport.h"

#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

using namespace engine;

namespace moonvale::test {
namespace {

// The tree holds two siblings called "save", of which only the first has a child, so a test can
// tell which one a path reached.
class LayoutLookup : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        file_ = unique("frame.csb");
        write(file_, R"({"root": {"children": [
            {"name": "frame", "children": [
                {"type": "sprite", "name": "pic"},
                {"name": "save", "children": [{"name": "label"}]},
                {"name": "save"}
            ]}
        ]}})");
        root_ = layout::load(file_);
        scene_->addChild(root_);
        // The tests below count lines from lookups alone, so whatever loading may have logged is
        // dropped first.
        logs_.clear();
    }
    std::string file_;
    Node* root_ = nullptr;
};

TEST_F(LayoutLookup, FollowsPathsChildByChild) {
    Node* frame = root_->getChildByName("frame");
    Node* save = frame->getChildByName("save");
    EXPECT_EQ(layout::lookup(root_, ""), root_);
    EXPECT_EQ(layout::lookup(root_, "frame"), frame);
    EXPECT_EQ(layout::lookup(root_, "frame/save"), save);  // the first of two of that name
    EXPECT_EQ(layout::lookup(root_, "frame/save/label"), save->getChildByName("label"));
    // Empty parts are passed over, so a doubled or trailing slash leads to the same node as
    // "frame/save".
    EXPECT_EQ(layout::lookup(root_, "frame//save/"), save);
    EXPECT_EQ(layout::lookup(root_, "frame/pic/save"), nullptr);
    // A name is looked for among direct children only. "save" sits one level further down, so from
    // the root it is not found.
    EXPECT_EQ(layout::lookup(root_, "save"), nullptr);
    EXPECT_EQ(layout::lookup(nullptr, "frame"), nullptr);
    EXPECT_TRUE(logs_.empty());
    EXPECT_EQ(layout::find<Sprite>(root_, "frame/pic"), layout::lookup(root_, "frame/pic"));
}

TEST_F(LayoutLookup, MissGivesADetachedStandInOfTheAskedTypeAndOneLine) {
    struct Case {
        const char* path;
        // Each row needs its own template instance of find(), and these captureless lambdas bring
        // them all to one function type.
        Node* (*find)(Node*, const std::string&);
        const char* type;
    } cases[] = {
        {"frame/next", [](Node* r, const std::string& p) -> Node* { return layout::find<Node>(r, p); }, "node"},
        {"frame/photo", [](Node* r, const std::string& p) -> Node* { return layout::find<Sprite>(r, p); }, "sprite"},
        {"meter", [](Node* r, const std::string& p) -> Node* { return layout::find<ProgressBar>(r, p); }, "progressbar"},
        {"glow", [](Node* r, const std::string& p) -> Node* { return layout::find<ParticleEmitter>(r, p); }, "particle"},
        // There but of another kind: a plain node cannot serve as a sprite.
        {"frame/save", [](Node* r, const std::string& p) -> Node* { return layout::find<Sprite>(r, p); }, "sprite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        logs_.clear();
        Node* stand = c.find(root_, c.path);
        ASSERT_NE(stand, nullptr);
        EXPECT_STREQ(stand->typeName(), c.type);
        EXPECT_EQ(stand->getParent(), nullptr);
        ASSERT_EQ(logs_.size(), 1u);
        // The line has to name both the layout file and the quoted path, or nobody could tell
        // which file lacks what.
        EXPECT_NE(logs_[0].find(file_), std::string::npos) << logs_[0];
        EXPECT_NE(logs_[0].find(std::string("\"") + c.path + "\""), std::string::npos) << logs_[0];
    }
}

TEST_F(LayoutLookup, StandInOutlivesTheFrameAndIsReusedWhileDetached) {
    Sprite* first = layout::find<Sprite>(root_, "frame/cross");
    autoreleasePool::drain();  // only the root keeps it now
    first->setPosition(3, 4);  // must still be a live node (the sanitizer build checks)
    EXPECT_EQ(layout::find<Sprite>(root_, "frame/cross"), first);
    EXPECT_EQ(logs_.size(), 1u);

    scene_->addChild(first);  // the game put it somewhere: the next miss needs a fresh one
    Sprite* second = layout::find<Sprite>(root_, "frame/cross");
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(LayoutLookup, MissBelowALoadedRootStillNamesItsFile) {
    // The search starts at a child, which has no file name of its own, yet the line names the file
    // its root was loaded from.
    Node* frame = layout::lookup(root_, "frame");
    Node* stand = layout::find<Node>(frame, "ghost");
    EXPECT_EQ(stand->getParent(), nullptr);
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find(file_), std::string::npos) << logs_[0];

    Node* loose = Node::create();
    EXPECT_NE(layout::find<Sprite>(loose, "nowhere"), nullptr);
    EXPECT_EQ(logsWith({"\"nowhere\""}).size(), 1u);
}

}  // namespace
}  // namespace moonvale::test
