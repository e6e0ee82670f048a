#include "engine/settings/Capture.h"

#include <engine/Files.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

using engine::Files;
using moonvale::test::TempDir;
using moonvale::test::writeFile;
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"root.png", "first/both.png", "second/both.png", "first/root.png",
                                 "second/onlySecond.png", "second/sub/deep.png", "first/sub/other.png",
                                 "first/folder/x.png"})
            writeFile(root / name, name);
        writeFile(elsewhere / "far.png", "far");
        files.setAssetRoot(root.path());
        files.clearSearchPaths();
    }
    void TearDown() override {
        files.clearSearchPaths();
        files.setAssetRoot("");
        files.setWritablePath("");
    }

    TempDir root, elsewhere;
    Files& files = Files::instance();
};

TEST_F(FilesTest, theRootThenEachFolderInTheOrderRegistered) {
    files.addSearchPath("first");
    files.addSearchPath("second");
    files.addSearchPath(elsewhere.path());  // an absolute folder
    files.addSearchPath("first");           // already there: keeps its place

    struct Case { std::string name, expected; };
    const Case cases[] = {
        {"root.png", root / "root.png"},                 // the root wins over every folder
        {"both.png", root / "first/both.png"},           // first registered wins
        {"onlySecond.png", root / "second/onlySecond.png"},
        {"sub/deep.png", root / "second/sub/deep.png"},  // first lacks it, so second
        {"sub/other.png", root / "first/sub/other.png"},
        {"second/both.png", root / "second/both.png"},   // a path under the root as it is
        {"far.png", elsewhere / "far.png"},
        {elsewhere / "far.png", elsewhere / "far.png"},  // absolute, exists
        {elsewhere / "gone.png", ""},                    // absolute, missing
        {"missing.png", ""},
        {"", ""},
        {"folder", ""},                                  // a folder is not an asset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files.resolve(c.name), c.expected);
        EXPECT_EQ(files.exists(c.name), !c.expected.empty());
    }
    EXPECT_EQ(files.searchPaths().size(), 3u);
}

TEST_F(FilesTest, theOrderOfRegistrationDecides) {
    files.addSearchPath("second");
    files.addSearchPath("first");
    EXPECT_EQ(files.resolve("both.png"), root / "second/both.png");
    files.clearSearchPaths();
    EXPECT_EQ(files.resolve("both.png"), "");
}

TEST_F(FilesTest, readTextGivesTheWholeFileOrNothing) {
    files.addSearchPath("first");
    EXPECT_EQ(files.readText("both.png"), "first/both.png");
    EXPECT_EQ(files.readText("missing.png"), "");
}

TEST_F(FilesTest, theWritableFolderIsCreatedAndEndsWithASlash) {
    std::string wanted = root / "save/deeper";
    files.setWritablePath(wanted);
    EXPECT_EQ(files.writablePath(), wanted + "/");
    EXPECT_TRUE(fs::is_directory(wanted));

    fs::remove_all(wanted);  // removed behind our back: made again when asked for
    EXPECT_EQ(files.writablePath(), wanted + "/");
    EXPECT_TRUE(fs::is_directory(wanted));

    files.setWritablePath(root / "slashed/");
    EXPECT_EQ(files.writablePath(), root / "slashed/");
}

// A photo written to the writable folder is read back by its path; a relative folder would be
// taken for an asset name and looked up under the asset root instead.
TEST_F(FilesTest, aRelativeWritableFolderBecomesAbsolute) {
    fs::path before = fs::current_path();
    fs::current_path(elsewhere.path());
    files.setWritablePath("run/writable");
    std::string writable = files.writablePath();
    fs::current_path(before);
    EXPECT_TRUE(fs::path(writable).is_absolute()) << writable;
    EXPECT_EQ(fs::canonical(writable), fs::canonical(elsewhere / "run/writable"));
}

TEST_F(FilesTest, withoutOneTheWritableFolderIsUnderTheCurrentDirectory) {
    fs::path before = fs::current_path();
    fs::current_path(elsewhere.path());
    files.setWritablePath("");
    std::string writable = files.writablePath();
    fs::current_path(before);
    EXPECT_EQ(fs::canonical(writable), fs::canonical(elsewhere / "writable"));
    EXPECT_EQ(writable.back(), '/');
}

}  // namespace
