#pragma once
// Where a scene's files may still be on their way (the web page fetches the activities' files in
// the background while the player is on the menu and the board), the platform says which scenes
// can be built yet. Leaving for one that cannot waits, with the scene being left standing still,
// and builds it the frame its files are there. Elsewhere every scene's files are always there.
#include "framework/SceneRegistry.h"

#include <functional>

namespace framework {

struct SceneFiles {
    /// Whether scene `id`'s files have all arrived.
    std::function<bool(SceneId)> ready;
    /// Told true when a scene is waited for, false when the wait is over (the page shows its
    /// loading card meanwhile).
    std::function<void(bool)> waiting;
};

/// Puts `files` in charge of the question; an empty `ready` means every scene can be built.
void setSceneFiles(SceneFiles files);
bool sceneFilesReady(SceneId id);
/// Runs `build` once `id`'s files are there: at once when they are, else at the end of the first
/// frame that finds them (a wait begun later takes the place of one still waiting).
void whenSceneFilesReady(SceneId id, std::function<void()> build);

}  // namespace framework
