// The board's taps: home, the five open activities, then the dance stage behind its padlock.
#include "frontend/GamePlaySceneSelection.h"
#include "frontend/SelectionNames.h"

#include "bridge/HostBridge.h"
#include "bridge/Messages.h"

#include "framework/LeaveScene.h"

#include <engine/Director.h>

namespace {

// "level1" ... "level5" are always open; "level6" waits behind the padlock.
constexpr std::size_t kOpenCards = 5;
constexpr std::size_t kStage = 5;

}  // namespace

bool GamePlaySceneSelection::onTouchBegan(engine::Touch& touch) {
    if (!isSceneTouchEnable() || busy_) return false;

    const engine::Vec2 point = convertToNodeSpace(touch.getLocation());
    tapParticles_->setPosition(point);
    tapParticles_->restart();

    // A scene left is not claimed; a button whose scene is not there yet keeps the touch like a
    // tap on the board.
    const framework::SceneRegistry& scenes = framework::SceneRegistry::current();
    if (homeButton_->getBoundingBox().containsPoint(point))
        return !leaveTo(scenes.follow(framework::SceneId::Selection, framework::Way::Home));
    for (std::size_t i = 0; i < kOpenCards; ++i)
        if (levels_[i]->getBoundingBox().containsPoint(point)) return !leaveTo(scenes.activity(int(i) + 1));

    if (levels_[kStage]->getBoundingBox().containsPoint(bg_->convertToNodeSpace(touch.getLocation()))) {
        if (stageUnlocked_)
            leaveTo(scenes.activity(int(kStage) + 1));
        else
            bridge::SendMessageWithParams(messages::callUnityAd10);
    }
    return true;
}

void GamePlaySceneSelection::onTouchMoved(engine::Touch& touch) {
    tapParticles_->setPosition(convertToNodeSpace(touch.getLocation()));
}

void GamePlaySceneSelection::onTouchEnded(engine::Touch&) { tapParticles_->stop(); }

bool GamePlaySceneSelection::leaveTo(framework::SceneId scene) {
    framework::Leaving leaving;
    leaving.steps = [this] {
        // The board's listeners and its sound button's; the next scene, built after this, brings
        // its own.
        engine::Director::instance().getEventDispatcher().removeForNode(this, true);
        stopAllActions();
        stopAllEffect();
        playEffect(selection::buttonSound);
    };
    // The board's own taps come back; its sound button stays deaf for the rest of the visit.
    leaving.undo = [this] { registerListeners(); };
    return framework::leaveScene(framework::SceneId::Selection, scene, leaving);
}
