#pragma once
// Numbers drawn as seven-segment digits out of plain rectangles, so the host's cards can show a
// countdown without a font or a picture.
#include <engine/Geometry.h>
#include <engine/Renderer.h>

#include <cstdint>

namespace host {

/// Width in points of `value` drawn with digits `digitHeight` points tall.
float sevenSegmentWidth(unsigned value, float digitHeight);

/// Draws `value` in decimal with its bottom-left corner at `origin` (design points).
void drawSevenSegment(engine::Renderer& renderer, unsigned value, engine::Vec2 origin,
                      float digitHeight, engine::Color3B color, std::uint8_t opacity = 255);

}  // namespace host
