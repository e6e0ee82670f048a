#pragma once
// The design area every position in the game is given in; it is stretched to the whole screen,
// x and y independently.
#include <engine/Geometry.h>

namespace design {

constexpr engine::Size size{960, 640};

}  // namespace design
