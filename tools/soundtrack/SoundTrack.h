#pragma once
// The sound of a headless run, rebuilt from its trace: the "music", "effect" and "stopEffects"
// lines at their virtual times, played the way the game's SDL_mixer back end plays them (one
// music stream with its volume, looped or not, paused and resumed; 32 effect channels at full
// volume, an effect dropped when all are busy, loops until stopped), mixed to 16-bit stereo.
// Where the game's mixer would clip a loud sum, this one bends it smoothly under full scale.
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace soundtrack {

inline constexpr int kRate = 44100;
inline constexpr int kChannels = 2;
inline constexpr int kEffectChannels = 32;
/// Up to here a mixed sample is the plain sum of what plays; above, it bends under full scale.
inline constexpr float kKnee = 0.8f;

struct SoundLine {
    enum class Kind { Music, Effect, StopEffects };
    double t = 0;
    Kind kind = Kind::Effect;
    std::string op;    // music: play, stop, pause, resume, volume
    std::string file;  // as the game named it
    bool loop = false;
    float volume = 1;  // music: the volume the line reports
};

struct TraceSounds {
    std::vector<SoundLine> lines;
    double end = -1;  // the "quit" line's time; -1 when the trace has none
};

/// The sound lines of a trace (JSON lines) and where it ends. A line that is not a JSON object
/// with a numeric "t" is skipped with one log line naming it; other events are ignored.
TraceSounds readTrace(std::istream& in);

/// Decoded sound: interleaved stereo floats at kRate, or nullptr for a file that is not there
/// (it then plays nothing, as in the game).
using Decoder = std::function<const std::vector<float>*(const std::string& file)>;

/// `seconds` of sound, interleaved stereo floats inside (-1, 1): the plain sum up to kKnee, bent
/// smoothly towards full scale above it, never reaching it.
std::vector<float> mix(const std::vector<SoundLine>& lines, double seconds, const Decoder& decode);

/// The samples as a 16-bit PCM WAV file's bytes.
std::string wavBytes(const std::vector<float>& samples);

}  // namespace soundtrack
