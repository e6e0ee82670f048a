// The window the program opens itself is the game's: titled "Moonvale", the moon mascot as its
// icon. Runs on SDL's offscreen driver, which makes real (hidden) windows.
#include "HostTestSupport.h"

#include "program/automation/WindowRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

const std::string kIcon = std::string(MOONVALE_BUILD_DIR) + "/assets/misc/icon.png";

class GameWindow : public testing::Test {
protected:
    // Set before the suite opens a window, because SDL reads the variable when its video starts.
    // The old value is copied, since setenv may invalidate the pointer getenv gave.
    static void SetUpTestSuite() {
        const char* was = std::getenv("SDL_VIDEODRIVER");
        if (was) saved() = was;
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    static void TearDownTestSuite() {
        if (saved()) setenv("SDL_VIDEODRIVER", saved()->c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
    }
    // Empty when the variable was not set at all, which TearDownTestSuite must tell apart from an
    // empty value to restore it correctly.
    static std::optional<std::string>& saved() {
        static std::optional<std::string> value;
        return value;
    }
};

TEST_F(GameWindow, IsTitledMoonvaleWithTheMascotAsItsIcon) {
    ASSERT_TRUE(std::filesystem::is_regular_file(kIcon))
        << "missing asset " << kIcon << ": the asset build did not make the window icon";
    std::string whyNot;
    auto window = automation::openGameWindow({480, 320}, kIcon, whyNot);
    ASSERT_TRUE(window) << whyNot;
    EXPECT_EQ(window->title(), "Moonvale");
    EXPECT_TRUE(window->hasIcon());
}

TEST_F(GameWindow, AMissingIconIsOneLogLineAndTheWindowStillOpens) {
    hosttest::ScratchFolder scratch;
    const std::string missing = scratch / "misc/icon.png";
    const std::string notAPicture = scratch / "icon.png";
    hosttest::writeFile(notAPicture, "not a picture");
    // Cut inside the small chunk after its header, where the decoder would loop for ever.
    const std::string cut = scratch / "cut-icon.png";
    // A PNG's signature and header chunk take 33 bytes and the next chunk's length and type 8
    // more, so 45 bytes end four bytes into that chunk's data.
    hosttest::writeFile(cut, hosttest::readFile(kIcon).substr(0, 45));
    for (const std::string& icon : {missing, notAPicture, cut}) {
        SCOPED_TRACE(icon);
        std::string whyNot;
        auto window = automation::openGameWindow({480, 320}, icon, whyNot);
        ASSERT_TRUE(window) << whyNot;
        EXPECT_EQ(window->title(), "Moonvale");
        EXPECT_FALSE(window->hasIcon());

        // Capture begins after the window is open, so the single line counted comes from the
        // setIcon call below and not from opening.
        hosttest::LogCapture log;
        EXPECT_FALSE(window->setIcon(icon));
        ASSERT_EQ(log.lines().size(), 1u);
        // Matches only at the start of the line, leaving the reason after the path free.
        EXPECT_EQ(log.lines()[0].rfind("platform: no window icon: cannot read " + icon, 0), 0u) << log.lines()[0];
        EXPECT_FALSE(window->hasIcon());
    }
}

}  // namespace
