// A view with no window resized, as a phone turned or a window dragged bigger gives it: from then
// on everything is drawn, shot and captured over the whole of the new size, the director's frame
// follows, and the pictures already loaded keep drawing.
#include "PlatformTestSupport.h"

#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <cstdlib>

using namespace engine;
using namespace platform_test;

namespace {

class ViewResize : public PlatformTest, public ::testing::WithParamInterface<bool> {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // Four colours over the whole design area, one a quarter.
    bool openView() {
        auto view = View::createHeadless({480, 320}, GetParam());
        if (!view) return false;
        setCurrentView(std::move(view));
        Scene* scene = Scene::create();
        Sprite* quarters = Sprite::create(writeQuadrantPng(scratch.file("quarters.png"), 16, 16, kTopLeft,
                                                           kTopRight, kBottomLeft, kBottomRight));
        quarters->setPosition({480, 320});
        quarters->setScale(960 / quarters->getContentSize().width, 640 / quarters->getContentSize().height);
        scene->addChild(quarters);
        Director::instance().runWithScene(scene);
        return true;
    }

    // Draws a frame and checks a shot of it: its size and each quarter's colour near its corner.
    void expectDrawnAt(int width, int height) {
        drawFrame();
        const std::string path = scratch.file("shot.png");
        ASSERT_TRUE(currentView()->renderer().savePng(path));
        Picture shot(path);
        ASSERT_TRUE(shot.loaded());
        EXPECT_EQ(shot.width(), width);
        EXPECT_EQ(shot.height(), height);
        const int right = width - 3, bottom = height - 3;
        EXPECT_PRED2(closeTo, shot.at(2, 2), kTopLeft) << width << "x" << height;
        EXPECT_PRED2(closeTo, shot.at(right, 2), kTopRight) << width << "x" << height;
        EXPECT_PRED2(closeTo, shot.at(2, bottom), kBottomLeft) << width << "x" << height;
        EXPECT_PRED2(closeTo, shot.at(right, bottom), kBottomRight) << width << "x" << height;
    }

    static constexpr Rgb kTopLeft{255, 0, 0}, kTopRight{0, 255, 0}, kBottomLeft{0, 0, 255},
                         kBottomRight{255, 255, 0};
};

TEST_P(ViewResize, DrawsOverTheWholeNewSize) {
    ASSERT_TRUE(openView());
    expectDrawnAt(480, 320);
    // Bigger than the view was made (the offscreen surface cannot grow), another shape, smaller.
    for (Size size : {Size{1000, 250}, Size{640, 960}, Size{100, 64}}) {
        ASSERT_TRUE(resizeCurrentView(size));
        EXPECT_EQ(Director::instance().getFrameSize(), size);
        EXPECT_EQ(currentView()->pixelSize(), size);
        expectDrawnAt(int(size.width), int(size.height));
    }
    EXPECT_EQ(linesContaining("platform:"), 0u);
}

INSTANTIATE_TEST_SUITE_P(HeadlessViews, ViewResize, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "OffscreenOpenGL"; });

// Without a view, or with a window (the user's to resize), the program's asking changes nothing.
TEST_F(PlatformTest, WhereNoViewTakesTheSizeTheFrameStays) {
    EXPECT_FALSE(resizeCurrentView({1920, 1080}));
    EXPECT_EQ(Director::instance().getFrameSize(), (Size{960, 640}));
    EXPECT_EQ(linesContaining("platform: no view to resize"), 1u);

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto window = View::createWindow("resize", {480, 320});
    ASSERT_TRUE(window);
    setCurrentView(std::move(window));
    EXPECT_FALSE(resizeCurrentView({1920, 1080}));
    EXPECT_EQ(Director::instance().getFrameSize(), (Size{480, 320}));
    EXPECT_EQ(linesContaining("platform: a window is resized by its user"), 1u);
}

}  // namespace
