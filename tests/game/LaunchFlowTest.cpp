// From launch to the full loading bar: Policy, the switch to the splash, the splash's set-up and
// its loading steps, and how the banner reply meets them.
#include "Harness.h"

#include <engine/Director.h>
#include <engine/Layout.h>
#include <engine/Settings.h>
#include <engine/Sprite.h>

#include <optional>

namespace gametest {
namespace {

// Logged when there is no menu to switch to; the fade test counts it and expects 0, so the wording
// must match the log exactly.
constexpr const char* kStaysLine = "scenes: the main menu is not built yet; staying on the splash";
constexpr int kPolicyFrames = 12;       // 0.4 s
// One step spans 3 frames (12 frames are 0.4 s, so 30 a second), hence 66 * 3 = 198. The step
// taken during set-up is not counted here.
constexpr int kLoadingFrames = 198;     // 66 steps of 0.1 s after the first one

// Shared ground for the launch tests: launchToSplash brings the game to the hand-over frame, and
// the two readers look into the log and the timed story. Because the frame counts are exact, a
// test can stop one frame short of an event, check that it has not happened, then step once more
// and check that it has.
class LaunchFlow : public GameTest {
protected:
    /// Launches and steps to the frame in which Policy hands over.
    void launchToSplash(engine::Size screen = {960, 640}) {
        // A fatal assertion returns only from this helper, which is why it must be void; the
        // calling test still runs on after a failure here.
        ASSERT_TRUE(launch(screen));
        frames(kPolicyFrames);
        ASSERT_EQ(runningSceneName(), "Splash");
    }
    int linesSaying(const std::string& text) const {
        int n = 0;
        // The comparison is of whole lines and adds 1 for a match, so a line that merely contains
        // the text does not count.
        for (const std::string& line : logLines()) n += line == text;
        return n;
    }
    /// Time of the first story line of this short form, if any.
    std::optional<double> timeOf(const std::string& text) const {
        // The search starts at the oldest line still kept, so after forgetStory it finds the first
        // match since then. Times keep counting from the launch: the menu is expected at 7.0 s,
        // not 6.6 s.
        for (const StoryLine& line : story())
            if (line.text == text) return line.t;
        return std::nullopt;
    }
};

TEST_F(LaunchFlow, PolicyHandsOverAfterExactlyPointFourSeconds) {
    ASSERT_TRUE(launch());
    frames(kPolicyFrames - 1);
    EXPECT_EQ(runningSceneName(), "Policy");
    // An empty optional converts to false, so this says that the splash has not begun to write its
    // keys.
    EXPECT_FALSE(timeOf("set rulesMetaResponce=NULL"));
    frames(1);
    EXPECT_EQ(runningSceneName(), "Splash");
    const auto built = timeOf("set rulesMetaResponce=NULL");
    ASSERT_TRUE(built);
    EXPECT_NEAR(*built, 0.4, 1e-9);
    EXPECT_TRUE(engine::Director::instance().isInTransition()) << "a fade, not a cut";
}

TEST_F(LaunchFlow, SplashWritesItsKeysThenClosesTheGate) {
    ASSERT_TRUE(launch());
    frames(kPolicyFrames - 1);
    // Dropping the first 11 frames leaves the hand-over frame alone, so the list below must match
    // it from start to end. As "send" is among the kinds asked for, it also shows that nothing is
    // sent to the host in that frame.
    forgetStory();
    frames(1);
    const std::vector<std::string> expected = {
        "set touchState=true",  // the chain opens the gate as the splash is built
        "set rulesMetaResponce=NULL",
        "set rulesExitMetaResponce=NULL",
        "set exitImagePath=NULL",
        "set adImagePath=NULL",
        "set newImagePath=NULL",
        "set laodingImages=true",
        "set downloadAdImageComplete=false",
        "set downloadExitImageComplete=false",
        "set downloadThumbImageComplete=false",
        "set touchState=false",
        "scene Splash",
    };
    EXPECT_EQ(storyOf({"set", "send", "scene"}), expected);
    // The fallback is the opposite of the expected value, here and in the other reads of this key,
    // so a key that was never written fails the test too.
    EXPECT_FALSE(engine::Settings::instance().readBool("touchState", true));
}

TEST_F(LaunchFlow, TheBarIsFullSixPointSixSecondsAfterTheSplashStarts) {
    launchToSplash();
    forgetStory();
    frames(kLoadingFrames - 1);
    EXPECT_FALSE(timeOf("scene MainMenu")) << "full before its time";
    EXPECT_FALSE(engine::Settings::instance().readBool("touchState", true)) << "the gate stays closed while loading";

    frames(1);
    const auto menu = timeOf("scene MainMenu");
    ASSERT_TRUE(menu);
    EXPECT_NEAR(*menu, 0.4 + 6.6, 1e-9);
    EXPECT_TRUE(engine::Settings::instance().readBool("touchState", false));
    const auto opened = timeOf("set touchState=true");
    ASSERT_TRUE(opened);
    EXPECT_NEAR(*opened, 0.4 + 6.6, 1e-9);
}

TEST_F(LaunchFlow, TheFullBarOpensTheMainMenuOnceThroughAFade) {
    launchToSplash();
    frames(kLoadingFrames);
    EXPECT_EQ(runningSceneName(), "MainMenu");
    EXPECT_TRUE(engine::Director::instance().isInTransition()) << "a fade, not a cut";
    forgetStory();
    advance(10);
    EXPECT_EQ(runningSceneName(), "MainMenu");
    EXPECT_EQ(linesSaying(kStaysLine), 0);
    EXPECT_TRUE(storyOf({"scene"}).empty()) << "no further loading steps, no second switch";
}

TEST_F(LaunchFlow, SoundAndTouchAreOnAfterAnyLaunch) {
    // Both keys start out false, as a former run could have left them, so the true values read at
    // the end must come from this launch and its loading.
    engine::Settings::instance().writeBool("soundState", false);
    engine::Settings::instance().writeBool("touchState", false);
    launchToSplash();
    frames(kLoadingFrames);
    EXPECT_TRUE(engine::Settings::instance().readBool("soundState", false));
    EXPECT_TRUE(engine::Settings::instance().readBool("touchState", false));
}

TEST_F(LaunchFlow, SplashLaysOutItsLoadingScreen) {
    launchToSplash();
    engine::Node* splash = runningLayer();
    ASSERT_EQ(splash->getChildren().size(), 1u);
    engine::Node* loading = splash->getChildren().front();
    EXPECT_EQ(loading->getLocalZOrder(), 20);
    EXPECT_EQ(engine::layout::sourceOf(loading), "loadingSc.csb");
    EXPECT_GE(loading->getNumberOfRunningActions(), 1u) << "its timeline runs on it";

    engine::Node* title = nullptr;
    // The title is found by its picture among the direct children only; if two carried it, the
    // last would be taken.
    for (engine::Node* child : loading->getChildren())
        if (child->imageName() == "Adloading/title.plist") title = child;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), engine::Vec2(480, 426));
    EXPECT_EQ(title->getLocalZOrder(), 2);
}

TEST_F(LaunchFlow, SplashFillsTheLayoutsBar) {
    ASSERT_TRUE(assetsBuilt());
    launchToSplash();
    engine::Node* loading = runningLayer()->getChildren().front();
    // The cast gives null for a missing node as well as for one of another type, so the next line
    // covers both.
    auto* bar = dynamic_cast<engine::ProgressBar*>(engine::layout::lookup(loading, "LoadingBar_0"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 1.5f) << "the first step is taken during set-up";
    // 197 frames hold 65 whole steps; with the one from set-up that makes 66 * 1.5 = 99. The next
    // frame completes another step, 67 * 1.5 = 100.5, and the bar must read 100.
    frames(kLoadingFrames - 1);
    EXPECT_FLOAT_EQ(bar->getPercent(), 99.0f);
    frames(1);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.0f);
    for (const std::string& line : logLines()) EXPECT_EQ(line.find("LoadingBar_0"), std::string::npos) << line;
}

// The banner height is taken when a scene is set up: a reply that comes before the splash's
// set-up squeezes it, a later one waits for the next scene.
struct BannerMoment {
    const char* name;
    // Must stay below the 18 frames the test runs, or the reply is never given.
    std::optional<int> replyFrame;  // frames after launch; none: the host never answers
    float splashScaleY;
    std::vector<std::string> messagesAfterLaunch;
};

class SplashUnderBanner : public LaunchFlow, public ::testing::WithParamInterface<BannerMoment> {};

TEST_P(SplashUnderBanner, ScalesOnlyWhenTheHeightCameFirst) {
    const BannerMoment& m = GetParam();
    ASSERT_TRUE(launch({1920, 1080}));
    for (int frame = 0; frame < kPolicyFrames + 6; ++frame) {
        // The reply goes in before the frame is stepped: 3 means after three frames, still in
        // Policy, and kPolicyFrames + 3 means three frames after the hand-over.
        if (m.replyFrame && *m.replyFrame == frame) reply("returnFromBanner", "162");
        frames(1);
    }
    ASSERT_EQ(runningSceneName(), "Splash");
    std::vector<std::string> names = port.names();
    names.erase(names.begin());  // the launch's banner request
    EXPECT_EQ(names, m.messagesAfterLaunch);
    // A banner of 162 on a screen 1080 high takes 0.15 of it, which leaves 0.85 for the scene.
    // Only the height is squeezed; the width keeps its scale.
    EXPECT_NEAR(runningLayer()->getScaleY(), m.splashScaleY, 1e-6);
    EXPECT_FLOAT_EQ(runningLayer()->getScaleX(), 1.0f);
    if (m.splashScaleY != 1.0f) {
        EXPECT_EQ(runningLayer()->getAnchorPoint(), engine::Vec2(0, 0));
    }
}

// In these rows hideAd follows any reply, while showAd is expected only where the height was known
// before set-up. The names become part of the test names, so they may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Moments, SplashUnderBanner,
    ::testing::Values(BannerMoment{"BeforeSetUp", 3, 0.85f, {"hideAd", "showAd"}},
                      BannerMoment{"AfterSetUp", kPolicyFrames + 3, 1.0f, {"hideAd"}},
                      BannerMoment{"Never", std::nullopt, 1.0f, {}}),
    [](const ::testing::TestParamInfo<BannerMoment>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
