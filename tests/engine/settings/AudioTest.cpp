/*
 * Checks that each call on the shared Audio object goes two ways: to the backend with the file
 * resolved to a full path, and to the trace with the name as the caller gave it. The fixture puts
 * empty sound files in a scratch folder, points the file lookup at them and installs a recording
 * backend. Tests then compare the recorder's calls, the trace lines and the log. Audio and Files
 * are singletons, so the fixture resets their state around each test.
 */
#include "engine/settings/Capture.h"

#include <engine/Audio.h>
#include <engine/Files.h>
#include <engine/Log.h>

#include <gtest/gtest.h>

namespace {

using engine::Audio;
using engine::RecordingAudio;
using moonvale::test::LogCapture;
using moonvale::test::TempDir;
using moonvale::test::TraceCapture;
using moonvale::test::writeFile;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(root / "sounds/click.mp3", "");
        writeFile(root / "sounds/theme.mp3", "");
        engine::Files::instance().setAssetRoot(root.path());
        engine::Files::instance().clearSearchPaths();
        engine::Files::instance().addSearchPath("sounds");
        // A missing file is reported once until this is called, so a report in an earlier test
        // would otherwise silence the one a later test expects.
        engine::forgetReportedMissing();
        auto backend = std::make_unique<RecordingAudio>();
        // The pointer is taken before the move hands ownership to `audio`. It must not be used
        // once the backend has been replaced.
        recorded = backend.get();
        audio.setBackend(std::move(backend));
        // Volume outlives a test, and one of them leaves it at 0. This call is itself recorded and
        // traced, so both lists are cleared after it.
        audio.setMusicVolume(1);
        recorded->log.clear();
        trace.lines.clear();
    }
    // Runs before the members are destroyed, so the file lookup has let go of the scratch folder
    // by the time TempDir deletes it.
    void TearDown() override {
        audio.setBackend(nullptr);
        engine::Files::instance().clearSearchPaths();
        engine::Files::instance().setAssetRoot("");
        engine::forgetReportedMissing();
    }

    TempDir root;
    LogCapture log;
    TraceCapture trace;
    Audio& audio = Audio::instance();
    RecordingAudio* recorded = nullptr;
};

TEST_F(AudioTest, effectsReachTheBackEndResolvedAndAreTracedAsGiven) {
    int first = audio.playEffect("click.mp3");
    int second = audio.playEffect("click.mp3", true, 1.2f, 0, 0.5f);
    EXPECT_NE(first, 0);
    EXPECT_NE(second, first);
    ASSERT_EQ(recorded->log.size(), 2u);
    EXPECT_EQ(recorded->log[0].op, "playEffect");
    EXPECT_EQ(recorded->log[0].file, root / "sounds/click.mp3");
    EXPECT_FALSE(recorded->log[0].loop);
    EXPECT_TRUE(recorded->log[1].loop);
    ASSERT_EQ(trace.lines.size(), 2u);
    EXPECT_EQ(trace.lines[0], R"({"t":0,"ev":"effect","file":"click.mp3","loop":false})");
    EXPECT_EQ(trace.lines[1], R"({"t":0,"ev":"effect","file":"click.mp3","loop":true})");
    EXPECT_TRUE(log.lines.empty());
}

// Three calls give one log line but four trace lines, with "missing" first because the lookup
// precedes the effect's own line. The backend is still called each time, with an empty path, and
// the missing track still becomes the current music.
TEST_F(AudioTest, aMissingSoundPlaysNothingLogsOnceAndIsStillTraced) {
    EXPECT_EQ(audio.playEffect("gone.mp3"), 0);
    EXPECT_EQ(audio.playEffect("gone.mp3"), 0);
    audio.playMusic("gone.mp3", true);  // same file, other use: already reported
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], R"(assets: missing file "gone.mp3" (audio))");
    ASSERT_EQ(recorded->log.size(), 3u);
    for (const RecordingAudio::Call& call : recorded->log) EXPECT_EQ(call.file, "");
    // Each call traces, plus the one "missing" line.
    EXPECT_EQ(trace.lines.size(), 4u);
    EXPECT_EQ(trace.lines[0], R"({"t":0,"ev":"missing","what":"file","name":"gone.mp3","in":"audio"})");
    EXPECT_EQ(audio.currentMusic(), "gone.mp3");
}

// One call makes one trace line and one backend call, so both lists share an index. Volume is
// clamped to 0..1: 1.5 becomes 1 and -2 becomes 0. Pause, resume and stop repeat the volume last
// set, 0.3.
TEST_F(AudioTest, musicCallsTraceTheCurrentTrackAndVolume) {
    trace.now = 1.25;
    audio.playMusic("theme.mp3", true);
    audio.setMusicVolume(0.3f);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.stopMusic();  // keeps the track as the current one
    audio.setMusicVolume(1.5f);
    audio.setMusicVolume(-2);

    const char* expected[] = {
        R"({"t":1.25,"ev":"music","op":"play","file":"theme.mp3","volume":1,"loop":true})",
        R"({"t":1.25,"ev":"music","op":"volume","file":"theme.mp3","volume":0.3})",
        R"({"t":1.25,"ev":"music","op":"pause","file":"theme.mp3","volume":0.3})",
        R"({"t":1.25,"ev":"music","op":"resume","file":"theme.mp3","volume":0.3})",
        R"({"t":1.25,"ev":"music","op":"stop","file":"theme.mp3","volume":0.3})",
        R"({"t":1.25,"ev":"music","op":"volume","file":"theme.mp3","volume":1})",
        R"({"t":1.25,"ev":"music","op":"volume","file":"theme.mp3","volume":0})",
    };
    ASSERT_EQ(trace.lines.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(trace.lines[i], expected[i]);

    ASSERT_EQ(recorded->log.size(), std::size(expected));
    EXPECT_EQ(recorded->log[0].op, "playMusic");
    EXPECT_EQ(recorded->log[0].file, root / "sounds/theme.mp3");
    EXPECT_TRUE(recorded->log[0].loop);
    EXPECT_EQ(recorded->log[1].op, "setMusicVolume");
    EXPECT_FLOAT_EQ(recorded->log[1].volume, 0.3f);
    EXPECT_EQ(recorded->log[2].op, "pauseMusic");
    EXPECT_EQ(recorded->log[3].op, "resumeMusic");
    EXPECT_EQ(recorded->log[4].op, "stopMusic");
    EXPECT_FLOAT_EQ(recorded->log[5].volume, 1);
    EXPECT_FLOAT_EQ(recorded->log[6].volume, 0);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0);
    EXPECT_EQ(audio.currentMusic(), "theme.mp3");
}

// With no backend even an existing file returns 0, the same id a missing one gets, so 0 means that
// nothing is playing.
TEST_F(AudioTest, stoppingEffectsAndTheSilentDefault) {
    audio.stopAllEffects();
    ASSERT_EQ(recorded->log.size(), 1u);
    EXPECT_EQ(recorded->log[0].op, "stopAllEffects");
    EXPECT_EQ(trace.lines.back(), R"({"t":0,"ev":"stopEffects"})");

    audio.setBackend(nullptr);  // back to silence, which still traces
    EXPECT_EQ(audio.playEffect("click.mp3"), 0);
    EXPECT_EQ(trace.lines.back(), R"({"t":0,"ev":"effect","file":"click.mp3","loop":false})");
}

}  // namespace
