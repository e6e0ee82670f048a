/*
 * Checks how command-line arguments become run options, and how a script path is judged against
 * the disk. parseOptions gets the argument list directly, with no program name in front, and
 * returns the options together with an error text that is empty on success. The parsing tests
 * therefore need no files and no running program, and the refusals are recognised by their
 * wording. checkScriptFile is tested apart from parsing, on real files in a scratch folder, and
 * also answers with an empty text when there is nothing to report.
 */
#include "program/automation/Options.h"

#include "HostTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using automation::HostChoice;
using automation::parseOptions;

namespace {

TEST(Options, ReadsEveryFlag) {
    // The values differ from one another, and the size and host differ from the defaults, so a
    // value stored in the wrong field or not stored at all shows up below.
    auto r = parseOptions({"--headless", "--seconds", "2.5", "--size", "1920x1080", "--writable", "/w",
                           "--assets", "/a", "--script", "s.txt", "--trace", "t.jsonl", "--shots", "/s",
                           "--host", "auto", "--pictures", "/p", "--frames", "/f.rgb"});
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.size, (engine::Size{1920, 1080}));
    // Kept apart from the size itself: a size equal to the default could not otherwise be told
    // from no --size at all.
    EXPECT_TRUE(o.sizeGiven);
    EXPECT_EQ(o.writable, "/w");
    EXPECT_EQ(o.assets, "/a");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.trace, "t.jsonl");
    EXPECT_EQ(o.shots, "/s");
    EXPECT_EQ(o.host, HostChoice::Auto);
    EXPECT_EQ(o.pictures, "/p");
    EXPECT_EQ(o.frames, "/f.rgb");
}

TEST(Options, DefaultsToAWindowWithTheScriptedHost) {
    auto r = parseOptions({});
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.seconds);
    EXPECT_EQ(r.options.size, (engine::Size{960, 640}));
    EXPECT_EQ(r.options.host, HostChoice::Script);
}

TEST(Options, DemoIsHeadlessWithTheAutomaticHostUnlessToldOtherwise) {
    EXPECT_TRUE(parseOptions({"--demo"}).options.headless);
    EXPECT_EQ(parseOptions({"--demo"}).options.host, HostChoice::Auto);
    // --host stands before --demo on purpose: a parser that simply set the host on meeting --demo
    // would overwrite the choice already made.
    EXPECT_EQ(parseOptions({"--host", "script", "--demo"}).options.host, HostChoice::Script);
}

TEST(Options, BadFlagsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // part of the message
    };
    // Most number rows expect the refused word quoted back. The nan row matters because
    // comparisons with NaN are false, so a check for "below 0 or above the limit" alone would let
    // it through. In the size rows a missing height is a matter of form, while 10 and 99999 are
    // well formed but outside the range.
    const Case cases[] = {
        {{"--fly"}, "unknown flag \"--fly\""},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "soon"}, "\"soon\""},
        {{"--seconds", "-1"}, "\"-1\""},
        {{"--seconds", "nan"}, "\"nan\""},
        {{"--seconds", "inf"}, "\"inf\""},
        {{"--seconds", "1e20"}, "\"1e20\""},
        // So many frames would overflow their count and end the run at once.
        {{"--seconds", "100000000000000000000"}, "from 0 to 259200 (three days)"},
        {{"--seconds", "259201"}, "from 0 to 259200"},
        {{"--size", "960"}, "WxH"},
        {{"--size", "960x"}, "WxH"},
        {{"--size", "10x10"}, "64 to 8192"},
        {{"--size", "99999x640"}, "64 to 8192"},
        {{"--host", "remote"}, "auto or script"},
        {{"--script", ""}, "--script needs a value"},
        {{"--trace"}, "--trace needs a value"},
    };
    for (const Case& c : cases) {
        auto r = parseOptions(c.args);
        // A bad flag that is wrongly accepted leaves the error empty, and the search fails for
        // that too.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.args[0] << ": " << r.error;
    }
}

// Saved settings are copied over the folder's own file: never the player's, never a named folder.
TEST(Options, SavedSettingsStartOnlyARunsOwnFolder) {
    // Three separate ways to get a headless run. Each must be enough alone, so --demo and --monkey
    // appear without --headless.
    const std::vector<std::vector<std::string>> good = {
        {"--headless", "--settings", "s.json"}, {"--demo", "--settings", "s.json"}, {"--monkey", "1", "--settings", "s.json"}};
    for (const auto& args : good) {
        const auto r = parseOptions(args);
        EXPECT_EQ(r.error, "") << args.at(0);
        EXPECT_EQ(r.options.settings, "s.json") << args.at(0);
    }
    EXPECT_EQ(parseOptions({"--settings", "s.json"}).error,
              "--settings goes with a headless run (--headless, --demo or --monkey)");
    // --headless is present here so that the complaint can only be about --writable.
    EXPECT_EQ(parseOptions({"--headless", "--writable", "/w", "--settings", "s.json"}).error,
              "--settings starts the run's own folder from FILE: leave out --writable");
    EXPECT_EQ(parseOptions({"--headless", "--settings"}).error, "--settings needs a value");
}

TEST(Options, TheLongestRunIsThreeDays) {
    // The limit itself is allowed: 3 x 24 x 3600 = 259200. One second more is refused in the table
    // of bad flags.
    auto r = parseOptions({"--seconds", "259200"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.seconds, 259200.0);
}

TEST(Options, AScriptMustBeAReadableFile) {
    hosttest::ScratchFolder scratch;
    const std::string readable = scratch / "play.txt", locked = scratch / "locked.txt";
    hosttest::writeFile(readable, "wait 1\n");
    hosttest::writeFile(locked, "wait 1\n");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    // Removing the permission bits does not stop root from reading, so the test tries to open the
    // file. If that works, the "Permission denied" case cannot arise and is left out below.
    const bool rootReadsAnything = static_cast<bool>(std::ifstream(locked));

    EXPECT_EQ(automation::checkScriptFile(readable), "");
    struct Case { std::string path; const char* problem; };
    std::vector<Case> cases = {
        {scratch.path().string(), "names the folder"},
        {scratch / "absent.txt", "No such file"},
    };
    if (!rootReadsAnything) cases.push_back({locked, "Permission denied"});
    for (const Case& c : cases) {
        const std::string problem = automation::checkScriptFile(c.path);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.path << ": " << problem;
        // The message has to name the path as well as the cause, so that the user can see which
        // file was meant.
        EXPECT_NE(problem.find(c.path), std::string::npos) << problem;
    }
}

}  // namespace
