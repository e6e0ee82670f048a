// The panel over the main menu: the privacy popup and the back key's exit dialog. What the player
// sees is read off the layouts' own nodes: a popup or dialog is up when its card is on screen.
#include "MenuScene.h"

#include <engine/Director.h>

namespace gametest {
namespace {

const std::string kHideAd = R"(send {"calling_method_name":"hideAd"})";
const std::string kStoreLink = "url market://search?q=pub:Pebblet";
// Slides take 0.4 to 0.5 s; the panel opens the gate 0.5 s after each.
constexpr double kSlide = 1.0;

class MenuPanel : public MenuScene {
protected:
    /// The menu after its intro and the panel's first seconds, the taps ready.
    void settledMenu() {
        enterMenu();
        advance(4.5);
    }
    std::vector<std::string> sent() const { return storyOf({"send"}); }
    /// A point of the menu that none of the panel's buttons covers: the more button's centre.
    engine::Vec2 menuPoint() const {
        const engine::Vec2 point = centreOf("moreFun");
        for (const char* path : {"modal/btnOk", "modal/cross", "text/yes", "text/no"})
            EXPECT_FALSE(boxOf(path).containsPoint(point)) << path << " covers the more button";
        return point;
    }
    bool menuAnswers() {
        forgetStory();
        tap(menuPoint());
        const std::vector<std::string> lines = heard();
        return count(lines, kStoreLink) == 1;
    }
};

// ----- privacy popup -----

class PrivacyPopup : public MenuPanel, public ::testing::WithParamInterface<const char*> {};

TEST_P(PrivacyPopup, HoldsTheMenuUntilHalfASecondAfterItClosesAndTheButtonStaysAway) {
    ASSERT_TRUE(menuLayoutsBuilt());
    settledMenu();
    EXPECT_FALSE(onScreen("modal/btnOk"));
    tapOn("privacyBtn");
    EXPECT_TRUE(adShowing());
    EXPECT_FALSE(node("privacyBtn")->isVisible());
    advance(kSlide);
    EXPECT_TRUE(onScreen("modal/btnOk"));
    EXPECT_FALSE(menuAnswers()) << "the popup is open";

    tapOn(GetParam());
    EXPECT_FALSE(menuAnswers()) << "just closed";
    advance(0.4);
    EXPECT_FALSE(menuAnswers()) << "0.4 s after closing";
    advance(0.2);
    EXPECT_FALSE(adShowing());
    EXPECT_TRUE(menuAnswers()) << "0.6 s after closing";
    EXPECT_FALSE(onScreen("modal/btnOk"));

    // The button is spent until the menu is built again: its place answers nothing.
    EXPECT_FALSE(node("privacyBtn")->isVisible());
    forgetStory();
    tapOn("privacyBtn");
    advance(kSlide);
    EXPECT_FALSE(adShowing());
    EXPECT_FALSE(onScreen("modal/btnOk"));
    EXPECT_TRUE(storyOf({"set"}).empty());
}

INSTANTIATE_TEST_SUITE_P(Closers, PrivacyPopup, ::testing::Values("modal/btnOk", "modal/cross"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(6);
                         });

TEST_F(MenuPanel, UnderTheBannerThePrivacyButtonAnswersWhereItIsDrawn) {
    ASSERT_TRUE(menuLayoutsBuilt());
    // The squeeze moves the button well below where the layout puts it.
    enterMenu({1920, 1080}, 162);
    ASSERT_NEAR(runningLayer()->getScaleY(), 0.85f, 1e-6);
    advance(4.5);
    tapOn("privacyBtn");
    EXPECT_TRUE(adShowing());
    advance(kSlide);
    EXPECT_TRUE(onScreen("modal/btnOk"));
    tapOn("modal/btnOk");
    advance(kSlide);
    EXPECT_FALSE(adShowing());
    EXPECT_FALSE(onScreen("modal/btnOk"));
}

// ----- back key -----

using BackKey = MenuPanel;

TEST_F(BackKey, ClosesThePopupThenOpensTheDialogThenClosesIt) {
    ASSERT_TRUE(menuLayoutsBuilt());
    settledMenu();
    tapOn("privacyBtn");
    advance(kSlide);

    forgetStory();
    pressBack();
    EXPECT_FALSE(gateOpen());
    advance(kSlide);
    EXPECT_FALSE(onScreen("modal/btnOk")) << "the popup closed";
    EXPECT_FALSE(onScreen("text")) << "no dialog yet";
    EXPECT_TRUE(gateOpen());
    EXPECT_FALSE(adShowing());
    EXPECT_TRUE(sent().empty());

    forgetStory();
    pressBack();
    EXPECT_EQ(sent(), std::vector<std::string>{kHideAd});
    advance(kSlide);
    EXPECT_TRUE(onScreen("text/yes"));
    EXPECT_TRUE(onScreen("text/no"));
    EXPECT_FALSE(gateOpen()) << "the menu waits while the dialog is up";
    EXPECT_FALSE(menuAnswers());

    forgetStory();
    pressBack();
    advance(kSlide);
    EXPECT_FALSE(onScreen("text"));
    EXPECT_TRUE(gateOpen());
    EXPECT_TRUE(sent().empty()) << "the banner stays hidden off the loading screen";
    EXPECT_TRUE(menuAnswers());
}

TEST_F(BackKey, OnAFreshMenuTheSecondBackClosesTheDialog) {
    ASSERT_TRUE(menuLayoutsBuilt());
    settledMenu();
    pressBack();
    advance(kSlide);
    EXPECT_TRUE(onScreen("text"));
    EXPECT_FALSE(gateOpen());

    pressBack();
    advance(kSlide);
    EXPECT_FALSE(onScreen("text"));
    EXPECT_TRUE(gateOpen());
    EXPECT_TRUE(menuAnswers());
}

TEST_F(BackKey, OneBackIsOneStepWithoutAnyLayout) {
    // Press and release come as one back: the dialog opens once and stays.
    settledMenu();
    forgetStory();
    pressBack();
    advance(kSlide);
    EXPECT_EQ(sent(), std::vector<std::string>{kHideAd});
    EXPECT_FALSE(gateOpen());
}

// ----- the dialog's buttons -----

struct DialogButton {
    const char* name;
    const char* path;
    bool ends;
    std::vector<std::string> sends;
};

class ExitDialog : public MenuPanel, public ::testing::WithParamInterface<DialogButton> {};

TEST_P(ExitDialog, YesQuitsNoClosesAndHidesTheBanner) {
    ASSERT_TRUE(menuLayoutsBuilt());
    const DialogButton& b = GetParam();
    settledMenu();
    pressBack();
    advance(kSlide);

    forgetStory();
    tapOn(b.path);
    auto& director = engine::Director::instance();
    EXPECT_EQ(director.hasEnded(), b.ends);
    EXPECT_EQ(sent(), b.sends);
    if (b.ends) {
        EXPECT_EQ(director.endStatus(), 0);
        return;
    }

    advance(0.4);
    EXPECT_FALSE(gateOpen());
    advance(0.2);
    EXPECT_TRUE(gateOpen());
    advance(kSlide);
    EXPECT_FALSE(onScreen("text"));
    EXPECT_TRUE(menuAnswers());
}

INSTANTIATE_TEST_SUITE_P(Buttons, ExitDialog,
                         ::testing::Values(DialogButton{"Yes", "text/yes", true, {}},
                                           DialogButton{"No", "text/no", false, {kHideAd}}),
                         [](const ::testing::TestParamInfo<DialogButton>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace gametest
