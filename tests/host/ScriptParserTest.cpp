/*
 * Pins down the script language: which lines parseScript accepts, which fields of a command each
 * one fills, and what it reports for the rest. Two tables drive most of it, one of single good
 * lines with their expected fields and one of bad scripts with the line and part of the message. A
 * parse gives either commands or an error with a line number and a problem, which describe turns
 * into a printable message. The remaining tests cover what one line cannot show: line counting,
 * empty text and the playing time of a whole script.
 */
#include "program/automation/Script.h"

#include <gtest/gtest.h>

using automation::CommandKind;
using automation::parseScript;

namespace {

// One script line and the command it must become. The rows fill the members by position, so a new
// member belongs at the end with a default; inserted earlier, it would shift the values of every
// row.
struct GoodLine {
    const char* text;
    CommandKind kind;
    // Unset and empty differ: "tap 480 320" has no path, while "tap @" has an empty one.
    std::optional<std::string> atPath;
    // Can be set along with the path: "tap @frame/save 10 4" fills both, with (10, 4) as the
    // point.
    std::optional<engine::Vec2> atPoint;
    std::optional<std::string> toPath;
    // The number of moves in a drag or rub, and 0 for the other commands. A drag without a number
    // gets 10, while a rub has to state its own.
    int count;
    // The length of a wait. The time after "over" goes into duration instead, so this stays 0 for
    // a timed drag or rub.
    double seconds;
    std::string name;
    // The optional second word of a reply, kept as text: "reply returnFromUnity 10" gives the
    // string "10", and without that word it is unset rather than empty.
    std::optional<std::string> bundleId;
    // Expected value of the command's own text field; the name text is already taken by the input
    // line. A dump keeps its path here with the "@", and reply-raw keeps the rest of its line.
    std::string text2;
    // 0 means that the line had no finger prefix. A script cannot write 0 itself, since the prefix
    // takes 1 to 10.
    int finger = 0;
    engine::Size size{};
    // Unset without "over". "over 0" sets it to 0.0, so the two forms stay distinguishable in the
    // parsed command.
    std::optional<double> duration = std::nullopt;
};

class EveryCommand : public testing::TestWithParam<GoodLine> {};

TEST_P(EveryCommand, ParsesIntoItsFields) {
    const GoodLine& want = GetParam();
    auto script = parseScript(want.text);
    // The error is dereferenced only when the assertion fails, which is just when there is one to
    // describe.
    ASSERT_FALSE(script.error) << automation::describe(*script.error);
    // Must stop the test on failure, because the next line takes the first command without a
    // check.
    ASSERT_EQ(script.commands.size(), 1u);
    const auto& c = script.commands[0];
    EXPECT_EQ(c.kind, want.kind);
    EXPECT_EQ(c.line, 1);
    EXPECT_EQ(c.at.path, want.atPath);
    // Presence is compared first, so a point on one side only is a failure. The guard below then
    // keeps the coordinates from being read out of an unset value.
    EXPECT_EQ(c.at.point.has_value(), want.atPoint.has_value());
    if (c.at.point && want.atPoint) {
        EXPECT_FLOAT_EQ(c.at.point->x, want.atPoint->x);
        EXPECT_FLOAT_EQ(c.at.point->y, want.atPoint->y);
    }
    EXPECT_EQ(c.to.path, want.toPath);
    EXPECT_EQ(c.count, want.count);
    EXPECT_DOUBLE_EQ(c.seconds, want.seconds);
    EXPECT_EQ(c.name, want.name);
    EXPECT_EQ(c.bundleId, want.bundleId);
    EXPECT_EQ(c.text, want.text2);
    EXPECT_EQ(c.finger, want.finger);
    EXPECT_EQ(c.size, want.size);
    EXPECT_EQ(c.duration, want.duration);
}

using V = engine::Vec2;
// Stands for an unset path, point or bundle id alike, since nullopt converts to an optional of any
// type.
const std::nullopt_t none = std::nullopt;

// Several rows are there for an edge. 259200 is accepted both as a wait and as a stroke time, and
// 64 and 8192 as sides of a window, so the limits are inclusive. In "rub @a @over 8 over 259200"
// the first "over" is a node name because of its "@", and the second is the keyword. A "#" after a
// command starts a comment, except in reply-raw, where it stays part of the text.
INSTANTIATE_TEST_SUITE_P(
    Script, EveryCommand,
    testing::Values(
        GoodLine{"wait 2.5", CommandKind::Wait, none, none, none, 0, 2.5, "", none, ""},
        GoodLine{"wait 0", CommandKind::Wait, none, none, none, 0, 0, "", none, ""},
        GoodLine{"wait 259200", CommandKind::Wait, none, none, none, 0, 259200, "", none, ""},
        GoodLine{"tap 480 320", CommandKind::Tap, none, V(480, 320), none, 0, 0, "", none, ""},
        GoodLine{"tap -4.5 +7", CommandKind::Tap, none, V(-4.5f, 7), none, 0, 0, "", none, ""},
        GoodLine{"tap @level1", CommandKind::Tap, "level1", none, none, 0, 0, "", none, ""},
        GoodLine{"tap @frame/save 10 4", CommandKind::Tap, "frame/save", V(10, 4), none, 0, 0, "",
                 none, ""},
        GoodLine{"tap @", CommandKind::Tap, "", none, none, 0, 0, "", none, ""},
        GoodLine{"down @item0", CommandKind::Down, "item0", none, none, 0, 0, "", none, ""},
        GoodLine{"move 300 200", CommandKind::Move, none, V(300, 200), none, 0, 0, "", none, ""},
        GoodLine{"up @Dummyitem", CommandKind::Up, "Dummyitem", none, none, 0, 0, "", none, ""},
        GoodLine{"drag @item0 @Dummyitem", CommandKind::Drag, "item0", none, "Dummyitem", 10, 0,
                 "", none, ""},
        GoodLine{"drag @a @b 3", CommandKind::Drag, "a", none, "b", 3, 0, "", none, ""},
        GoodLine{"rub @nailBrush @NailPolish0 260", CommandKind::Rub, "nailBrush", none,
                 "NailPolish0", 260, 0, "", none, ""},
        // A time for the moves, after whatever form the line has without it.
        GoodLine{"drag @a @b over 1.5", CommandKind::Drag, "a", none, "b", 10, 0, "", none, "", 0, {}, 1.5},
        GoodLine{"drag @a @b 12 over 0.25 # slow", CommandKind::Drag, "a", none, "b", 12, 0, "", none, "",
                 0, {}, 0.25},
        GoodLine{"rub @a @b 250 over 0", CommandKind::Rub, "a", none, "b", 250, 0, "", none, "", 0, {}, 0.0},
        GoodLine{"rub @a @over 8 over 259200", CommandKind::Rub, "a", none, "over", 8, 0, "", none, "",
                 0, {}, 259200.0},
        GoodLine{"back", CommandKind::Back, none, none, none, 0, 0, "", none, ""},
        GoodLine{"shot splash-early_2.v1", CommandKind::Shot, none, none, none, 0, 0,
                 "splash-early_2.v1", none, ""},
        GoodLine{"dump @loading/LoadingBar_0", CommandKind::Dump, "loading/LoadingBar_0", none,
                 none, 0, 0, "", none, "@loading/LoadingBar_0"},
        GoodLine{"dump @", CommandKind::Dump, "", none, none, 0, 0, "", none, "@"},
        GoodLine{"reply returnFromUnity 10", CommandKind::Reply, none, none, none, 0, 0,
                 "returnFromUnity", std::string("10"), ""},
        GoodLine{"reply returnFromBanner", CommandKind::Reply, none, none, none, 0, 0,
                 "returnFromBanner", none, ""},
        GoodLine{"reply-raw {\"calling_method_name\": \"x\"} # kept", CommandKind::ReplyRaw, none,
                 none, none, 0, 0, "", none, "{\"calling_method_name\": \"x\"} # kept"},
        GoodLine{"  tap 1 2   # a comment after the command", CommandKind::Tap, none, V(1, 2),
                 none, 0, 0, "", none, ""},
        GoodLine{"finger 2 down 300 200", CommandKind::Down, none, V(300, 200), none, 0, 0, "", none, "", 2},
        GoodLine{"finger 1 move @item0 5 6", CommandKind::Move, "item0", V(5, 6), none, 0, 0, "", none, "", 1},
        GoodLine{"finger 10 up @level1  # the last finger", CommandKind::Up, "level1", none, none, 0, 0, "", none,
                 "", 10},
        GoodLine{"background", CommandKind::Background, none, none, none, 0, 0, "", none, ""},
        GoodLine{"foreground", CommandKind::Foreground, none, none, none, 0, 0, "", none, ""},
        GoodLine{"resize 1920 1080", CommandKind::Resize, none, none, none, 0, 0, "", none, "", 0,
                 engine::Size{1920, 1080}},
        GoodLine{"resize 64 8192", CommandKind::Resize, none, none, none, 0, 0, "", none, "", 0,
                 engine::Size{64, 8192}}));

TEST(Script, SkipsCommentsAndBlankLinesButCountsThem) {
    auto script = parseScript("# launch\n\n   \nwait 1\r\n  # indented comment\nback\n");
    ASSERT_FALSE(script.error);
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].line, 4);
    EXPECT_EQ(script.commands[1].line, 6);
}

// A monkey run after a starting script plays for the start's length plus its own: a timed rub
// moves the clock as a wait does.
TEST(Script, PlayingTimeCountsWaitsAndTimedStrokes) {
    auto script = parseScript("wait 1.5\ntap 1 2\nrub @a @b 8 over 0.5\ndrag @a @b\nwait 2\n");
    ASSERT_FALSE(script.error);
    // 1.5 from the first wait, 0.5 from the timed rub and 2 from the last wait make 4.0. The tap
    // and the drag without a time add nothing.
    EXPECT_DOUBLE_EQ(automation::playingSeconds(script.commands), 4.0);
}

// A script with nothing to do is valid. Callers must look at error, not at an empty command list,
// to tell it from a failed parse.
TEST(Script, EmptyTextHasNoCommands) {
    auto script = parseScript("");
    EXPECT_FALSE(script.error);
    EXPECT_TRUE(script.commands.empty());
}

// A script that must be refused, the line to be blamed, counted from 1, and the wording to look
// for. Only part of the message is given, so the rest can change without touching the rows.
struct BadScript {
    const char* text;
    int line;
    const char* problem;  // part of the message
};

class BadLines : public testing::TestWithParam<BadScript> {};

TEST_P(BadLines, StopWithTheLineAndTheProblem) {
    const BadScript& bad = GetParam();
    auto script = parseScript(bad.text);
    // Stops the test here if the script was accepted, since the checks below dereference the
    // error.
    ASSERT_TRUE(script.error) << bad.text;
    // Good lines before the bad one are dropped too: "wait 1" followed by "jump 3" yields no
    // command at all, so a broken script cannot be half played.
    EXPECT_TRUE(script.commands.empty());
    EXPECT_EQ(script.error->line, bad.line);
    EXPECT_NE(script.error->problem.find(bad.problem), std::string::npos) << script.error->problem;
    EXPECT_EQ(automation::describe(*script.error).rfind("script:" + std::to_string(bad.line) + ": ", 0), 0u);
}

// Command words are case-sensitive, so "TAP" is unknown. "over" belongs to drag and rub: after a
// tap's path it is read as a coordinate and reported as a bad number, and "rub @a @b over 1" fails
// because the count is still required. A finger prefix takes only down, move or up, and a mistake
// after it is reported in that command's own words. Shot names with a slash or a leading dot are
// refused. The last row checks that blank and comment lines count towards the reported line, here
// 5.
INSTANTIATE_TEST_SUITE_P(
    Script, BadLines,
    testing::Values(BadScript{"wait 1\njump 3", 2, "unknown command \"jump\""},
                    BadScript{"TAP 1 2", 1, "unknown command"},
                    BadScript{"wait", 1, "wait needs one number"},
                    BadScript{"wait abc", 1, "\"abc\""},
                    BadScript{"wait -1", 1, "from 0 to 259200"},
                    BadScript{"wait nan", 1, "\"nan\""},
                    BadScript{"wait inf", 1, "\"inf\""},
                    BadScript{"wait 1e20", 1, "\"1e20\""},
                    // Beyond the bound the frame count would leave its type.
                    BadScript{"wait 1\nwait 100000000000000000000", 2, "from 0 to 259200"},
                    BadScript{"wait 259200.5", 1, "from 0 to 259200"},
                    BadScript{"wait 1 2", 1, "wait needs one number"},
                    BadScript{"tap", 1, "tap needs X Y"},
                    BadScript{"tap 5", 1, "tap needs X Y"},
                    BadScript{"tap 1 2 3", 1, "tap needs X Y"},
                    BadScript{"tap x 2", 1, "bad number \"x\""},
                    // Past the largest float a point would be infinity: a tap nowhere.
                    BadScript{"tap 1 340282366920938463463374607431768211456", 1, "bad number"},
                    BadScript{"move -1000000000000000000000000000000000000000 2", 1, "bad number"},
                    BadScript{"tap @a 1", 1, "tap needs X Y"},
                    BadScript{"tap @a//b", 1, "bad node path"},
                    BadScript{"down @a/", 1, "bad node path"},
                    BadScript{"move", 1, "move needs"},
                    BadScript{"up 1 2 3 4", 1, "up needs"},
                    BadScript{"drag @a", 1, "drag needs @from @to"},
                    BadScript{"drag 1 2 3 4", 1, "drag needs @from @to"},
                    BadScript{"drag @a @b 0", 1, "steps must be a whole number"},
                    BadScript{"drag @a @b 2.5", 1, "steps must be a whole number"},
                    BadScript{"rub @a @b", 1, "rub needs @from @box N"},
                    BadScript{"rub @a @b lots", 1, "whole number"},
                    BadScript{"rub @a @b over 1", 1, "rub needs @from @box N"},
                    BadScript{"rub @a @b 9 over", 1, "over needs a number of seconds from 0 to 259200"},
                    BadScript{"drag @a @b over -1", 1, "over needs a number of seconds from 0 to 259200"},
                    BadScript{"drag @a @b over soon", 1, "\"soon\""},
                    BadScript{"drag @a @b 3 over 1 2", 1, "drag needs @from @to [steps] [over S]"},
                    BadScript{"drag @a @b over 1 over 2", 1, "drag needs @from @to"},
                    BadScript{"drag @a @b 3 during 1", 1, "drag needs @from @to"},
                    BadScript{"tap @a over 1", 1, "bad number \"over\""},
                    BadScript{"back now", 1, "back takes nothing"},
                    BadScript{"shot", 1, "shot needs one name"},
                    BadScript{"shot ../../etc/passwd", 1, "shot needs one name"},
                    BadScript{"shot .hidden", 1, "shot needs one name"},
                    BadScript{"shot a b", 1, "shot needs one name"},
                    BadScript{"dump", 1, "dump needs one @path"},
                    BadScript{"dump LoadingBar_0", 1, "dump needs one @path"},
                    BadScript{"reply", 1, "reply needs a message name"},
                    BadScript{"reply a b c", 1, "reply needs a message name"},
                    BadScript{"reply-raw   ", 1, "reply-raw needs the text"},
                    BadScript{"finger", 1, "finger needs a number from 1 to 10"},
                    BadScript{"finger 0 down 1 2", 1, "finger needs a number from 1 to 10"},
                    BadScript{"finger 11 down 1 2", 1, "finger needs a number from 1 to 10"},
                    BadScript{"finger two down 1 2", 1, "finger needs a number"},
                    BadScript{"finger 2 tap 1 2", 1, "then down, move or up"},
                    BadScript{"finger 2 down", 1, "down needs X Y"},
                    BadScript{"finger 2 up 1", 1, "up needs X Y"},
                    BadScript{"finger 2 finger 3 down 1 2", 1, "then down, move or up"},
                    BadScript{"background now", 1, "background takes nothing"},
                    BadScript{"foreground 1", 1, "foreground takes nothing"},
                    BadScript{"resize", 1, "resize needs W H"},
                    BadScript{"resize 1920", 1, "resize needs W H"},
                    BadScript{"resize 1920x1080", 1, "resize needs W H"},
                    BadScript{"resize 63 640", 1, "from 64 to 8192"},
                    BadScript{"resize 960 8193", 1, "from 64 to 8192"},
                    BadScript{"resize 960.5 640", 1, "resize needs W H"},
                    BadScript{"wait 1\n\n# fine\ntap 1 2\nwait x", 5, "\"x\""}));

}  // namespace
