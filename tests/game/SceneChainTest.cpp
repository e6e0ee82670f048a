// The class chain's shared services: the factories, the touch gate and scene switching.
#include "Harness.h"
#include "TestLayers.h"

#include <engine/Director.h>
#include <engine/Ref.h>
#include <engine/Settings.h>

namespace gametest {
namespace {

using SceneChain = GameTest;

// ----- factories -----

TEST_F(SceneChain, AFailedSetUpGivesNothingAndFreesTheObject) {
    const int before = Census::alive;
    // No drain comes between this call and the count below, so the layer whose set-up refused must
    // be freed inside createLayer itself, not left to the pool.
    EXPECT_EQ(framework::createLayer<RefusingLayer>(), nullptr);
    EXPECT_EQ(Census::alive, before);
    EXPECT_EQ(framework::createScene<RefusingLayer>(), nullptr);
    engine::autoreleasePool::drain();  // the scene made for it goes with the frame
    EXPECT_EQ(Census::alive, before);
}

TEST_F(SceneChain, ALayerNobodyAddsGoesAtTheEndOfTheFrame) {
    const int before = Census::alive;
    // The pointer is checked and dropped, with no parent to retain it. The pool therefore holds
    // the last reference, and the drain below brings the count back from before + 1 to before.
    ASSERT_NE(PlainLayer::create(), nullptr);
    EXPECT_EQ(Census::alive, before + 1);
    engine::autoreleasePool::drain();
    EXPECT_EQ(Census::alive, before);
}

TEST_F(SceneChain, SceneFactoriesWrapTheLayerAsTheOnlyChild) {
    engine::Scene* plain = framework::createScene<PlainLayer>();
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<PlainLayer*>(plain->getChildren().front()), nullptr);
    EXPECT_EQ(plain->getPhysicsWorld(), nullptr);

    engine::Scene* physical = framework::createSceneWithPhysics<PlainLayer>();
    ASSERT_NE(physical, nullptr);
    ASSERT_EQ(physical->getChildren().size(), 1u);
    EXPECT_NE(physical->getPhysicsWorld(), nullptr);
}

TEST_F(SceneChain, PopupSetUpGetsItsArguments) {
    runFirstScene(PlainLayer::createScene());
    // The running layer must exist first, since create takes it as parent and adds the popup to
    // it; the 3 is handed on to the popup's set-up.
    PopupLike* popup = PopupLike::create(runningLayer(), 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->level, 3);
    EXPECT_EQ(popup->getParent(), runningLayer());
}

// ----- touch gate -----

TEST_F(SceneChain, TheGateIsOpenOnAFreshInstall) {
    // With no stored value, the true on the next line can only be the gate's default.
    EXPECT_FALSE(engine::Settings::instance().contains("touchState"));
    EXPECT_TRUE(Animations::isSceneTouchEnable());
}

TEST_F(SceneChain, TheGateFollowsItsSwitches) {
    Animations::disableSceneTouch();
    EXPECT_FALSE(Animations::isSceneTouchEnable());
    // The fallback passed here is true, so a false answer proves that the closed gate was really
    // written to the settings.
    EXPECT_FALSE(engine::Settings::instance().readBool("touchState", true));
    Animations::enableSceneTouch();
    EXPECT_TRUE(Animations::isSceneTouchEnable());
}

TEST_F(SceneChain, BuildingAPopupOrASceneReopensTheGate) {
    runFirstScene(PlainLayer::createScene());
    Animations::disableSceneTouch();
    PopupLike::create(runningLayer(), 1);
    EXPECT_TRUE(Animations::isSceneTouchEnable()) << "a popup";

    // The popup above has already opened the gate, so it is closed again; otherwise the scene's
    // check would pass whatever createScene did.
    Animations::disableSceneTouch();
    PlainLayer::createScene();
    EXPECT_TRUE(Animations::isSceneTouchEnable()) << "a scene";
}

// ----- switching -----

struct Switch {
    const char* name;
    void (*run)(engine::Scene*);
};

class SceneSwitch : public GameTest, public ::testing::WithParamInterface<Switch> {};

TEST_P(SceneSwitch, FadesForHalfASecondAndSaysNothing) {
    runFirstScene(PlainLayer::createScene());
    engine::Scene* next = PlainLayer::createScene();
    GetParam().run(next);
    auto& director = engine::Director::instance();
    EXPECT_TRUE(director.isInTransition());
    // The fade is pinned from both sides: still running after 14 frames and over after 14 + 1 =
    // 15. A fade one frame shorter or longer fails one of the two checks.
    frames(14);
    EXPECT_TRUE(director.isInTransition());
    frames(1);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_EQ(director.getRunningScene(), next);
    EXPECT_TRUE(port.messages().empty()) << "no advertisement of its own";
}

INSTANTIATE_TEST_SUITE_P(Both, SceneSwitch,
                         ::testing::Values(Switch{"runScene", &Animations::runScene},
                                           Switch{"runWithInterScene", &Animations::runWithInterScene}),
                         [](const ::testing::TestParamInfo<Switch>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gametest
