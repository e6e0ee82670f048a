#pragma once
// Whether bytes are a whole PNG file, judged from its chunks alone before any pixel is decoded.
// A picture cut off or damaged on disk must give one log line, never reach the decoder (which can
// loop for ever on a chunk cut short), and a capture cut off by a full disk or a kill must never
// be kept as a photo.
#include <string>
#include <string_view>

namespace engine {

/// "" for a complete PNG: the signature, then chunks each whole with a matching checksum, IHDR
/// first with a size and pixel format PNG allows, at least one IDAT holding enough compressed
/// data for that many pixels, and IEND last with nothing after it. Otherwise what is wrong, for a
/// log line.
std::string pngProblem(std::string_view bytes);

}  // namespace engine
