#include "app/automation/Options.h"

#include <gtest/gtest.h>

using automation::HostChoice;
using automation::parseOptions;

namespace {

TEST(Options, ReadsEveryFlag) {
    auto r = parseOptions({"--headless", "--seconds", "2.5", "--size", "1920x1080", "--writable", "/w",
                           "--assets", "/a", "--script", "s.txt", "--trace", "t.jsonl", "--shots", "/s",
                           "--host", "auto", "--pictures", "/p"});
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.size, (engine::Size{1920, 1080}));
    EXPECT_TRUE(o.sizeGiven);
    EXPECT_EQ(o.writable, "/w");
    EXPECT_EQ(o.assets, "/a");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.trace, "t.jsonl");
    EXPECT_EQ(o.shots, "/s");
    EXPECT_EQ(o.host, HostChoice::Auto);
    EXPECT_EQ(o.pictures, "/p");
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
    EXPECT_EQ(parseOptions({"--host", "script", "--demo"}).options.host, HostChoice::Script);
}

TEST(Options, BadFlagsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // part of the message
    };
    const Case cases[] = {
        {{"--fly"}, "unknown flag \"--fly\""},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "soon"}, "\"soon\""},
        {{"--seconds", "-1"}, "\"-1\""},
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
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.args[0] << ": " << r.error;
    }
}

}  // namespace
