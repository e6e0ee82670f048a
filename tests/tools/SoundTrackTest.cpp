// The playthrough video's sound: the trace's sound lines replayed as the game's mixer plays them.
#include "SoundTrack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

using soundtrack::kRate;
using soundtrack::SoundLine;
using Kind = SoundLine::Kind;

// Clips whose every stereo frame says where in the clip it is (frame k holds k + 1 on the left)
// and which clip it is (its height on the right), so a mixed sample tells what played.
struct Clips {
    // The mixer keeps pointers to these vectors while it runs. A map leaves its elements in place
    // when others are added, so a pointer handed out earlier stays good.
    std::map<std::string, std::vector<float>> byName;
    void add(const std::string& name, double seconds, float height) {
        const auto frames = std::size_t(seconds * kRate);
        std::vector<float>& c = byName[name];
        for (std::size_t k = 0; k < frames; ++k) {
            // The + 1 keeps even a clip's first frame above zero, so it differs from silence. A
            // clip of 1 s climbs to 44100 / 441000 = 0.1.
            c.push_back(float(k + 1) / float(kRate * 10));  // stays far below 1: no clipping
            c.push_back(height);
        }
    }
    // The returned function refers to this object, so the Clips must outlive it. An unknown name
    // gives nullptr, which stands for a missing file.
    soundtrack::Decoder decoder() const {
        return [this](const std::string& file) -> const std::vector<float>* {
            auto it = byName.find(file);
            return it == byName.end() ? nullptr : &it->second;
        };
    }
};

// Frames are interleaved left, right, so frame n sits at 2n and 2n + 1. The index is not checked:
// `t` must lie inside the mix.
float leftAt(const std::vector<float>& mixed, double t) { return mixed[std::size_t(t * kRate) * 2]; }
float rightAt(const std::vector<float>& mixed, double t) { return mixed[std::size_t(t * kRate) * 2 + 1]; }
// Where in a clip the mixed sample is, in seconds since the clip's start.
double clipTime(const std::vector<float>& mixed, double t) { return leftAt(mixed, t) * 10 - 1.0 / kRate; }

// The values follow the order of SoundLine's fields: t, kind, op, file, loop, volume.
SoundLine music(double t, const char* op, const char* file, float volume, bool loop = true) {
    return {t, Kind::Music, op, file, loop, volume};
}
SoundLine effect(double t, const char* file, bool loop = false) { return {t, Kind::Effect, "", file, loop, 1}; }
SoundLine stopEffects(double t) { return {t, Kind::StopEffects, "", "", false, 1}; }

TEST(SoundTrack, musicLoopsPausesResumesAndFollowsItsVolume) {
    Clips clips;
    clips.add("bg.mp3", 1.0, 0.5f);
    const std::vector<SoundLine> lines = {
        music(0.5, "play", "bg.mp3", 1),   // plays 0.5 .. 2.0: past its end it starts again
        music(2.0, "pause", "bg.mp3", 1),  // 1.5 s in: half a second into the second pass
        music(3.0, "resume", "bg.mp3", 1),
        music(3.25, "volume", "bg.mp3", 0.25f),
        music(4.0, "stop", "bg.mp3", 0.25f),
    };
    const auto mixed = soundtrack::mix(lines, 5, clips.decoder());
    ASSERT_EQ(mixed.size(), std::size_t(5 * kRate * 2));

    EXPECT_EQ(rightAt(mixed, 0.25), 0) << "silent before the play";
    // 0.25 s after the play at 0.5. The gain scales the left channel as well, so a clip time can
    // be read only where the volume is 1. The tolerance of 1e-4 s is a little over four frames.
    EXPECT_NEAR(clipTime(mixed, 0.75), 0.25, 1e-4);
    EXPECT_NEAR(clipTime(mixed, 1.75), 0.25, 1e-4) << "the loop starts the track again";
    EXPECT_EQ(rightAt(mixed, 2.5), 0) << "paused";
    // 1.5 s were played before the pause and 0.1 s since the resume, so 1.6 s in all: 0.6 s into
    // the second pass.
    EXPECT_NEAR(clipTime(mixed, 3.1), 0.6, 1e-4) << "resumed where it was, not from the start";
    EXPECT_FLOAT_EQ(rightAt(mixed, 3.1), 0.5f);
    // 0.25 is exactly 32 of the mixer's 128 steps, so its rounding changes nothing and the product
    // can be compared closely.
    EXPECT_FLOAT_EQ(rightAt(mixed, 3.5), 0.5f * 0.25f) << "the volume scales what follows";
    EXPECT_EQ(rightAt(mixed, 4.5), 0) << "stopped";
}

TEST(SoundTrack, musicWithoutLoopPlaysOnceAndANewPlayStartsOver) {
    Clips clips;
    clips.add("once.mp3", 1.0, 0.5f);
    const auto mixed = soundtrack::mix(
        {music(0, "play", "once.mp3", 1, false), music(2, "play", "once.mp3", 1, false)}, 3.5, clips.decoder());
    EXPECT_FLOAT_EQ(rightAt(mixed, 0.5), 0.5f);
    EXPECT_EQ(rightAt(mixed, 1.5), 0) << "ended after one pass";
    // The second play reuses a stream that ended by itself at 1 s; 0.25 s after the new start it
    // must be 0.25 s into the clip again.
    EXPECT_NEAR(clipTime(mixed, 2.25), 0.25, 1e-4);
    EXPECT_EQ(rightAt(mixed, 3.25), 0);
}

TEST(SoundTrack, effectsMixLoopUntilStoppedAndAreDroppedWhenEveryChannelIsBusy) {
    Clips clips;
    clips.add("chime.mp3", 0.5, 0.01f);
    clips.add("hum.mp3", 0.25, 0.1f);
    // The hum repeats every 0.25 s until 1.0, and the chime sounds from 0.1 to 0.6. So 0.3 hears
    // 0.1 + 0.01, and 0.7 the hum alone.
    std::vector<SoundLine> lines = {effect(0, "hum.mp3", true), effect(0.1, "chime.mp3"),
                                    effect(0.2, "gone.mp3"), stopEffects(1.0)};
    // At 2 s every one of the 32 channels takes a looping chime; a 33rd effect finds none free.
    for (int i = 0; i < soundtrack::kEffectChannels; ++i) lines.push_back(effect(2.0, "chime.mp3", true));
    // The chimes loop, so none has freed its channel by now. Had the hum found one, the right
    // channel would read 0.42 at 2.2 instead of 0.32.
    lines.push_back(effect(2.1, "hum.mp3"));
    const auto mixed = soundtrack::mix(lines, 3, clips.decoder());

    EXPECT_FLOAT_EQ(rightAt(mixed, 0.05), 0.1f);
    EXPECT_FLOAT_EQ(rightAt(mixed, 0.3), 0.11f) << "the hum and the chime add up; a missing file plays nothing";
    EXPECT_FLOAT_EQ(rightAt(mixed, 0.7), 0.1f) << "the chime ended, the hum loops on";
    EXPECT_EQ(rightAt(mixed, 1.5), 0) << "stopEffects stops the loop";
    // Adding 0.01f 32 times gathers rounding errors, hence a tolerance instead of EXPECT_FLOAT_EQ.
    EXPECT_NEAR(rightAt(mixed, 2.2), 0.32f, 1e-5) << "32 chimes and no hum";
}

TEST(SoundTrack, loudOverlapsBendUnderFullScaleInsteadOfClipping) {
    // Clip height x copies played at once: the sum the game's mixer would have cut off at 1 from
    // 1.5 up, and the sums of voices and effects below the knee, which must stay as they are.
    struct Overlap {
        float height;
        int copies;
    };
    const Overlap overlaps[] = {{0.3f, 2}, {0.4f, 2}, {0.45f, 2}, {0.75f, 2}, {-0.75f, 2}, {0.75f, 4}, {1.0f, 32}};
    float quieter = 0;
    for (const Overlap& o : overlaps) {
        Clips clips;
        clips.add("loud.mp3", 1.0, o.height);
        const std::vector<SoundLine> lines(std::size_t(o.copies), effect(0, "loud.mp3"));
        const auto mixed = soundtrack::mix(lines, 1, clips.decoder());
        const float sum = o.height * float(o.copies), got = rightAt(mixed, 0.5);
        SCOPED_TRACE(testing::Message() << o.copies << " x " << o.height);
        if (std::fabs(sum) <= soundtrack::kKnee) {
            EXPECT_FLOAT_EQ(got, sum) << "below the knee the sum is left alone";
        } else {
            EXPECT_LT(std::fabs(got), 1.0f);
            EXPECT_GT(std::fabs(got), soundtrack::kKnee);
            EXPECT_EQ(std::signbit(got), std::signbit(sum));
            const std::string wav = soundtrack::wavBytes(mixed);
            const auto right = std::int16_t(std::uint16_t(static_cast<unsigned char>(wav[44 + 2]) |
                                                          static_cast<unsigned char>(wav[44 + 3]) << 8));
            EXPECT_LT(std::abs(right), 32767) << "no sample at full scale in the file";
        }
        if (sum > 0) {
            EXPECT_GT(got, quieter) << "a louder sum stays louder";
            quieter = got;
        }
    }
}

TEST(SoundTrack, writesTheMixAsA16BitStereoWav) {
    Clips clips;
    clips.add("half.mp3", 1.0, 0.5f);
    const auto mixed = soundtrack::mix({effect(0, "half.mp3")}, 1, clips.decoder());
    const std::string wav = soundtrack::wavBytes(mixed);
    ASSERT_EQ(wav.size(), 44 + mixed.size() * 2);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(36, 4), "data");
    // 0.5 of 32767 rounds to 16384 (0x4000), little end first.
    EXPECT_EQ(static_cast<unsigned char>(wav[44 + 2]), 0x00);
    EXPECT_EQ(static_cast<unsigned char>(wav[44 + 3]), 0x40);
}

TEST(SoundTrack, readsTheSoundLinesAndTheEndOfATraceSkippingBadLines) {
    // Seven lines, of which three are sounds: the scene event has a time but is no sound, one line
    // is not JSON, one effect has no time, and the quit only sets the end.
    std::istringstream trace(
        R"({"t":0,"ev":"scene","name":"Splash"})" "\n"
        R"({"t":7,"ev":"music","op":"play","file":"bg.mp3","volume":0.5,"loop":true})" "\n"
        "not json\n"
        R"({"ev":"effect","file":"no-time.mp3","loop":false})" "\n"
        R"({"t":8.2,"ev":"effect","file":"sounds/selection.mp3","loop":false})" "\n"
        R"({"t":9,"ev":"stopEffects"})" "\n"
        R"({"t":12.5,"ev":"quit","status":0})" "\n");
    const soundtrack::TraceSounds read = soundtrack::readTrace(trace);
    EXPECT_DOUBLE_EQ(read.end, 12.5);
    ASSERT_EQ(read.lines.size(), 3u);
    EXPECT_EQ(read.lines[0].kind, Kind::Music);
    EXPECT_EQ(read.lines[0].op, "play");
    EXPECT_TRUE(read.lines[0].loop);
    EXPECT_FLOAT_EQ(read.lines[0].volume, 0.5f);
    // Index 1 is the second effect of the trace, since the one without a time was skipped.
    EXPECT_EQ(read.lines[1].file, "sounds/selection.mp3");
    EXPECT_DOUBLE_EQ(read.lines[1].t, 8.2);
    EXPECT_EQ(read.lines[2].kind, Kind::StopEffects);
}

}  // namespace
