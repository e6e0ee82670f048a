/*
 * Checks the JSON lines of the trace: quoting and repair of text, rounding of the time, order of
 * members and delivery to the sink. Chained calls build an Event, and emit turns it into one line
 * with the clock's time in front. TraceCapture provides the sink, a clock set through now, and the
 * collected lines.
 */
#include "engine/settings/Capture.h"

#include <engine/Trace.h>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

using moonvale::test::TraceCapture;
namespace trace = engine::trace;

TEST(TraceQuote, escapesWhatJsonNeedsAndReplacesBrokenUtf8) {
    struct Case { std::string in, out; };
    const Case cases[] = {
        {"", R"("")"},
        {"plain text", R"("plain text")"},
        {"say \"hi\" \\ /", R"("say \"hi\" \\ /")"},
        {"line\nbreak\ttab\r", R"("line\u000abreak\u0009tab\u000d")"},
        {std::string("nul\0x\x01\x1f", 7), R"("nul\u0000x\u0001\u001f")"},
        {"\x7f", "\"\x7f\""},                                   // DEL needs no escape
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\x99", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\x99\""},
        {"\xFF", R"("\ufffd")"},
        {"a\xC3", R"("a\ufffd")"},                              // cut short at the end
        {"\xC3(", R"("\ufffd(")"},                              // bad continuation
        {"\xC0\xAF", R"("\ufffd\ufffd")"},                      // overlong slash
        {"\xE0\x80\x80", R"("\ufffd\ufffd\ufffd")"},            // overlong
        {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},            // surrogate half
        {"\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // past U+10FFFF
        {"\x80ok", R"("\ufffdok")"},                            // lone continuation byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(trace::quote(c.in), c.out);
    }
    // Here the replacement is the raw bytes of U+FFFD, not the escape that quote writes.
    EXPECT_EQ(trace::validUtf8("a\xFF" "b\xC3\xA9"), "a\xEF\xBF\xBD" "b\xC3\xA9");
}

TEST(TraceEvent, timeComesFirstWithAtMostFourDecimals) {
    struct Case { double t; const char* shown; };
    // Trailing zeros are cut after rounding, and a tiny negative time must not show as -0. JSON
    // has no NaN, so that becomes 0.
    const Case cases[] = {
        {0, "0"},
        {0.4f, "0.4"},  // a float clock must not show its float noise
        {3.0 / 30.0, "0.1"},
        {2.0, "2"},
        {12.345678, "12.3457"},
        {0.00004, "0"},
        {-0.00001, "0"},
        {1234.5, "1234.5"},
        {NAN, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        TraceCapture capture;
        capture.now = c.t;
        trace::Event("tick").emit();
        ASSERT_EQ(capture.lines.size(), 1u);
        EXPECT_EQ(capture.lines[0], std::string("{\"t\":") + c.shown + ",\"ev\":\"tick\"}");
    }
}

// Unlike the time, numbers keep their precision: a third shows sixteen digits, while the float
// 0.3f shows as 0.3 and not as its longer double value. Infinity becomes null, and raw text goes
// in unquoted, so it must already be JSON.
TEST(TraceEvent, membersFollowInCallOrder) {
    TraceCapture capture;
    capture.now = 1.5;
    trace::Event("all")
        .text("file", "a \"b\".mp3")
        .flag("loop", true)
        .integer("big", -9000000000LL)
        .number("volume", 0.3f)
        .number("half", 0.5)
        .number("third", 1.0 / 3.0)
        .number("whole", 3)
        .number("broken", INFINITY)
        .raw("list", "[1,2]")
        .emit();
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0],
              R"({"t":1.5,"ev":"all","file":"a \"b\".mp3","loop":true,"big":-9000000000,)"
              R"("volume":0.3,"half":0.5,"third":0.3333333333333333,"whole":3,"broken":null,"list":[1,2]})");
}

TEST(TraceEvent, nothingIsWrittenWithoutASinkOrTwice) {
    EXPECT_FALSE(trace::enabled());
    int clockCalls = 0;
    // The comma expression counts the call and returns 1.0. The lambda refers to a local, so the
    // clock is taken away again before the test ends.
    trace::setClock([&] { return ++clockCalls, 1.0; });
    trace::Event("unseen").text("a", "b").emit();
    EXPECT_EQ(clockCalls, 0);
    trace::setClock(nullptr);

    TraceCapture capture;
    EXPECT_TRUE(trace::enabled());
    trace::Event e("once");
    e.emit();
    e.emit();
    EXPECT_EQ(capture.lines.size(), 1u);

    // No clock: "t" is 0.
    trace::setClock(nullptr);
    trace::Event("noClock").emit();
    EXPECT_EQ(capture.lines.back(), R"({"t":0,"ev":"noClock"})");
}

TEST(TraceEvent, linesFromManyThreadsArriveWhole) {
    TraceCapture capture;  // its sink is a plain vector: the trace's lock is all that guards it
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i) trace::Event("n").integer("thread", t).integer("i", i).emit();
        });
    for (std::thread& t : threads) t.join();
    ASSERT_EQ(capture.lines.size(), 2000u);
    for (const std::string& line : capture.lines) {
        // Lines may come in any order across threads, so only their start and end are checked;
        // mixed lines would break one or the other.
        ASSERT_EQ(line.rfind("{\"t\":0,\"ev\":\"n\",\"thread\":", 0), 0u) << line;
        ASSERT_EQ(line.back(), '}') << line;
    }
}

}  // namespace
