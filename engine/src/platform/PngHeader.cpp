#include "PngHeader.h"

#include <engine/Log.h>
#include <engine/NumberText.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine::platform {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr char kDensityKeyword[] = "pixels-per-point";
// A keyword, its separator and a short number: anything longer is somebody else's text.
constexpr long long kLongestDensityChunk = 64;

long long bigEndian32(const unsigned char* p) {
    return (static_cast<long long>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// The number a "pixels-per-point" chunk holds; nothing (with one log line) when it holds none
// the game can draw with.
std::optional<float> densityFrom(const std::string& value, const std::string& path) {
    float density = 0;
    if (engine::parseNumberText(value, density, false) && std::isfinite(density) && density > 0 &&
        density <= kMaxPixelsPerPoint)
        return density;
    logLine("assets", "%s: %s \"%s\" is not a number in (0, %g]; drawn at %g pixels per point", path.c_str(),
            kDensityKeyword, escapedForLog(value, 24).c_str(), double(kMaxPixelsPerPoint), double(kContentScale));
    return std::nullopt;
}

// Walks the chunks between the header and the first pixel data for the density chunk. A file
// that ends early or says nothing leaves the content scale: its pixels are judged when decoded.
float readDensity(std::FILE* file, const std::string& path) {
    // The rest of the header chunk: its last 5 bytes of data and its CRC.
    if (std::fseek(file, 9, SEEK_CUR) != 0) return kContentScale;
    unsigned char head[8];
    while (std::fread(head, 1, sizeof head, file) == sizeof head) {
        const long long length = bigEndian32(head);
        if (std::memcmp(head + 4, "IDAT", 4) == 0 || std::memcmp(head + 4, "IEND", 4) == 0) break;
        if (std::memcmp(head + 4, "tEXt", 4) == 0 && length <= kLongestDensityChunk) {
            std::string text(std::size_t(length), '\0');
            if (std::fread(text.data(), 1, text.size(), file) != text.size()) break;
            if (text.compare(0, sizeof kDensityKeyword, kDensityKeyword, sizeof kDensityKeyword) == 0)
                return densityFrom(text.substr(sizeof kDensityKeyword), path).value_or(kContentScale);
            if (std::fseek(file, 4, SEEK_CUR) != 0) break;
            continue;
        }
        if (std::fseek(file, long(length) + 4, SEEK_CUR) != 0) break;
    }
    return kContentScale;
}

}  // namespace

std::optional<PngSize> readPngSize(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    // Signature, then the IHDR chunk: its length, its type, width and height.
    unsigned char head[24];
    if (std::fread(head, 1, sizeof head, file.get()) != sizeof head) return std::nullopt;
    if (std::memcmp(head, kSignature, sizeof kSignature) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return PngSize{bigEndian32(head + 16), bigEndian32(head + 20), readDensity(file.get(), path)};
}

}  // namespace engine::platform
