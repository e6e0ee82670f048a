/*
 * Checks that a log line is its module, a colon and the printf-style message, that it goes to
 * standard error when no sink is set, and that a missing asset is reported once per combination of
 * what, name and place. LogCapture and TraceCapture collect the lines in vectors, which the tests
 * then compare. The record of what was already reported outlives a single test, so the
 * ReportMissing fixture clears it before and after each one.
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
    engine::logLine("audio", "no device");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "audio: no device\n");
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
    // The second pass repeats all five combinations and must add nothing, so both captures still
    // hold five lines, in the order of the first pass.
    for (int pass = 0; pass < 2; ++pass)
        for (const Case& c : cases) engine::reportMissing(c.what, c.name, c.in);

    ASSERT_EQ(log.lines.size(), std::size(cases));
    ASSERT_EQ(trace.lines.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(log.lines[i], cases[i].line);
    EXPECT_EQ(trace.lines[0], R"({"t":0,"ev":"missing","what":"node","name":"frame/pic","in":"snapShot.csb"})");

    engine::forgetReportedMissing();
    engine::reportMissing("node", "frame/pic", "snapShot.csb");
    EXPECT_EQ(log.lines.size(), std::size(cases) + 1);
}

TEST_F(ReportMissing, racingThreadsReportOnce) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) engine::reportMissing("file", "same.png", "texture");
        });
    for (std::thread& t : threads) t.join();
    // The four threads make 800 identical calls between them. If looking up the combination and
    // recording it were not one atomic step, two threads could both find it new and report it.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(trace.lines.size(), 1u);
}

}  // namespace
