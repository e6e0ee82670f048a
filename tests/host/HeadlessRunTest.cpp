// The real program, run headless on a tiny script: the trace is JSON lines, the script's errors
// end the run with status 2. Needs the built program and its assets.
#include "HostTestSupport.h"

#include <jansson.h>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

const std::string kProgram = std::string(MOONVALE_BUILD_DIR) + "/moonvale";

// The Mesa driver that SDL's offscreen video loads leaks a little at exit and is unloaded before
// LeakSanitizer reports, so its leaks cannot be told from ours or suppressed by name. This test
// is about the trace, not leaks (the host's own code is leak-checked in this process), so a
// sanitized program runs here with leak checking off; every other check stays on.
std::string leakCheckOff() {
    // Keeps the options already set and appends ours last, where it overrides an earlier
    // detect_leaks: "a=1" becomes "a=1:detect_leaks=0", while an unset or empty variable gets no
    // leading colon.
    const char* asan = std::getenv("ASAN_OPTIONS");
    return "ASAN_OPTIONS='" + std::string(asan ? asan : "") + (asan && *asan ? ":" : "") +
           "detect_leaks=0' ";
}

struct RunResult {
    // Stays -1 when the command did not exit normally, so no expected status can match it.
    int status = -1;
    std::string errors;
    std::vector<std::string> trace;
};

class HeadlessRun : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a program that was not
        // built is reported as such instead of as shell errors.
        ASSERT_TRUE(hosttest::programAndAssetsBuilt());
    }

    // Runs the program through the shell and waits for it, then reads back its error output and
    // trace. An empty script leaves --script out altogether, which lets a test pass its own in
    // flags or give none. The flags go in unquoted, so paths inside them need their own quotes.
    RunResult run(const std::string& script, const std::string& flags) {
        const std::string scriptFile = scratch / "script.txt", traceFile = scratch / "trace.jsonl",
                          errorFile = scratch / "stderr.txt";
        hosttest::writeFile(scriptFile, script);
        std::filesystem::create_directories(scratch / "writable");
        const std::string command = leakCheckOff() + "'" + kProgram + "' --headless --writable '" + (scratch / "writable") +
                                    "' --pictures '" + (scratch / "pictures") + "' --trace '" + traceFile +
                                    "' " + (script.empty() ? "" : "--script '" + scriptFile + "' ") + flags +
                                    " 2>'" + errorFile + "' >/dev/null";
        RunResult r;
        const int raw = std::system(command.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.errors = hosttest::readFile(errorFile);
        std::istringstream lines(hosttest::readFile(traceFile));
        for (std::string line; std::getline(lines, line);) r.trace.push_back(line);
        return r;
    }

    hosttest::ScratchFolder scratch;
};

// json_loads returns a reference the caller owns, and this gives it back. unique_ptr does not call
// it for null, which is what a line that fails to parse yields.
struct JsonDeleter {
    void operator()(json_t* j) const { json_decref(j); }
};
using Json = std::unique_ptr<json_t, JsonDeleter>;

// Gives an empty string when the key is absent or its value is not text, so a comparison fails
// instead of crashing. The result is a copy and does not depend on the object's life.
std::string textOf(json_t* object, const char* key) {
    json_t* v = json_object_get(object, key);
    return json_is_string(v) ? json_string_value(v) : "";
}

TEST_F(HeadlessRun, TraceIsJsonLinesOnVirtualTime) {
    const RunResult r = run("wait 1.2\n"
                      "dump @\n"
                      "reply returnFromUnity 7\n"
                      "tap 480 320\n"
                      "wait 0.1\n",
                      "--host auto");
    ASSERT_EQ(r.status, 0) << r.errors;
    ASSERT_FALSE(r.trace.empty());

    double lastT = 0;
    std::vector<std::string> scenes;
    json_t* dump = nullptr;
    std::vector<Json> parsed;
    int bannerReports = 0;
    for (const std::string& line : r.trace) {
        json_error_t error;
        Json event(json_loads(line.c_str(), 0, &error));
        ASSERT_TRUE(event && json_is_object(event.get())) << line << ": " << error.text;
        json_t* t = json_object_get(event.get(), "t");
        ASSERT_TRUE(json_is_number(t)) << line;
        ASSERT_TRUE(json_is_string(json_object_get(event.get(), "ev"))) << line;
        // Equal times are allowed, as several events may share a frame.
        EXPECT_GE(json_number_value(t), lastT) << "time went back at " << line;
        lastT = json_number_value(t);
        const std::string ev = textOf(event.get(), "ev");
        if (ev == "scene") scenes.push_back(textOf(event.get(), "name"));
        // A borrowed pointer. The object stays where it is when its owner moves into parsed below,
        // and even when that vector grows, so dump holds for as long as parsed does.
        if (ev == "node") dump = event.get();
        if (ev == "recv" && textOf(event.get(), "text").find("returnFromBanner") != std::string::npos)
            ++bannerReports;
        // Last in the loop body, since event is null after the move.
        parsed.push_back(std::move(event));
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Policy", "Splash"}));
    EXPECT_EQ(bannerReports, 1) << "the automatic host reports the banner after its delay";

    ASSERT_NE(dump, nullptr);
    EXPECT_EQ(textOf(dump, "path"), "@");
    for (const char* key : {"visible", "position", "anchor", "size", "scale", "rotation", "opacity", "image", "box"})
        EXPECT_NE(json_object_get(dump, key), nullptr) << key;
    EXPECT_EQ(json_array_size(json_object_get(dump, "box")), 4u);

    json_t* quit = parsed.back().get();
    EXPECT_EQ(textOf(quit, "ev"), "quit");
    EXPECT_EQ(json_integer_value(json_object_get(quit, "status")), 0);
    // The waits alone take virtual time: 1.2 + 0.1 = 1.3 s, with dump, reply and tap adding
    // nothing.
    EXPECT_NEAR(json_number_value(json_object_get(quit, "t")), 1.3, 1e-6);
}

// What a phone does to a running game besides touches: the screen turned to another size, which
// the game and the host both go by from then on, and the app sent away and back, the game's clock
// standing still in between.
TEST_F(HeadlessRun, TheScreenChangesSizeAndTheAppGoesAwayAndComesBack) {
    const RunResult r = run("resize 1920 1080\n"
                            "wait 1.2\n"
                            "shot wide\n"
                            "background\n"
                            "wait 2\n"
                            "foreground\n"
                            "wait 0.1\n",
                            "--host auto --shots '" + (scratch / "shots") + "'");
    ASSERT_EQ(r.status, 0) << r.errors;
    // The banner's height is a share of the screen the host sees when it answers.
    bool bannerForTheNewSize = false;
    for (const std::string& line : r.trace)
        bannerForTheNewSize |= line.find(R"(returnFromBanner\",\"calling_method_params\":{\"bundleid\":\"86\")") !=
                               std::string::npos;
    EXPECT_TRUE(bannerForTheNewSize) << "86 = 8 % of 1080";

    const std::string png = hosttest::readFile(scratch / "shots/wide.png");
    ASSERT_GE(png.size(), 24u);
    auto bigEndian = [&png](std::size_t at) {
        return (unsigned(std::uint8_t(png[at])) << 24) | (unsigned(std::uint8_t(png[at + 1])) << 16) |
               (unsigned(std::uint8_t(png[at + 2])) << 8) | unsigned(std::uint8_t(png[at + 3]));
    };
    EXPECT_EQ(bigEndian(16), 1920u);
    EXPECT_EQ(bigEndian(20), 1080u);

    Json quit(json_loads(r.trace.back().c_str(), 0, nullptr));
    ASSERT_TRUE(quit);
    EXPECT_NEAR(json_number_value(json_object_get(quit.get(), "t")), 1.3, 1e-6) << "the 2 s away are no game time";
}

// A recording's frames all have the size its encoder was told: after a resize the last frame of
// that size stands in for the rest.
TEST_F(HeadlessRun, FramesKeepTheirSizeThroughAResize) {
    const std::string frames = scratch / "frames.rgb";
    const RunResult r = run("wait 0.1\nresize 480 320\nwait 0.1\n", "--frames '" + frames + "'");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(hosttest::readFile(frames).size(), 6u * 960 * 640 * 3);
    EXPECT_NE(r.errors.find("the screen is now 480x320; " + frames + " goes on with its last 960x640 frame"),
              std::string::npos)
        << r.errors;
}

TEST_F(HeadlessRun, SecondsAloneSetTheLengthOfTheRun) {
    const RunResult r = run("", "--seconds 0.5");
    ASSERT_EQ(r.status, 0) << r.errors;
    ASSERT_FALSE(r.trace.empty());
    Json quit(json_loads(r.trace.back().c_str(), 0, nullptr));
    ASSERT_TRUE(quit);
    EXPECT_EQ(textOf(quit.get(), "ev"), "quit");
    EXPECT_NEAR(json_number_value(json_object_get(quit.get(), "t")), 0.5, 1e-6);
}

TEST_F(HeadlessRun, ScriptErrorsEndTheRunWithStatusTwo) {
    struct Case {
        const char* script;
        const char* message;
    };
    // Each script opens with a valid wait, so the number in the message has to point at the bad
    // line itself. Lines count from 1 and blank ones are included, which puts the tap after the
    // empty line at 3.
    const Case cases[] = {
        {"wait 1\nfly 2\n", "script:2: unknown command \"fly\""},
        {"wait 0.5\n\ntap @noSuchNode\n", "script:3: no node \"@noSuchNode\""},
        {"wait 1\ndump @LoadingBar_0/nothing\n", "script:2: no node \"@LoadingBar_0/nothing\""},
        {"wait 0.5\nwait 100000000000000000000\n", "script:2: wait needs a number of seconds from 0 to"},
    };
    for (const Case& c : cases) {
        const RunResult r = run(c.script, "");
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << r.errors;
    }
}

TEST_F(HeadlessRun, ACommandLineThatCannotBeRunSaysWhyWithItsStatus) {
    struct Case {
        std::string flags;
        int status;
        std::string message;
    };
    const Case cases[] = {
        // A frame count that overflowed used to end the run at once, as if it had played.
        {"--seconds 100000000000000000000", 2, "--seconds wants a number of seconds from 0 to 259200"},
        {"--seconds inf", 2, "\"inf\""},
        {"--script '" + scratch.path().string() + "'", 2, "--script names the folder"},
        {"--script '" + (scratch / "absent.txt") + "'", 2, "--script cannot read"},
        // The folder the run is given is the one it keeps: saved settings never replace its own.
        {"--settings '" + (scratch / "settings.json") + "'", 2,
         "--settings starts the run's own folder from FILE: leave out --writable"},
        {"--assets '" + (scratch / "no-assets") + "'", 1,
         "the asset folder " + (scratch / "no-assets") + " is missing; the game cannot start"},
        // Settings kept in memory only would be lost at the end of a run that seemed to go well.
        {"--writable '" + (scratch / "script.txt") + "'", 1,
         "the writable folder " + (scratch / "script.txt") + " is not a folder; the game cannot start"},
        {"--writable '" + (scratch / "script.txt/inside") + "'", 1,
         "the writable folder " + (scratch / "script.txt/inside") + " cannot be made (Not a directory)"},
        {"--writable /proc/moonvale", 1, "the writable folder /proc/moonvale cannot be made"},
    };
    for (const Case& c : cases) {
        const RunResult r = run("", c.flags);
        EXPECT_EQ(r.status, c.status) << c.flags;
        EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.flags << ": " << r.errors;
    }
}

}  // namespace
