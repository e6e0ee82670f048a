// The board's taps: home, the five open activities, then the dance stage behind its padlock.
#include "frontend/GamePlaySceneSelection.h"
#include "frontend/Navigation.h"
#include "frontend/SelectionNames.h"

#include "bridge/HostBridge.h"
#include "bridge/Messages.h"

#include <engine/Director.h>
#include <engine/Log.h>

#include <iterator>

namespace {

struct Activity {
    engine::Scene* (*build)();
    const char* what;  // for the line that says it is not there yet
};

// "level1" ... "level5", in the order the game chains them.
constexpr Activity kOpenActivities[] = {
    {frontend::dressUpScene, "the dress-up scene"},
    {frontend::makeUpScene, "the make-up scene"},
    {frontend::nailSalonScene, "the nail-salon scene"},
    {frontend::eatingScene, "the dinner-date scene"},
    {frontend::shoppingScene, "the shopping scene"},
};
constexpr std::size_t kStage = 5;  // "level6"

}  // namespace

bool GamePlaySceneSelection::onTouchBegan(engine::Touch& touch) {
    if (!isSceneTouchEnable() || busy_) return false;

    const engine::Vec2 point = convertToNodeSpace(touch.getLocation());
    tapParticles_->setPosition(point);
    tapParticles_->restart();

    // A scene left is not claimed; a button whose scene is not there yet keeps the touch like a
    // tap on the board.
    if (homeButton_->getBoundingBox().containsPoint(point))
        return !leaveTo(frontend::mainMenuScene, "the main menu");
    for (std::size_t i = 0; i < std::size(kOpenActivities); ++i)
        if (levels_[i]->getBoundingBox().containsPoint(point))
            return !leaveTo(kOpenActivities[i].build, kOpenActivities[i].what);

    if (levels_[kStage]->getBoundingBox().containsPoint(bg_->convertToNodeSpace(touch.getLocation()))) {
        if (stageUnlocked_)
            leaveTo(frontend::stageScene, "the dance stage");
        else
            bridge::SendMessageWithParams(messages::callUnityAd10);
    }
    return true;
}

void GamePlaySceneSelection::onTouchMoved(engine::Touch& touch) {
    tapParticles_->setPosition(convertToNodeSpace(touch.getLocation()));
}

void GamePlaySceneSelection::onTouchEnded(engine::Touch&) { tapParticles_->stop(); }

bool GamePlaySceneSelection::leaveTo(engine::Scene* (*build)(), const char* what) {
    engine::Scene* next = build();
    if (!next) {
        engine::logLine("frontend", "%s is not built yet; staying on the board", what);
        return false;
    }
    // The board's listeners and its sound button's, not every listener: the next scene is built
    // already and has registered its own.
    engine::Director::instance().getEventDispatcher().removeForNode(this, true);
    stopAllActions();
    stopAllEffect();
    playEffect(selection::buttonSound);
    runScene(next);
    return true;
}
