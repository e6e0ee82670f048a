/*
 * Runs the photo saver on real files in a scratch folder and checks the names it makes, the bytes
 * it copies and the log line it prints, then tests how the user's pictures folder is found. In the
 * copy tests `capture` plants the picture, a fixed clock makes the name predictable, and a listing
 * of the pictures folder shows anything left behind. Each save uses a new PhotoSaver, so the tests
 * pass earlier photos on to it only as files. The folder tests change the environment of the whole
 * process and put it back afterwards.
 */
#include "HostTestSupport.h"
#include "support/FileSizeLimit.h"

#include <PhotoSaver.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

using hosttest::capturePngBytes;
using hosttest::readFile;
using hosttest::writeFile;

// Takes the date as people write it and shifts it to what std::tm holds: years since 1900 and
// months from 0, so March 2024 becomes 124 and 2.
std::tm localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value lets mktime work out whether summer time applies. The 0 left by the
    // initialiser would claim standard time, and where summer time is in force mktime would move
    // 14:07:09 to 15:07:09 and so change the expected name.
    t.tm_isdst = -1;
    return t;
}

TEST(PhotoFileName, IsTheLocalTimeStampWithACounterWhenTaken) {
    struct Case {
        std::tm when;
        int attempt;
        const char* name;
    };
    // Attempt 0 adds no suffix, later ones add "-1" or "-12" without padding. The date fields are
    // padded, so 5 March gives "0305", and the last two rows try both ends of a year.
    const Case cases[] = {
        {localTime(2024, 3, 5, 14, 7, 9), 0, "Moonvale-20240305-140709.png"},
        {localTime(2024, 3, 5, 14, 7, 9), 1, "Moonvale-20240305-140709-1.png"},
        {localTime(2024, 3, 5, 14, 7, 9), 12, "Moonvale-20240305-140709-12.png"},
        {localTime(2025, 1, 1, 0, 0, 0), 0, "Moonvale-20250101-000000.png"},
        {localTime(1999, 12, 31, 23, 59, 59), 0, "Moonvale-19991231-235959.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(host::photoFileName(c.when, c.attempt), c.name);
}

class PhotoCopy : public testing::Test {
protected:
    // Goes through mktime, which reads the fields as local time, so the name is the same in
    // whatever time zone the test runs. mktime also writes to its argument, hence the named
    // variable.
    std::time_t moment() {
        std::tm t = localTime(2024, 3, 5, 14, 7, 9);
        return std::mktime(&t);
    }
    host::PhotoSaver saver() {
        // The clock holds `this`, so a saver must not outlive the fixture; the tests use each one
        // as a temporary.
        return host::PhotoSaver(pictures(), [this] { return moment(); });
    }
    // Nothing in the fixture creates this folder. A successful save has to make it, and its
    // absence can prove that nothing was written.
    std::string pictures() const { return scratch / "home/Pictures"; }
    std::string writable() const { return scratch / "writable"; }
    // Calling this again replaces the previous capture, because writeFile truncates the file it
    // opens.
    void capture(const std::string& bytes) {
        std::filesystem::create_directories(writable());
        writeFile(writable() + "/GalleryImageName.png", bytes);
    }

    /// Everything in the pictures folder, hidden files too.
    std::vector<std::string> picturesFolderFiles() const {
        std::vector<std::string> names;
        std::error_code ec;
        // With an error code, a missing folder gives an empty range instead of throwing, so the
        // result is an empty list. Tests of refused captures rely on this.
        for (const auto& entry : std::filesystem::directory_iterator(pictures(), ec))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified; sorting lets the result be compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    hosttest::ScratchFolder scratch;
};

TEST_F(PhotoCopy, CopiesTheCaptureUnderATimestampedName) {
    const std::string photo = capturePngBytes();
    capture(photo);
    hosttest::LogCapture log;
    auto saved = saver().save(writable());
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, pictures() + "/Moonvale-20240305-140709.png");
    EXPECT_EQ(readFile(*saved), photo);
    EXPECT_EQ(picturesFolderFiles(), std::vector<std::string>{"Moonvale-20240305-140709.png"})
        << "nothing but the photo is left behind";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(*saved), std::string::npos) << log.lines()[0];
}

TEST_F(PhotoCopy, NeverOverwritesAnEarlierPhoto) {
    // Different seeds give different bytes, so an overwritten or mixed-up photo shows when the
    // contents are compared at the end.
    const std::string one = capturePngBytes(48, 1), two = capturePngBytes(48, 2),
                      three = capturePngBytes(48, 3);
    capture(one);
    auto first = saver().save(writable());
    capture(two);
    auto second = saver().save(writable());
    capture(three);
    auto third = saver().save(writable());
    ASSERT_TRUE(first && second && third);
    // The clock stands still, so all three saves want the same name and the later ones have to
    // move on to -1 and -2.
    EXPECT_EQ(*second, pictures() + "/Moonvale-20240305-140709-1.png");
    EXPECT_EQ(*third, pictures() + "/Moonvale-20240305-140709-2.png");
    EXPECT_EQ(readFile(*first), one);
    EXPECT_EQ(readFile(*second), two);
    EXPECT_EQ(readFile(*third), three);
}

TEST_F(PhotoCopy, AMissingCaptureIsLoggedOnceAndNothingIsWritten) {
    std::filesystem::create_directories(writable());
    hosttest::LogCapture log;
    EXPECT_FALSE(saver().save(writable()));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("GalleryImageName.png"), std::string::npos) << log.lines()[0];
    // Even the folder must not appear when there is no capture to copy.
    EXPECT_FALSE(std::filesystem::exists(pictures()));
}

// A capture cut off (a full disk, a kill, a copy gone wrong) must not become a photo.
TEST_F(PhotoCopy, KeepsOnlyAWholePng) {
    const std::string whole = capturePngBytes();
    // Keeps the cuts below meaningful: on a picture shorter than 12 bytes the subtraction would
    // wrap around and substr would return the whole string.
    ASSERT_GT(whole.size(), 100u);
    std::string flipped = whole;
    // Flips a single bit and keeps the length, so a check of the size or of the two ends alone
    // would not notice it.
    flipped[whole.size() / 2] = char(flipped[whole.size() / 2] ^ 0x20);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // A PNG starts with an 8-byte signature and ends with a 12-byte IEND chunk: length, type and
    // checksum, 4 bytes each. Dropping 3 bytes therefore cuts the last checksum, and dropping 12
    // removes exactly that chunk.
    const Case cases[] = {
        {"empty", ""},
        {"not a picture", "picture bytes"},
        {"the signature alone", whole.substr(0, 8)},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut inside IEND", whole.substr(0, whole.size() - 3)},
        {"without IEND", whole.substr(0, whole.size() - 12)},
        {"a byte changed", flipped},
        {"bytes after IEND", whole + "more"},
    };
    for (const Case& c : cases) {
        capture(c.bytes);
        // A new capture for each case keeps the count of one line from including the lines of
        // earlier cases.
        hosttest::LogCapture log;
        EXPECT_FALSE(saver().save(writable())) << c.what;
        const auto lines = log.lines();
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_NE(lines[0].find("not a whole PNG"), std::string::npos) << c.what << ": " << lines[0];
        EXPECT_TRUE(picturesFolderFiles().empty()) << c.what;
    }
}

TEST_F(PhotoCopy, ATemporaryLeftByAKilledSaveDoesNoHarm) {
    std::filesystem::create_directories(pictures());
    // The listing at the end includes hidden files, so this leftover must be gone after the save,
    // not merely ignored.
    writeFile(pictures() + "/.Moonvale-photo.png.part", "half a picture from a save that was killed");
    const std::string photo = capturePngBytes();
    capture(photo);
    auto saved = saver().save(writable());
    ASSERT_TRUE(saved);
    EXPECT_EQ(readFile(*saved), photo);
    EXPECT_EQ(picturesFolderFiles(), std::vector<std::string>{"Moonvale-20240305-140709.png"});
}

TEST_F(PhotoCopy, AFullDiskLeavesNoPhotoAndKeepsTheEarlierOnes) {
    const std::string earlier = capturePngBytes(48, 2), photo = capturePngBytes();
    capture(earlier);
    auto first = saver().save(writable());
    ASSERT_TRUE(first);
    capture(photo);
    hosttest::LogCapture log;
    {
        // Half the photo's size lets the write begin but not finish. The inner block ends this
        // object's life before the results are read.
        testsupport::FileSizeLimit full(photo.size() / 2);
        EXPECT_FALSE(saver().save(writable()));
    }
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("photo not saved"), std::string::npos) << lines[0];
    // A second photo in the same second would be called "-1", so this single name shows that
    // neither it nor a temporary stayed.
    EXPECT_EQ(picturesFolderFiles(), std::vector<std::string>{"Moonvale-20240305-140709.png"})
        << "no cut photo and no temporary";
    EXPECT_EQ(readFile(*first), earlier);
}

// The pictures folder comes from the environment the way the desktop's own tools read it.
class PicturesFolder : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            // An unset variable is kept as nullopt, apart from one set to an empty string, so that
            // TearDown can restore either state exactly.
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(name);
        }
        setenv("HOME", home().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home() + "/.config").c_str(), 1);
        std::filesystem::create_directories(home() + "/.config");
    }
    void TearDown() override {
        // Entry i of `saved_` belongs to entry i of `kNames`, because SetUp fills it in that
        // order.
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
            else unsetenv(kNames[i]);
        }
    }
    std::string home() const { return scratch / "home"; }

    static constexpr const char* kNames[] = {"HOME", "XDG_CONFIG_HOME", "XDG_PICTURES_DIR"};
    std::vector<std::optional<std::string>> saved_;
    hosttest::ScratchFolder scratch;
};

TEST_F(PicturesFolder, FollowsTheUsersDirectories) {
    struct Case {
        const char* environment;  // XDG_PICTURES_DIR, or nullptr
        const char* userDirs;     // user-dirs.dirs text, or nullptr for no file
        std::string want;         // relative to home when it does not start with /
    };
    // The rows cover the fallback to "Pictures" without a file or without the right key, $HOME
    // expanded, a commented-out line skipped, an absolute path kept, and the environment variable
    // winning over the file.
    const Case cases[] = {
        {nullptr, nullptr, "Pictures"},
        {nullptr, "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "Bilder"},
        {nullptr, "# XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
        {nullptr, "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "Pictures"},
        {"/media/shared/pictures", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/media/shared/pictures"},
    };
    for (const Case& c : cases) {
        const std::string file = home() + "/.config/user-dirs.dirs";
        // Clears what the previous case wrote, so a row with no text really runs without a file.
        // Removing an absent file is no error.
        std::filesystem::remove(file);
        if (c.userDirs) writeFile(file, c.userDirs);
        if (c.environment) setenv("XDG_PICTURES_DIR", c.environment, 1);
        else unsetenv("XDG_PICTURES_DIR");
        const std::string want = c.want.front() == '/' ? c.want : home() + "/" + c.want;
        EXPECT_EQ(host::userPicturesFolder(), want) << (c.userDirs ? c.userDirs : "(no file)");
    }
}

}  // namespace
