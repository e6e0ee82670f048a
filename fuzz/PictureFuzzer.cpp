// A picture file read as the game reads one: the header pass of the main thread (the size and the
// pixels-per-point chunk), then, for a size the game draws, a worker's pass: the file checked
// chunk by chunk, decoded, judged opaque or not, its clear edges coloured and its ink outlined.
// The fuzzer's changes mostly break a checksum, which the check rightly refuses; so an input whose
// checksums are wrong is also tried with them put right, and its changes reach the decoder and
// the passes after it. Pixels come out only for a whole PNG, at the size its header gives.
#include "FuzzSupport.h"
#include "DecodePool.h"
#include "PngFile.h"
#include "PngHeader.h"

#include <engine/PngCheck.h>

#include <SDL_image.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kFile = "fuzz.png";

void fail(const char* why, const std::string& detail) {
    std::fprintf(stderr, "fuzz_pictures: %s: %s\n", why, detail.c_str());
    std::abort();
}

std::uint32_t readU32(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The same bytes with the checksum of every whole chunk made to match.
std::string withChecksumsPutRight(std::string bytes) {
    std::size_t at = 8;
    while (at + 12 <= bytes.size()) {
        const std::uint32_t length = readU32(bytes, at);
        if (length > bytes.size() - at - 12) break;
        const auto* typed = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        const std::uint32_t crc = std::uint32_t(crc32(0, typed, uInt(length) + 4));
        for (int i = 0; i < 4; ++i) bytes[at + 8 + length + i] = char(crc >> (24 - 8 * i));
        at += 12 + std::size_t(length);
    }
    return bytes;
}

void readAsTheGameDoes(const std::string& bytes) {
    const std::string path = fuzz::writeScratchFile(kFile, reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                                    bytes.size());
    const auto size = engine::platform::readPngSize(path);
    if (!size || !engine::platform::pictureSizeProblem(size->width, size->height).empty()) return;

    engine::platform::DecodedPicture picture(path);
    picture.run();
    SDL_Surface* surface = picture.take();
    if (!surface) {
        if (picture.problem().empty()) fail("no pixels and no word why", std::to_string(bytes.size()) + " bytes");
        return;
    }
    const std::string problem = engine::pngProblem(bytes);
    if (!problem.empty()) fail("pixels came out of a file that is not a whole PNG", problem);
    if (surface->w != size->width || surface->h != size->height)
        fail("the pixels are not the size the header gave",
             std::to_string(surface->w) + " x " + std::to_string(surface->h));
    for (const SDL_FPoint& p : picture.outline())
        if (!(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1)) fail("an outline corner off the picture", "");
    SDL_FreeSurface(surface);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    IMG_Init(IMG_INIT_PNG);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    readAsTheGameDoes(bytes);
    if (engine::pngProblem(bytes).rfind("checksum mismatch", 0) == 0) readAsTheGameDoes(withChecksumsPutRight(bytes));
    return 0;
}
