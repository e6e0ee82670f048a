// The SDL_mixer back end on SDL's dummy audio driver: it opens, plays what exists, and takes
// missing files and every call order without trouble.
#include "PlatformTestSupport.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

using namespace engine;
using namespace platform_test;

namespace {

/// A short 16-bit mono tone as a WAV file.
std::string writeTone(const std::string& path) {
    // A tenth of a second, 2205 samples of two bytes each, so 4410 bytes of sound follow the
    // header.
    const int rate = 22050, samples = rate / 10;
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the number's bytes as they lie in memory, which fits the little-endian
    // WAV format only on a little-endian machine.
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of header and 4410 of samples make
    // 4446.
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // The peak of 8000 stays well inside 16 bits. Going through int16_t first keeps the sign of
    // the lower half of the wave.
    for (int i = 0; i < samples; ++i) u16(std::uint16_t(std::int16_t(8000 * std::sin(i * 0.1))));
    return path;
}

class MixerAudio : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The last argument 0 leaves a driver already chosen in the environment alone. This has to
        // come before the back end is made.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        audio = createMixerAudio();
        ASSERT_NE(audio, nullptr) << "the dummy driver always opens";
    }
    void TearDown() override {
        // The back end goes first, while the log sink of the base class is still in place.
        audio.reset();
        PlatformTest::TearDown();
    }
    std::unique_ptr<AudioBackend> audio;
};

TEST_F(MixerAudio, PlaysAndStopsRealFiles) {
    const std::string tone = writeTone(scratch.file("tone.wav"));
    EXPECT_GT(audio->playEffect(tone, false, 1, 0, 1), 0);
    EXPECT_GT(audio->playEffect(tone, true, 1, -1, 0.5f), 0) << "a second channel";
    audio->stopAllEffects();

    audio->playMusic(tone, true);
    audio->setMusicVolume(0.3f);
    audio->pauseMusic();
    audio->resumeMusic();
    audio->stopMusic();
    audio->playMusic(tone, false);  // again from the kept track
    audio->stopMusic();
    // The streamed front() is evaluated only when the check fails, that is when there is a line to
    // show.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(MixerAudio, MissingFilesPlayNothingAndLogOnce) {
    const std::string missing = scratch.file("nothing-here.mp3");
    // Zero means that nothing plays. The second request and the empty name must not add to the
    // single "cannot load effect" line counted below.
    EXPECT_EQ(audio->playEffect(missing, false, 1, 0, 1), 0);
    EXPECT_EQ(audio->playEffect(missing, true, 1, 0, 1), 0);
    EXPECT_EQ(audio->playEffect("", false, 1, 0, 1), 0);
    audio->playMusic(missing, true);
    audio->playMusic(missing, true);
    audio->playMusic("", false);
    audio->pauseMusic();
    audio->resumeMusic();
    audio->stopMusic();
    audio->stopAllEffects();
    EXPECT_EQ(linesContaining("cannot load effect"), 1u);
    EXPECT_EQ(linesContaining("cannot load music"), 1u);
}

TEST_F(MixerAudio, DamagedFileIsRefused) {
    const std::string damaged = scratch.file("damaged.mp3");
    std::ofstream(damaged) << "not a sound at all";
    EXPECT_EQ(audio->playEffect(damaged, false, 1, 0, 1), 0);
    audio->playMusic(damaged, true);
    audio->stopMusic();
    // One line comes from the effect and one from the music: a failure in one role does not
    // silence the other.
    EXPECT_EQ(linesContaining("platform: cannot load"), 2u);
}

}  // namespace
