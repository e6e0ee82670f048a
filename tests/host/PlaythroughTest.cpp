// Whole playthroughs of the real program on the shipped assets, with the automatic host: the demo
// and every activity's script. No asset or node may be missing on the way, the run reaches the
// activities it plays and ends cleanly, and a photo taken there reaches the pictures folder.
#include "HostTestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kProgram = std::string(MOONVALE_BUILD_DIR) + "/moonvale";
const std::string kScripts = std::string(MOONVALE_SOURCE_DIR) + "/scripts/";

// Mesa's driver leaks a little at exit where LeakSanitizer cannot name it (see HeadlessRunTest).
std::string leakCheckOff() {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return "ASAN_OPTIONS='" + std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "detect_leaks=0' ";
}

// A script, the scenes it plays, and what it must leave behind.
struct Script {
    const char* file;
    std::vector<std::string> scenes;
    bool savesPhoto;
    /// Trace texts that must appear at least once (host messages, replies).
    std::vector<std::string> traced;
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.file; }

class Playthrough : public testing::TestWithParam<Script> {
protected:
    void SetUp() override {
        ASSERT_TRUE(hosttest::programAndAssetsBuilt());
    }
    hosttest::ScratchFolder scratch;
};

std::size_t countOf(const std::vector<std::string>& lines, const std::string& needle) {
    std::size_t n = 0;
    for (const std::string& line : lines) n += line.find(needle) != std::string::npos;
    return n;
}

TEST_P(Playthrough, MissesNothingAndPlaysItsScene) {
    const Script& script = GetParam();
    const std::string trace = scratch / "trace.jsonl", errors = scratch / "stderr.txt";
    std::filesystem::create_directories(scratch / "writable");
    const std::string command = leakCheckOff() + "'" + kProgram + "' --headless --host auto --script '" + kScripts +
                                script.file + "' --writable '" + (scratch / "writable") + "' --pictures '" +
                                (scratch / "pictures") + "' --trace '" + trace + "' 2>'" + errors + "' >/dev/null";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    ASSERT_EQ(WEXITSTATUS(raw), 0) << hosttest::readFile(errors);

    std::vector<std::string> lines;
    std::istringstream in(hosttest::readFile(trace));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<std::string> missing;
    for (const std::string& line : lines)
        if (line.find("\"ev\":\"missing\"") != std::string::npos) missing.push_back(line);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();

    for (const std::string& scene : script.scenes)
        EXPECT_GE(countOf(lines, "\"name\":\"" + scene + "\""), 1u) << "reaches " << scene;
    for (const std::string& text : script.traced) EXPECT_GE(countOf(lines, text), 1u) << text;
    if (!script.savesPhoto) return;
    EXPECT_GE(countOf(lines, "\"ev\":\"capture\",\"file\":\"GalleryImageName.png\",\"ok\":true"), 1u);
    EXPECT_GE(countOf(lines, "savePhoto"), 1u);
    std::size_t photos = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path() / "pictures", ec))
        photos += entry.path().extension() == ".png";
    EXPECT_GE(photos, 1u) << "the host copies the saved photo into the pictures folder";
}

INSTANTIATE_TEST_SUITE_P(Scripts, Playthrough,
                         testing::Values(Script{"demo.txt",
                                                {"GamePlaySceneDressUp", "GamePlaySceneMakeUp", "GamePlaySceneNailSalon", "GamePlaySceneEating",
                                                 "GamePlaySceneShopping", "GamePlaySceneStage"},
                                                true,
                                                {}},
                                         Script{"dressup-wardrobe.txt", {"GamePlaySceneDressUp"}, true, {}},
                                         Script{"makeup-kit.txt", {"GamePlaySceneMakeUp"}, true, {}},
                                         Script{"nailsalon.txt", {"GamePlaySceneNailSalon"}, true, {}},
                                         Script{"dinnerdate.txt", {"GamePlaySceneEating"}, true, {}},
                                         // The shopping trip ends with the rewarded video watched.
                                         Script{"shopping.txt", {"GamePlaySceneShopping"}, false,
                                                {"callUnityAd10", "returnFromUnity",
                                                 "sounds/paymenttime.mp3"}},
                                         Script{"dancestage.txt", {"GamePlaySceneStage"}, true, {}}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find_first_of(".-"));
                         });

}  // namespace
