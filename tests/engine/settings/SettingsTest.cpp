/*
 * Checks the settings store from both sides: values written through its calls, and files put on
 * disk by hand that are cut, malformed or hold types it does not keep. Tests of persistence call
 * `reopen`, which closes the store, empties its memory and loads again, so what is read next can
 * only have come from the disk. A test that looks at the file while the store is open calls `sync`
 * first, which waits until the writes are stored. Log captures show what was dropped or set aside;
 * there is one global sink, so only the latest capture receives lines.
 */
#include "engine/settings/Capture.h"

#include <engine/Settings.h>
#include <engine/SettingsText.h>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include <climits>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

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
        // The hook goes first: closing can still store pending values, and a hook may refer to
        // locals of a test body that are gone by the time TearDown runs.
        Settings::instance().setStoredHook(nullptr);
        Settings::instance().close();
        // Closing keeps the values readable in memory, so without this step the next test would
        // find them in the singleton.
        Settings::instance().clearMemory();
    }
    // Closes, forgets and loads the file again, as the next start of the game would.
    void reopen() {
        // This also drops any stored hook, so a test that needs one after reopening has to set it
        // again.
        reset();
        store.open(file);
    }

    // Declared before `file`, whose initializer uses it. The folder is removed when the fixture is
    // destroyed, after TearDown has closed the store.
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
    // A key holds one value of one type: the text has pushed the 3 out, so an integer read gets
    // its fallback.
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
    // The literal is split after \xAF because a hex escape takes every hex digit that follows, and
    // the "a" would be read as part of it.
    store.writeString("name", "Ma\xC3\xAF" "a \"the\" \\ \n star \xF0\x9F\x8C\x99");
    // The explicit length keeps the nul and the "b" after it; built from the bare literal, the
    // string would be just "a".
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
    // Asked with `contains` because a text read could not tell a stored empty text from an empty
    // fallback.
    EXPECT_TRUE(store.contains("empty"));
    EXPECT_EQ(store.readInt(""), 42);
}

TEST_F(SettingsTest, syncMakesTheWritesDurableWithoutClosing) {
    store.open(file);
    for (int i = 0; i < 100; ++i) store.writeInt("k" + std::to_string(i), i);
    store.sync();
    // A copy taken right after sync must already hold everything.
    fs::copy_file(file, dir / "copy.json");
    // The copy was taken before this close, so nothing that closing still stores can reach it and
    // hide a `sync` that returned too early.
    store.close();
    store.clearMemory();
    store.open(dir / "copy.json");
    // The fallback -1 lies outside the stored 0 to 99, so a lost "k0" cannot pass for its value 0.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(store.readInt("k" + std::to_string(i), -1), i);
}

// A web page copies the folder to the browser's storage in this hook: each time it runs, the file
// must already hold what was written before it.
TEST_F(SettingsTest, theStoredHookRunsAfterEachStoreWithTheFileWhole) {
    // The store has a writer thread, so the hook may run on another thread than the test; `seen`
    // is touched only under this lock.
    std::mutex seenMutex;
    std::vector<int> seen;
    store.setStoredHook([&] {
        // The stored number of "last" (0 when the file lacks it).
        const std::string text = readFile(file);
        const std::size_t key = text.find("\"last\"");
        // The key has no digits of its own, so the first digit found after its start belongs to
        // the value: a member "last" holding 2 gives 2.
        const std::size_t digits = key == std::string::npos ? key : text.find_first_of("0123456789", key);
        std::lock_guard lock(seenMutex);
        seen.push_back(digits == std::string::npos ? 0 : std::stoi(text.substr(digits)));
    });
    store.open(file);
    for (int i = 1; i <= 3; ++i) {
        store.writeInt("last", i);
        // Waiting after each write gives each value a store of its own; without it one store could
        // cover several writes and `seen` would come out shorter.
        store.sync();
    }
    store.writeInt("last", 3);  // unchanged: nothing to store
    store.sync();
    std::lock_guard lock(seenMutex);
    const std::vector<int> expected = {1, 2, 3};
    EXPECT_EQ(seen, expected);
}

TEST_F(SettingsTest, openingAnotherFileStoresTheFirstOneFirst) {
    store.open(file);
    store.writeInt("first", 1);
    // Opening a second file has to store the pending "first" into the first file and then drop it
    // from memory, so that it does not leak into other.json.
    store.open(dir / "other.json");  // no sync before
    EXPECT_FALSE(store.contains("first"));
    store.writeInt("second", 2);
    // `file` still names the first file, so this closes other.json, where "second" went, and goes
    // back.
    reopen();
    EXPECT_EQ(store.readInt("first"), 1);
    EXPECT_FALSE(store.contains("second"));
}

TEST_F(SettingsTest, afterCloseValuesStayInMemoryOnly) {
    store.open(file);
    store.writeInt("kept", 1);
    // From here on no file is attached. Later writes can be read back, but the reload below starts
    // from what was stored up to this point.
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
    // The value is 5 from the settings file, not 9 from the leftover, and opening also clears the
    // leftover away.
    EXPECT_EQ(store.readInt("coins"), 5);
    EXPECT_FALSE(fs::exists(file + ".tmp"));
}

// ----- damaged and unusual files -----

// "key=type:value" for each value, in key order, so a failure shows what was read.
std::string described(const std::map<std::string, engine::SettingsValue>& values) {
    std::string out;
    for (const auto& [key, value] : values) {
        out += out.empty() ? "" : " ";
        out += key + "=";
        // What is neither a bool nor an integer is taken for a text; if the variant gained a
        // fourth type, std::get would throw std::bad_variant_access for it.
        if (const bool* b = std::get_if<bool>(&value)) out += *b ? "bool:true" : "bool:false";
        else if (const int* i = std::get_if<int>(&value)) out += "int:" + std::to_string(*i);
        else out += "text:" + std::get<std::string>(value);
    }
    return out;
}

// One damaged file and what loading it must give. A test name is not needed per row: `what` labels
// the failure through SCOPED_TRACE.
struct DamagedText {
    const char* what;
    std::string content;
    std::string survives;               // as `described` writes it
    std::vector<std::string> dropped;   // keys left out, each named by one log line
    // True when the object as a whole is broken and the file is moved to a ".damaged" name. A flaw
    // confined to one member, such as `tru` for a value, costs that key and leaves the file where
    // it is.
    bool setAside;
};

// A cut number is not kept, since digits may be lost: after "coins": 12 with no end, only "sound"
// survives. Expected texts follow the byte order of the map's keys, so a key starting with "M"
// comes before "coins".
const DamagedText kDamagedTexts[] = {
    {"byte-order mark", "\xEF\xBB\xBF{\"coins\": 5, \"Ma\\u00efa\": true}", "Ma\xC3\xAF" "a=bool:true coins=int:5", {},
     false},
    {"one number beyond a double", R"({"coins": 5, "big": 1e400, "name": "Lia"})", "coins=int:5 name=text:Lia",
     {"big"}, false},
    {"byte-order mark and a number beyond a double", "\xEF\xBB\xBF{\"big\": -1e400, \"sound\": false}",
     "sound=bool:false", {"big"}, false},
    {"wrong types", R"({"ratio": 1.5, "coins": 7, "nothing": null, "list": ["}", "\"{", {"a": "]"}], "on": true})",
     "coins=int:7 on=bool:true", {"ratio", "nothing", "list"}, false},
    {"a text that is not UTF-8", "{\"name\": \"\xFF\", \"coins\": 5}", "coins=int:5", {"name"}, false},
    {"a misspelt word", R"({"sound": tru, "coins": 5})", "coins=int:5", {"sound"}, false},
    {"a comma before the end", R"({"coins": 5,})", "coins=int:5", {}, false},
    {"cut inside a text", R"({"coins": 5, "sound": true, "name": "Li)", "coins=int:5 sound=bool:true", {}, true},
    {"cut inside a number", R"({"sound": true, "coins": 12)", "sound=bool:true", {}, true},
    {"cut after a key", R"({"sound": true, "coins")", "sound=bool:true", {}, true},
    {"cut inside a nested value", R"({"sound": true, "list": [1, {"a": )", "sound=bool:true", {}, true},
    {"two values in one member", R"({"coins": 5 6, "sound": true})", "", {}, true},
    {"going on after the object", R"({"a": 1} trailing)", "a=int:1", {}, true},
    {"empty", "", "", {}, true},
    {"garbage", "not json at all", "", {}, true},
    {"binary garbage", std::string("\x00\x01\xFE{", 4), "", {}, true},
    {"an array", "[1, 2, 3]", "", {}, true},
    {"a bare text", "\"text\"", "", {}, true},
    {"a bare number", "42", "", {}, true},
};

TEST_F(SettingsTest, aDamagedTextCostsOnlyWhatDoesNotReadWell) {
    for (const DamagedText& c : kDamagedTexts) {
        SCOPED_TRACE(c.what);
        {
            LogCapture quiet;  // the same lines are checked through the store below
            EXPECT_EQ(described(engine::readSettingsText(c.content, "settings.json").values), c.survives);
        }

        // The store is closed before the files are touched, or a late store of the previous row
        // could overwrite this one. The old ".damaged" file must go as well, or the new one would
        // get a numbered name and the log check below would fail.
        reset();
        fs::remove(file);
        fs::remove(file + ".damaged");
        writeFile(file, c.content);
        LogCapture log;
        store.open(file);
        for (const std::string& key : c.dropped) {
            EXPECT_FALSE(store.contains(key)) << key;
            int mentions = 0;
            // The key is searched with its quotes, so a longer word containing it does not count
            // as a mention.
            for (const std::string& line : log.lines)
                if (line.find("\"" + key + "\"") != std::string::npos) ++mentions;
            EXPECT_EQ(mentions, 1) << key;
        }
        // One line for each dropped key and one more for setting the file aside: the row with
        // wrong types gives 3, plain garbage gives 1.
        ASSERT_EQ(log.lines.size(), c.dropped.size() + (c.setAside ? 1 : 0));
        if (c.setAside) {
            const std::string keeping = c.survives.empty() ? "using defaults" : "read before the damage";
            // rfind with position 0 matches only at the start, so this is a prefix test.
            EXPECT_EQ(log.lines.back().rfind("settings: settings.json is damaged, set aside as settings.json.damaged; ", 0),
                      0u) << log.lines.back();
            EXPECT_NE(log.lines.back().find(keeping), std::string::npos) << log.lines.back();
            // The file set aside keeps the original bytes, including the parts that could not be
            // read.
            EXPECT_EQ(readFile(file + ".damaged"), c.content);
        } else {
            EXPECT_FALSE(fs::exists(file + ".damaged"));
        }

        // What survived is on disk before the game writes anything, so the next start has it too.
        store.sync();
        // A file set aside is written anew only if something survived: the row cut after a key
        // gets a file with "sound", garbage leaves none. A file that was not set aside is still
        // there.
        EXPECT_EQ(fs::exists(file), !c.survives.empty() || !c.setAside);
        reopen();
        // `log` is still listening, so this counts both loads. A file left in place reports its
        // dropped keys again, 3 + 3 = 6 for the wrong types, while the line about setting aside
        // comes once.
        EXPECT_EQ(log.lines.size(), 2 * c.dropped.size() + (c.setAside ? 1 : 0))
            << "a file set aside leaves one that reads well";
        // Even after damage that left no file, the store must accept and keep new values.
        store.writeInt("afterwards", 8);
        reopen();
        EXPECT_EQ(store.readInt("afterwards"), 8);
    }
}

TEST_F(SettingsTest, damagedFilesInARowAreAllKeptAside) {
    const std::string damaged[] = {"first {", "second [", "third"};
    LogCapture quiet;
    // Each round finds the previous file already moved away, so a fresh damaged one can be written
    // under the same name.
    for (const std::string& content : damaged) {
        reset();
        writeFile(file, content);
        store.open(file);
    }
    EXPECT_EQ(readFile(file + ".damaged"), "first {");
    EXPECT_EQ(readFile(file + ".damaged.1"), "second [");
    EXPECT_EQ(readFile(file + ".damaged.2"), "third");

    // A free name below a taken one is used, and the taken one is left alone.
    fs::remove(file + ".damaged.1");
    reset();
    writeFile(file, "fourth");
    quiet.lines.clear();
    // Takes the sink over from `quiet`, so it holds only what the next open logs.
    LogCapture log;
    store.open(file);
    EXPECT_EQ(readFile(file + ".damaged.1"), "fourth");
    EXPECT_EQ(readFile(file + ".damaged.2"), "third");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0],
              "settings: settings.json is damaged, set aside as settings.json.damaged.1; using defaults");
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
    // The JSON is well formed, so types the store cannot hold are no damage: the file stays and no
    // copy is made.
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file + ".damaged"));
}

// A key is text from the file: shown escaped, it cannot put a line of its own into the log.
TEST_F(SettingsTest, aKeyInTheFileCannotForgeALogLine) {
    // In a raw string the escapes reach the file as JSON escapes. The parser turns \n into a real
    // line break, and the log has to escape it once more.
    writeFile(file, R"({"a\nsettings: forged\r": 1.5, "b\u001b[2J": tru, "coins": 5})");
    LogCapture log;
    store.open(file);
    EXPECT_EQ(store.readInt("coins"), 5);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], R"(settings: settings.json: "a\nsettings: forged\r" is a real number, not a bool, an integer or a text; ignored)");
    // Only the start is compared: the escaped key and the misspelt word as it stood in the file.
    EXPECT_EQ(log.lines[1].rfind(R"(settings: settings.json: "b\x1b[2J" holds tru,)", 0), 0u) << log.lines[1];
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
    // Saturating means the nearest limit, not a wrap or the fallback: 2147483648 is one above
    // INT_MAX and must not turn into INT_MIN. It happens without a log line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        reset();
        writeFile(file, std::string("{\"n\": ") + c.json + ", \"small\": 3}");
        LogCapture log;
        store.open(file);
        EXPECT_EQ(store.readInt("n"), c.expected);
        // Shows that the parser found the end of the long number and read on to the next member.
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
    // One line for each of the three writes. The first two are stored with the bad byte replaced
    // by U+FFFD, bytes EF BF BD; the key with a nul is refused.
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(store.readString("bad"), "a\xEF\xBF\xBD" "b");
    EXPECT_FALSE(store.contains(std::string("nul\0key", 7)));
    reopen();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(store.readString("bad"), "a\xEF\xBF\xBD" "b");
    // The replacement changed the key itself, so the value is found under the repaired name.
    EXPECT_EQ(store.readInt("k\xEF\xBF\xBD"), 1);
    EXPECT_EQ(log.lines.size(), 3u);  // nothing damaged
}

// ----- failure to store -----

TEST_F(SettingsTest, aFolderThatVanishedLogsOnceAndKeepsTheValues) {
    std::string folder = dir / "save";
    fs::create_directories(folder);
    // The fixture's `file` is pointed into the folder, so that `reopen` loads from there too.
    file = folder + "/settings.json";
    store.open(file);
    store.writeInt("coins", 1);
    store.sync();
    fs::remove_all(folder);

    LogCapture log;
    // Four stores fail in a row and only the first is logged, so a lasting failure does not flood
    // the log.
    for (int i = 2; i <= 5; ++i) {
        store.writeInt("coins", i);
        store.sync();
    }
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("settings: cannot store settings.json", 0), 0u) << log.lines[0];
    EXPECT_EQ(store.readInt("coins"), 5);

    // When the folder is back, the next write, even of an unchanged value, stores everything.
    fs::create_directories(folder);
    // The hook test shows that an unchanged write normally stores nothing. Here 5 has never
    // reached the disk, so the failed store has to outweigh that shortcut.
    store.writeInt("coins", 5);
    store.sync();
    reopen();
    EXPECT_EQ(store.readInt("coins"), 5);
}

// ----- trace -----

TEST_F(SettingsTest, everyWriteIsTracedWithItsType) {
    store.open(file);
    TraceCapture trace;
    // The capture's clock returns this number, which makes the "t" of each expected line exact.
    trace.now = 2.5;
    store.writeBool("isMusicOn", false);
    store.writeInt("coins", -3);
    store.writeString("name", "L\"i");
    store.writeInt("coins", -3);  // unchanged, but still a write the game made
    // Tracing follows the calls, not the stores: the repeated -3 changes nothing but still gives a
    // fourth line.
    ASSERT_EQ(trace.lines.size(), 4u);
    EXPECT_EQ(trace.lines[0], R"({"t":2.5,"ev":"set","key":"isMusicOn","type":"bool","value":false})");
    EXPECT_EQ(trace.lines[1], R"({"t":2.5,"ev":"set","key":"coins","type":"int","value":-3})");
    EXPECT_EQ(trace.lines[2], R"({"t":2.5,"ev":"set","key":"name","type":"string","value":"L\"i"})");
    EXPECT_EQ(trace.lines[3], trace.lines[1]);
}

}  // namespace
