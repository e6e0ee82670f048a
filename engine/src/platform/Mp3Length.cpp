#include "Mp3Length.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine::platform {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr long kId3v1Size = 128;

std::uint32_t bigEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Where the audio starts: after an ID3v2 tag (its size is 28 bits, 7 to a byte), or at 0.
long afterTag(std::FILE* file) {
    unsigned char tag[10];
    if (std::fread(tag, 1, sizeof tag, file) != sizeof tag || std::memcmp(tag, "ID3", 3) != 0) return 0;
    for (int i = 6; i < 10; ++i)
        if (tag[i] & 0x80) return -1;
    const long size = long(tag[6]) << 21 | long(tag[7]) << 14 | long(tag[8]) << 7 | long(tag[9]);
    const bool footer = (tag[5] & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

// Bytes between a Layer III frame's header and its first "Xing"/"Info" byte: the side information,
// and the checksum when the frame has one. -1 for anything but a Layer III header.
int headerFrameOffset(const unsigned char* h) {
    if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) return -1;
    const int version = (h[1] >> 3) & 3, layer = (h[1] >> 1) & 3;
    if (version == 1 || layer != 1) return -1;  // reserved version; not Layer III
    const bool mono = ((h[3] >> 6) & 3) == 3, mpeg1 = version == 3;
    const int sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const bool checksum = (h[1] & 1) == 0;
    return 4 + (checksum ? 2 : 0) + sideInfo;
}

}  // namespace

std::string mp3LengthProblem(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return {};
    const long size = std::ftell(file.get());
    std::rewind(file.get());
    const long start = afterTag(file.get());
    if (start < 0 || start >= size || std::fseek(file.get(), start, SEEK_SET) != 0) return {};

    // The header frame: its frame header, side information, then "Xing"/"Info", flags, the frame
    // count when flag 1 is set and the byte count when flag 2 is.
    unsigned char frame[4 + 2 + 32 + 16];
    const std::size_t got = std::fread(frame, 1, sizeof frame, file.get());
    if (got < 4) return {};
    const int at = headerFrameOffset(frame);
    if (at < 0 || std::size_t(at) + 12 > got) return {};
    const unsigned char* tag = frame + at;
    if (std::memcmp(tag, "Xing", 4) != 0 && std::memcmp(tag, "Info", 4) != 0) return {};
    const std::uint32_t flags = bigEndian32(tag + 4);
    if (!(flags & 2)) return {};
    const std::size_t bytesAt = std::size_t(at) + 8 + ((flags & 1) ? 4 : 0);
    if (bytesAt + 4 > got) return {};
    const std::uint32_t counted = bigEndian32(frame + bytesAt);

    // An ID3v1 tag at the end is not part of the stream either.
    long end = size;
    unsigned char last[3];
    if (size - start >= kId3v1Size && std::fseek(file.get(), size - kId3v1Size, SEEK_SET) == 0 &&
        std::fread(last, 1, sizeof last, file.get()) == sizeof last && std::memcmp(last, "TAG", 3) == 0)
        end -= kId3v1Size;
    const long held = end - start;
    if (held >= long(counted)) return {};
    return "holds " + std::to_string(held) + " of the " + std::to_string(counted) + " bytes it says it has";
}

}  // namespace engine::platform
