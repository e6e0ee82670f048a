#include "framework/minigame/MiniGameScene.h"

#include <engine/Director.h>
#include <engine/Log.h>

namespace {
constexpr const char* kSelectionSound = "sounds/selection.mp3";
}

std::vector<minigame::LeaveStep> MiniGameScene::plainLeaving() {
    using minigame::LeaveStep;
    return {LeaveStep::RemoveListeners, LeaveStep::StopActions, LeaveStep::StopEffects, LeaveStep::SelectionSound};
}

bool MiniGameScene::leaveFor(const std::vector<minigame::LeaveStep>& steps,
                             const std::function<engine::Scene*()>& next, minigame::SceneSwitch how,
                             const char* what) {
    using minigame::LeaveStep;
    bool closedGate = false, removedListeners = false, stopsActions = false;
    for (const LeaveStep& step : steps) {
        switch (step.kind()) {
            case LeaveStep::CloseGate:
                disableSceneTouch();
                closedGate = true;
                break;
            case LeaveStep::RemoveListeners:
                // Only this layer's own: a sound button's menu drops its listener itself when the
                // scene exits, and taking it away here would leave the menu holding a freed one.
                engine::Director::instance().getEventDispatcher().removeForNode(this);
                removedListeners = true;
                break;
            case LeaveStep::StopActions:
                // Taken once there is somewhere to go (below): nothing runs in between, and a
                // scene that cannot leave keeps its timed steps.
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

    engine::Scene* scene = next ? next() : nullptr;
    if (!scene) {
        engine::logLine("minigame", "%s is not in the game yet; staying here", what);
        if (removedListeners) restoreListeners();
        if (closedGate) enableSceneTouch();
        return false;
    }
    if (stopsActions) stopAllActions();
    if (how == minigame::SceneSwitch::RunWithInter)
        runWithInterScene(scene);
    else
        runScene(scene);
    return true;
}
