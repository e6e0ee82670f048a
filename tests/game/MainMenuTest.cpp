// The main menu as the player meets it after the splash: what it writes and sends on entry and on
// play, the title's tap window, the more button, and taps held back while the privacy popup is up.
#include "MenuScene.h"

#include <engine/Director.h>
#include <engine/Settings.h>

#include <algorithm>
#include <optional>

namespace gametest {
namespace {

const std::string kHideAd = R"(send {"calling_method_name":"hideAd"})";
const std::string kShowAd = R"(send {"calling_method_name":"showAd"})";
const std::string kBannerRequest =
    R"(send {"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})";
const std::string kInterstitial = R"(send {"calling_method_name":"requestAdMobInterstitial"})";
const std::string kStoreLink = "url market://search?q=pub:Pebblet";
constexpr const char* kNoSelectionLine = "scenes: level selection is not built yet; staying on the main menu";

using MainMenuScene = MenuScene;

// With the banner's height known before the menu is built, the menu makes room for it; without,
// it asks for one.
struct Banner {
    const char* name;
    engine::Size screen;
    std::optional<int> height;
    std::string bannerStep;  // what `setSceneScale` / `loadBannerAd` send
    float scaleY;
};

const Banner kBanners[] = {
    {"NotReported", {960, 640}, std::nullopt, kBannerRequest, 1.0f},
    {"Reported", {1920, 1080}, 162, kShowAd, 0.85f},
};

std::string bannerName(const ::testing::TestParamInfo<Banner>& info) { return info.param.name; }

class MenuEntry : public MenuScene, public ::testing::WithParamInterface<Banner> {};

TEST_P(MenuEntry, WritesAndSendsInOrderThenMakesRoomForTheBanner) {
    const Banner& b = GetParam();
    enterMenu(b.screen, b.height);

    // Everything of the hand-over frame, from the splash's last step to the menu running.
    double handOver = -1;
    for (const StoryLine& line : story())
        if (line.text == "scene MainMenu") handOver = line.t;
    std::vector<std::string> atHandOver;
    for (const StoryLine& line : story())
        if (line.t == handOver && (line.ev == "set" || line.ev == "send" || line.ev == "scene"))
            atHandOver.push_back(line.text);

    const std::vector<std::string> expected = {
        "set touchState=true",  // the full bar opens the gate
        "set touchState=true",  // building the menu's chain opens it again
        "set bannerAllowed=true",
        "set HandPointerPosition=0",
        // entry
        "set bannerAllowed=true",
        "set touchState=true",  // the panel's chain
        "set isAdShowing=false",
        "set touchState=false",
        "set touchState=true",
        "set isAdShowing=false",
        kHideAd,
        b.bannerStep,
        "scene MainMenu",
    };
    EXPECT_EQ(atHandOver, expected);

    const std::vector<std::string> music = storyOf({"music"});
    EXPECT_NE(std::find(music.begin(), music.end(), "music play bg.mp3 1"), music.end());
    EXPECT_NEAR(runningLayer()->getScaleY(), b.scaleY, 1e-6);
    EXPECT_FLOAT_EQ(runningLayer()->getScaleX(), 1.0f);
    if (b.height) {
        EXPECT_EQ(runningLayer()->getAnchorPoint(), engine::Vec2(0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Banners, MenuEntry, ::testing::ValuesIn(kBanners), bannerName);

class MenuPlay : public MenuScene, public ::testing::WithParamInterface<Banner> {};

TEST_P(MenuPlay, BeforeTheIntroEndsPlayAlreadyLeavesForLevelSelection) {
    ASSERT_TRUE(menuLayoutsBuilt());
    const Banner& b = GetParam();
    enterMenu(b.screen, b.height);
    advance(2.5);  // play has grown in; the intro ends at 3.06 s
    forgetStory();
    tapOn("playBtn");

    const std::vector<std::string> expected = {
        "stopEffects",
        "effect sounds/selection.mp3",
        "set firstLoad=false",
        "stopEffects",
        b.bannerStep,
        "set isOnMain=false",
        kShowAd,
        kInterstitial,
        "effect sounds/selection.mp3",
    };
    std::vector<std::string> menuPart = heard();
    // Whatever level selection does as it is built comes after.
    if (menuPart.size() > expected.size()) menuPart.resize(expected.size());
    EXPECT_EQ(menuPart, expected);

    advance(1.0);
    const std::vector<std::string> log = logLines();
    if (std::find(log.begin(), log.end(), kNoSelectionLine) != log.end()) {
        EXPECT_EQ(runningSceneName(), "MainMenu");
        EXPECT_EQ(std::count(log.begin(), log.end(), kNoSelectionLine), 1);
    } else {
        EXPECT_EQ(runningSceneName(), "GamePlaySceneSelection");
    }
}

INSTANTIATE_TEST_SUITE_P(Banners, MenuPlay, ::testing::ValuesIn(kBanners), bannerName);

TEST_F(MainMenuScene, TheTitleWaitsForTheIntroAndIgnoresTapsDuringItsClick) {
    ASSERT_TRUE(menuLayoutsBuilt());
    enterMenu();
    listenBehind();

    advance(3.0);  // the title is in place, but the intro runs until 3.06 s
    forgetStory();
    tapOn("title");
    EXPECT_TRUE(storyOf({"effect"}).empty()) << "too early";
    EXPECT_EQ(unclaimedTouches, 0) << "claimed all the same";

    advance(0.1);
    tapOn("title");
    EXPECT_EQ(storyOf({"effect"}), std::vector<std::string>{"effect welcome.mp3"});

    forgetStory();
    advance(0.5);
    tapOn("title");
    EXPECT_TRUE(storyOf({"effect"}).empty()) << "during the click";
    EXPECT_EQ(unclaimedTouches, 0);

    advance(0.6);
    tapOn("title");
    EXPECT_EQ(storyOf({"effect"}), std::vector<std::string>{"effect welcome.mp3"}) << "again once the click is over";
}

// The more button opens the publisher's page and the menu stays, unless the privacy popup holds
// the menu: then nothing happens and the tap is left to whoever is behind.
struct MoreTap {
    const char* name;
    bool adShowing;
    std::vector<std::string> heard;
    int unclaimed;
};

class MoreButton : public MenuScene, public ::testing::WithParamInterface<MoreTap> {};

TEST_P(MoreButton, OpensTheStoreUnlessThePopupHoldsTheMenu) {
    ASSERT_TRUE(menuLayoutsBuilt());
    const MoreTap& m = GetParam();
    enterMenu();
    advance(4.5);
    listenBehind();
    engine::Settings::instance().writeBool("isAdShowing", m.adShowing);
    forgetStory();
    tapOn("moreFun");
    EXPECT_EQ(heard(), m.heard);
    EXPECT_EQ(unclaimedTouches, m.unclaimed);

    advance(2.0);
    EXPECT_EQ(runningSceneName(), "MainMenu");
    EXPECT_TRUE(storyOf({"scene"}).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoreButton,
    ::testing::Values(MoreTap{"Open", false, {"stopEffects", "effect sounds/selection.mp3", kStoreLink}, 0},
                      MoreTap{"HeldByThePopup", true, {}, 1}),
    [](const ::testing::TestParamInfo<MoreTap>& info) { return std::string(info.param.name); });

TEST_F(MainMenuScene, WhileThePopupHoldsTheMenuPlayDoesNothing) {
    ASSERT_TRUE(menuLayoutsBuilt());
    enterMenu();
    advance(4.5);
    engine::Settings::instance().writeBool("isAdShowing", true);
    forgetStory();
    tapOn("playBtn");
    advance(1.0);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(runningSceneName(), "MainMenu");
    EXPECT_TRUE(logLines().empty());
}

TEST_F(MainMenuScene, AClosedGateLeavesEveryTapToOthers) {
    enterMenu();
    advance(4.5);
    listenBehind();
    engine::Settings::instance().writeBool("touchState", false);
    forgetStory();
    tap({480, 40});
    EXPECT_EQ(unclaimedTouches, 1);
    EXPECT_TRUE(heard().empty());

    engine::Settings::instance().writeBool("touchState", true);
    tap({480, 40});
    EXPECT_EQ(unclaimedTouches, 1) << "an open gate: the menu claims it";
}

}  // namespace
}  // namespace gametest
