#include "frontend/Navigation.h"

// The activities still to come. Each moves into its own scene's source when it lands.
namespace frontend {

engine::Scene* makeUpScene() { return nullptr; }
engine::Scene* nailSalonScene() { return nullptr; }
engine::Scene* eatingScene() { return nullptr; }
engine::Scene* shoppingScene() { return nullptr; }
engine::Scene* stageScene() { return nullptr; }

}  // namespace frontend
