// Mouse positions in window pixels to design points, the design area stretched over the window.
#include <engine/Platform.h>

#include <gtest/gtest.h>

using namespace engine;

namespace {

// `name` is printed when a check fails, since all cases share one loop.
struct MappingCase {
    const char* name;
    Size window;
    Vec2 pixel, expected;
};

// Each axis has its own scale: in the wide case x = 480 * 960 / 1920 = 240 and y = 640 - 270 * 640
// / 1080 = 480. A window of zero size must give 0,0 rather than a division by zero.
TEST(WindowToDesign, StretchesEachAxisAndFlipsY) {
    const Size design{960, 640};
    const MappingCase cases[] = {
        {"top left", {1440, 960}, {0, 0}, {0, 640}},
        {"bottom right", {1440, 960}, {1440, 960}, {960, 0}},
        {"centre", {1440, 960}, {720, 480}, {480, 320}},
        {"wide screen, x and y apart", {1920, 1080}, {480, 270}, {240, 480}},
        {"same size", {960, 640}, {100, 40}, {100, 600}},
        {"window not laid out yet", {0, 0}, {10, 10}, {0, 0}},
    };
    for (const MappingCase& c : cases) {
        const Vec2 got = windowToDesign(c.pixel, c.window, design);
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.name;
    }
}

}  // namespace
