/*
 * Compares each easing curve with hand-worked values at five points and checks the lookup by name.
 * One table drives both tests, so a new row is covered by both.
 */
#include <engine/Easing.h>

#include <gtest/gtest.h>

#include <array>

namespace {

struct CurveCase {
    const char* name;
    float (*curve)(float);
    std::array<float, 3> at;  // values at 0.25, 0.5 and 0.75, worked out by hand
};

// For cubicInOut at 0.25 the value is 4 * 0.25^3 = 0.0625, and at 0.75 it is 1 - 0.0625 = 0.9375.
// Results may leave the range from 0 to 1: backOut passes 1 before it settles.
const CurveCase kCurves[] = {
    {"linear", engine::ease::linear, {0.25f, 0.5f, 0.75f}},
    {"sineIn", engine::ease::sineIn, {0.0761205f, 0.2928932f, 0.6173166f}},
    {"sineOut", engine::ease::sineOut, {0.3826834f, 0.7071068f, 0.9238795f}},
    {"sineInOut", engine::ease::sineInOut, {0.1464466f, 0.5f, 0.8535534f}},
    {"cubicIn", engine::ease::cubicIn, {0.015625f, 0.125f, 0.421875f}},
    {"cubicOut", engine::ease::cubicOut, {0.578125f, 0.875f, 0.984375f}},
    {"cubicInOut", engine::ease::cubicInOut, {0.0625f, 0.5f, 0.9375f}},
    {"exponentialInOut", engine::ease::exponentialInOut, {0.015625f, 0.5f, 0.984375f}},
    {"bounceOut", engine::ease::bounceOut, {0.47265625f, 0.765625f, 0.97265625f}},
    {"bounceInOut", engine::ease::bounceInOut, {0.1171875f, 0.5f, 0.8828125f}},
    {"backOut", engine::ease::backOut, {0.8174097f, 1.0876975f, 1.0641366f}},
};

TEST(Easing, CurvesMatchTheirTable) {
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.name);
        // The ends must be exact: eased actions land on their targets.
        EXPECT_EQ(c.curve(0.0f), 0.0f);
        EXPECT_EQ(c.curve(1.0f), 1.0f);
        EXPECT_NEAR(c.curve(0.25f), c.at[0], 1e-5f);
        EXPECT_NEAR(c.curve(0.5f), c.at[1], 1e-5f);
        EXPECT_NEAR(c.curve(0.75f), c.at[2], 1e-5f);
    }
}

TEST(Easing, ByNameFindsEveryCurveAndFallsBackToLinear) {
    for (const CurveCase& c : kCurves) {
        SCOPED_TRACE(c.name);
        // Exact equality, because the lookup must end in the very same function.
        EXPECT_EQ(engine::ease::byName(c.name, 0.3f), c.curve(0.3f));
    }
    // An unknown or null name gives the input back unchanged, which is the linear curve.
    EXPECT_EQ(engine::ease::byName("wobble", 0.3f), 0.3f);
    EXPECT_EQ(engine::ease::byName(nullptr, 0.3f), 0.3f);
}

}  // namespace
