// Picture files as the SDL loader reads them: only PNG content is decoded, the size a PNG claims is
// checked before anything is decoded, many pictures decoding at once all reach the screen, and a
// damaged picture is reported once and draws as nothing. Every case with pixels runs on both back
// ends.
#include "PngChunks.h"
#include "PlatformTestSupport.h"

#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

using namespace engine;
using namespace platform_test;

using pngtest::bigEndian;
using pngtest::chunk;

namespace {

constexpr Rgb kGrey{100, 100, 100};

// Signature and header chunk: where the chunks after the header start.
constexpr std::size_t kAfterHeader = 8 + 25;

/// A PNG made by hand: a well-formed header claiming `w` x `h` RGBA pixels, then `pixelData` as
/// its only (compressed) data chunk.
std::string handMadePng(std::uint32_t w, std::uint32_t h, const std::string& pixelData) {
    const std::string header = bigEndian(w) + bigEndian(h) + std::string("\x08\x06\x00\x00\x00", 5);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", pixelData) + chunk("IEND", "");
}

std::string writeHandMadePng(const std::string& path, std::uint32_t w, std::uint32_t h,
                             const std::string& pixelData) {
    std::ofstream(path, std::ios::binary) << handMadePng(w, h, pixelData);
    return path;
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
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

TEST_P(PictureLoading, APictureClaimingMoreThanTheLargestSideIsDamaged) {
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
        logLines.clear();
        EXPECT_EQ(TextureCache::instance().get(path), nullptr);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("damaged file"), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find(name), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find("8192 a side"), std::string::npos) << logLines[0];
    }
}

// Only PNG content is decoded: any other format would be decoded before its size could be
// checked, and a few bytes of another format's header can claim gigabytes.
TEST_P(PictureLoading, AFileOfAnotherFormatIsNeverDecoded) {
    auto littleEndian = [](std::uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += char(v >> (8 * i));
        return out;
    };
    auto bmp = [&](std::uint32_t w, std::uint32_t h) {
        const std::uint32_t pixels = ((w * 3 + 3) / 4 * 4) * h;
        return "BM" + littleEndian(54 + pixels, 4) + littleEndian(0, 4) + littleEndian(54, 4) + littleEndian(40, 4) +
               littleEndian(w, 4) + littleEndian(h, 4) + littleEndian(1, 2) + littleEndian(24, 2) +
               littleEndian(0, 4) + littleEndian(pixels, 4) + std::string(16, '\0') +
               std::string(std::min<std::uint32_t>(pixels, 64), '\x7f');
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"pnm-30000.png", "P6\n30000 30000\n255\n"},  // 19 bytes that once cost 2.7 GB
        {"bmp-20000.png", bmp(20000, 20000)},
        {"bmp-small.png", bmp(2, 2)},  // decodable, but not what any asset is
        {"text.png", "not a picture at all"},
        {"empty.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = scratch.file(c.name);
        std::ofstream(path, std::ios::binary) << c.bytes;
        logLines.clear();
        EXPECT_EQ(TextureCache::instance().get(path), nullptr);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("damaged file \"" + path + "\" (texture): not a PNG picture"), std::string::npos)
            << logLines[0];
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

// A picture damaged on disk keeps the size its header gives, so the scene is laid out as it
// would be, and draws as nothing, with one line saying what is wrong with the file.
TEST_P(PictureLoading, DamagedPicturesAreReportedOnceAndDrawNothing) {
    // Pictures carry a small chunk (bKGD) right after their header, as every asset does.
    std::string whole = readBytes(writeSolidPng(scratch.file("whole.png"), 32, 32, kGrey));
    whole.insert(kAfterHeader, chunk("bKGD", std::string("\0\xff\0\xff\0\xff", 6)));
    std::string flipped = whole;
    flipped[whole.find("IDAT") + 6] ^= 0x20;
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    const Case cases[] = {
        // The decoder used to loop for ever on this one, warning of a bad checksum each time round.
        {"cut-in-small-chunk.png", whole.substr(0, 45), "cut off inside the bKGD chunk"},
        {"cut-in-pixels.png", whole.substr(0, whole.find("IDAT") + 10), "cut off inside the IDAT chunk"},
        {"without-end.png", whole.substr(0, whole.size() - 12), "cut off before IEND"},
        {"byte-changed.png", flipped, "checksum mismatch in the IDAT chunk"},
        {"undecodable.png", handMadePng(32, 32, "not compressed pixels"), "its pixels do not decode"},
        {"too-little-data.png", handMadePng(8000, 8000, "\x78\x9c\x03\x00\x00\x00\x00\x01"),
         "too little image data for 8000 x 8000 pixels"},
    };
    float x = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = scratch.file(c.name);
        std::ofstream(path, std::ios::binary) << c.bytes;
        Sprite* sprite = Sprite::create(path);
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(sprite->getTexture(), nullptr);
        EXPECT_GE(sprite->getContentSize().width, 16) << "sized from the header";
        sprite->setPosition({x, 320});
        sprite->setScale(16 / sprite->getContentSize().width * 4);
        scene->addChild(sprite);
        x += 140;
    }
    auto shot = frame();
    frame();
    x = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_PRED2(closeTo, shot->at(int(x), 320), Rgb({0, 0, 0})) << "no box in its place";
        EXPECT_EQ(linesContaining(c.name), 1u);
        EXPECT_EQ(linesContaining(std::string("damaged file \"") + scratch.file(c.name) + "\" (texture): " + c.problem),
                  1u)
            << testing::PrintToString(logLines);
        x += 140;
    }
    EXPECT_EQ(logLines.size(), std::size(cases)) << "one line each";
    EXPECT_EQ(linesContaining("missing file"), 0u) << "every one of them is there";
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
