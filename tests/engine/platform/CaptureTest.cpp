// Screen captures: the director's request is answered after the next drawn frame, on every kind
// of view (a window presents its frame, so its picture must be kept before that).
#include "PlatformTestSupport.h"
#include "support/FileSizeLimit.h"

#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/Trace.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

using namespace engine;
using namespace platform_test;

namespace {

enum class ViewKind { OffscreenOpenGL, Software, Window };

class Capture : public PlatformTest, public ::testing::WithParamInterface<ViewKind> {
protected:
    // Runs once before the suite's first test, because SDL reads the variable when its video part
    // starts. The final 1 replaces a value already set, so the window kind needs no display.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    // Puts up the view for this parameter and a scene with one green square. It returns false when
    // the view cannot be made, so callers assert on it before drawing.
    bool openView() {
        std::unique_ptr<View> view;
        switch (GetParam()) {
        case ViewKind::OffscreenOpenGL: view = View::createHeadless({480, 320}); break;
        case ViewKind::Software: view = View::createHeadless({480, 320}, true); break;
        case ViewKind::Window: view = View::createWindow("capture", {480, 320}); break;
        }
        if (!view) return false;
        setCurrentView(std::move(view));
        Scene* scene = Scene::create();
        Sprite* green = Sprite::create(writeSolidPng(scratch.file("green.png"), 16, 16, {0, 255, 0}));
        green->setPosition({480, 320});
        green->setScale(8);
        scene->addChild(green);
        Director::instance().runWithScene(scene);
        return true;
    }

    struct Result {
        bool ok;
        std::string path;
    };
    // Empty until the callback has run, which lets a test tell "not answered yet" from an answer
    // of false.
    std::optional<Result> result;
    void ask(const std::string& path) {
        // The callback holds this fixture by pointer, so each test that asks also draws a frame
        // before it ends. The path is copied into the result because it arrives by reference.
        Director::instance().captureScreen(path, [this](bool ok, const std::string& p) { result = Result{ok, p}; });
    }
};

TEST_P(Capture, WritesTheNextDrawnFrame) {
    ASSERT_TRUE(openView());
    const std::string path = scratch.file("GalleryImageName.png");
    ask(path);
    EXPECT_FALSE(result.has_value()) << "nothing is drawn yet";

    drawFrame();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok);
    EXPECT_EQ(result->path, path);
    Picture shot(path);
    ASSERT_TRUE(shot.loaded());
    // A photo is the design area at the pictures' resolution, whatever the screen's size.
    EXPECT_EQ(shot.width(), 1920);
    EXPECT_EQ(shot.height(), 1280);
    // The square's centre at (480, 320) lands on pixel (960, 640), as the photo has two pixels to
    // a design unit. The pixel near the corner is bare background.
    EXPECT_PRED2(closeTo, shot.at(960, 640), Rgb({0, 255, 0}));
    EXPECT_PRED2(closeTo, shot.at(20, 20), Rgb({0, 0, 0}));
}

TEST_P(Capture, UnwritablePathAnswersFalse) {
    ASSERT_TRUE(openView());
    // The folder is never created, so the file cannot be opened; the callback must still come,
    // with the path that was asked for.
    const std::string path = scratch.file("no-such-folder/GalleryImageName.png");
    ask(path);
    drawFrame();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->ok);
    EXPECT_EQ(result->path, path);
    EXPECT_GE(linesContaining("platform: cannot write"), 1u);
}

// A photo that could not be written whole is no photo: the game hears so, the trace says so, and
// the capture before it is still there to be saved.
TEST_P(Capture, AFullDiskFailsTheCaptureAndKeepsTheEarlierOne) {
    ASSERT_TRUE(openView());
    const std::string path = scratch.file("GalleryImageName.png");
    ask(path);
    drawFrame();
    ASSERT_TRUE(result.has_value() && result->ok);
    auto bytesOf = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string earlier = bytesOf(path);
    // Guards the comparison further down: two unreadable files would both give empty strings and
    // look equal. It also makes half the size a meaningful limit.
    ASSERT_GT(earlier.size(), 1000u);

    std::vector<std::string> traced;
    trace::setSink([&traced](const std::string& line) { traced.push_back(line); });
    // Clears the first success so that it cannot pass for the second answer.
    result.reset();
    ask(path);
    {
        // The scene has not changed, so the new picture needs about as many bytes as the earlier
        // one and runs out halfway. The limit ends with this block, before the files are read
        // back.
        testsupport::FileSizeLimit full(earlier.size() / 2);
        drawFrame();
    }
    trace::setSink(nullptr);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->ok);
    // Writing straight over the old file would have cut it short before the failure showed.
    EXPECT_EQ(bytesOf(path), earlier);
    EXPECT_EQ(linesContaining("platform: cannot write"), 1u);
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_NE(traced[0].find(R"("ev":"capture","file":"GalleryImageName.png","ok":false)"), std::string::npos)
        << traced[0];
}

// The host's banner and cards are drawn over the game but are no part of a photo.
TEST_P(Capture, LeavesTheOverlayOut) {
    ASSERT_TRUE(openView());
    Sprite* banner = Sprite::create(writeSolidPng(scratch.file("red.png"), 16, 16, {255, 0, 0}));
    // Same place and scale as the green square, so a banner in the photo would turn its centre
    // red.
    banner->setPosition({480, 320});
    banner->setScale(8);
    Director::instance().setOverlay(banner);
    const std::string path = scratch.file("GalleryImageName.png");
    ask(path);
    drawFrame();
    ASSERT_TRUE(result.has_value() && result->ok);
    Picture shot(path);
    ASSERT_TRUE(shot.loaded());
    EXPECT_PRED2(closeTo, shot.at(960, 640), Rgb({0, 255, 0}));
    // The director is shared by all tests, so the overlay must not stay behind for the next one.
    Director::instance().setOverlay(nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryView, Capture,
                         ::testing::Values(ViewKind::OffscreenOpenGL, ViewKind::Software, ViewKind::Window),
                         [](const auto& info) {
                             switch (info.param) {
                             case ViewKind::OffscreenOpenGL: return "OffscreenOpenGL";
                             case ViewKind::Software: return "Software";
                             case ViewKind::Window: return "Window";
                             }
                             // Reached only by a value outside the three kinds; it gives the
                             // function a return on every path.
                             return "";
                         });

}  // namespace
