#pragma once
// Frames and photos as PNG files, quick rather than small: a headless run writes one per shot and
// a photo must not hold up the frame it is taken in. A file is written whole or not at all.
#include <engine/WholeFile.h>

#include <cstdint>
#include <string>

struct SDL_Surface;

namespace engine::platform {

/// Rows of 8-bit colour, top row first; `bytesPerPixel` 3 (RGB) or 4 (RGB and a byte that is not
/// written: frames are opaque).
struct PixelRows {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int bytesPerPixel = 3;
};

/// The PNG file of `rows` in `out`; false (with `why`) when libpng refuses them.
bool encodePng(const PixelRows& rows, std::string& out, std::string& why);

/// The same file made a few rows at a time, where no threads deflate strips side by side: a
/// photo's picture, four frames' worth of pixels, would otherwise hold up the frame it is taken
/// in. The rows must stay as they are until the file is whole.
class PngInSteps {
public:
    explicit PngInSteps(const PixelRows& rows);
    ~PngInSteps();
    PngInSteps(const PngInSteps&) = delete;
    PngInSteps& operator=(const PngInSteps&) = delete;

    /// Filters and deflates about `bytes` more of the picture; true once the file is whole or
    /// has failed (`ok` tells which).
    bool advance(std::size_t bytes);
    bool ok() const { return ok_; }
    /// The whole file, once `advance` has said so and `ok`.
    const std::string& file() const { return file_; }
    /// Why it failed.
    const std::string& why() const { return why_; }

private:
    PixelRows rows_;
    struct Stream;
    Stream* stream_ = nullptr;
    int nextRow_ = 0;
    bool finished_ = false;
    bool ok_ = false;
    std::string file_, why_;
};

/// Writes `surface` (RGB24 or RGBA32; other formats are converted) to `path`, replacing an earlier
/// file only once the new one is complete. False when any step fails, with the reason in
/// SDL_GetError() as the renderer reports its other failures.
bool writePngFile(SDL_Surface* surface, const std::string& path, Flush flush);

}  // namespace engine::platform
