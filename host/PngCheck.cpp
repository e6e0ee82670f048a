/*
 * Walks a PNG held in memory chunk by chunk, from the signature to IEND, and returns at the first
 * thing that does not fit. Framing and checksums are checked, but the pixel data is not unpacked.
 * The helpers leave bounds to their caller, so each size test has to stay ahead of the reads it
 * covers.
 */
#include "PngCheck.h"

#include <zlib.h>

#include <cstdint>

namespace host {
namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::uint32_t kLargestChunk = 0x7fffffff;

std::uint32_t readU32(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

bool isChunkType(std::string_view type) {
    for (char c : type)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

}  // namespace

std::string pngProblem(std::string_view bytes) {
    if (bytes.substr(0, kSignature.size()) != kSignature) return "no PNG signature";
    std::size_t at = kSignature.size();
    bool first = true, sawImage = false;
    while (at < bytes.size()) {
        if (bytes.size() - at < 12) return "cut off inside a chunk";
        const std::uint32_t length = readU32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > kLargestChunk || !isChunkType(type)) return "damaged chunk header";
        // Subtracting from the bytes left cannot wrap, because at least 12 are known to remain.
        if (bytes.size() - at - 12 < length) return "cut off inside the " + std::string(type) + " chunk";
        const auto* typed = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        // The checksum covers type and data but not the length field: for IHDR's 13 data bytes it
        // runs over 17 bytes from at + 4, and the stored value sits at at + 21.
        if (crc32(0, typed, uInt(length) + 4) != readU32(bytes, at + 8 + length))
            return "checksum mismatch in the " + std::string(type) + " chunk";
        if (first && (type != "IHDR" || length != 13)) return "does not start with IHDR";
        first = false;
        sawImage = sawImage || type == "IDAT";
        at += 12 + std::size_t(length);
        if (type == "IEND") {
            if (!sawImage) return "no image data";
            return at == bytes.size() ? "" : "bytes after IEND";
        }
    }
    return "cut off before IEND";
}

}  // namespace host
