// Whether bytes are a whole PNG, from their chunks alone: what every picture passes before its
// pixels are decoded and every capture before it is kept as a photo.
#include "engine/platform/PngChunks.h"

#include <engine/PngCheck.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using pngtest::bigEndian;
using pngtest::chunk;

const std::string kSignature("\x89PNG\r\n\x1a\n", 8);

// `raw` as a zlib stream of stored (uncompressed) blocks: exactly as long as the pixels need.
std::string storedZlib(const std::string& raw) {
    std::string out("\x78\x01", 2);
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    std::size_t at = 0;
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + n == raw.size();
        out += char(last ? 1 : 0);
        out += char(n & 0xff);
        out += char(n >> 8);
        out += char(~n & 0xff);
        out += char((~n >> 8) & 0xff);
        out += raw.substr(at, n);
        at += n;
    } while (at < raw.size());
    return out + bigEndian(b << 16 | a);
}

std::string header(std::uint32_t w, std::uint32_t h, int depth, int colourType, int interlace = 0) {
    return bigEndian(w) + bigEndian(h) + char(depth) + char(colourType) + std::string(2, '\0') + char(interlace);
}

// A PNG of `w` x `h` pixels of `bitsPerPixel` whose data holds every row it needs.
std::string png(std::uint32_t w, std::uint32_t h, int depth, int colourType, int bitsPerPixel,
                const std::string& extra = "") {
    const std::string rows(std::size_t(h) * (1 + (std::size_t(w) * bitsPerPixel + 7) / 8), '\0');
    return kSignature + chunk("IHDR", header(w, h, depth, colourType)) + extra + chunk("IDAT", storedZlib(rows)) +
           chunk("IEND", "");
}

TEST(PngCheck, SaysWhatIsWrongWithAFile) {
    const std::string rgba = png(4, 4, 8, 6, 32, chunk("bKGD", std::string(6, '\0')));
    struct Case {
        const char* what;
        std::string bytes;
        std::string problem;
    };
    const Case cases[] = {
        {"a whole picture", rgba, ""},
        {"grey, one bit a pixel", png(17, 3, 1, 0, 1), ""},
        {"a palette of four bits", png(9, 9, 4, 3, 4), ""},
        {"grey and alpha, sixteen bits", png(5, 2, 16, 4, 32), ""},
        {"RGB, sixteen bits", png(3, 3, 16, 2, 48), ""},
        {"empty", "", "no PNG signature"},
        {"another format", "P6\n30000 30000\n255\n", "no PNG signature"},
        {"the signature alone", kSignature, "cut off before IEND"},
        {"cut inside the small chunk after the header", rgba.substr(0, 45), "cut off inside the bKGD chunk"},
        {"cut inside a chunk's header", rgba.substr(0, 8 + 25 + 5), "cut off inside a chunk"},
        {"a chunk type that is not letters", kSignature + bigEndian(0) + std::string("IH\x01R", 4) + bigEndian(0),
         "damaged chunk header"},
        {"a chunk claiming more than PNG allows", kSignature + bigEndian(0x80000000u) + "IHDR" + std::string(8, '\0'),
         "damaged chunk header"},
        {"no header first", kSignature + chunk("IEND", ""), "does not start with IHDR"},
        {"a header of the wrong length", kSignature + chunk("IHDR", header(4, 4, 8, 6) + "x"),
         "does not start with IHDR"},
        {"no image data", kSignature + chunk("IHDR", header(4, 4, 8, 6)) + chunk("IEND", ""), "no image data"},
        {"bytes after the end", rgba + "more", "bytes after IEND"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::pngProblem(c.bytes), c.problem) << c.what;
}

// The header is checked against what PNG allows and the data against the pixels it claims, so a
// small damaged file never has the decoder set aside memory for millions of pixels.
TEST(PngCheck, AHeaderMustDescribeAPictureItsDataCanHold) {
    const std::string bad = "a size or pixel format PNG does not have in IHDR";
    struct Case {
        const char* what;
        std::string header;
        std::string problem;
    };
    const Case cases[] = {
        {"no width", header(0, 4, 8, 6), bad},
        {"no height", header(4, 0, 8, 6), bad},
        {"wider than PNG allows", header(0x80000000u, 1, 8, 6), bad},
        {"an unknown colour type", header(4, 4, 8, 5), bad},
        {"RGB of four bits", header(4, 4, 4, 2), bad},
        {"a palette of sixteen bits", header(4, 4, 16, 3), bad},
        {"an unknown interlace", header(4, 4, 8, 6, 2), bad},
        {"as many pixels as the data can hold", header(4, 4, 8, 6), ""},
        // 8000 rows of 32001 bytes: no deflate stream of a few bytes unpacks to that.
        {"millions of pixels from a few bytes", header(8000, 8000, 8, 6), "too little image data for 8000 x 8000 pixels"},
    };
    const std::string data = chunk("IDAT", storedZlib(std::string(4 * (1 + 16), '\0')));
    for (const Case& c : cases)
        EXPECT_EQ(engine::pngProblem(kSignature + chunk("IHDR", c.header) + data + chunk("IEND", "")), c.problem)
            << c.what;
}

}  // namespace
