#pragma once
// What a PNG file says about itself before its pixels: its size, read from its first chunk, and
// how many pixels it has per design point, from a "pixels-per-point" text chunk before its data.
// Nothing is decoded, so a picture's size is known (and checked) before its pixels are.
#include <engine/Texture.h>

#include <optional>
#include <string>

namespace engine::platform {

struct PngSize {
    long long width = 0, height = 0;
    /// The content scale unless the file says otherwise (a picture stored smaller than drawn).
    float pixelsPerPoint = kContentScale;
};

/// The size in the file's header; nothing when the file can't be read or is not a PNG. A
/// "pixels-per-point" value that is not a number in (0, kMaxPixelsPerPoint] logs one line and the
/// picture keeps the content scale.
std::optional<PngSize> readPngSize(const std::string& path);

}  // namespace engine::platform
