// Her look in the settings: what is stored reads back the same; a damaged or unknown stored look is
// told once and read as the default (or, member by member, as not chosen); and storing a choice
// keeps whatever the stored text holds that this game does not know.
#include "Harness.h"

#include "framework/look/LookText.h"
#include "framework/look/StoredLook.h"

#include <engine/Settings.h>

#include <algorithm>

namespace gametest {
namespace {

using look::Look;

Look everyChoice() {
    Look l;
    l.wardrobe = {5, 0, 3, 1, 2, 4};
    l.makeUp = {11, 0, 7, 3, 9};
    l.nails.style = 6;
    l.nails.colours = {0, 11, std::nullopt, 4, 4};
    l.nails.sticker = 2;
    l.nails.rings = {std::nullopt, 10, 1};
    l.nails.bracelet = 8;
    return l;
}

std::string storedText() { return engine::Settings::instance().readString("look"); }

class LookStorage : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A clean read (the fresh settings hold no look) ends whatever problem an earlier test
        // left standing, so each test's first problem is told.
        look::stored();
    }
    static int startingWith(const std::vector<std::string>& lines, const std::string& start) {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
    }
    int lookLines() const { return startingWith(logLines(), "look: "); }
    int lookWrites() const { return startingWith(storyOf({"set"}), "set look="); }
};

TEST_F(LookStorage, EveryChoiceReadsBackAsItWasStored) {
    EXPECT_EQ(look::stored(), Look{}) << "nothing stored: the default look";
    const Look chosen = everyChoice();
    look::record([&](Look& l) { l = chosen; });
    EXPECT_EQ(look::stored(), chosen);
    EXPECT_EQ(lookWrites(), 1);
    EXPECT_EQ(lookLines(), 0);

    const look::ReadLook read = look::readLook(look::lookText(chosen));
    EXPECT_EQ(read.look, chosen);
    EXPECT_TRUE(read.damage.empty());
    EXPECT_TRUE(read.unreadable.empty());
    EXPECT_EQ(look::lookText(Look{}), "{}");
}

TEST_F(LookStorage, TheStoredTextNamesEachChoiceByItsCategory) {
    Look l;
    l.wardrobe[look::kDress] = 4;
    l.makeUp[look::kLenses] = 0;
    l.nails.colours[1] = 2;
    l.nails.rings[2] = 7;
    look::record([&](Look& kept) { kept = l; });
    EXPECT_EQ(storedText(),
              R"({"wardrobe":{"dress":4},"makeUp":{"lenses":0},)"
              R"("nails":{"colours":[null,2,null,null,null],"rings":[null,null,7]}})");
}

TEST_F(LookStorage, AChoiceThatChangesNothingIsNotWrittenAgain) {
    look::record([](Look& l) { l.wardrobe[look::kCrown] = 1; });
    look::record([](Look& l) { l.wardrobe[look::kCrown] = 1; });
    EXPECT_EQ(lookWrites(), 1);
}

TEST_F(LookStorage, ADamagedOrUnknownStoredLookIsToldOnceAndReadAsTheDefault) {
    struct Case {
        const char* stored;
        const char* told;  // in the log line
    };
    const Case cases[] = {
        {"{\"wardrobe\":{\"crown\":", "not JSON"},
        {"garbage\n\x01", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {"\"crown\"", "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Settings::instance().writeString("look", c.stored);
        const int before = lookLines();
        EXPECT_EQ(look::stored(), Look{});
        EXPECT_EQ(look::stored(), Look{});
        ASSERT_EQ(lookLines(), before + 1) << "told once however often it is read";
        const std::string line = logLines().back();
        EXPECT_NE(line.find(c.told), std::string::npos) << line;
        EXPECT_NE(line.find("default look"), std::string::npos) << line;
    }
    // What came from outside is escaped as the engine escapes it: no raw line break, no control byte.
    for (const std::string& line : logLines()) {
        EXPECT_EQ(line.find('\n'), std::string::npos);
        EXPECT_EQ(line.find('\x01'), std::string::npos);
    }
    const auto lines = logLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("garbage\\n\\x01") != std::string::npos; }));
}

TEST_F(LookStorage, AMemberThatNamesNoItemReadsAsNotChosenAndTheRestStay) {
    struct Case {
        const char* stored;
        const char* unreadable;
    };
    const Case cases[] = {
        {R"({"wardrobe":{"crown":6,"dress":2}})", "wardrobe.crown"},
        {R"({"wardrobe":{"crown":-1,"dress":2}})", "wardrobe.crown"},
        {R"({"wardrobe":{"crown":1.5,"dress":2}})", "wardrobe.crown"},
        {R"({"wardrobe":{"crown":"gold","dress":2}})", "wardrobe.crown"},
        {R"({"wardrobe":{"crown":99999999999,"dress":2}})", "wardrobe.crown"},
        {R"({"wardrobe":{"dress":2},"makeUp":{"lips":12}})", "makeUp.lips"},
        {R"({"wardrobe":{"dress":2},"makeUp":[1]})", "makeUp"},
        {R"({"wardrobe":{"dress":2},"nails":{"colours":[1,2]}})", "nails.colours"},
        {R"({"wardrobe":{"dress":2},"nails":{"rings":[null,true,null]}})", "nails.rings[1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const look::ReadLook read = look::readLook(c.stored);
        EXPECT_TRUE(read.damage.empty());
        EXPECT_EQ(read.unreadable, std::vector<std::string>{c.unreadable});
        Look expected;
        expected.wardrobe[look::kDress] = 2;
        EXPECT_EQ(read.look, expected);

        engine::Settings::instance().writeString("look", c.stored);
        const int before = lookLines();
        look::stored();
        look::stored();
        ASSERT_EQ(lookLines(), before + 1) << "told once while it stands";
        EXPECT_NE(logLines().back().find(c.unreadable), std::string::npos) << logLines().back();
        engine::Settings::instance().writeString("look", "{}");
        look::stored();
    }
}

TEST_F(LookStorage, StoringAChoiceKeepsWhatThisGameDoesNotKnow) {
    // A look written by a later game: members it added, and values this one cannot read.
    const std::string later =
        R"({"wardrobe":{"crown":1,"hat":3},"version":2,"makeUp":{"lips":40},)"
        R"("nails":{"colours":[0,"glitter",null,null,null],"gems":[1]}})";
    engine::Settings::instance().writeString("look", later);
    look::record([](Look& l) {
        l.wardrobe[look::kDress] = 2;
        l.nails.colours[2] = 5;
    });
    EXPECT_EQ(storedText(),
              R"({"wardrobe":{"crown":1,"hat":3,"dress":2},"version":2,"makeUp":{"lips":40},)"
              R"("nails":{"colours":[0,"glitter",5,null,null],"gems":[1]}})");

    // A choice made where the text held what could not be read takes its place.
    look::record([](Look& l) { l.makeUp[look::kLips] = 3; });
    EXPECT_NE(storedText().find(R"("makeUp":{"lips":3})"), std::string::npos) << storedText();
}

TEST_F(LookStorage, AChoiceOverADamagedLookStartsAfresh) {
    engine::Settings::instance().writeString("look", "{\"wardrobe\":");
    look::record([](Look& l) { l.makeUp[look::kBlush] = 4; });
    EXPECT_EQ(storedText(), R"({"makeUp":{"blush":4}})");
    EXPECT_EQ(lookLines(), 1);
}

}  // namespace
}  // namespace gametest
