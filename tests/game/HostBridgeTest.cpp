// The host bridge: what goes out, what the replies do, and that no reply text can hurt the game.
#include "Harness.h"

#include "bridge/BundleId.h"
#include "bridge/HostBridge.h"

#include <engine/Settings.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <functional>
#include <optional>
#include <thread>

namespace gametest {
namespace {

using namespace std::string_literals;

// ----- outbound -----

struct Outbound {
    const char* name;
    std::string method;
    // Chooses the overload: nullopt calls the one without parameters and the wire has no
    // "calling_method_params" at all, while an empty Params calls the other and the wire carries
    // {}.
    std::optional<bridge::Params> params;
    std::string wire;
};

class SendMessage : public GameTest, public ::testing::WithParamInterface<Outbound> {};

TEST_P(SendMessage, PutsOneCompactAsciiTextOnTheWire) {
    const Outbound& o = GetParam();
    if (o.params)
        bridge::SendMessageWithParams(o.method, *o.params);
    else
        bridge::SendMessageWithParams(o.method);
    // Comparing whole vectors also catches a message sent or traced twice. The trace has to carry
    // the very text the port got, with "send " in front.
    EXPECT_EQ(port.messages(), std::vector<std::string>{o.wire});
    EXPECT_EQ(storyOf({"send"}), std::vector<std::string>{"send " + o.wire});
}

INSTANTIATE_TEST_SUITE_P(
    Messages, SendMessage,
    ::testing::Values(
        Outbound{"NameOnly", "showAd", std::nullopt, R"({"calling_method_name":"showAd"})"},
        Outbound{"WithParams", "loadAdMobBanner", bridge::Params{{"bundleid", "loadADMob"}},
                 R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})"},
        Outbound{"EmptyParams", "savePhoto", bridge::Params{},
                 R"({"calling_method_name":"savePhoto","calling_method_params":{}})"},
        Outbound{"NonAsciiEscaped", "caf\xc3\xa9", bridge::Params{{"k", "\xe2\x9c\x93"}},
                 R"({"calling_method_name":"caf\u00E9","calling_method_params":{"k":"\u2713"}})"},
        Outbound{"QuotesEscaped", "say \"hi\"", std::nullopt, R"({"calling_method_name":"say \"hi\""})"}),
    [](const ::testing::TestParamInfo<Outbound>& info) { return std::string(info.param.name); });

using Bridge = GameTest;

// Both overloads are tried. The empty trace shows that the name is checked before anything is
// traced, not just before the port is called.
TEST_F(Bridge, AnEmptyNameSendsNothing) {
    bridge::SendMessageWithParams("");
    bridge::SendMessageWithParams("", {{"bundleid", "loadADMob"}});
    EXPECT_TRUE(port.messages().empty());
    EXPECT_TRUE(storyOf({"send"}).empty());
}

TEST_F(Bridge, TextThatIsNotUtf8IsNotSentButSaidOnce) {
    // The byte ff cannot occur in UTF-8, and c3 below opens a two-byte sequence that never ends.
    // One sits in the name and the other in a parameter value, so both places are covered; two
    // calls give two log lines.
    bridge::SendMessageWithParams("show\xff");
    bridge::SendMessageWithParams("showAd", {{"bundleid", "\xc3"}});
    EXPECT_TRUE(port.messages().empty());
    ASSERT_EQ(logLines().size(), 2u);
    // rfind with position 0 can match only at the start, so a result of 0 means the line begins
    // with "bridge: ".
    EXPECT_EQ(logLines()[0].rfind("bridge: ", 0), 0u);
}

// Dropped means not delivered: the message is still traced, so the story has its one "send" line
// even though no port is set.
TEST_F(Bridge, WithoutAPortMessagesAreDropped) {
    bridge::setPort(nullptr);
    bridge::SendMessageWithParams("showAd");
    EXPECT_EQ(bridge::port(), nullptr);
    EXPECT_EQ(storyOf({"send"}).size(), 1u);
}

TEST_F(Bridge, TracesEachMessageBeforeThePortHasIt) {
    struct WatchingPort : bridge::HostPort {
        std::function<void()> onSend;
        void send(const std::string&) override { onSend(); }
    } watching;
    std::size_t tracedBefore = 0;
    // Counts the trace from inside send. A count of 1 means the line was stored before the port
    // was called. storyOf takes the fixture's mutex, so the trace sink must have let go of it by
    // then.
    watching.onSend = [&] { tracedBefore = storyOf({"send"}).size(); };
    bridge::setPort(&watching);
    bridge::SendMessageWithParams("hideAd");
    EXPECT_EQ(tracedBefore, 1u);
}

// ----- the number in "bundleid" -----

struct Digits {
    const char* text;
    int value;
};

class BundleId : public ::testing::TestWithParam<Digits> {};

// The rule under test: one optional sign, then digits up to the first other character. No digits
// means 0, leading blanks are not skipped, and a value outside int is clamped to the nearer end.
TEST_P(BundleId, ReadsLeadingDigitsAndSaturates) { EXPECT_EQ(bridge::parseBundleId(GetParam().text), GetParam().value); }

// The pairs around the limits matter most: 2147483647 fits and 2147483648 is clamped to the same
// INT_MAX, while -2147483648 fits exactly and -2147483649 is clamped. The long run of zeros before
// 42 shows that overflow is judged by value, not by the number of digits.
INSTANTIATE_TEST_SUITE_P(Texts, BundleId,
                         ::testing::Values(Digits{"162", 162}, Digits{"0", 0}, Digits{"007", 7}, Digits{"-5", -5},
                                           Digits{"+50", 50}, Digits{"12abc", 12}, Digits{"", 0}, Digits{"abc", 0},
                                           Digits{"-", 0}, Digits{"+", 0}, Digits{"--1", 0}, Digits{" 1", 0},
                                           Digits{"2147483647", INT_MAX}, Digits{"2147483648", INT_MAX},
                                           Digits{"-2147483648", INT_MIN}, Digits{"-2147483649", INT_MIN},
                                           Digits{"99999999999999999999", INT_MAX},
                                           Digits{"-99999999999999999999", INT_MIN},
                                           Digits{"0000000000000000000042", 42}));

// ----- replies -----

struct Reply {
    const char* name;
    std::string method;
    std::string bundleId;
    std::vector<std::string> effects;  // the settings writes and messages it leads to, in order
};

class HostReply : public GameTest, public ::testing::WithParamInterface<Reply> {};

// The screen is 1080 pixels high here, and the banner rows are chosen around that height. Only
// "set" and "send" lines are compared; the "recv" line that each reply also leaves is filtered
// out.
TEST_P(HostReply, WritesWhatTheReplySaysAndNothingElse) {
    const Reply& r = GetParam();
    setScreen({1920, 1080});
    reply(r.method, r.bundleId);
    EXPECT_EQ(storyOf({"set", "send"}), r.effects);
}

// No settings write and no message: the reply changed nothing.
const std::vector<std::string> kIgnored;
// What an accepted banner height leads to, in this order: the height is stored, the scale flag is
// set, and the host is told to hide its ad.
std::vector<std::string> bannerTaken(const std::string& height) {
    return {"set adData=" + height, "set scaleY=true", R"(send {"calling_method_name":"hideAd"})"};
}

// Against a height of 1080, 1079 is taken and 1080 is not, so a banner must leave at least one
// pixel. The huge values are clamped while being read, to INT_MAX, which is too high, and to
// INT_MIN, which is negative. "abc" reads as 0, and 0 is an accepted height, so it is taken like
// "0".
INSTANTIATE_TEST_SUITE_P(
    Banner, HostReply,
    ::testing::Values(Reply{"Height162", "returnFromBanner", "162", bannerTaken("162")},
                      Reply{"HeightZero", "returnFromBanner", "0", bannerTaken("0")},
                      Reply{"OnePixelLeft", "returnFromBanner", "1079", bannerTaken("1079")},
                      Reply{"TrailingText", "returnFromBanner", "162px", bannerTaken("162")},
                      Reply{"NoDigitsIsZero", "returnFromBanner", "abc", bannerTaken("0")},
                      Reply{"WholeScreen", "returnFromBanner", "1080", kIgnored},
                      Reply{"Negative", "returnFromBanner", "-1", kIgnored},
                      Reply{"HugeDigits", "returnFromBanner", "99999999999999999999", kIgnored},
                      Reply{"HugeNegative", "returnFromBanner", "-99999999999999999999", kIgnored}),
    [](const ::testing::TestParamInfo<Reply>& info) { return std::string(info.param.name); });

// 10 and 13 are written, 14 is not; 19 is not, 20 and 33 are, 34 is not: the rows sit on both
// sides of each edge. "-10" must not pass for 10. OtherName carries a number that would count, to
// show that the name is matched too.
INSTANTIATE_TEST_SUITE_P(
    Unity, HostReply,
    ::testing::Values(Reply{"Ready", "returnFromUnity", "0", {"set unityAdLoaded=true"}},
                      Reply{"NotReady", "returnFromUnity", "5", {"set unityAdLoaded=false"}},
                      Reply{"Seven", "returnFromUnity", "7", kIgnored},
                      Reply{"Video10", "returnFromUnity", "10", {"set video10Viewed=true"}},
                      Reply{"Video13", "returnFromUnity", "13", {"set video13Viewed=true"}},
                      Reply{"Video20", "returnFromUnity", "20", {"set video20Viewed=true"}},
                      Reply{"Video33", "returnFromUnity", "33", {"set video33Viewed=true"}},
                      Reply{"Fourteen", "returnFromUnity", "14", kIgnored},
                      Reply{"Nineteen", "returnFromUnity", "19", kIgnored},
                      Reply{"ThirtyFour", "returnFromUnity", "34", kIgnored},
                      Reply{"MinusTen", "returnFromUnity", "-10", kIgnored},
                      Reply{"NoDigitsIsZero", "returnFromUnity", "abc", {"set unityAdLoaded=true"}},
                      Reply{"HugeDigits", "returnFromUnity", "99999999999999999999", kIgnored},
                      Reply{"OtherName", "returnFromMoon", "10", kIgnored}),
    [](const ::testing::TestParamInfo<Reply>& info) { return std::string(info.param.name); });

TEST_F(Bridge, ABannerThatLeavesNoRoomIsSaidInOneLine) {
    setScreen({1920, 1080});
    reply("returnFromBanner", "2000");
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_EQ(logLines()[0].rfind("bridge: ", 0), 0u) << logLines()[0];
    // contains is asked rather than a read with a default, because a default could not be told
    // from a stored value.
    EXPECT_FALSE(engine::Settings::instance().contains("adData"));
    EXPECT_FALSE(engine::Settings::instance().contains("scaleY"));
}

TEST_F(Bridge, RepliesFromTheHostsThreadWriteAndAnswer) {
    setScreen({1920, 1080});
    // reply is static, so the lambda needs no capture. Both replies run in order on this thread
    // while the main thread sends a message and steps one second of frames.
    std::thread host([] {
        reply("returnFromBanner", "120");
        reply("returnFromUnity", "10");
    });
    bridge::SendMessageWithParams("showAd");  // the game keeps talking and running meanwhile
    frames(30);
    // Joined before the checks, so both replies are finished and their writes can be read.
    host.join();
    EXPECT_EQ(engine::Settings::instance().readInt("adData", 0), 120);
    EXPECT_TRUE(engine::Settings::instance().readBool("video10Viewed", false));
    std::vector<std::string> names = port.names();
    // "hideAd" comes from the host's thread and "showAd" from the main one, so their order differs
    // from run to run; sorting makes the comparison independent of it.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"hideAd", "showAd"}));
}

// A banner report checks the height against the screen on the host's thread while a window
// being resized changes the screen on the main thread; the thread sanitizer build sees any read
// of the screen size that is not safe against that write.
TEST_F(Bridge, ABannerReportReadsTheScreenWhileAResizeChangesIt) {
    setScreen({1920, 1080});
    // Written by the host's thread and polled by the main one, so it has to be atomic. It ends the
    // resize loop after the last of the 200 reports.
    std::atomic<bool> reported{false};
    std::thread host([&] {
        for (int i = 0; i < 200; ++i) reply("returnFromBanner", "120");
        reported = true;
    });
    // The height switches between 720 and 1080. A banner of 120 fits both, so every report is
    // accepted whichever size it meets, and the stored value is 120 at the end.
    for (int i = 0; !reported; ++i) setScreen(i % 2 ? engine::Size(1920, 1080) : engine::Size(1280, 720));
    host.join();
    EXPECT_EQ(engine::Settings::instance().readInt("adData", 0), 120);
}

// ----- texts no host should send -----

struct BadText {
    const char* name;
    std::string text;      // may hold a NUL: only what comes before it reaches the game
    std::string stderrLine;  // the parser's line exactly; "*" for any parser line; "" for none
    std::vector<std::string> effects = {};
};

class BadHostText : public GameTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(BadHostText, NeverHurtsTheGame) {
    const BadText& b = GetParam();
    setScreen({1920, 1080});
    // Has to start before the text is handed over, since the parser's complaint goes to stderr and
    // not to the game's log.
    testing::internal::CaptureStderr();
    // c_str() passes a plain C string, so a NUL ends the text. In NulCutsTheText that leaves an
    // object without its closing brace, a parse error; in NulAfterAWholeReply a complete reply
    // stands before the NUL, so it is carried out.
    bridge::receiveFromHost(b.text.c_str());
    const std::string printed = testing::internal::GetCapturedStderr();

    if (b.stderrLine == "*") {
        EXPECT_EQ(printed.rfind("error: on line ", 0), 0u) << printed;
    } else {
        EXPECT_EQ(printed, b.stderrLine);
    }
    EXPECT_EQ(storyOf({"set", "send"}), b.effects);
    // The text is traced as it came, readable however broken it is.
    const std::vector<StoryLine> lines = story();
    ASSERT_FALSE(lines.empty());
    // The first story line is the received text, so it is traced before any effect of it.
    EXPECT_EQ(lines.front().ev, "recv");
    // Covers texts that parse but are not a usable reply, such as an array or a number as
    // "bundleid". When the parser printed a line or the reply took effect, the number of log lines
    // is not checked.
    if (printed.empty() && b.effects.empty()) {
        EXPECT_EQ(logLines().size(), 1u) << "one line says why it was ignored";
    }
}

// A complete reply that sets video10Viewed, so the row using it can show that what follows the NUL
// changes nothing.
const std::string kValid = R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"10"}})";

INSTANTIATE_TEST_SUITE_P(
    Texts, BadHostText,
    ::testing::Values(
        BadText{"NotJson", "nonsense", "error: on line 1: '[' or '{' expected near 'nonsense'\n"},
        BadText{"Empty", "", "error: on line 1: '[' or '{' expected near end of file\n"},
        BadText{"CutOff", "{", "error: on line 1: string or '}' expected near end of file\n"},
        BadText{"ErrorOnLaterLine", "{\n\"a\":\n}", "error: on line 3: unexpected token near '}'\n"},
        BadText{"ABareNumber", "42", "error: on line 1: '[' or '{' expected near '42'\n"},
        BadText{"AnArray", R"(["returnFromUnity","10"])", ""},
        BadText{"NameNotText", R"({"calling_method_name":7,"calling_method_params":{"bundleid":"10"}})", ""},
        BadText{"ParamsNotObject", R"({"calling_method_name":"returnFromUnity","calling_method_params":"10"})", ""},
        BadText{"BundleIdNumber", R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":10}})",
                ""},
        BadText{"BundleIdNull", R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":null}})",
                ""},
        BadText{"EmptyObject", "{}", ""},
        BadText{"NoParams", R"({"calling_method_name":"returnFromUnity"})", ""},
        BadText{"NoBundleId", R"({"calling_method_name":"returnFromUnity","calling_method_params":{}})", ""},
        BadText{"HugeReal", R"({"calling_method_name":"returnFromUnity","x":1e999999})",
                "error: on line 1: real number overflow near '1e999999'\n"},
        BadText{"HugeInteger", R"({"calling_method_name":"returnFromUnity","x":99999999999999999999})",
                "error: on line 1: too big integer near '99999999999999999999'\n"},
        BadText{"DeepNesting", std::string(100000, '['), "error: on line 1: maximum parsing depth reached near '['\n"},
        BadText{"DeepInsideParams",
                R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":)" +
                    std::string(5000, '[') + std::string(5000, ']') + "}}",
                "*"},
        BadText{"NulCutsTheText", "{\"calling_method_name\":\"returnFromUnity\"\0,\"x\":1}"s, "*"},
        BadText{"NulAfterAWholeReply", kValid + "\0garbage"s, "", {"set video10Viewed=true"}},
        BadText{"InvalidUtf8", "{\"calling_method_name\":\"returnFrom\xff\xfe\",\"calling_method_params\":{}}", "*"},
        BadText{"LoneSurrogateEscape",
                R"({"calling_method_name":"returnFromUnity\ud800","calling_method_params":{"bundleid":"10"}})", "*"}),
    [](const ::testing::TestParamInfo<BadText>& info) { return std::string(info.param.name); });

// A name the game has no handler for is logged as text from outside: escaped, so a host (or
// anything speaking for it) cannot put a line of its own into the game's log or drive a terminal.
TEST_F(Bridge, AnUnknownReplyNameCannotForgeALogLine) {
    // The raw string holds JSON escapes, which the parser turns into a real carriage return,
    // newline and escape character. The expected log line is raw as well, so it demands them
    // written out again as visible text, the escape character as \x1b.
    bridge::receiveFromHost(
        R"({"calling_method_name":"dance\r\nbridge: forged line\u001b[2J","calling_method_params":{"bundleid":"1"}})");
    ASSERT_EQ(logLines().size(), 1u);
    const std::string line = logLines()[0];
    EXPECT_EQ(line, R"(bridge: no handler for host reply "dance\r\nbridge: forged line\x1b[2J"; ignored)");
}

// Must print the same line as the Empty row above, so null and "" take the same path into the
// parser.
TEST_F(Bridge, ANullTextIsTakenAsEmpty) {
    testing::internal::CaptureStderr();
    bridge::receiveFromHost(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "error: on line 1: '[' or '{' expected near end of file\n");
}

}  // namespace
}  // namespace gametest
