#include "frontend/Navigation.h"

// Until level selection lands.
engine::Scene* frontend::selectionScene() { return nullptr; }
