#pragma once
// Whether an MP3 file holds as many bytes as it says. SDL_mixer plays a file cut short as far as it
// goes and says nothing (its decoder only prints a warning of its own on standard error), so a
// sound cut in half by a full disk or a broken copy would go unnoticed; the encoder's header frame
// (LAME's "Info", or "Xing") counts the bytes of the whole stream.
#include <string>

namespace engine::platform {

/// "" when the MP3 file at `path` holds every byte its header frame counts, or has no such count
/// (nothing to go by) or cannot be read (the mixer reports that); else what is missing, for a log
/// line: "holds 4545 of the 9090 bytes it says it has".
std::string mp3LengthProblem(const std::string& path);

}  // namespace engine::platform
