// The ready-made effects of the chain, run on real nodes in virtual time.
#include "Harness.h"
#include "TestLayers.h"

#include <engine/Sprite.h>

namespace gametest {
namespace {

// Runs the chain's ready-made effects on one sprite at (100, 200) in a live scene and compares its
// position, scale, picture and running action count at chosen moments. Each test starts its
// effects at time zero and then calls at() with times that do not go back, because at() runs the
// frames between the last moment and the new one. The parameterised tests build on the same
// fixture, so they share the sprite and the frame counter. Late cycles are sampled as well as the
// first, so an error that builds up from cycle to cycle shows.
class Effects : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        runFirstScene(PlainLayer::createScene());
        node = engine::Sprite::create();
        node->setPosition(100, 200);
        runningLayer()->addChild(node);
    }
    /// Steps to `seconds` after the effect started (whole frames of 1/30 s).
    void at(double seconds) {
        // Rounding the absolute time, not each step, keeps rounding errors from adding up. at(0.2)
        // gives frame 6, and at(0.4) then gives frame 12, so six more frames run.
        const int target = static_cast<int>(seconds * 30 + 0.5);
        frames(target - stepped_);
        stepped_ = target;
    }
    engine::Sprite* node = nullptr;

private:
    int stepped_ = 0;
};

TEST_F(Effects, ShakeNodeGoesUpAndBackForever) {
    Animations::shakeNode(node, 0, 10, 0.2f);
    // The last start, 20 s, is fifty cycles of 0.4 s in, so even a small error per cycle would
    // show there.
    for (double cycle : {0.0, 0.4, 20.0}) {
        at(cycle + 0.2);
        EXPECT_NEAR(node->getPositionY(), 210, 1e-3) << "up at " << cycle + 0.2;
        at(cycle + 0.4);
        EXPECT_NEAR(node->getPositionY(), 200, 1e-3) << "back at " << cycle + 0.4;
        EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(Effects, ShakeNodeEaseStartsSlowAndNeverDrifts) {
    Animations::shakeNodeEase(node, 8, 0, 0.5f);
    // The exponential curve leaves 0 with a step of 1/2048 of the cycle, so a new cycle that
    // starts inside a frame sits that hair (8/1024 points here) off its start.
    constexpr float kCurveStep = 0.01f;
    // Linear motion would have covered about half of the 8 points by now, so less than 1 point
    // proves the slow start.
    at(0.25);
    EXPECT_LT(node->getPositionX() - 100, 1.0f) << "the cycle eases in";
    at(0.5);
    EXPECT_NEAR(node->getPositionX(), 108, kCurveStep);
    for (double cycle : {1.0, 2.0, 30.0}) {
        at(cycle);
        EXPECT_NEAR(node->getPositionX(), 100, kCurveStep) << "home at " << cycle;
        at(cycle + 0.5);
        EXPECT_NEAR(node->getPositionX(), 108, kCurveStep) << "out at " << cycle + 0.5;
    }
}

TEST_F(Effects, ScaleUpDownPulsesBetweenItsTwoScales) {
    Animations::scaleUpDown(node, 0.5f, 1.2f, 1.0f);
    for (double cycle : {0.0, 2.0, 10.0}) {
        at(cycle + 1.0);
        EXPECT_NEAR(node->getScale(), 1.2f, 1e-3) << "halfway through the cycle at " << cycle + 1.0;
        at(cycle + 2.0);
        EXPECT_NEAR(node->getScale(), 1.0f, 1e-3) << "end of the cycle at " << cycle + 2.0;
    }
}

TEST_F(Effects, HelpersStackRatherThanReplace) {
    Animations::scaleUpDown(node, 0.5f, 1.2f, 1.0f);
    Animations::scaleUpDown(node, 0.5f, 1.2f, 1.0f);
    Animations::shakeNode(node, 0, 10, 0.25f);
    // Two identical pulses count as two actions, so a caller that starts an effect twice has both
    // running.
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
}

// playAnimation: which picture shows in the middle of each frame time.
struct FramePlay {
    const char* name;
    int count;
    bool reversed;
    std::vector<int> pictures;  // the picture index shown in each frame slot of a pass
};

class PlayAnimation : public Effects, public ::testing::WithParamInterface<FramePlay> {};

TEST_P(PlayAnimation, ShowsEachPictureForItsFrameTimeInOrder) {
    const FramePlay& p = GetParam();
    Animations::playAnimation(node, p.count, "Dinner/", 0.2f, -1, p.reversed);
    const double pass = 0.2 * p.count;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t slot = 0; slot < p.pictures.size(); ++slot) {
            // The extra 0.1 s aims at the middle of a slot, so rounding to a whole frame cannot
            // land on the neighbouring picture.
            at(round * pass + 0.2 * static_cast<double>(slot) + 0.1);
            EXPECT_EQ(node->imageName(), "Dinner/" + std::to_string(p.pictures[slot]) + ".png")
                << "pass " << round << ", slot " << slot;
        }
    }
}

std::vector<int> upTo(int count, bool reversed) {
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(reversed ? count - 1 - i : i);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Orders, PlayAnimation,
                         ::testing::Values(FramePlay{"Forward", 22, false, upTo(22, false)},
                                           FramePlay{"Reversed", 22, true, upTo(22, true)},
                                           FramePlay{"OnePicture", 1, false, {0}}),
                         [](const ::testing::TestParamInfo<FramePlay>& info) { return std::string(info.param.name); });

// Four pictures of 0.1 s played twice last 0.8 s. The two moments fall on frames 23 and 26, just
// before and just after the end, and the last picture stays on the node.
TEST_F(Effects, PlayAnimationRepeatsTheGivenNumberOfTimes) {
    Animations::playAnimation(node, 4, "hand/", 0.1f, 2, false);
    at(0.75);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    at(0.85);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->imageName(), "hand/3.png");
}

// At 0.2 s a pass, 60 s is 300 passes, and the action must still be running.
TEST_F(Effects, PlayAnimationTakesMinusOneAsAlmostForever) {
    Animations::playAnimation(node, 2, "hand/", 0.1f, -1, false);
    at(60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(Effects, PlayAnimationWithoutPicturesChangesNothing) {
    node->setTexture("start.png");
    Animations::playAnimation(node, 0, "hand/", 0.1f, 3, false);
    at(1.0);
    EXPECT_EQ(node->imageName(), "start.png");
}

}  // namespace
}  // namespace gametest
