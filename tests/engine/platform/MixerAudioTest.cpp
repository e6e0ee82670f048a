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
    // A tenth of a second: 2205 samples of two bytes, so 4410 bytes of sound.
    const int rate = 22050, samples = rate / 10;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of headers still to come plus 4410
    // of samples make 4446.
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
    // The cast through int16_t keeps the sign of the lower half of the wave; u16 then writes the
    // same bits.
    for (int i = 0; i < samples; ++i) u16(std::uint16_t(std::int16_t(8000 * std::sin(i * 0.1))));
    return path;
}

/// An MP3 as the encoder writes one: a header frame counting the frames and bytes of the stream,
/// then `frames` frames of silence (MPEG-1 Layer III, 128 kb/s, 44.1 kHz, mono; 417 bytes each),
/// after an ID3v2 tag when `tagged`.
std::string mp3Bytes(int frames, bool tagged) {
    constexpr std::size_t kFrameBytes = 417, kSideInfo = 17;
    const std::string header("\xff\xfb\x90\xc4", 4);
    // Pads header, side information and body with zeros to 417 bytes. The body may take at most
    // 396 of them, or the unsigned subtraction would wrap.
    auto frame = [&](const std::string& body) {
        std::string f = header + std::string(kSideInfo, '\0') + body;
        return f + std::string(kFrameBytes - f.size(), '\0');
    };
    auto bigEndian = [](std::uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    // The header frame counts itself, so 40 frames give 417 * 41 = 17097 bytes. The tag in front
    // is not part of this figure.
    const std::uint32_t bytes = std::uint32_t(kFrameBytes * (frames + 1));
    // A 10-byte tag header and 10 bytes of content, 20 in all. The explicit length is needed
    // because the literal holds zero bytes, at which it would otherwise end.
    std::string out = tagged ? std::string("ID3\x04\0\0\0\0\0\x0a", 10) + std::string(10, '\0') : "";
    out += frame("Info" + bigEndian(3) + bigEndian(std::uint32_t(frames)) + bigEndian(bytes));
    for (int i = 0; i < frames; ++i) out += frame("");
    return out;
}

class MixerAudio : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Must be set before the back end opens. The last argument 0 leaves a driver already
        // chosen in the environment alone.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        audio = createMixerAudio();
        ASSERT_NE(audio, nullptr) << "the dummy driver always opens";
    }
    void TearDown() override {
        // The back end goes first, while the base fixture is still set up.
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
    // front() is read only when the check fails, and then there is a line to read.
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(MixerAudio, MissingFilesPlayNothingAndLogOnce) {
    const std::string missing = scratch.file("nothing-here.mp3");
    EXPECT_EQ(audio->playEffect(missing, false, 1, 0, 1), 0);
    EXPECT_EQ(audio->playEffect(missing, true, 1, 0, 1), 0);
    // An empty name also returns 0, and the counts at the end leave no room for a second line from
    // it.
    EXPECT_EQ(audio->playEffect("", false, 1, 0, 1), 0);
    audio->playMusic(missing, true);
    audio->playMusic(missing, true);
    audio->playMusic("", false);
    audio->pauseMusic();
    audio->resumeMusic();
    audio->stopMusic();
    audio->stopAllEffects();
    // Three failed calls for effects and three for music leave one line each: the same missing
    // file is reported once per kind of use.
    EXPECT_EQ(linesContaining("cannot load effect"), 1u);
    EXPECT_EQ(linesContaining("cannot load music"), 1u);
}

TEST_F(MixerAudio, DamagedFileIsRefused) {
    const std::string damaged = scratch.file("damaged.mp3");
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the file is played.
    std::ofstream(damaged) << "not a sound at all";
    EXPECT_EQ(audio->playEffect(damaged, false, 1, 0, 1), 0);
    audio->playMusic(damaged, true);
    audio->stopMusic();
    EXPECT_EQ(linesContaining("platform: cannot load"), 2u);
}

// SDL_mixer plays a file cut short as far as it goes without a word; the loader says it, once,
// for an effect and for music alike.
TEST_F(MixerAudio, ASoundCutShortIsSaidOnceAndPlaysAsFarAsItGoes) {
    struct Case {
        const char* name;
        std::string bytes;
        bool cut;
    };
    const std::string whole = mp3Bytes(40, false), tagged = mp3Bytes(40, true);
    // The end tag adds 128 bytes beyond the claimed length, which must not count as a fault. The
    // cuts run from half the file down to a single byte, 17096 of 17097, so the comparison has to
    // be exact.
    const Case cases[] = {
        {"whole.mp3", whole, false},
        {"tagged.mp3", tagged, false},
        {"whole-with-end-tag.mp3", whole + "TAG" + std::string(125, ' '), false},
        {"half.mp3", whole.substr(0, whole.size() / 2), true},
        {"tagged-half.mp3", tagged.substr(0, tagged.size() / 2), true},
        {"one-byte-short.mp3", whole.substr(0, whole.size() - 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = scratch.file(c.name);
        std::ofstream(path, std::ios::binary) << c.bytes;
        logLines.clear();
        // The second round plays the same file again and must add no line.
        for (int play = 0; play < 2; ++play) {
            EXPECT_GT(audio->playEffect(path, false, 1, 0, 1), 0) << "what is there still plays";
            audio->playMusic(path, false);
        }
        audio->stopMusic();
        audio->stopAllEffects();
        if (!c.cut) {
            EXPECT_TRUE(logLines.empty()) << logLines.front();
            continue;
        }
        // The effect is played first, so its line comes first. The assert stops the test before
        // the indexing below if a line is absent.
        ASSERT_EQ(logLines.size(), 2u);
        // The 20 tag bytes are taken off, as the claimed length leaves them out: the tagged half
        // is 8558 bytes long and holds 8538.
        const std::string held = std::to_string(c.bytes.size() - (std::string(c.name).rfind("tagged", 0) == 0 ? 20 : 0));
        EXPECT_EQ(logLines[0], "platform: effect " + path + " is cut short: it holds " + held +
                                   " of the 17097 bytes it says it has; it plays only as far as it goes");
        // rfind from position 0 tests for a prefix, so the rest of the music line is left open.
        EXPECT_EQ(logLines[1].rfind("platform: music " + path + " is cut short: it holds " + held, 0), 0u)
            << logLines[1];
    }
}

}  // namespace
