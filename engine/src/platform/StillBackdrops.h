#pragma once
// Still backdrops: a software GL driver pays dearly for every filtered pixel it samples, and a
// scene's background (opaque, filling the screen, not moving) is sampled again each frame to the
// very same pixels. When an opaque, axis-aligned picture is drawn in exactly the same place two
// frames running, the pixels it has just drawn are read back into a copy at output resolution;
// from then on that copy is put down pixel for pixel, which the driver does at a fraction of the
// cost. The picture on screen is the same: the copy holds the very pixels drawing made.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace engine::platform {

class StillBackdrops {
public:
    /// SDL's own software renderer samples a picture differently once it is moved by whole
    /// pixels, so a copy would not match there: it draws every picture straight.
    explicit StillBackdrops(SDL_Renderer* renderer);
    ~StillBackdrops();
    StillBackdrops(const StillBackdrops&) = delete;
    StillBackdrops& operator=(const StillBackdrops&) = delete;

    /// One quad in output pixels, as it would be drawn (two triangles over its four corners).
    using Quad = std::array<SDL_Vertex, 4>;

    /// Whether `quad` of the opaque `texture` was drawn here: put down from its copy (after
    /// `flush` has sent what the caller gathered before, so the order of drawing holds), or drawn
    /// straight by `drawStraight` (which sends it at once) and then copied. `generation` changes
    /// whenever any picture is freed: a new picture may reuse a dead one's address.
    template <class Flush, class DrawStraight>
    bool draw(SDL_Texture* texture, const Quad& quad, std::uint64_t generation, Flush&& flush,
              DrawStraight&& drawStraight) {
        if (unavailable_) return false;
        const Key key{texture, quad, generation};
        if (Copy* copy = copyOf(key)) {
            flush();
            return putDown(*copy);
        }
        if (!worthACopy(key)) return false;
        drawStraight();
        keepCopy(key);  // should reading back fail, the quad is drawn all the same
        return true;
    }

    /// The frame is over: copies not used in it are freed (a scene that left takes its backdrop).
    void endFrame();

private:
    struct Key {
        SDL_Texture* texture = nullptr;
        Quad quad{};
        std::uint64_t generation = 0;
        bool operator==(const Key& other) const;
    };
    struct Copy {
        Key key;
        SDL_Texture* pixels = nullptr;
        SDL_Rect where{};               // the output pixels it covers
        bool usedThisFrame = false;
    };

    /// The copy made for `key`, marked as used this frame; nullptr for none. Notes `key` as seen.
    Copy* copyOf(const Key& key);
    /// Whether `key` was drawn the same way last frame and a copy can be kept.
    bool worthACopy(const Key& key) const;
    /// Reads back the pixels `key`'s quad has just filled into a new copy.
    void keepCopy(const Key& key);
    bool putDown(Copy& copy);

    SDL_Renderer* renderer_;
    bool unavailable_ = false;  // the renderer cannot make copies, or they would not match
    std::vector<Key> seenLastFrame_, seenThisFrame_;
    std::vector<Copy> copies_;
};

/// Whether `quad` is an axis-aligned rectangle with its picture laid on it unturned, and of at
/// least `minimumArea` output pixels: what a still copy can stand for.
bool isUprightRectangle(const StillBackdrops::Quad& quad, float minimumArea);

}  // namespace engine::platform
