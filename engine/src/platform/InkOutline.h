#pragma once
// The ink outline of a picture: a convex polygon of a few corners around every pixel that is not
// fully see-through. A software OpenGL driver blends every pixel a quad covers, clear or not, and
// a character part, a light beam or a glow is often half clear corners; drawn as a fan over its
// outline instead, the same picture costs only the pixels that can show something.
#include <SDL.h>

#include <vector>

namespace engine::platform {

/// The outline of `surface` (32 bits a pixel with an alpha channel) in texture coordinates, 0 to
/// 1 across and down, corners in order. It holds every pixel that linear filtering can draw from a
/// pixel with some ink. Empty when the picture has no alpha, is clear throughout, or the outline
/// would spare too little of the rectangle to be worth the extra triangles.
std::vector<SDL_FPoint> inkOutline(SDL_Surface* surface);

}  // namespace engine::platform
