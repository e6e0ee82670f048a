/*
 * Turns the sound events of a game trace into the bytes of a 16-bit stereo WAV. readTrace makes
 * timed sound lines from JSON text, mix renders them into interleaved floats, and wavBytes packs
 * those behind a header. mix first renders up to a line's time with the state in force and only
 * then applies the line, so the lines must come in time order. One music voice and a fixed pool of
 * effect voices add into the same buffer, which is bent under full scale once everything is
 * summed. Voices only point at decoded clips, so the decoder's clips must stay in place until mix
 * returns.
 */
#include "SoundTrack.h"

#include <jansson.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace soundtrack {
namespace {

// One stream of a decoded file: where it is in it and whether it starts again at the end.
struct Voice {
    // Null means the voice is idle and its channel is free.
    const std::vector<float>* clip = nullptr;
    std::size_t at = 0;  // in stereo frames
    bool loop = false;

    bool playing() const { return clip != nullptr; }
    void stop() { clip = nullptr; }
    void start(const std::vector<float>* c, bool l) {
        // An empty clip counts as none. A looping voice would otherwise go back to frame 0 and
        // read a sample that is not there.
        clip = c && !c->empty() ? c : nullptr;
        at = 0;
        loop = l;
    }
    // Adds `frames` stereo frames scaled by `gain` into `out`; stops at the end unless looping.
    void addInto(float* out, std::size_t frames, float gain) {
        // Needs a playing voice, as clip is read without a check; mix tests playing() first.
        const std::size_t length = clip->size() / kChannels;
        for (std::size_t i = 0; i < frames; ++i) {
            // The end is noticed only when a further frame is wanted, so a clip that ends exactly
            // with this span still counts as playing until the next call.
            if (at >= length) {
                if (!loop) {
                    stop();
                    return;
                }
                at = 0;
            }
            out[i * 2] += (*clip)[at * 2] * gain;
            out[i * 2 + 1] += (*clip)[at * 2 + 1] * gain;
            ++at;
        }
    }
};

// SDL_mixer works in steps of 1/128.
float mixerGain(float v) { return std::floor(std::clamp(v, 0.0f, 1.0f) * 128 + 0.5f) / 128; }

// A voice line over the effects now and then adds up past full scale, and cutting the sum off
// there crackles. Above the knee it bends towards full scale instead, with no kink at the knee
// (slope 1 on both sides) and without ever reaching it: a louder sum stays louder, nothing is cut.
float bendUnderFullScale(float s) {
    const float size = std::fabs(s);
    if (size <= kKnee) return s;
    // The excess is measured in units of the room between knee and full scale. A sum of 1 gives
    // above = 1 and so lands halfway between the knee and 1; larger sums close in on 1.
    const float above = (size - kKnee) / (1 - kKnee);
    return std::copysign(kKnee + (1 - kKnee) * above / (1 + above), s);
}

// A missing key or a value that is not a string gives "". The copy outlives the JSON object it
// came from.
std::string textOf(json_t* object, const char* key) {
    const char* s = json_string_value(json_object_get(object, key));
    return s ? s : "";
}

}  // namespace

TraceSounds readTrace(std::istream& in) {
    TraceSounds result;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        // Blank lines are passed over silently but still counted, so the warnings below name the
        // right line.
        if (text.empty()) continue;
        json_error_t error;
        json_t* line = json_loads(text.c_str(), 0, &error);
        json_t* t = line ? json_object_get(line, "t") : nullptr;
        if (!json_is_object(line) || !json_is_number(t)) {
            std::fprintf(stderr, "soundtrack: trace line %d is not an event with a time; skipped\n", number);
            // The line may be null here, when the text did not parse; json_decref accepts that.
            json_decref(line);
            continue;
        }
        const std::string ev = textOf(line, "ev");
        SoundLine sound;
        sound.t = json_number_value(t);
        if (ev == "quit") {
            result.end = sound.t;
        } else if (ev == "music" || ev == "effect" || ev == "stopEffects") {
            sound.kind = ev == "music"    ? SoundLine::Kind::Music
                         : ev == "effect" ? SoundLine::Kind::Effect
                                          : SoundLine::Kind::StopEffects;
            sound.op = textOf(line, "op");
            sound.file = textOf(line, "file");
            sound.loop = json_is_true(json_object_get(line, "loop"));
            json_t* volume = json_object_get(line, "volume");
            // Without a numeric volume, the line keeps SoundLine's default.
            if (json_is_number(volume)) sound.volume = float(json_number_value(volume));
            result.lines.push_back(std::move(sound));
        }
        // The values looked up above are borrowed from the line, so this one release covers them
        // and must come after the last use.
        json_decref(line);
    }
    return result;
}

std::vector<float> mix(const std::vector<SoundLine>& lines, double seconds, const Decoder& decode) {
    // A negative length counts as zero and gives an empty mix.
    const auto total = static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kRate));
    std::vector<float> out(total * kChannels, 0.0f);
    Voice music;
    bool paused = false;
    float musicGain = 1;
    std::vector<Voice> effects(kEffectChannels);

    std::size_t cursor = 0;
    // Renders from the cursor to the given frame. Times past the end are cut to it, and a time at
    // or before the cursor renders nothing, so such a line takes effect at the cursor.
    auto playUntil = [&](std::size_t frame) {
        frame = std::min(frame, total);
        if (frame <= cursor) return;
        float* at = out.data() + cursor * kChannels;
        const std::size_t frames = frame - cursor;
        // A paused track is not advanced, which is why resume goes on from the same frame.
        if (music.playing() && !paused) music.addInto(at, frames, musicGain);
        for (Voice& v : effects)
            if (v.playing()) v.addInto(at, frames, 1.0f);
        cursor = frame;
    };

    for (const SoundLine& line : lines) {
        playUntil(static_cast<std::size_t>(std::llround(std::max(0.0, line.t) * kRate)));
        switch (line.kind) {
        case SoundLine::Kind::Music:
            // Every music line sets the gain, whatever its op, so "volume" needs no branch below.
            // A volume of 0.3 becomes 38/128, about 0.297.
            musicGain = mixerGain(line.volume);
            if (line.op == "play") {
                // A new play starts the track from its beginning and is never paused.
                music.start(decode(line.file), line.loop);
                paused = false;
            } else if (line.op == "stop") {
                music.stop();
                paused = false;
            } else if (line.op == "pause") {
                paused = true;
            } else if (line.op == "resume") {
                paused = false;
            }
            break;
        case SoundLine::Kind::Effect: {
            const std::vector<float>* clip = decode(line.file);
            // A file the decoder does not have takes no channel.
            if (!clip) break;
            // The first idle channel is used; with none idle, the effect is dropped and no playing
            // one is cut short.
            auto free = std::find_if(effects.begin(), effects.end(), [](const Voice& v) { return !v.playing(); });
            if (free != effects.end()) free->start(clip, line.loop);
            break;
        }
        case SoundLine::Kind::StopEffects:
            for (Voice& v : effects) v.stop();
            break;
        }
    }
    // Whatever still plays after the last line runs on to the end of the mix.
    playUntil(total);
    // Bending must wait for the full sum: voices bent one by one could still add up past full
    // scale.
    for (float& s : out) s = bendUnderFullScale(s);
    return out;
}

namespace {

// Shifting the bytes out puts the low one first whatever the machine's own byte order, as WAV
// requires.
void put16(std::string& out, std::uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

}  // namespace

std::string wavBytes(const std::vector<float>& samples) {
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, kChannels);
    put32(out, kRate);
    // Bytes per second, then below it bytes per stereo frame, at 2 bytes a sample.
    put32(out, kRate * kChannels * 2);
    put16(out, kChannels * 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    // Samples must lie within -1 to 1 to fit 16 bits, as those from mix do. -0.5 rounds to -16384
    // and is stored as 0xC000.
    for (float s : samples) put16(out, std::uint16_t(std::int16_t(std::lround(s * 32767.0f))));
    return out;
}

}  // namespace soundtrack
