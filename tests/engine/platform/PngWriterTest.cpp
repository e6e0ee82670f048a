// The renderer's PNG files: every pixel comes back as it went in (whatever the size, row padding
// or pixel layout, at once or made a few rows at a time), and a file is replaced whole or not at
// all.
#include "PlatformTestSupport.h"
#include "platform/PngWriter.h"
#include "support/FileSizeLimit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

using namespace platform_test;
using engine::Flush;
using engine::platform::PixelRows;
using engine::platform::PngInSteps;
using engine::platform::writePngFile;

namespace {

// The whole file as bytes, read unformatted so that no whitespace is skipped. A file that cannot
// be opened gives an empty string, so a vanished picture can't pass for an unchanged one.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorted, because a directory is listed in no fixed order. Names that begin with a dot are listed
// too, so a leftover ".part" file shows up in the comparison.
std::vector<std::string> folderNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Noise with runs of one colour, as in a game frame: the filter's wrap-around and the deflate's
// long matches both get exercised.
SDL_Surface* patternSurface(int w, int h, Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Columns 0 to 7 of every 16 repeat the last colour, and columns 8 to 15 each draw a
            // new one. The seed carries over between rows, so a row's first run has the colour
            // that ended the row above.
            if (x % 16 >= 8) {
                seed = seed * 1664525u + 1013904223u;
            }
            const Uint32 pixel = SDL_MapRGB(s->format, Uint8(seed >> 24), Uint8(seed >> 16), Uint8(seed >> 8));
            // Rows are found by pitch, not by width: 5 pixels of 3 bytes are 15 bytes, but the
            // next row starts at 16.
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
            // Copies just the pixel's own bytes. Storing a whole Uint32 in a 3-byte layout would
            // spill into the next pixel, or past the last row.
            std::memcpy(p, &pixel, s->format->BytesPerPixel);
        }
    }
    return s;
}

Rgb pixelOf(SDL_Surface* s, int x, int y) {
    // Zeroed first, since a 3-byte layout fills only three of the four bytes.
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(pixel, s->format, &r, &g, &b);
    return {r, g, b};
}

// Each test gets a new fixture and so an empty scratch folder, which lets the tests below expect
// its exact contents.
class PngWriter : public PlatformTest {};

TEST_F(PngWriter, EveryPixelComesBackAsItWent) {
    struct Case {
        int w, h;
        Uint32 format;
    };
    const Case cases[] = {
        {1, 1, SDL_PIXELFORMAT_RGB24},
        {5, 3, SDL_PIXELFORMAT_RGB24},       // rows padded to four bytes
        {97, 257, SDL_PIXELFORMAT_RGBA32},   // strips of unequal height
        {2, 700, SDL_PIXELFORMAT_RGB24},     // many strips of narrow rows
        {960, 640, SDL_PIXELFORMAT_RGB24},   // a headless frame
        {33, 130, SDL_PIXELFORMAT_ARGB8888}, // another layout, converted first
    };
    // Every pixel of the file at `path` is the source's.
    auto comesBack = [](SDL_Surface* source, const std::string& path) {
        SDL_Surface* back = IMG_Load(path.c_str());
        // Leaves only this lambda; the calling test goes on with its next check.
        ASSERT_NE(back, nullptr) << IMG_GetError();
        EXPECT_EQ(back->w, source->w);
        EXPECT_EQ(back->h, source->h);
        int wrong = 0;
        // The sizes are checked again here because EXPECT_EQ does not stop: reading a smaller
        // picture at the source's coordinates would run outside it.
        for (int y = 0; y < source->h && back->w == source->w && back->h == source->h; ++y)
            for (int x = 0; x < source->w; ++x) {
                const Rgb want = pixelOf(source, x, y), got = pixelOf(back, x, y);
                if (want.r != got.r || want.g != got.g || want.b != got.b) {
                    if (wrong++ == 0) ADD_FAILURE() << "first wrong pixel (" << x << ", " << y << "): " << got << " not " << want;
                }
            }
        EXPECT_EQ(wrong, 0);
        SDL_FreeSurface(back);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " " + SDL_GetPixelFormatName(c.format));
        SDL_Surface* source = patternSurface(c.w, c.h, c.format);
        ASSERT_NE(source, nullptr);
        const std::string path = scratch.file("picture.png");
        ASSERT_TRUE(writePngFile(source, path, Flush::ToSystem)) << SDL_GetError();
        comesBack(source, path);

        // The same made a few rows at a time, as where no threads deflate strips side by side.
        if (c.format != SDL_PIXELFORMAT_ARGB8888) {
            // PixelRows carries a pixel size but no channel order, so the ARGB case, which needs
            // converting, is left out.
            PngInSteps png(PixelRows{static_cast<const std::uint8_t*>(source->pixels), source->w, source->h,
                                     source->pitch, source->format->BytesPerPixel});
            // Starts at one because the call that finishes the picture ends the loop uncounted.
            int steps = 1;
            while (!png.advance(997)) ++steps;
            ASSERT_TRUE(png.ok()) << png.why();
            // A filtered row is one filter byte and three bytes a pixel, even from a four-byte
            // source. 5 x 3 gives 3 * 16 = 48 bytes and one step; 2 x 700 gives 700 * 7 = 4900 and
            // several.
            EXPECT_EQ(steps > 1, c.h * (1 + 3 * c.w) > 997) << "steps of about 997 filtered bytes: " << steps;
            const std::string inSteps = scratch.file("in-steps.png");
            // The unnamed stream closes at the end of this statement, so the file is complete
            // before it is read back.
            std::ofstream(inSteps, std::ios::binary) << png.file();
            comesBack(source, inSteps);
        }
        SDL_FreeSurface(source);
    }
}

TEST_F(PngWriter, AFullDiskKeepsTheEarlierFileAndSaysWhy) {
    const std::string path = scratch.file("GalleryImageName.png");
    SDL_Surface* earlier = patternSurface(64, 64, SDL_PIXELFORMAT_RGB24);
    ASSERT_TRUE(writePngFile(earlier, path, Flush::ToDisk));
    const std::string before = readBytes(path);
    SDL_Surface* larger = patternSurface(400, 300, SDL_PIXELFORMAT_RGB24);
    // The second round relies on the first having left the earlier file and the folder as they
    // were.
    for (Flush flush : {Flush::ToDisk, Flush::ToSystem}) {
        bool written = true;
        {
            // Half of the larger picture's 360000 colour bytes are noise that hardly compresses,
            // so it can't fit in the earlier file's size plus 1000. The inner braces end the
            // limit's life before the checks.
            testsupport::FileSizeLimit full(before.size() + 1000);
            written = writePngFile(larger, path, flush);
        }
        EXPECT_FALSE(written);
        EXPECT_NE(std::string(SDL_GetError()).find("write"), std::string::npos) << SDL_GetError();
        EXPECT_EQ(readBytes(path), before) << "the earlier picture is untouched";
        EXPECT_EQ(folderNames(scratch.file("")), std::vector<std::string>{"GalleryImageName.png"})
            << "no partial file is left";
    }
    SDL_FreeSurface(larger);
    SDL_FreeSurface(earlier);
}

TEST_F(PngWriter, ATemporaryLeftByAKilledWriteIsWrittenOver) {
    const std::string path = scratch.file("GalleryImageName.png");
    // The name must match the writer's own temporary; under any other name this file would stay
    // behind and fail the folder check below.
    std::ofstream(scratch.file(".GalleryImageName.png.part"), std::ios::binary) << "half a picture";
    SDL_Surface* source = patternSurface(40, 30, SDL_PIXELFORMAT_RGB24);
    ASSERT_TRUE(writePngFile(source, path, Flush::ToDisk)) << SDL_GetError();
    Picture back(path);
    ASSERT_TRUE(back.loaded());
    EXPECT_EQ(back.width(), 40);
    EXPECT_EQ(folderNames(scratch.file("")), std::vector<std::string>{"GalleryImageName.png"});
    SDL_FreeSurface(source);
}

}  // namespace
