#pragma once
// Scenes the game switches to by name, so a scene does not have to include every other one. Each
// factory lives beside its scene; a scene that is not part of the game yet answers nullptr, and
// the caller logs one line and stays where it is.
#include <engine/Scene.h>

namespace frontend {

engine::Scene* mainMenuScene();
engine::Scene* selectionScene();

// The six activities, in the order the game chains them.
engine::Scene* dressUpScene();
engine::Scene* makeUpScene();
engine::Scene* nailSalonScene();
engine::Scene* eatingScene();
engine::Scene* shoppingScene();
engine::Scene* stageScene();

}  // namespace frontend
