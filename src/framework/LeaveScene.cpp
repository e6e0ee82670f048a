#include "framework/LeaveScene.h"

#include "framework/Animations.h"

#include <engine/Director.h>
#include <engine/Log.h>

namespace framework {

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

bool leaveScene(SceneId from, Way way, const Leaving& leaving) {
    return leaveScene(from, SceneRegistry::current().follow(from, way), leaving);
}

}  // namespace framework
