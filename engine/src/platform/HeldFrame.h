#pragma once
// A frame's drawings, in output pixels, held until the frame is shown or read back, and what is
// done to them first: black veils folded into the colours of what they dim, and the keys by which
// the frame's still beginning is known (StillPrefix.h).
#include "StillPrefix.h"

#include <engine/Geometry.h>

#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Texture;
}

namespace engine::platform {

/// One drawing call of the frame.
struct HeldDrawing {
    SDL_Texture* texture = nullptr;     // nullptr: a plain colour
    const Texture* picture = nullptr;   // for its ink outline
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    bool hidden = false;                // a veil folded into what it covers
};

class HeldFrame {
public:
    /// A box in output pixels.
    struct Box {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    /// A new frame of `width` x `height` output pixels, cleared to `clearColour`.
    void begin(int width, int height, Color3B clearColour);
    /// Holds a drawing of `vertexCount` vertices; `indices` count from its first vertex (none:
    /// every three vertices a triangle; each is known to be in range). `plain` is its picture's
    /// one colour when it has one: the drawing is then that colour, without the picture.
    void add(SDL_Texture* texture, const Texture* picture, SDL_BlendMode mode, const SDL_Vertex* vertices,
             int vertexCount, const int* indices, int indexCount, const SDL_Color* plain);
    /// Folds black veils into the colours of the drawings they cover, which hides the veils.
    void foldVeils();
    /// The steps of the held drawings, each keyed by everything up to it; pictures are known by
    /// their address, valid while `freedCount` (of pictures freed so far) stays the same.
    void keys(std::uint64_t freedCount, std::vector<StillPrefix::Step>& steps) const;

    const std::vector<HeldDrawing>& drawings() const { return drawings_; }
    const SDL_Vertex* verticesOf(const HeldDrawing& d) const { return vertices_.data() + d.firstVertex; }
    const int* indicesOf(const HeldDrawing& d) const { return indices_.data() + d.firstIndex; }
    /// Drops every drawing (they have been sent).
    void clear();

private:
    bool isBlack(const HeldDrawing& drawing) const;
    /// Whether `drawing` is an upright rectangle; `box` is where, a side that reaches the output's
    /// edge standing for everything past it.
    bool uprightBox(const HeldDrawing& drawing, Box& box) const;
    bool liesWithin(const HeldDrawing& drawing, const Box& box) const;
    /// Whether the veil at `veil`, over `box`, hides no pixel that shows from what is drawn
    /// before it; `covers` are the frame's opaque rectangles.
    bool veiledWhole(std::size_t veil, const Box& box, const std::vector<std::pair<std::size_t, Box>>& covers) const;

    int width_ = 0, height_ = 0;
    Color3B clear_{0, 0, 0};
    std::vector<HeldDrawing> drawings_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::platform
