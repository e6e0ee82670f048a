/*
 * Scales each axis separately from window to design size and flips y to count upwards; an empty
 * window gives the origin.
 */
#include <engine/Platform.h>

namespace engine {

Vec2 windowToDesign(Vec2 windowPixel, Size windowSize, Size design) {
    if (windowSize.width <= 0 || windowSize.height <= 0) return {};
    const float x = windowPixel.x * design.width / windowSize.width;
    const float yDown = windowPixel.y * design.height / windowSize.height;
    return {x, design.height - yDown};
}

}  // namespace engine
