// Short monkey runs of the real program on the shipped assets: each ends cleanly with nothing
// missing, its script replays to the very same trace, and the same seed plays the same game.
#include "host/HostTestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::string kProgram = std::string(MOONVALE_BUILD_DIR) + "/moonvale";
const std::string kAssets = std::string(MOONVALE_BUILD_DIR) + "/assets";
// Long enough for every kind of step to come up over three seeds.
constexpr const char* kSeconds = "60";

// Mesa's driver leaks a little at exit where LeakSanitizer cannot name it (see HeadlessRunTest).
std::string leakCheckOff() {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return "ASAN_OPTIONS='" + std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0' ";
}

struct RunResult {
    int status = -1;
    std::string trace, errors;
};

RunResult play(const hosttest::ScratchFolder& scratch, const std::string& name, const std::string& flags,
               const std::string& seconds = kSeconds) {
    const std::string trace = scratch / (name + ".jsonl"), errors = scratch / (name + ".err");
    const std::string command = leakCheckOff() + "'" + kProgram + "' " + flags + " --seconds " + seconds +
                                " --pictures '" + (scratch / "pictures") + "' --trace '" + trace + "' 2>'" +
                                errors + "' >/dev/null";
    const int raw = std::system(command.c_str());
    RunResult run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.trace = hosttest::readFile(trace);
    run.errors = hosttest::readFile(errors);
    return run;
}

class MonkeyRun : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kProgram)) << kProgram << " is not built";
        ASSERT_TRUE(std::filesystem::exists(kAssets + "/.stamp")) << "the assets are not built";
    }
    hosttest::ScratchFolder scratch;
};

TEST_F(MonkeyRun, EndsCleanlyAndItsScriptReplaysTheSameTrace) {
    std::string allScripts;
    for (int seedNumber : {1, 2, 3}) {
        const std::string seed = std::to_string(seedNumber), script = scratch / ("monkey" + seed + ".txt");
        const RunResult monkey = play(scratch, "monkey" + seed, "--monkey " + seed + " --monkey-script '" + script + "'");
        ASSERT_EQ(monkey.status, 0) << "seed " << seed << ": " << monkey.errors;
        EXPECT_EQ(monkey.trace.find("\"ev\":\"missing\""), std::string::npos) << "seed " << seed << ": " << monkey.trace;
        EXPECT_NE(monkey.errors.find("monkey: seed " + seed + ","), std::string::npos) << monkey.errors;
        EXPECT_NE(monkey.trace.find("\"ev\":\"scene\",\"name\":\"MainMenu\""), std::string::npos)
            << "seed " << seed << ": a minute of play gets past the splash";

        const RunResult replay = play(scratch, "replay" + seed, "--headless --host auto --script '" + script + "'");
        ASSERT_EQ(replay.status, 0) << "seed " << seed << ": " << replay.errors;
        EXPECT_EQ(replay.trace, monkey.trace) << "seed " << seed;
        allScripts += hosttest::readFile(script);
    }
    // Every kind of step shows up in these runs.
    for (const char* kind : {"\ntap ", "\ndown ", "\nmove ", "\nup ", "\nback\n", "\nwait ",
                             "\nreply returnFromBanner", "\nreply returnFromUnity", "\nreply-raw ",
                             "\nfinger 1 down ", "\nfinger 2 down ", "\nfinger 2 up ", "\nbackground\n",
                             "\nforeground\n", "\nresize "})
        EXPECT_NE(allScripts.find(kind), std::string::npos) << kind;
}

const std::string kStarts = std::string(MOONVALE_SOURCE_DIR) + "/scripts/monkey-starts/";
const std::string kUnlocked = "--settings '" + kStarts + "stage-unlocked.json'";

// The scenes of the summary line, each with the commands played there: " A:3 B:0".
std::string scenesPlayed(const std::string& errors) {
    const auto line = errors.find("monkey: seed ");
    const auto scenes = errors.find("scenes:", line);
    if (line == std::string::npos || scenes == std::string::npos) return "(no summary)";
    return errors.substr(scenes + 7, errors.find('\n', scenes) - scenes - 7);
}

// Every starting point the monkey runs use leads where it says, on the screens they are played
// on, whatever the scenes' code does next: the random steps begin there.
TEST_F(MonkeyRun, EveryStartingPointLeadsWhereItsNameSays) {
    struct Case {
        const char* start;
        bool unlocked;
        const char* size;
        const char* scene;
    };
    const Case cases[] = {
        {"board.txt", false, "800x480", "GamePlaySceneSelection"},
        {"dressup.txt", false, "960x640", "GamePlaySceneDressUp"},
        {"makeup.txt", false, "1920x1080", "GamePlaySceneMakeUp"},
        {"nailsalon.txt", false, "960x640", "GamePlaySceneNailSalon"},
        {"dinnerdate.txt", false, "2048x1536", "GamePlaySceneEating"},
        {"shopping.txt", false, "960x640", "GamePlaySceneShopping"},
        {"stage.txt", true, "2400x1080", "GamePlaySceneStage"},
        {"stage-end.txt", true, "960x640", "LevelUp"},
    };
    for (const Case& c : cases) {
        const RunResult run = play(scratch, "start",
                                   "--monkey 1 --size " + std::string(c.size) + " --monkey-from '" + kStarts + c.start +
                                       "' " + (c.unlocked ? kUnlocked : ""),
                                   "0");
        ASSERT_EQ(run.status, 0) << c.start << " on " << c.size << ": " << run.errors;
        EXPECT_EQ(scenesPlayed(run.errors), std::string(" ") + c.scene + ":0") << c.start << " on " << c.size;
    }
}

// From a starting point and saved settings: the monkey plays its seconds there, the script it
// leaves holds the start too and its first line replays the whole run, and the settings file it
// started from is never written.
TEST_F(MonkeyRun, FromAStartingPointItsScriptReplaysTheWholeRun) {
    const std::string settings = kStarts + "stage-unlocked.json", before = hosttest::readFile(settings);
    const std::string script = scratch / "from-end.txt";
    const RunResult monkey = play(scratch, "from-end",
                                  "--monkey 4 --monkey-from '" + kStarts + "stage-end.txt' " + kUnlocked +
                                      " --monkey-script '" + script + "'",
                                  "20");
    ASSERT_EQ(monkey.status, 0) << monkey.errors;
    EXPECT_EQ(scenesPlayed(monkey.errors).rfind(" LevelUp:", 0), 0u) << monkey.errors;
    EXPECT_EQ(monkey.trace.find("\"ev\":\"missing\""), std::string::npos) << monkey.trace;

    const std::string written = hosttest::readFile(script);
    const std::string header = written.substr(0, written.find('\n'));
    const std::string lead = "replay: moonvale ";
    ASSERT_NE(header.find(lead), std::string::npos) << header;
    std::string replayFlags = header.substr(header.find(lead) + lead.size());
    // The whole run's length (the start's waits and the 20 s asked for) goes in as play() adds it.
    const std::string length = " --seconds ";
    const auto at = replayFlags.find(length);
    ASSERT_NE(at, std::string::npos) << header;
    const auto end = replayFlags.find(' ', at + length.size());
    const std::string seconds = replayFlags.substr(at + length.size(), end - at - length.size());
    EXPECT_GT(std::stod(seconds), 20) << header;
    replayFlags.erase(at, end - at);
    EXPECT_NE(written.find("\ntap @playBtn\n"), std::string::npos) << "the start is in the script";

    const RunResult replay = play(scratch, "replay-end", replayFlags, seconds);
    ASSERT_EQ(replay.status, 0) << replay.errors;
    EXPECT_EQ(replay.trace, monkey.trace);
    EXPECT_EQ(hosttest::readFile(settings), before);
}

TEST_F(MonkeyRun, AStartThatCannotBePlayedEndsTheRunWithStatusTwo) {
    struct Case {
        const char* start;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\njump\n", "script:2: unknown command \"jump\""},
        {"wait 1\ntap @noSuchNode\n", "script:2: no node \"@noSuchNode\""},
    };
    for (const Case& c : cases) {
        const std::string start = scratch / "start.txt";
        hosttest::writeFile(start, c.start);
        const RunResult run = play(scratch, "bad-start", "--monkey 1 --monkey-from '" + start + "'");
        EXPECT_EQ(run.status, 2) << c.start;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(" (in " + start + ")\n"), std::string::npos) << "the start's lines: " << run.errors;
    }
    const RunResult absent = play(scratch, "no-start", "--monkey 1 --monkey-from '" + (scratch / "absent.txt") + "'");
    EXPECT_EQ(absent.status, 2);
    EXPECT_NE(absent.errors.find("--monkey-from cannot read"), std::string::npos) << absent.errors;
}

TEST_F(MonkeyRun, TheSameSeedPlaysTheSameGameAndAnotherDoesNot) {
    const RunResult first = play(scratch, "first", "--monkey 11");
    const RunResult again = play(scratch, "again", "--monkey 11");
    const RunResult other = play(scratch, "other", "--monkey 12");
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(again.trace, first.trace);
    EXPECT_NE(other.trace, first.trace);
}

}  // namespace
