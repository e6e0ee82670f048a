#include "framework/minigame/MiniGameScene.h"

#include <engine/Director.h>

namespace {
constexpr const char* kSelectionSound = "sounds/selection.mp3";
}

std::vector<minigame::LeaveStep> MiniGameScene::plainLeaving() {
    using minigame::LeaveStep;
    return {LeaveStep::RemoveListeners, LeaveStep::StopActions, LeaveStep::StopEffects, LeaveStep::SelectionSound};
}

bool MiniGameScene::leaveFor(const std::vector<minigame::LeaveStep>& steps, framework::Way way,
                             minigame::SceneSwitch how) {
    using minigame::LeaveStep;
    bool closedGate = false, removedListeners = false, stopsActions = false;
    framework::Leaving leaving;
    leaving.how = how;
    leaving.steps = [&] {
        for (const LeaveStep& step : steps) {
            switch (step.kind()) {
                case LeaveStep::CloseGate:
                    disableSceneTouch();
                    closedGate = true;
                    break;
                case LeaveStep::RemoveListeners:
                    // Only this layer's own: a sound button's menu drops its listener itself when
                    // the scene exits, and taking it away here would leave the menu holding a
                    // freed one.
                    engine::Director::instance().getEventDispatcher().removeForNode(this);
                    removedListeners = true;
                    break;
                case LeaveStep::StopActions:
                    // Taken once the next scene is built (below): nothing runs in between, and a
                    // scene whose next one fails to build keeps its timed steps.
                    stopsActions = true;
                    break;
                case LeaveStep::StopEffects:
                    stopAllEffect();
                    break;
                case LeaveStep::SelectionSound:
                    playEffect(kSelectionSound);
                    break;
                case LeaveStep::Own:
                    step.runOwn();
                    break;
            }
        }
    };
    leaving.undo = [&] {
        if (removedListeners) restoreListeners();
        if (closedGate) enableSceneTouch();
    };
    leaving.beforeSwitch = [&] {
        if (stopsActions) stopAllActions();
    };
    return framework::leaveScene(sceneId(), way, leaving);
}
