#include "frontend/Navigation.h"

// Until the main menu lands.
engine::Scene* frontend::mainMenuScene() { return nullptr; }
