/*
 * Turns a textured rectangle into four vertices of one colour and opacity, placed by the world
 * transform, and passes them to the renderer as two triangles in a single call.
 */
#include <engine/Renderer.h>

namespace engine {

void drawQuad(Renderer& renderer, Texture* texture, const AffineTransform& world, Size size,
              float u0, float v0, float u1, float v1, Color3B color, std::uint8_t opacity,
              Blend blend) {
    if (!texture || opacity == 0) return;
    // Corners counter-clockwise from the bottom left; v runs down the picture from its top.
    const Vec2 corners[4] = {world.apply({0, 0}), world.apply({size.width, 0}),
                             world.apply({size.width, size.height}), world.apply({0, size.height})};
    const float us[4] = {u0, u1, u1, u0};
    // Follows the corner order above: the two bottom corners take v1, the two top ones v0.
    const float vs[4] = {v1, v1, v0, v0};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].x = corners[i].x;
        v[i].y = corners[i].y;
        v[i].r = color.r;
        v[i].g = color.g;
        v[i].b = color.b;
        v[i].a = opacity;
        v[i].u = us[i];
        v[i].v = vs[i];
    }
    // The triangles share the diagonal from corner 0 to 2.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer.drawTriangles(texture, v, 4, kIndices, 6, blend);
}

}  // namespace engine
