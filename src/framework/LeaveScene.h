#pragma once
// How every scene leaves for another, in the one order they all keep: the registry is asked first
// whether the next scene is built, so a scene with nowhere to go does nothing but say so; then the
// scene's own leave steps (listeners, actions, effects, its button sound, in its order); then the
// next scene is built and switched to through the 0.5 s fade. Built last, the next scene keeps the
// listeners it registers and the sounds it starts: nothing of the old scene's leaving follows.
// A switch once begun is not begun again: while its fade runs, no scene starts another.
#include "framework/SceneRegistry.h"

#include <functional>

namespace framework {

/// `Animations::runScene` or `Animations::runWithInterScene`.
enum class SceneSwitch { Run, RunWithInter };

struct Leaving {
    /// The scene's own steps, run once it is sure to have somewhere to go.
    std::function<void()> steps;
    /// Puts back what `steps` took, should building the next scene fail after all.
    std::function<void()> undo;
    /// Runs with the next scene built, just before the switch.
    std::function<void()> beforeSwitch;
    SceneSwitch how = SceneSwitch::Run;
};

/// Leaves `from` for `to` through the current registry. False, with one log line, when a switch is
/// already under way or `to` is not built yet (nothing else happens), or its set-up failed (after
/// `leaving.undo`). When `to`'s files are still on their way (SceneFiles.h) it is built once they
/// are there, and this gives true.
bool leaveScene(SceneId from, SceneId to, const Leaving& leaving);

/// Leaves `from` the way `way` leads, as above.
bool leaveScene(SceneId from, Way way, const Leaving& leaving);

}  // namespace framework
