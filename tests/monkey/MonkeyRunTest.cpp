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

RunResult play(const hosttest::ScratchFolder& scratch, const std::string& name, const std::string& flags) {
    const std::string trace = scratch / (name + ".jsonl"), errors = scratch / (name + ".err");
    const std::string command = leakCheckOff() + "'" + kProgram + "' " + flags + " --seconds " + kSeconds +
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
                             "\nreply returnFromBanner", "\nreply returnFromUnity", "\nreply-raw "})
        EXPECT_NE(allScripts.find(kind), std::string::npos) << kind;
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
