#include "PngHeader.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace engine::platform {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

long long bigEndian32(const unsigned char* p) {
    return (static_cast<long long>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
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
    return PngSize{bigEndian32(head + 16), bigEndian32(head + 20)};
}

}  // namespace engine::platform
