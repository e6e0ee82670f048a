/*
 * Checks how engine log lines are tagged, escaped and routed, and that a missing or damaged asset
 * is reported once. The captures install themselves as the global log and trace sinks, so a test
 * reads what the engine emitted from their `lines`. What has already been reported is remembered
 * process-wide too, so the fixture clears it before and after each of its tests; otherwise a name
 * used by one test could stay silent in the next.
 */
#include "engine/settings/Capture.h"

#include <engine/Log.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

using moonvale::test::LogCapture;
using moonvale::test::TraceCapture;

TEST(Log, linesAreTaggedWithTheirModule) {
    LogCapture log;
    engine::logLine("layout", "%s has %d nodes", "dressUp.csb", 12);
    engine::logLine("bridge", "100%% sure");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "layout: dressUp.csb has 12 nodes");
    EXPECT_EQ(log.lines[1], "bridge: 100% sure");
}

TEST(Log, withoutASinkLinesGoToStandardError) {
    engine::setLogSink(nullptr);
    ::testing::internal::CaptureStderr();
    // The line break belongs to the standard error route: a sink gets its text without one, as the
    // first test shows.
    engine::logLine("audio", "no device");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "audio: no device\n");
}

// Text from outside (a host's reply, a file) goes into log lines escaped: no line break, carriage
// return or terminal control of its own can forge a line or repaint the terminal.
TEST(Log, textFromOutsideIsEscapedAndKeptShort) {
    struct Case { std::string text; std::size_t most; std::string shown; };
    // The dots come on top of the limit: "abcdefgh" with a limit of 5 gives "abcde" and then
    // "...". The nul case passes its length, 8, because a plain literal would end at the nul.
    const Case cases[] = {
        {"returnFromBanner", 200, "returnFromBanner"},
        {"dance\r\nbridge: forged", 200, R"(dance\r\nbridge: forged)"},
        {"\x1b[2J\tbell\a", 200, R"(\x1b[2J\tbell\x07)"},
        {"say \"hi\" \\ bye", 200, R"(say \"hi\" \\ bye)"},
        {std::string("nul\0byte", 8), 200, R"(nul\x00byte)"},
        {"caf\xc3\xa9", 200, R"(caf\xc3\xa9)"},
        {"abcdefgh", 5, "abcde..."},
        {"", 5, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::escapedForLog(c.text, c.most), c.shown) << c.shown;
}

class ReportMissing : public ::testing::Test {
protected:
    void SetUp() override { engine::forgetReportedMissing(); }
    void TearDown() override { engine::forgetReportedMissing(); }
    LogCapture log;
    TraceCapture trace;
};

TEST_F(ReportMissing, logsAndTracesOncePerWhatNameAndPlace) {
    struct Case { const char* what; std::string name, in, line; };
    const Case cases[] = {
        {"node", "frame/pic", "snapShot.csb", R"(layout: snapShot.csb has no node "frame/pic")"},
        {"file", "x.png", "texture", R"(assets: missing file "x.png" (texture))"},
        {"file", "x.png", "audio", R"(assets: missing file "x.png" (audio))"},  // another place
        {"file", "y.png", "texture", R"(assets: missing file "y.png" (texture))"},
        {"particles", "x.png", "texture", R"(assets: missing particles "x.png" (texture))"},
    };
    // The second pass repeats all five calls and must add nothing. A change in just one of what,
    // name and place is enough for a new report.
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : cases) engine::reportMissing(c.what, c.name, c.in);

    ASSERT_EQ(log.lines.size(), std::size(cases));
    ASSERT_EQ(trace.lines.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(log.lines[i], cases[i].line);
    EXPECT_EQ(trace.lines[0], R"({"t":0,"ev":"missing","what":"node","name":"frame/pic","in":"snapShot.csb"})");

    engine::forgetReportedMissing();
    // With the memory cleared the first case counts as new again, so five lines become six.
    engine::reportMissing("node", "frame/pic", "snapShot.csb");
    EXPECT_EQ(log.lines.size(), std::size(cases) + 1);
}

TEST_F(ReportMissing, aDamagedAssetIsOneReportWithTheMissingOnesOfItsName) {
    engine::reportDamaged("file", "/a/bg.png", "texture", "cut off inside the bKGD chunk");
    engine::reportMissing("file", "/a/bg.png", "texture");  // what finds nothing loaded after it
    engine::reportDamaged("file", "/a/bg.png", "texture", "cut off inside the bKGD chunk");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], R"(assets: damaged file "/a/bg.png" (texture): cut off inside the bKGD chunk)");
    ASSERT_EQ(trace.lines.size(), 1u);
    // The trace records damage as "missing" too and carries no reason; that stands in the log line
    // alone.
    EXPECT_EQ(trace.lines[0], R"({"t":0,"ev":"missing","what":"file","name":"/a/bg.png","in":"texture"})");
}

TEST_F(ReportMissing, racingThreadsReportOnce) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            // 800 calls in all compete for one report, so checking for a name and marking it must
            // be one step.
            for (int i = 0; i < 200; ++i) engine::reportMissing("file", "same.png", "texture");
        });
    // Joined before the captures are read, since the sinks push into their vectors from these
    // threads.
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(trace.lines.size(), 1u);
}

}  // namespace
