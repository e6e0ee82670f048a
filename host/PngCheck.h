#pragma once
// Whether bytes are a whole PNG file: a capture cut off by a full disk or a kill must never be
// kept as a photo.
#include <string>
#include <string_view>

namespace host {

/// "" for a complete PNG: the signature, then chunks each whole with a matching checksum, IHDR
/// first, at least one IDAT, and IEND last with nothing after it. Otherwise what is wrong, for a
/// log line.
std::string pngProblem(std::string_view bytes);

}  // namespace host
