#pragma once
// Which pictures have no see-through pixel. Such a picture, drawn at full opacity, covers what is
// under it, so it is drawn without blending: a software OpenGL driver then skips reading and
// mixing every pixel it covers, and a background covers the whole screen.
#include <SDL.h>

#include <optional>

namespace engine::platform {

/// Whether every pixel of `surface` is fully opaque: no alpha channel and no colour key, or every
/// alpha 255. Reads the pixels but touches no renderer, so it may run wherever the picture is
/// decoded.
bool surfaceIsOpaque(SDL_Surface* surface);

/// The one colour of every pixel of `surface` (32 bits a pixel, opaque), or nothing when it has
/// two. Such a picture draws as that colour without sampling it, at a third of the cost.
std::optional<SDL_Color> plainColour(SDL_Surface* surface);

/// Remembers on `texture` whether its picture is opaque (on the renderer's thread).
void rememberOpacity(SDL_Texture* texture, bool opaque);

/// Whether `texture` was found opaque when it was made (false for a null texture).
bool isOpaque(SDL_Texture* texture);

}  // namespace engine::platform
