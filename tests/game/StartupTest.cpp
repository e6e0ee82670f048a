// Launch and lifecycle of the application object.
#include "Harness.h"

#include "program/AppDelegate.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Platform.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace gametest {
namespace {

using Startup = GameTest;

// The whole list is compared, so a write that is missing, extra or out of place fails the test
// just as a wrong value does. A deliberate change to the launch's settings has to be entered here
// at its exact position.
TEST_F(Startup, WritesAndSendsInOrderThenRunsPolicy) {
    ASSERT_TRUE(launch());
    const std::vector<std::string> expected = {
        "set justOnce=true",
        // Building Policy: its chain opens the gate, then its set-up resets the per-run keys.
        "set touchState=true",
        "set scaleY=false",
        "set adData=0",
        "set soundState=true",
        "set effectState=true",
        "set firstStart=true",
        "set touchState=true",
        "set bannerAllowed=false",
        "set useCase=2",
        "set load=5",
        "set show=1",
        "set isAdLoaded=false",
        "set unityAdLoaded=false",
        R"(send {"calling_method_name":"loadAdMobBanner"})",
        "scene Policy",
    };
    EXPECT_EQ(storyOf({"set", "send", "scene"}), expected);
    // The same message seen from the port's side: it was delivered, and it was the only one.
    EXPECT_EQ(port.messages(), std::vector<std::string>{R"({"calling_method_name":"loadAdMobBanner"})"});
    EXPECT_EQ(runningSceneName(), "Policy");
    EXPECT_FALSE(engine::Director::instance().isInTransition());
}

TEST_F(Startup, SetsTheFrameAndTheDesignArea) {
    // Both values start out different from the expected ones, so the checks below can pass only if
    // the launch itself sets them.
    engine::Director::instance().setAnimationInterval(0.5);
    engine::Director::instance().setDesignResolution({100, 100});
    ASSERT_TRUE(launch({1920, 1080}));
    const auto& director = engine::Director::instance();
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 30.0);
    EXPECT_EQ(director.getDesignSize(), engine::Size(960, 640));
    // Exact fit: a 16:9 screen stretches the 3:2 design, x and y each on their own.
    EXPECT_FLOAT_EQ(director.getScaleX(), 2.0f);
    // 1920 / 960 = 2 across and 1080 / 640 = 1.6875 down.
    EXPECT_FLOAT_EQ(director.getScaleY(), 1.6875f);
}

TEST_F(Startup, AppendsTheSixSearchFoldersBehindThoseThere) {
    engine::Files::instance().clearSearchPaths();
    // A folder that is already there tells appending from replacing: it has to survive and stay in
    // front of the six.
    engine::Files::instance().addSearchPath("earlier");
    installView({960, 640});
    ASSERT_TRUE(createApplication()->applicationDidFinishLaunching());
    const std::vector<std::string> expected = {"earlier", "Armatures", "misc",     "scenes",
                                               "sounds",  "starsPop",  "promotion"};
    EXPECT_EQ(engine::Files::instance().searchPaths(), expected);
}

TEST_F(Startup, FindsAssetsNamedWithoutTheirFolder) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(assetsBuilt());
    // The bare names can be found only through the search folders; an empty result means not
    // found.
    for (const char* name : {"loadingSc.csb", "soundOn.png", "bg.mp3"})
        EXPECT_FALSE(engine::Files::instance().resolve(name).empty()) << name;
}

TEST_F(Startup, AsksForTheContextTheGameWasMadeFor) {
    const engine::ContextAttributes a = createApplication()->contextAttributes();
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // commas inside the braces.
    EXPECT_EQ((std::vector<int>{a.red, a.green, a.blue, a.alpha, a.depth, a.stencil, a.samples}),
              (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));
}

// A kill in the middle of a capture leaves its hidden temporary; the start of the next run is the
// only moment nothing is writing it, and nothing else would ever take it away.
TEST_F(Startup, ClearsWhatACaptureCutShortByAKillLeft) {
    const std::string folder = engine::Files::instance().writablePath();
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete on disk before the launch.
    std::ofstream(folder + ".GalleryImageName.png.part") << "half a capture";
    std::ofstream(folder + "GalleryImageName.png") << "the last whole capture";
    ASSERT_TRUE(launch());
    EXPECT_FALSE(std::filesystem::exists(folder + ".GalleryImageName.png.part"));
    EXPECT_TRUE(std::filesystem::exists(folder + "GalleryImageName.png")) << "the capture itself stays";
}

TEST_F(Startup, WithoutADisplayReportsFailureAndStartsNothing) {
    const char* was = std::getenv("SDL_VIDEODRIVER");
    // The value is copied because setenv may invalidate the pointer getenv returned. The empty
    // optional keeps "was not set" apart from "was set to an empty string".
    const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
    setenv("SDL_VIDEODRIVER", "moonvale-no-such-driver", 1);
    // With a view already installed, the application would have no need to open a display and the
    // failure would not be provoked.
    ASSERT_EQ(engine::currentView(), nullptr);
    const bool launched = createApplication()->applicationDidFinishLaunching();
    // The environment belongs to the whole process, so the old state goes back before the outcome
    // is checked.
    if (saved) setenv("SDL_VIDEODRIVER", saved->c_str(), 1); else unsetenv("SDL_VIDEODRIVER");

    EXPECT_FALSE(launched);
    EXPECT_TRUE(storyOf({"set", "send", "scene"}).empty());
    EXPECT_EQ(engine::Director::instance().getRunningScene(), nullptr);
    bool said = false;
    // rfind with position 0 is a starts-with test: "app: x" gives 0, while "an app: x" gives npos.
    for (const std::string& line : logLines()) said = said || line.rfind("app: ", 0) == 0;
    EXPECT_TRUE(said);
}

TEST_F(Startup, AWindowTheEngineMakesOnItsOwnKeepsTheEnginesTitle) {
    const char* was = std::getenv("SDL_VIDEODRIVER");
    const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);  // real windows, never shown
    ASSERT_EQ(engine::currentView(), nullptr);
    const bool launched = createApplication()->applicationDidFinishLaunching();
    if (saved) setenv("SDL_VIDEODRIVER", saved->c_str(), 1); else unsetenv("SDL_VIDEODRIVER");

    ASSERT_TRUE(launched);
    // Fatal, because the next lines dereference the view.
    ASSERT_NE(engine::currentView(), nullptr);
    EXPECT_TRUE(engine::currentView()->isWindow());
    EXPECT_EQ(engine::currentView()->title(), "thisGame");
}

TEST_F(Startup, BackgroundOnlyStopsTheFrameLoop) {
    ASSERT_TRUE(launch());
    AppDelegate* app = currentApplication();
    advance(0.2);
    // Drops the launch's own lines, so the empty stories below speak only of the two lifecycle
    // calls.
    forgetStory();

    app->applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::instance().isAnimating());
    EXPECT_TRUE(story().empty()) << "no setting, message or sound on the way out";
    // The one message is the launch's loadAdMobBanner, which forgetStory leaves in the port's
    // list.
    EXPECT_EQ(port.messages().size(), 1u);

    app->applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::instance().isAnimating());
    EXPECT_TRUE(story().empty());
    // Policy's pending switch was left running: it still happens 0.4 s after the launch.
    EXPECT_EQ(runningSceneName(), "Policy");
    // 0.2 s before the background and 0.2 s here make the 0.4 s; no time is advanced in between.
    advance(0.2);
    EXPECT_EQ(runningSceneName(), "Splash");
}

TEST_F(Startup, ASecondApplicationReplacesTheFirst) {
    AppDelegate* first = createApplication();
    ASSERT_EQ(currentApplication(), first);
    // From here on the first pointer serves only for comparing addresses and must not be
    // dereferenced.
    AppDelegate* second = createApplication();
    // Both are alive at the moment of the swap, so the new one cannot take the old one's place.
    EXPECT_NE(second, first);
    EXPECT_EQ(currentApplication(), second);
    destroyApplication();
    // Destroying the second leaves no application at all; the first does not come back.
    EXPECT_EQ(currentApplication(), nullptr);
}

}  // namespace
}  // namespace gametest
