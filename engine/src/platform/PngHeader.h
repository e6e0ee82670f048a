#pragma once
// The pixel size a PNG file claims, read from its first chunk without decoding anything, so a
// picture's size is known (and checked) before its pixels are.
#include <optional>
#include <string>

namespace engine::platform {

struct PngSize {
    long long width = 0, height = 0;
};

/// The size in the file's header; nothing when the file can't be read or is not a PNG.
std::optional<PngSize> readPngSize(const std::string& path);

}  // namespace engine::platform
