#include "frontend/Navigation.h"

namespace frontend {

engine::Scene* mainMenuScene() { return nullptr; }

}  // namespace frontend
