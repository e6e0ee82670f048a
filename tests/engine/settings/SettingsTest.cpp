#include "engine/settings/Capture.h"

#include <engine/Settings.h>

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace {

using engine::Settings;
using moonvale::test::LogCapture;
using moonvale::test::readFile;
using moonvale::test::TempDir;
using moonvale::test::TraceCapture;
using moonvale::test::writeFile;
namespace fs = std::filesystem;

// The store is a process-wide singleton: every test starts it on its own file and leaves it closed
// and empty.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        Settings::instance().close();
        Settings::instance().clearMemory();
    }
    // Closes, forgets and loads the file again, as the next start of the game would.
    void reopen() {
        reset();
        store.open(file);
    }

    TempDir dir;
    std::string file = dir / "settings.json";
    Settings& store = Settings::instance();
};

// ----- reading with a default -----

TEST_F(SettingsTest, readsFallBackWhenTheKeyIsMissingOrHoldsAnotherType) {
    store.open(file);
    store.writeBool("aBool", true);
    store.writeInt("anInt", 7);
    store.writeString("aText", "hi");

    struct Case { const char* key; bool boolRead; int intRead; std::string textRead; };
    const Case cases[] = {
        {"missing", true, -5, "fallback"},
        {"aBool", true, -5, "fallback"},
        {"anInt", true, 7, "fallback"},
        {"aText", true, -5, "hi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.readBool(c.key, true), c.boolRead);
        EXPECT_EQ(store.readInt(c.key, -5), c.intRead);
        EXPECT_EQ(store.readString(c.key, "fallback"), c.textRead);
    }
    // The false fallback must not mask a stored true, nor the true fallback a stored false.
    store.writeBool("off", false);
    EXPECT_FALSE(store.readBool("off", true));
    EXPECT_TRUE(store.readBool("aBool", false));
    EXPECT_TRUE(store.contains("anInt"));
    EXPECT_FALSE(store.contains("missing"));
}

TEST_F(SettingsTest, aWriteOfAnotherTypeReplacesTheValue) {
    store.open(file);
    store.writeInt("level", 3);
    store.writeString("level", "three");
    EXPECT_EQ(store.readInt("level", -1), -1);
    EXPECT_EQ(store.readString("level"), "three");
    reopen();
    EXPECT_EQ(store.readString("level"), "three");
}

// ----- persistence -----

TEST_F(SettingsTest, reopeningSeesEveryWrittenValue) {
    store.open(file);
    store.writeBool("isMusicOn", false);
    store.writeBool("isSoundOn", true);
    store.writeInt("coins", 1250);
    store.writeInt("lowest", INT_MIN);
    store.writeInt("highest", INT_MAX);
    store.writeString("name", "Ma\xC3\xAF" "a \"the\" \\ \n star \xF0\x9F\x8C\x99");
    store.writeString("withNul", std::string("a\0b", 3));
    store.writeString("empty", "");
    store.writeInt("", 42);
    store.writeInt("coins", 1300);  // the last write wins
    reopen();

    EXPECT_FALSE(store.readBool("isMusicOn", true));
    EXPECT_TRUE(store.readBool("isSoundOn"));
    EXPECT_EQ(store.readInt("coins"), 1300);
    EXPECT_EQ(store.readInt("lowest"), INT_MIN);
    EXPECT_EQ(store.readInt("highest"), INT_MAX);
    EXPECT_EQ(store.readString("name"), "Ma\xC3\xAF" "a \"the\" \\ \n star \xF0\x9F\x8C\x99");
    EXPECT_EQ(store.readString("withNul"), std::string("a\0b", 3));
    EXPECT_TRUE(store.contains("empty"));
    EXPECT_EQ(store.readInt(""), 42);
}

TEST_F(SettingsTest, syncMakesTheWritesDurableWithoutClosing) {
    store.open(file);
    for (int i = 0; i < 100; ++i) store.writeInt("k" + std::to_string(i), i);
    store.sync();
    // A copy taken right after sync must already hold everything.
    fs::copy_file(file, dir / "copy.json");
    store.close();
    store.clearMemory();
    store.open(dir / "copy.json");
    for (int i = 0; i < 100; ++i) EXPECT_EQ(store.readInt("k" + std::to_string(i), -1), i);
}

TEST_F(SettingsTest, openingAnotherFileStoresTheFirstOneFirst) {
    store.open(file);
    store.writeInt("first", 1);
    store.open(dir / "other.json");  // no sync before
    EXPECT_FALSE(store.contains("first"));
    store.writeInt("second", 2);
    reopen();
    EXPECT_EQ(store.readInt("first"), 1);
    EXPECT_FALSE(store.contains("second"));
}

TEST_F(SettingsTest, afterCloseValuesStayInMemoryOnly) {
    store.open(file);
    store.writeInt("kept", 1);
    store.close();
    store.writeInt("memoryOnly", 2);
    store.sync();  // nothing to wait for
    EXPECT_EQ(store.readInt("memoryOnly"), 2);
    reopen();
    EXPECT_EQ(store.readInt("kept"), 1);
    EXPECT_FALSE(store.contains("memoryOnly"));
}

TEST_F(SettingsTest, aLeftoverTemporaryFileIsNotTakenForTheSettings) {
    writeFile(file, R"({"coins": 5})");
    writeFile(file + ".tmp", R"({"coins": 9)");  // a store cut short
    store.open(file);
    EXPECT_EQ(store.readInt("coins"), 5);
    EXPECT_FALSE(fs::exists(file + ".tmp"));
}

// ----- damaged and unusual files -----

TEST_F(SettingsTest, aDamagedFileIsSetAsideWithOneLogLine) {
    const char* contents[] = {
        "",                      // empty
        "{\"coins\": 5",         // cut short
        "not json at all",
        "[1, 2, 3]",             // not an object
        "\"text\"",
        "42",
        "{\"name\": \"\xFF\"}",  // invalid UTF-8
        "{\"a\": 1} trailing",
    };
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        reset();
        fs::remove(file + ".damaged");
        writeFile(file, content);
        LogCapture log;
        store.open(file);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0],
                  "settings: settings.json is damaged, set aside as settings.json.damaged; using defaults");
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(readFile(file + ".damaged"), content);
        EXPECT_EQ(store.readInt("coins", -1), -1);

        // The game goes on with a fresh file.
        store.writeInt("coins", 8);
        reopen();
        EXPECT_EQ(store.readInt("coins"), 8);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST_F(SettingsTest, membersOfOtherTypesAreIgnoredOnePerLine) {
    writeFile(file, R"({"sound": true, "coins": 12, "name": "Lia",
                        "ratio": 1.5, "nothing": null, "list": [1], "nested": {"a": 1}})");
    LogCapture log;
    store.open(file);
    EXPECT_TRUE(store.readBool("sound"));
    EXPECT_EQ(store.readInt("coins"), 12);
    EXPECT_EQ(store.readString("name"), "Lia");
    for (const char* key : {"ratio", "nothing", "list", "nested"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store.contains(key));
        int mentions = 0;
        for (const std::string& line : log.lines)
            if (line.find(std::string("\"") + key + "\"") != std::string::npos) ++mentions;
        EXPECT_EQ(mentions, 1);
    }
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0].rfind("settings: settings.json: ", 0), 0u) << log.lines[0];
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file + ".damaged"));
}

TEST_F(SettingsTest, integersBeyond32BitsSaturate) {
    struct Case { const char* json; int expected; };
    const Case cases[] = {
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"9223372036854775807", INT_MAX},
        {"-9223372036854775808", INT_MIN},
        {"123456789012345678901234567890", INT_MAX},  // too big even for 64 bits
        {"-123456789012345678901234567890", INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        reset();
        writeFile(file, std::string("{\"n\": ") + c.json + ", \"small\": 3}");
        LogCapture log;
        store.open(file);
        EXPECT_EQ(store.readInt("n"), c.expected);
        EXPECT_EQ(store.readInt("small"), 3);
        EXPECT_TRUE(log.lines.empty());
    }
}

TEST_F(SettingsTest, keysAndTextsThatAreNotUtf8StillLeaveAReadableFile) {
    store.open(file);
    LogCapture log;
    store.writeString("bad", "a\xFF" "b");
    store.writeInt("k\xC3", 1);
    store.writeInt(std::string("nul\0key", 7), 1);
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(store.readString("bad"), "a\xEF\xBF\xBD" "b");
    EXPECT_FALSE(store.contains(std::string("nul\0key", 7)));
    reopen();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(store.readString("bad"), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(store.readInt("k\xEF\xBF\xBD"), 1);
    EXPECT_EQ(log.lines.size(), 3u);  // nothing damaged
}

// ----- failure to store -----

TEST_F(SettingsTest, aFolderThatVanishedLogsOnceAndKeepsTheValues) {
    std::string folder = dir / "save";
    fs::create_directories(folder);
    file = folder + "/settings.json";
    store.open(file);
    store.writeInt("coins", 1);
    store.sync();
    fs::remove_all(folder);

    LogCapture log;
    for (int i = 2; i <= 5; ++i) {
        store.writeInt("coins", i);
        store.sync();
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("settings: cannot store settings.json", 0), 0u) << log.lines[0];
    EXPECT_EQ(store.readInt("coins"), 5);

    // When the folder is back, the next write, even of an unchanged value, stores everything.
    fs::create_directories(folder);
    store.writeInt("coins", 5);
    store.sync();
    reopen();
    EXPECT_EQ(store.readInt("coins"), 5);
}

// ----- trace -----

TEST_F(SettingsTest, everyWriteIsTracedWithItsType) {
    store.open(file);
    TraceCapture trace;
    trace.now = 2.5;
    store.writeBool("isMusicOn", false);
    store.writeInt("coins", -3);
    store.writeString("name", "L\"i");
    store.writeInt("coins", -3);  // unchanged, but still a write the game made
    ASSERT_EQ(trace.lines.size(), 4u);
    EXPECT_EQ(trace.lines[0], R"({"t":2.5,"ev":"set","key":"isMusicOn","type":"bool","value":false})");
    EXPECT_EQ(trace.lines[1], R"({"t":2.5,"ev":"set","key":"coins","type":"int","value":-3})");
    EXPECT_EQ(trace.lines[2], R"({"t":2.5,"ev":"set","key":"name","type":"string","value":"L\"i"})");
    EXPECT_EQ(trace.lines[3], trace.lines[1]);
}

}  // namespace
