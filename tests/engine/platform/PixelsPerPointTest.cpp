// Pictures that say how many pixels they carry per design point: a text chunk before the pixel
// data sets it, anything else leaves the content scale, and a sprite measures and draws at its
// size in points whatever its pixels.
#include "PngChunks.h"
#include "PlatformTestSupport.h"

#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <cstdint>
#include <fstream>
#include <iterator>

using namespace engine;
using namespace platform_test;

using pngtest::bigEndian;
using pngtest::chunk;

namespace {

constexpr Rgb kTeal{20, 160, 150};
// Signature and header chunk: where the header pass starts looking for other chunks.
constexpr std::size_t kAfterHeader = 8 + 25;

// A zero byte separates keyword and value. It is built by count because the literal "\0" would
// convert to an empty string.
std::string textChunk(const std::string& keyword, const std::string& value) {
    return chunk("tEXt", keyword + std::string(1, '\0') + value);
}

// Stream iterators over a binary stream take every byte, zeros and line ends included, so the
// chunks survive unchanged.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The position matters because a density is honoured only ahead of the pixel data.
enum class Where { Nowhere, BeforePixels, AfterPixels };

class PixelsPerPoint : public PlatformTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        auto view = View::createHeadless({960, 640}, GetParam());
        ASSERT_NE(view, nullptr);
        setCurrentView(std::move(view));
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }

    /// A 40 x 20 pixel picture with `extra` chunks put before or after its pixel data.
    std::string picture(const std::string& name, const std::string& extra, Where where) {
        // The encoder's file gets a name of its own; only the edited copy carries the name that
        // the log checks look for.
        const std::string plain = writeSolidPng(scratch.file("plain-" + name), 40, 20, kTeal);
        std::string bytes = readBytes(plain);
        // find() lands on the chunk's type, and the four bytes before it are its length, so
        // stepping back 4 inserts between two chunks. The other position is 33: 8 bytes of
        // signature, then 4 of length, 4 of type, 13 of data and 4 of checksum.
        const std::size_t at = where == Where::AfterPixels ? bytes.find("IEND") - 4 : kAfterHeader;
        if (where != Where::Nowhere) bytes.insert(at, extra);
        const std::string path = scratch.file(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    Scene* scene = nullptr;
};

// Points are pixels divided by the density: 40 x 20 at 0.8 measures 50 x 25, and at 16 it measures
// 2.5 x 1.25. Without a usable value the picture falls back to two pixels a point, 20 x 10.
TEST_P(PixelsPerPoint, APictureMeasuresWhatItsChunkSays) {
    struct Case {
        const char* name;
        std::string extra;
        Where where;
        Size points;
        bool logs;
    };
    const std::string density = "pixels-per-point";
    // Two kinds of fallback are told apart. A different keyword or a chunk after the pixels is
    // ignored silently, while a density chunk with a bad value is logged. The range is closed at
    // 16: that value is accepted and 16.5 is refused. Text after a number, as in "0.8pt", spoils
    // the whole value.
    const Case cases[] = {
        {"none", "", Where::Nowhere, {20, 10}, false},
        {"fewer", textChunk(density, "0.8"), Where::BeforePixels, {50, 25}, false},
        {"more", textChunk(density, "4"), Where::BeforePixels, {10, 5}, false},
        {"largest", textChunk(density, "16"), Where::BeforePixels, {2.5f, 1.25f}, false},
        {"among-others", textChunk("Software", "pens") + chunk("gAMA", std::string(4, '\1')) +
                             textChunk(density, "0.5"),
         Where::BeforePixels, {80, 40}, false},
        {"other-keyword", textChunk("pixels-per-inch", "0.8"), Where::BeforePixels, {20, 10}, false},
        {"after-pixels", textChunk(density, "0.8"), Where::AfterPixels, {20, 10}, false},
        {"letters", textChunk(density, "abc"), Where::BeforePixels, {20, 10}, true},
        {"zero", textChunk(density, "0"), Where::BeforePixels, {20, 10}, true},
        {"negative", textChunk(density, "-2"), Where::BeforePixels, {20, 10}, true},
        {"huge", textChunk(density, "1e9"), Where::BeforePixels, {20, 10}, true},
        {"over-largest", textChunk(density, "16.5"), Where::BeforePixels, {20, 10}, true},
        {"infinite", textChunk(density, "inf"), Where::BeforePixels, {20, 10}, true},
        {"not-a-number", textChunk(density, "nan"), Where::BeforePixels, {20, 10}, true},
        {"trailing", textChunk(density, "0.8pt"), Where::BeforePixels, {20, 10}, true},
        {"empty", textChunk(density, ""), Where::BeforePixels, {20, 10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string(c.name) + ".png";
        const std::string path = picture(name, c.extra, c.where);
        // Cleared after the file is made and before it is loaded, so the lines counted below
        // belong to this case.
        logLines.clear();
        Sprite* sprite = Sprite::create(path);
        ASSERT_NE(sprite->getTexture(), nullptr);
        // The density changes the size in points only; the texture keeps its 40 pixels.
        EXPECT_EQ(sprite->getTexture()->pixelWidth(), 40);
        EXPECT_FLOAT_EQ(sprite->getContentSize().width, c.points.width);
        EXPECT_FLOAT_EQ(sprite->getContentSize().height, c.points.height);
        // Finishing here also brings any complaint about the pixels into logLines before they are
        // counted.
        TextureCache::instance().finishLoading();  // the pixels decode whatever the chunk says
        if (c.logs) {
            ASSERT_EQ(logLines.size(), 1u);
            EXPECT_NE(logLines[0].find(name), std::string::npos) << logLines[0];
            EXPECT_NE(logLines[0].find("pixels-per-point"), std::string::npos) << logLines[0];
        } else {
            EXPECT_TRUE(logLines.empty()) << logLines[0];
        }
    }
}

// A picture stored at fewer pixels covers the screen its points say, edge to edge.
TEST_P(PixelsPerPoint, AFewerPixelPictureDrawsAtItsSizeInPoints) {
    // 40 / 0.4 = 100 and 20 / 0.4 = 50, five times the size that the fallback would give in each
    // direction.
    Sprite* sprite = Sprite::create(picture("drawn.png", textChunk("pixels-per-point", "0.4"), Where::BeforePixels));
    // With the anchor at the corner, the position is the picture's bottom left and not its centre.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({100, 100});  // 100 x 50 points: up to (200, 150)
    scene->addChild(sprite);
    const std::string path = scratch.file("frame.png");
    // The frame has to be drawn before it is saved, since savePng writes what the renderer last
    // drew.
    drawFrame();
    ASSERT_TRUE(currentView()->renderer().savePng(path));
    const Picture shot(path);
    ASSERT_TRUE(shot.loaded());
    // Turns a height in points, counted from the bottom, into a row counted from the top: y 103
    // reads row 537.
    auto at = [&](int x, int y) { return shot.at(x, 640 - y); };
    // Four points just inside the corners, three or four points from the edges so that filtering
    // there cannot blur the result. Only the first pair names its type; the list takes its element
    // type from it.
    for (auto [x, y] : {std::pair{103, 103}, {196, 103}, {103, 146}, {196, 146}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_PRED2(closeTo, at(x, y), kTeal);
    }
    // Four points outside, one beyond the middle of each side, catch a picture drawn too large or
    // shifted.
    for (auto [x, y] : {std::pair{96, 125}, {204, 125}, {150, 96}, {150, 154}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_PRED2(closeTo, at(x, y), Rgb({0, 0, 0}));
    }
}

// The suite runs once for each back end, and the lambda puts the back end's name into the test's
// name, so a failure says which one it was.
INSTANTIATE_TEST_SUITE_P(BothRenderers, PixelsPerPoint, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "OpenGL"; });

}  // namespace
