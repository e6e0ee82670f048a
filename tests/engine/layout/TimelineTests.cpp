// Timelines: values between keys, playing ranges once or looped, two timelines on one tree,
// and commands given before the timeline runs.
#include "LayoutTestSupport.h"

#include <engine/Layout.h>
#include <engine/Sprite.h>

#include <cmath>
#include <functional>

using namespace engine;

namespace moonvale::test {
namespace {

// Bone "a" is keyed only inside "idle" (0-20), the arm and the body only inside "wave" (30-40).
constexpr const char* kDancer = R"({
  "format": "moonvale-layout", "version": 1,
  "root": { "children": [
    { "name": "a" },
    { "name": "body", "children": [ { "type": "sprite", "name": "arm", "image": "arm_40x20.png" } ] }
  ]},
  "timeline": {
    "fps": 30, "duration": 40, %AUTOPLAY%
    "animations": [ { "name": "idle", "start": 0, "end": 20 }, { "name": "wave", "start": 30, "end": 40 } ],
    "tracks": [
      { "node": "a", "property": "position", "keys": [ { "frame": 0, "value": [0, 0] }, { "frame": 20, "value": [100, 50] } ] },
      { "node": "a", "property": "rotation", "keys": [ { "frame": 0, "value": 0, "ease": "cubicIn" }, { "frame": 20, "value": 80 } ] },
      { "node": "a", "property": "opacity", "keys": [ { "frame": 0, "value": 255, "ease": "step" }, { "frame": 10, "value": 0 } ] },
      { "node": "a", "property": "visible", "keys": [ { "frame": 0, "value": true }, { "frame": 5, "value": false }, { "frame": 15, "value": true } ] },
      { "node": "", "property": "position", "keys": [ { "frame": 0, "value": [0, 0] }, { "frame": 20, "value": [20, -20] } ] },
      { "node": "body/arm", "property": "image", "keys": [ { "frame": 30, "value": "arm_40x20.png" }, { "frame": 35, "value": "fist_30x30.png" } ] },
      { "node": "body/arm", "property": "scale", "keys": [ { "frame": 30, "value": [1, 1], "ease": "sineOut" }, { "frame": 40, "value": [2, 3] } ] },
      { "node": "body", "property": "color", "keys": [ { "frame": 30, "value": [255, 255, 255] }, { "frame": 40, "value": [55, 155, 255] } ] }
    ]
  }
})";

// Fills the marker in the layout text. With the default empty string the marker just vanishes; any
// other text becomes a JSON member in front of "animations" and must bring its own trailing comma,
// as the autoplay test does.
std::string dancer(const std::string& autoplay = "") {
    std::string text = kDancer;
    // The 10 is the length of %AUTOPLAY% with both percent signs. Without the marker in the text,
    // find would give npos and replace would throw std::out_of_range.
    text.replace(text.find("%AUTOPLAY%"), 10, autoplay);
    return text;
}

// Gives each test a freshly written dancer file and its tree, already in the scene. No timeline is
// made here, so a test can choose whether its commands come before or after runAction.
class TimelineTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // The picture files are empty, yet the tests expect widths from them: 20 for the name with
        // 40x20 and 15 for the one with 30x30, half the number in the name.
        write("arm_40x20.png", "");
        write("fist_30x30.png", "");
        file_ = unique("dancer.csb");
        write(file_, dancer());
        root_ = layout::load(file_);
        scene_->addChild(root_);
    }
    // Makes a new Timeline on every call and runs it on root_, the node from which track paths
    // such as "body/arm" start. Calling it twice puts two independent timelines on the same tree.
    Timeline* runTimeline() {
        Timeline* timeline = Timeline::load(file_);
        root_->runAction(timeline);
        return timeline;
    }
    Node* a() { return layout::lookup(root_, "a"); }
    Sprite* arm() { return layout::find<Sprite>(root_, "body/arm"); }

    std::string file_;
    Node* root_ = nullptr;
};

// Moves one timeline from row to row and reads a single value after each move. Rows need no reset
// between them, because each one sets the frame anew.
TEST_F(TimelineTest, ValuesAtAFrameFollowTheFirstKeysEase) {
    // Frame 35 is halfway between the scale keys at 30 and 40, and sineOut at one half is
    // sin(pi/4), about 0.707. Scale x goes from 1 to 2 and gives 1.707; scale y goes from 1 to 3
    // and gives 2.414.
    const float sineOutHalf = std::sin(3.14159265f / 4);
    // The value is a function so that it is read after the timeline has moved, not while the table
    // is built. Expected numbers come from the keys: cubicIn halfway is 0.5 cubed, so 80 * 0.125 =
    // 10, and body green halfway from 255 to 155 is 205.
    struct Case {
        float frame;
        const char* what;
        std::function<float()> value;
        float expected;
    } cases[] = {
        {10, "a x (linear)", [this] { return a()->getPositionX(); }, 50},
        {10, "a y (linear)", [this] { return a()->getPositionY(); }, 25},
        {-5, "a x before the first key", [this] { return a()->getPositionX(); }, 0},
        {33, "a x after the last key", [this] { return a()->getPositionX(); }, 100},
        {10, "a rotation (cubicIn)", [this] { return a()->getRotation(); }, 80 * 0.125f},
        {9, "a opacity holds (step)", [this] { return float(a()->getOpacity()); }, 255},
        {10, "a opacity on its key", [this] { return float(a()->getOpacity()); }, 0},
        {4, "a visible", [this] { return float(a()->isVisible()); }, 1},
        {5, "a hidden on the key", [this] { return float(a()->isVisible()); }, 0},
        {14.9f, "a visible steps", [this] { return float(a()->isVisible()); }, 0},
        {10, "root x", [this] { return root_->getPositionX(); }, 10},
        {35, "arm scale x (sineOut)", [this] { return arm()->getScaleX(); }, 1 + sineOutHalf},
        {35, "arm scale y (sineOut)", [this] { return arm()->getScaleY(); }, 1 + 2 * sineOutHalf},
        {35, "body green", [this] { return float(root_->getChildByName("body")->getColor().g); }, 205},
        {34, "arm picture width before", [this] { return arm()->getContentSize().width; }, 20},
        {35, "arm picture width on the key", [this] { return arm()->getContentSize().width; }, 15},
    };
    Timeline* timeline = runTimeline();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " at frame " + std::to_string(c.frame));
        // Fractional frames are reached by playing; whole ones by going there.
        if (c.frame == std::floor(c.frame)) {
            timeline->gotoFrameAndPause(static_cast<int>(c.frame));
        } else {
            // "idle" starts at frame 0 and the file runs at 30 fps, so one step of frame / 30
            // seconds lands on the wanted frame: 14.9 / 30 is about 0.497 s. A fractional row must
            // therefore lie within 0-20.
            timeline->play("idle", false);
            timeline->step(c.frame / 30.f);
        }
        EXPECT_NEAR(c.value(), c.expected, 1e-3);
    }
    // The last row left the timeline on frame 35, where the second image key takes over.
    EXPECT_EQ(arm()->imageName(), "fist_30x30.png");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(logs_.empty()) << logs_.front();
}

TEST_F(TimelineTest, PlayOnceStopsAtTheEnd) {
    Timeline* timeline = runTimeline();
    timeline->play("idle", false);
    EXPECT_EQ(a()->getPosition(), Vec2(0, 0));
    stepFrames(10);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->currentFrame(), 10);
    EXPECT_NEAR(a()->getPositionX(), 50, 1e-3);
    // 10 + 15 would be frame 25; the frame is held at the end, 20, and the animation's name stays
    // readable after it has stopped.
    stepFrames(15);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->currentFrame(), 20);
    EXPECT_EQ(timeline->currentAnimation(), "idle");
    EXPECT_EQ(a()->getPosition(), Vec2(100, 50));
}

TEST_F(TimelineTest, LoopWrapsKeepingTheRemainder) {
    Timeline* timeline = runTimeline();
    timeline->play("idle", true);
    // Stepped directly because stepFrames cannot give steps of 1.5 frames. The wrap falls inside a
    // step, from 19.5 to 21, so a loop that restarted at 0 would lose the extra frame.
    for (int i = 0; i < 14; ++i) timeline->step(0.05f);  // 1.5 frames a step: 21 is 1 past the end
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->currentFrame(), 1);
    // One frame of the 20 that carry x from 0 to 100.
    EXPECT_NEAR(a()->getPositionX(), 5, 1e-3);
}

TEST_F(TimelineTest, PauseHoldsAndResumeGoesOn) {
    Timeline* timeline = runTimeline();
    timeline->play("idle", false);
    stepFrames(4);
    timeline->pause();
    // These six steps must not be saved up: after resume the count goes on from 4 to 6, not to 12.
    stepFrames(6);
    EXPECT_EQ(timeline->currentFrame(), 4);
    EXPECT_NEAR(a()->getPositionX(), 20, 1e-3);
    timeline->resume();
    stepFrames(2);
    EXPECT_EQ(timeline->currentFrame(), 6);
}

// Playing an animation applies just the tracks keyed inside its range. Otherwise "wave" at frame
// 35 would hold bone "a" at its last key, x 100, and "idle" would put the arm's first picture
// back.
TEST_F(TimelineTest, TwoTimelinesOfOneFileDoNotFight) {
    Timeline* idle = runTimeline();
    Timeline* gesture = runTimeline();
    idle->play("idle", true);
    gesture->play("wave", false);
    // "idle" is now at frame 5, a quarter of the way to x 100, and "wave" at 35, on the key that
    // changes the picture.
    stepFrames(5);
    // Each timeline applied only its own tracks; the other's stayed as that one left them.
    EXPECT_NEAR(a()->getPositionX(), 25, 1e-3);
    EXPECT_NEAR(root_->getPositionX(), 5, 1e-3);
    EXPECT_EQ(arm()->imageName(), "fist_30x30.png");
    EXPECT_GT(arm()->getScaleX(), 1.5f);
    // After 15 frames in all, "wave" has stopped at 40 with its last scale in place, while "idle"
    // is at 15 and still moving bone "a": 15 / 20 * 100 = 75.
    stepFrames(10);
    EXPECT_FALSE(gesture->isPlaying());
    EXPECT_NEAR(arm()->getScaleY(), 3, 1e-3);
    EXPECT_TRUE(idle->isPlaying());
    EXPECT_NEAR(a()->getPositionX(), 75, 1e-3);
}

TEST_F(TimelineTest, GotoBeforeRunningIsShownWhenItStarts) {
    Timeline* timeline = Timeline::load(file_);
    timeline->gotoFrameAndPause(10);
    EXPECT_EQ(a()->getPosition(), Vec2(0, 0));  // nothing to show it on yet
    root_->runAction(timeline);
    // The step brings the stored frame onto the tree but does not advance it, since the timeline
    // is paused: x is 10 / 20 * 100 = 50 and the frame stays 10.
    stepFrames(1);
    EXPECT_NEAR(a()->getPositionX(), 50, 1e-3);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->currentFrame(), 10);
}

TEST_F(TimelineTest, PlayBeforeRunningStartsWhenItRuns) {
    Timeline* timeline = Timeline::load(file_);
    timeline->play("wave", false);
    root_->runAction(timeline);
    // The stored play begins at the start of "wave", so five steps lead to 30 + 5 = 35.
    stepFrames(5);
    EXPECT_EQ(timeline->currentFrame(), 35);
    EXPECT_EQ(arm()->imageName(), "fist_30x30.png");
}

TEST_F(TimelineTest, AutoplayUnlessTheGameSentItElsewhereFirst) {
    const std::string file = unique("autoplay.csb");
    write(file, dancer(R"("autoplay": { "name": "idle", "loop": true },)"));
    // An empty beforeRun or afterRun means no command at that point. Both come before the first
    // step, so they show that autoplay gives way to a valid command given either side of
    // runAction. An empty animation name is what a goto leaves behind.
    struct Case {
        const char* name;
        std::function<void(Timeline*)> beforeRun, afterRun;
        bool playing;
        const char* animation;
    } cases[] = {
        {"left alone", nullptr, nullptr, true, "idle"},
        {"goto in the same frame", nullptr, [](Timeline* t) { t->gotoFrameAndPause(10); }, false, ""},
        {"goto before running", [](Timeline* t) { t->gotoFrameAndPause(10); }, nullptr, false, ""},
        {"play before running", [](Timeline* t) { t->play("wave", false); }, nullptr, true, "wave"},
        {"unknown play leaves it", nullptr, [](Timeline* t) { t->play("nope", false); }, true, "idle"},
    };
    // Every row loads its own tree and timeline, because a command given in one row would
    // otherwise decide the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = layout::load(file);
        scene_->addChild(root);
        Timeline* timeline = Timeline::load(file);
        if (c.beforeRun) c.beforeRun(timeline);
        root->runAction(timeline);
        if (c.afterRun) c.afterRun(timeline);
        stepFrames(3);
        EXPECT_EQ(timeline->isPlaying(), c.playing);
        EXPECT_EQ(timeline->currentAnimation(), c.animation);
        root->removeFromParent();
    }
}

TEST_F(TimelineTest, UnknownAnimationIsLoggedOnceAndChangesNothing) {
    Timeline* timeline = runTimeline();
    timeline->play("idle", true);
    stepFrames(3);
    // The same unknown name is asked for twice, with and without looping, but only one line may be
    // logged. The running loop keeps its name and its frame.
    timeline->play("bow", false);
    timeline->play("bow", true);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->currentAnimation(), "idle");
    EXPECT_EQ(timeline->currentFrame(), 3);
    EXPECT_FALSE(timeline->hasAnimation("bow"));
    // An assert, because the lines below index the first entry.
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("bow"), std::string::npos);
    EXPECT_NE(logs_[0].find(file_), std::string::npos);
}

TEST_F(TimelineTest, TrackOnAMissingNodeIsReportedOnceAndSkipped) {
    const std::string file = unique("ghost.csb");
    write(file, R"({"root": {"children": [{"name": "a"}]}, "timeline": {"fps": 10,
        "animations": [{"name": "go", "start": 0, "end": 10}],
        "tracks": [
          {"node": "ghost", "property": "position", "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [9, 9]}]},
          {"node": "a", "property": "position", "keys": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [10, 0]}]}
        ]}})");
    Node* root = layout::load(file);
    scene_->addChild(root);
    Timeline* first = Timeline::load(file);
    // Both timelines meet the missing node on the same tree, and the file still gets a single
    // report.
    Timeline* second = Timeline::load(file);
    root->runAction(first);
    root->runAction(second);
    first->play("go", false);
    // 45 steps are 1.5 seconds, or 15 frames at this file's 10 fps, which is past the end at 10.
    // Bone "a" reaching x 10 shows that the bad track did not stop the good one.
    stepFrames(45);
    EXPECT_FLOAT_EQ(layout::lookup(root, "a")->getPositionX(), 10);
    EXPECT_EQ(logsWith({file, "\"ghost\""}).size(), 1u);
    EXPECT_EQ(logs_.size(), 1u);
}

TEST_F(TimelineTest, TimelinesOfOneFileShareTheirKeysButNotTheirState) {
    Timeline* one = Timeline::load(file_);
    Timeline* two = Timeline::load(file_);
    EXPECT_FLOAT_EQ(one->fps(), 30);
    EXPECT_TRUE(two->hasAnimation("wave"));
    // No node is involved here: the frame belongs to the timeline itself and can be set and read
    // before it runs.
    one->gotoFrameAndPause(12);
    EXPECT_EQ(two->currentFrame(), 0);
    // A clone takes over the current frame as well as the file, unlike a second load, which starts
    // at 0.
    Timeline* copy = static_cast<Timeline*>(one->clone());
    EXPECT_EQ(copy->currentFrame(), 12);
    EXPECT_EQ(copy->file(), file_);
}

TEST_F(TimelineTest, BrokenTimelineIsEmptyAndLogged) {
    // Four separate faults, each costing only its own part: a frame rate that is text falls back
    // to 60, an animation ending before it starts is dropped, an unknown property loses its track,
    // and a rotation key holding a pair is skipped.
    const std::string file = unique("mangled.csb");
    write(file, R"({"root": {}, "timeline": {"fps": "fast", "animations": [{"name": "x", "start": 5, "end": 1}],
        "tracks": [{"node": "", "property": "size", "keys": []}, {"node": "", "property": "rotation",
                    "keys": [{"frame": 0, "value": [1, 2]}, {"frame": 4, "value": 90}]}]}})");
    Node* root = layout::load(file);
    scene_->addChild(root);
    Timeline* timeline = Timeline::load(file);
    root->runAction(timeline);
    // Frame 0 lies before the surviving key at frame 4, so that key's value holds there too.
    timeline->gotoFrameAndPause(0);
    EXPECT_FLOAT_EQ(timeline->fps(), 60);
    EXPECT_FALSE(timeline->hasAnimation("x"));
    EXPECT_FLOAT_EQ(root->getRotation(), 90);  // the one usable key
    EXPECT_EQ(logsWith({"layout: " + file, "fps"}).size(), 1u);
    EXPECT_EQ(logsWith({"layout: " + file, "animation #0"}).size(), 1u);
    EXPECT_EQ(logsWith({"layout: " + file, "size"}).size(), 1u);
    EXPECT_EQ(logsWith({"layout: " + file, "key #0"}).size(), 1u);
    EXPECT_EQ(logs_.size(), 4u);

    logs_.clear();
    // Loading a file that does not exist still gives a usable Timeline, not null; playing it
    // leaves it stopped.
    Timeline* absent = Timeline::load(unique("absent.csb"));
    absent->play("anything", true);
    EXPECT_FALSE(absent->isPlaying());
    EXPECT_EQ(logsWith({"absent.csb", "not found"}).size(), 1u);
}

// Shown through fuzz_layout: 1e300 turned into an infinite frame rate, so a looped animation's frame
// became NaN and reading it was undefined. Numbers no float holds are skipped like any wrong value.
TEST_F(TimelineTest, NumbersBeyondAFloatAreSkippedAndTheFrameStaysInRange) {
    // The largest float is about 3.4e38, so 1e300 and 1e39 fit a double but no float. Key #1 fails
    // by its value and key #2 by its frame, which leaves the keys at 0 and 10.
    const std::string file = unique("huge.csb");
    write(file, R"({"format": "moonvale-layout", "root": {"name": "r"}, "timeline": {"fps": 1e300,
        "animations": [{"name": "spin", "start": 0, "end": 10}],
        "tracks": [{"node": "", "property": "position", "keys": [
            {"frame": 0, "value": [0, 0]}, {"frame": 5, "value": [1e39, 0]},
            {"frame": 1e39, "value": [1, 1]}, {"frame": 10, "value": [10, 20]}]}]}})");
    Node* root = layout::load(file);
    scene_->addChild(root);
    Timeline* timeline = Timeline::load(file);
    root->runAction(timeline);
    timeline->play("spin", true);
    stepFrames(4);
    EXPECT_FLOAT_EQ(timeline->fps(), 60);
    EXPECT_EQ(timeline->currentFrame(), 8);  // 60 frames a second, 30 steps a second
    // Frame 8 of 10 between the two remaining keys: 0.8 * 10 = 8, and 0.8 * 20 = 16 for y.
    EXPECT_NEAR(root->getPositionX(), 8, 1e-3);
    EXPECT_NEAR(root->getPositionY(), 16, 1e-3);
    EXPECT_EQ(logsWith({"layout: " + file, "fps"}).size(), 1u);
    EXPECT_EQ(logsWith({"layout: " + file, "key #1"}).size(), 1u);
    EXPECT_EQ(logsWith({"layout: " + file, "key #2"}).size(), 1u);
    EXPECT_EQ(logs_.size(), 3u);
}

}  // namespace
}  // namespace moonvale::test
