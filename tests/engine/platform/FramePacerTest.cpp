// Wall-clock pacing with the clock passed in: frames come due on the interval and a stall
// catches up only a few frames.
#include <engine/Platform.h>

#include <gtest/gtest.h>

#include <vector>

using engine::FramePacer;

namespace {

constexpr double kInterval = 1.0 / 30.0;

struct PacingCase {
    const char* name;
    std::vector<double> moments;  // seconds, after a restart at 0
    std::vector<int> frames;      // frames due at each moment
};

TEST(FramePacer, FramesDueAtEachMoment) {
    const double f = kInterval;
    const PacingCase cases[] = {
        {"first frame at once", {0}, {1}},
        {"steady", {0, f, 2 * f, 3 * f}, {1, 1, 1, 1}},
        {"early wakes step nothing", {0, f / 2, f * 0.99, f}, {1, 0, 0, 1}},
        {"a late frame catches up", {0, 2.5 * f}, {1, 2}},
        {"a stall catches up four and drops the rest", {0, 100 * f, 100.5 * f, 101 * f}, {1, 4, 0, 1}},
        {"three behind is not yet a stall", {0, 4 * f}, {1, 4}},
    };
    for (const PacingCase& c : cases) {
        FramePacer pacer;
        pacer.restart(0);
        std::vector<int> got;
        for (double t : c.moments) got.push_back(pacer.framesDue(t, kInterval));
        EXPECT_EQ(got, c.frames) << c.name;
    }
}

TEST(FramePacer, WaitsUntilTheNextFrame) {
    FramePacer pacer;
    pacer.restart(10);
    EXPECT_EQ(pacer.framesDue(10, kInterval), 1);
    EXPECT_NEAR(pacer.secondsToNextFrame(10.01), kInterval - 0.01, 1e-9);
    EXPECT_EQ(pacer.secondsToNextFrame(11), 0);
}

TEST(FramePacer, RestartForgetsTheTimeAway) {
    FramePacer pacer;
    pacer.restart(0);
    EXPECT_EQ(pacer.framesDue(0, kInterval), 1);
    pacer.restart(60);  // back from the background a minute later
    EXPECT_EQ(pacer.framesDue(60, kInterval), 1);
    EXPECT_EQ(pacer.framesDue(60 + kInterval / 2, kInterval), 0);
}

}  // namespace
