#pragma once
// Scenes the front end switches to by name, so a scene does not have to include every other one.
#include <engine/Scene.h>

namespace frontend {

/// A new main menu scene; nullptr while the main menu is not part of the game yet.
engine::Scene* mainMenuScene();

}  // namespace frontend
