#pragma once
// Picture files keep no colour in their fully clear pixels (they are black), and linear filtering
// mixes a soft edge pixel with its clear neighbour colour and all: a light shape without an ink
// line, drawn scaled over the same light colour, shows a dark ring at its edge. Giving the clear
// pixels beside the edge the edge's own colour, still fully clear, mixes it with itself instead.
#include <SDL.h>

namespace engine::platform {

/// Every fully clear pixel of `surface` (32 bits a pixel, alpha in the top byte) that touches a
/// pixel with some ink takes the alpha-weighted colour of its inked neighbours and stays clear.
/// Inked pixels and every alpha are left as they are. Nothing for other formats.
void colourClearEdges(SDL_Surface* surface);

}  // namespace engine::platform
