// Files that are there whole or not at all: where the temporary goes, what a replace leaves, and a
// new name that is never taken from a file already holding it.
#include <engine/WholeFile.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each test works on real files in a folder of its own, because links, leftovers and renames are
// what is being checked.
class WholeFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs that go on side by side apart. Ids come round again, so a
        // folder left by an earlier run is removed before the new one is made.
        folder = fs::path(testing::TempDir()) / ("moonvale-wholefile-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string file(const std::string& name) const { return (folder / name).string(); }
    // Binary here and in write(), so bytes compare exactly. A file that cannot be opened reads as
    // an empty string.
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    fs::path folder;
};

// Only the last part of the path changes: a dot goes in front and ".part" behind. The folder stays
// the same, so the finished file can be renamed into place without crossing file systems.
TEST(TemporaryName, IsHiddenBesideTheFile) {
    struct Case {
        const char* path;
        const char* temporary;
    };
    const Case cases[] = {
        {"/home/a/GalleryImageName.png", "/home/a/.GalleryImageName.png.part"},
        {"shots/menu.png", "shots/.menu.png.part"},
        {"alone.png", ".alone.png.part"},
        {"/top.png", "/.top.png.part"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::temporaryNameFor(c.path), c.temporary) << c.path;
}

TEST_F(WholeFile, ReplacingLeavesTheNewFileAndNoTemporary) {
    const std::string path = file("photo.png");
    write(path, "old");
    // A leftover under the temporary's name must neither stop the replace nor end up in the
    // result.
    write(engine::temporaryNameFor(path), "left by a killed run");
    std::string why;
    ASSERT_TRUE(engine::replaceWholeFile(path, "new", why)) << why;
    EXPECT_EQ(read(path), "new");
    EXPECT_FALSE(fs::exists(engine::temporaryNameFor(path)));
}

TEST_F(WholeFile, ATemporaryThatIsALinkIsReplacedNotWrittenThrough) {
    const std::string path = file("photo.png"), elsewhere = file("someone-elses.txt");
    write(elsewhere, "precious");
    // The temporary's name now leads to another file. Opening it for plain writing would follow
    // the link and overwrite "precious", so the link itself has to go first.
    fs::create_symlink(elsewhere, engine::temporaryNameFor(path));
    std::string why;
    ASSERT_TRUE(engine::replaceWholeFile(path, "new", why)) << why;
    EXPECT_EQ(read(path), "new");
    EXPECT_EQ(read(elsewhere), "precious");
}

TEST_F(WholeFile, ANewNameIsNeverTakenFromAFileThatHoldsIt) {
    const std::string from = file(".saving.part"), taken = file("photo.png"), free = file("photo-1.png");
    write(from, "mine");
    write(taken, "earlier photo");
    std::string why;
    // A taken name is an answer of its own, and both files keep their bytes. The caller can
    // therefore try again with the same source, as the next call does with "photo-1.png".
    EXPECT_EQ(engine::placeUnderNewName(from, taken, why), engine::Placing::NameTaken);
    EXPECT_EQ(read(taken), "earlier photo");
    EXPECT_EQ(read(from), "mine") << "still there for the next name";
    EXPECT_EQ(engine::placeUnderNewName(from, free, why), engine::Placing::Placed) << why;
    EXPECT_EQ(read(free), "mine");
    // Placing moves the file: once it has its new name, the old one is gone.
    EXPECT_FALSE(fs::exists(from));
}

}  // namespace
