// Picture files as the SDL loader reads them: the size a PNG claims is checked before anything is
// decoded, many pictures decoding at once all reach the screen, and a picture whose pixels turn out
// unreadable is reported once and draws as nothing. Every case with pixels runs on both back ends.
#include "PngChunks.h"
#include "PlatformTestSupport.h"

#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <cstdint>
#include <fstream>

using namespace engine;
using namespace platform_test;

using pngtest::bigEndian;
using pngtest::chunk;

namespace {

constexpr Rgb kGrey{100, 100, 100};

/// A PNG made by hand: a well-formed header claiming `w` x `h` RGBA pixels, then `pixelData` as
/// its only (compressed) data chunk.
std::string writeHandMadePng(const std::string& path, std::uint32_t w, std::uint32_t h,
                             const std::string& pixelData) {
    // The length 5 is given because the bytes include zeros, which would otherwise end the string
    // early. With the two sizes the header data comes to 13 bytes.
    const std::string header = bigEndian(w) + bigEndian(h) + std::string("\x08\x06\x00\x00\x00", 5);
    // chunk() adds true lengths and checksums, so what a test makes wrong is the claimed size or
    // the pixel data, not the framing. The unnamed stream closes at the end of the statement,
    // leaving the file complete for the caller.
    std::ofstream(path, std::ios::binary) << "\x89PNG\r\n\x1a\n" << chunk("IHDR", header)
                                          << chunk("IDAT", pixelData) << chunk("IEND", "");
    return path;
}

class PictureLoading : public PlatformTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A missing picture is reported once, so earlier reports are forgotten to let each test
        // count its own.
        forgetReportedMissing();
        auto view = View::createHeadless({960, 640}, GetParam());
        // A fatal failure here ends SetUp, and the framework then skips the test body, so no test
        // runs with a null scene.
        ASSERT_NE(view, nullptr);
        setCurrentView(std::move(view));
        scene = Scene::create();
        Director::instance().runWithScene(scene);
    }

    // Draws one frame and reads it back from disk. Each call overwrites the same file, but a
    // returned Picture holds its own pixels, so an earlier shot stays valid.
    std::unique_ptr<Picture> frame() {
        const std::string path = scratch.file("frame.png");
        drawFrame();
        EXPECT_TRUE(currentView()->renderer().savePng(path));
        return std::make_unique<Picture>(path);
    }

    Scene* scene = nullptr;
};

// A side of 8193 is refused even beside one of 16, so the limit holds for each side and not for
// the area. Zero is refused too, as is 0x80000000, which would turn negative in a signed 32-bit
// int.
TEST_P(PictureLoading, APictureClaimingMoreThanTheLargestSideIsMissing) {
    struct Case {
        std::uint32_t w, h;
        bool loads;
    };
    // Only the header is read: none of these has the pixels it claims.
    const Case cases[] = {
        {30000, 30000, false}, {8193, 16, false}, {16, 8193, false}, {0, 16, false}, {0x80000000u, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const std::string name = "claims-" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png";
        const std::string path = writeHandMadePng(scratch.file(name), c.w, c.h, "\x78\x9c\x03\x00\x00\x00\x00\x01");
        // Each case must account for its own single line, so those of the case before are dropped.
        logLines.clear();
        EXPECT_EQ(TextureCache::instance().get(path), nullptr);
        // Fatal, because the next checks read logLines[0].
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("missing file"), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(name), std::string::npos) << logLines[0];
    }
}

TEST_P(PictureLoading, ThePicturesOnTheLargestSideStillLoad) {
    // Exactly the largest side must pass, the counterpart of the refusals above. Two rows keep the
    // picture small in memory.
    const std::string wide = writeSolidPng(scratch.file("wide.png"), kMaxPictureSide, 2, kGrey);
    Texture* texture = TextureCache::instance().get(wide);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixelWidth(), kMaxPictureSide);
    EXPECT_EQ(texture->pixelHeight(), 2);
    EXPECT_TRUE(logLines.empty());
}

TEST_P(PictureLoading, ManyPicturesDecodingAtOnceAllReachTheScreen) {
    constexpr int kColumns = 8, kRows = 4;
    // Red rises by 6 from one picture to the next, more than the tolerance of 3, so a picture that
    // lands in its neighbour's place is noticed. Over the 32 pictures red runs from 40 to 226 and
    // green from 250 down to 33, both within a byte.
    auto colourOf = [](int i) { return Rgb{40 + i * 6, 250 - i * 7, (i * 53) % 256}; };
    for (int i = 0; i < kColumns * kRows; ++i) {
        const std::string png = writeSolidPng(scratch.file("p" + std::to_string(i) + ".png"), 64, 64, colourOf(i));
        Sprite* sprite = Sprite::create(png);  // 32 points a side
        ASSERT_NE(sprite, nullptr);
        sprite->setPosition({60.0f + 120 * (i % kColumns), 80.0f + 160 * (i / kColumns)});
        scene->addChild(sprite);
    }
    // One frame is all they get: every picture must have its pixels by the time it is drawn.
    auto shot = frame();
    ASSERT_TRUE(shot->loaded());
    for (int i = 0; i < kColumns * kRows; ++i) {
        SCOPED_TRACE(i);
        // The same grid seen from the top, at one pixel a point. Picture 9 sits in column 1, row
        // 1: x is 60 + 120 = 180, y is 80 + 160 = 240 from the bottom, so row 400 of the shot.
        const int x = 60 + 120 * (i % kColumns), yFromTop = 640 - (80 + 160 * (i / kColumns));
        EXPECT_PRED2(closeTo, shot->at(x, yFromTop), colourOf(i));
    }
    EXPECT_TRUE(logLines.empty());
}

TEST_P(PictureLoading, UnreadablePixelsAreReportedOnceAndDrawNothing) {
    // The header is sound and the chunk's checksum matches, so the damage shows only when the
    // pixels are decompressed.
    const std::string path = writeHandMadePng(scratch.file("damaged.png"), 32, 32, "not compressed pixels");
    Sprite* sprite = Sprite::create(path);
    ASSERT_NE(sprite, nullptr);
    // The texture exists at this point because the failure is not yet known.
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_FLOAT_EQ(sprite->getContentSize().width, 16) << "sized from the header";
    sprite->setPosition({480, 320});
    sprite->setScale(8);
    scene->addChild(sprite);

    auto shot = frame();
    // A second frame gives the failure a chance to be reported again; the counts below show that
    // it is not.
    frame();
    EXPECT_PRED2(closeTo, shot->at(480, 320), Rgb({0, 0, 0})) << "no box in its place";
    EXPECT_EQ(linesContaining("damaged.png"), 1u);
    EXPECT_EQ(linesContaining("missing file"), 1u);
}

TEST_P(PictureLoading, PicturesDroppedBeforeTheirPixelsArriveCostNothingLater) {
    std::vector<std::string> files;
    for (int i = 0; i < 12; ++i) files.push_back(writeSolidPng(scratch.file("d" + std::to_string(i) + ".png"), 256, 256, kGrey));
    for (const auto& file : files) ASSERT_NE(TextureCache::instance().get(file), nullptr);
    autoreleasePool::drain();
    TextureCache::instance().removeAll();  // nobody held them: their decoding is called off

    // The last file was among those called off, so it has to be loaded afresh and still show.
    Sprite* again = Sprite::create(files.back());
    again->setPosition({480, 320});
    scene->addChild(again);
    auto shot = frame();
    EXPECT_PRED2(closeTo, shot->at(480, 320), kGrey);
    // A load that was called off must not be reported as a missing file.
    EXPECT_TRUE(logLines.empty());
}

INSTANTIATE_TEST_SUITE_P(BothRenderers, PictureLoading, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Software" : "OpenGL"; });

}  // namespace
