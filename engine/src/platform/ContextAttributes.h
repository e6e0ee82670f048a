#pragma once
// The OpenGL context attributes the application asked for, applied when a window is made.
#include <engine/Platform.h>

namespace engine::platform {

void setWantedContextAttributes(const ContextAttributes& attributes);
/// Hands the wanted attributes to SDL (before a window is created); the video subsystem must be up.
void applyWantedContextAttributes();

}  // namespace engine::platform
