#pragma once
// A picture file read whole and judged by its chunks before its pixels are decoded: a file cut
// short or damaged on disk is one line of why, never a decoder left looping on a chunk cut in
// half, and only PNG content (what every asset is) reaches a decoder at all.
#include <SDL.h>

#include <string>

namespace engine::platform {

/// "" for a picture size the game draws (1 to kMaxPictureSide pixels each way), else what is
/// wrong with it, for a log line: a tiny damaged file must not make the game decode gigabytes.
std::string pictureSizeProblem(long long width, long long height);

/// The decoded pixels of the PNG file at `path` (the caller owns them), or nullptr with `problem`
/// saying why: the file cannot be read, is not a whole PNG (engine/PngCheck.h), claims more than
/// kMaxPictureSide pixels a side, or its pixels do not decode. Safe on any thread.
SDL_Surface* decodePngFile(const std::string& path, std::string& problem);

}  // namespace engine::platform
