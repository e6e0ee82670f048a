#include "framework/LeaveScene.h"

#include "framework/Animations.h"
#include "framework/SceneFiles.h"

#include <engine/Director.h>
#include <engine/Log.h>

namespace framework {

namespace {

bool switchTo(SceneId from, SceneId to, const Leaving& leaving) {
    const SceneRegistry& scenes = SceneRegistry::current();
    engine::Scene* next = scenes.make(to);
    if (!next) {
        if (leaving.undo) leaving.undo();
        engine::logLine("scenes", "%s could not be built; staying on %s", scenes.nameOf(to), scenes.nameOf(from));
        return false;
    }
    if (leaving.beforeSwitch) leaving.beforeSwitch();
    if (leaving.how == SceneSwitch::RunWithInter)
        Animations::runWithInterScene(next);
    else
        Animations::runScene(next);
    return true;
}

}  // namespace

bool leaveScene(SceneId from, SceneId to, const Leaving& leaving) {
    const SceneRegistry& scenes = SceneRegistry::current();
    // Once a switch has begun, the scene it left has had its last word: another switch would stop
    // the scene coming in and build one more behind it.
    if (engine::Director::instance().isInTransition()) {
        engine::logLine("scenes", "a switch is already under way; %s does not start another", scenes.nameOf(from));
        return false;
    }
    if (!scenes.exists(to)) {
        engine::logLine("scenes", "%s is not built yet; staying on %s", scenes.nameOf(to), scenes.nameOf(from));
        return false;
    }
    if (leaving.steps) leaving.steps();
    if (!sceneFilesReady(to)) {
        // The scene left stands still meanwhile: its steps have closed its gate.
        whenSceneFilesReady(to, [from, to, leaving] { switchTo(from, to, leaving); });
        return true;
    }
    return switchTo(from, to, leaving);
}

bool leaveScene(SceneId from, Way way, const Leaving& leaving) {
    return leaveScene(from, SceneRegistry::current().follow(from, way), leaving);
}

}  // namespace framework
