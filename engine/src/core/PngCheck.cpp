#include <engine/PngCheck.h>

#include <zlib.h>

#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::uint32_t kLargestChunk = 0x7fffffff;
// Deflate writes at least a bit or two for every 258 bytes it repeats, so nothing it makes ever
// unpacks to more than this many times its size: a header claiming more pixels than its data can
// hold belongs to a damaged file, found before the decoder sets aside memory for all of them.
constexpr double kMostUnpackedPerPacked = 1032;

std::uint32_t readU32(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

bool isChunkType(std::string_view type) {
    for (char c : type)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

// Bits a pixel takes in the data, or 0 for a colour type and depth PNG does not have.
int bitsPerPixel(int colourType, int depth) {
    const bool eightOrSixteen = depth == 8 || depth == 16;
    switch (colourType) {
    case 0: return (depth == 1 || depth == 2 || depth == 4 || eightOrSixteen) ? depth : 0;  // grey
    case 2: return eightOrSixteen ? 3 * depth : 0;                                          // RGB
    case 3: return (depth == 1 || depth == 2 || depth == 4 || depth == 8) ? depth : 0;      // palette
    case 4: return eightOrSixteen ? 2 * depth : 0;                                          // grey, alpha
    case 6: return eightOrSixteen ? 4 * depth : 0;                                          // RGBA
    default: return 0;
    }
}

struct Header {
    std::uint32_t width = 0, height = 0;
    int bits = 0;
};

// The IHDR chunk's data (13 bytes), or nothing valid (bits 0).
Header readHeader(std::string_view data) {
    Header h{readU32(data, 0), readU32(data, 4), 0};
    const bool sized = h.width > 0 && h.height > 0 && h.width <= kLargestChunk && h.height <= kLargestChunk;
    const int compression = static_cast<unsigned char>(data[10]), filter = static_cast<unsigned char>(data[11]),
              interlace = static_cast<unsigned char>(data[12]);
    if (sized && compression == 0 && filter == 0 && interlace <= 1)
        h.bits = bitsPerPixel(static_cast<unsigned char>(data[9]), static_cast<unsigned char>(data[8]));
    return h;
}

// The unpacked size of the rows without interlacing (which only adds to it): a filter byte and the
// pixels of each row.
double unpackedBytes(const Header& h) {
    const double rowBytes = 1 + (double(h.width) * h.bits + 7) / 8;
    return rowBytes * h.height;
}

}  // namespace

std::string pngProblem(std::string_view bytes) {
    if (bytes.substr(0, kSignature.size()) != kSignature) return "no PNG signature";
    std::size_t at = kSignature.size();
    bool first = true;
    Header header;
    double imageData = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 12) return "cut off inside a chunk";
        const std::uint32_t length = readU32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > kLargestChunk || !isChunkType(type)) return "damaged chunk header";
        if (bytes.size() - at - 12 < length) return "cut off inside the " + std::string(type) + " chunk";
        const auto* typed = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
        if (crc32(0, typed, uInt(length) + 4) != readU32(bytes, at + 8 + length))
            return "checksum mismatch in the " + std::string(type) + " chunk";
        if (first) {
            if (type != "IHDR" || length != 13) return "does not start with IHDR";
            header = readHeader(bytes.substr(at + 8, length));
            if (header.bits == 0) return "a size or pixel format PNG does not have in IHDR";
        }
        first = false;
        if (type == "IDAT") imageData += length;
        at += 12 + std::size_t(length);
        if (type == "IEND") {
            if (imageData == 0) return "no image data";
            if (unpackedBytes(header) > kMostUnpackedPerPacked * (imageData + 1))
                return "too little image data for " + std::to_string(header.width) + " x " +
                       std::to_string(header.height) + " pixels";
            return at == bytes.size() ? "" : "bytes after IEND";
        }
    }
    return "cut off before IEND";
}

}  // namespace engine
