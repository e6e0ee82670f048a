// The exit-menu layer the board and several activities lay over themselves: it shows and takes
// nothing, reopens the touch gate and fits its parent under the banner once more.
#include "Harness.h"
#include "TestLayers.h"

#include "framework/exitMenu.h"
#include "frontend/GamePlaySceneSelection.h"

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Settings.h>

#include <algorithm>
#include <string>
#include <vector>

namespace gametest {
namespace {

class ExitMenuLayer : public GameTest {
protected:
    int timesSent(const std::string& name) const {
        const std::vector<std::string> names = port.names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(ExitMenuLayer, ShowsNothingAndTakesNoInput) {
    runFirstScene(PlainLayer::createScene());
    const std::size_t listeners = engine::Director::instance().getEventDispatcher().count();
    exitMenu* layer = exitMenu::createExitMenu(nullptr, runningLayer());
    ASSERT_NE(layer, nullptr);
    runningLayer()->addChild(layer, 30);
    forgetStory();  // its sound base sets the music volume as it is built
    frames(30);
    EXPECT_TRUE(layer->getChildren().empty());
    EXPECT_EQ(engine::Director::instance().getEventDispatcher().count(), listeners);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(port.names().empty()) << "no banner known, none allowed: nothing to say";
    EXPECT_TRUE(storyOf({"effect", "music", "set"}).empty()) << "nor a sound, nor a setting";
}

TEST_F(ExitMenuLayer, BuildingItReopensAGateTheSceneClosed) {
    runFirstScene(PlainLayer::createScene());
    Animations::disableSceneTouch();
    exitMenu::createExitMenu(nullptr, runningLayer());
    EXPECT_TRUE(Animations::isSceneTouchEnable());
}

// Whatever the parent's own set-up did about the banner, the layer does once more.
struct BannerState {
    const char* name;
    bool known;
    bool allowed;
    const char* message;  // "" when nothing is sent
    float scaleY;
};

void PrintTo(const BannerState& b, std::ostream* os) { *os << b.name; }

class ExitMenuBanner : public ExitMenuLayer, public ::testing::WithParamInterface<BannerState> {};

TEST_P(ExitMenuBanner, RepeatsTheParentsBannerStepAndKeepsItsScale) {
    const BannerState& b = GetParam();
    auto& settings = engine::Settings::instance();
    settings.writeBool("scaleY", b.known);
    settings.writeInt("adData", 64);  // of 640 screen pixels: 0.9
    settings.writeBool("bannerAllowed", b.allowed);
    settings.writeBool("justOnce", false);

    // The board fits itself at set-up and lays the layer over itself on entry.
    engine::Scene* scene = GamePlaySceneSelection::createScene();
    engine::Node* board = scene->getChildren().front();
    const std::string message = b.message;
    if (!message.empty()) {
        EXPECT_EQ(timesSent(message), 1) << "the board's own set-up";
    }
    EXPECT_NEAR(board->getScaleY(), b.scaleY, 1e-6);

    runFirstScene(scene);
    if (message.empty()) {
        EXPECT_TRUE(port.names().empty());
    } else {
        EXPECT_EQ(timesSent(message), 2) << "the layer's set-up";
    }
    EXPECT_NEAR(board->getScaleY(), b.scaleY, 1e-6) << "squeezed once, not twice";
    EXPECT_FLOAT_EQ(board->getScaleX(), 1.0f);

    exitMenu* layer = nullptr;
    for (engine::Node* child : board->getChildren())
        if (auto* found = dynamic_cast<exitMenu*>(child)) layer = found;
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), 30);
    EXPECT_FLOAT_EQ(layer->getGlobalZOrder(), 10);
}

INSTANTIATE_TEST_SUITE_P(
    States, ExitMenuBanner,
    ::testing::Values(BannerState{"KnownBanner", true, true, "showAd", 0.9f},
                      BannerState{"AllowedNotKnown", false, true, "loadAdMobBanner", 1.0f},
                      BannerState{"NeitherYet", false, false, "", 1.0f}),
    [](const ::testing::TestParamInfo<BannerState>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
