// Whole playthroughs of the real program on the shipped assets, with the automatic host: the demo,
// the whole game in one sitting and every activity's script. No asset or node may be missing on
// the way, the run reaches the activities it plays (in a chain of next buttons where it says so)
// and ends cleanly, and each photo taken there reaches the pictures folder.
#include "HostTestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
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
    /// The scenes follow one another in this order with nothing between: each was reached from
    /// the one before it (by its next button), not by way of the board.
    bool chained;
    /// Photos the host must have copied into the pictures folder, one for each saved.
    std::size_t photos;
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

// The names of the scenes the trace's `scene` lines report, in the order they came.
std::vector<std::string> scenesVisited(const std::vector<std::string>& lines) {
    const std::string marker = "\"ev\":\"scene\",\"name\":\"";
    std::vector<std::string> names;
    for (const std::string& line : lines) {
        const std::size_t at = line.find(marker);
        if (at == std::string::npos) continue;
        const std::size_t from = at + marker.size();
        names.push_back(line.substr(from, line.find('"', from) - from));
    }
    return names;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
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
    if (script.chained) {
        const std::vector<std::string> visited = scenesVisited(lines);
        const bool inChain =
            std::search(visited.begin(), visited.end(), script.scenes.begin(), script.scenes.end()) != visited.end();
        EXPECT_TRUE(inChain) << "one scene straight after another: " << joined(script.scenes) << "\nvisited: " << joined(visited);
    }
    for (const std::string& text : script.traced) EXPECT_GE(countOf(lines, text), 1u) << text;
    if (script.photos == 0) return;
    EXPECT_GE(countOf(lines, "\"ev\":\"capture\",\"file\":\"GalleryImageName.png\",\"ok\":true"), script.photos);
    EXPECT_GE(countOf(lines, "savePhoto"), script.photos);
    std::size_t photos = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path() / "pictures", ec))
        photos += entry.path().extension() == ".png";
    EXPECT_GE(photos, script.photos) << "the host copies each saved photo into the pictures folder";
}

// The activities in the order their next buttons lead from one to the other.
const std::vector<std::string> kActivities = {"GamePlaySceneDressUp", "GamePlaySceneMakeUp", "GamePlaySceneNailSalon",
                                              "GamePlaySceneEating",  "GamePlaySceneShopping", "GamePlaySceneStage"};

std::vector<std::string> withStageReplayed(std::vector<std::string> scenes) {
    scenes.push_back("GamePlaySceneStage");
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Playthrough,
                         testing::Values(Script{"demo.txt", kActivities, true, 4, {}},
                                         // Every activity with a camera saves its photo; the video is
                                         // watched when shopping's forward asks for it; the game-end
                                         // popup's replay starts the stage again.
                                         Script{"full-game.txt", withStageReplayed(kActivities), true, 5,
                                                {"callUnityAd10", "returnFromUnity", "loadAdMobInterstitialPro"}},
                                         Script{"dressup-wardrobe.txt", {"GamePlaySceneDressUp"}, false, 1, {}},
                                         Script{"makeup-kit.txt", {"GamePlaySceneMakeUp"}, false, 1, {}},
                                         Script{"nailsalon.txt", {"GamePlaySceneNailSalon"}, false, 1, {}},
                                         Script{"dinnerdate.txt", {"GamePlaySceneEating"}, false, 1, {}},
                                         // The shopping trip ends with the rewarded video watched.
                                         Script{"shopping.txt", {"GamePlaySceneShopping"}, false, 0,
                                                {"callUnityAd10", "returnFromUnity",
                                                 "sounds/paymenttime.mp3"}},
                                         Script{"dancestage.txt", {"GamePlaySceneStage"}, false, 1, {}},
                                         // Her look chosen in the first three activities and kept
                                         // as each choice takes effect; photos at the table and on
                                         // the stage.
                                         Script{"night-out.txt", kActivities, true, 2, {"\"key\":\"look\""}}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find_first_of(".-"));
                         });

}  // namespace
