#pragma once
// The frame's still beginning: a software GL driver pays dearly for every filtered pixel it
// samples, and most frames begin exactly as the one before did: the scene's backdrop, and under
// a popup everything its veil dims. When a frame's first drawings are the very same as the last
// frame's (same pictures, blends, corners and colours, on the same clear colour), the pixels
// they made are read back into a copy at output resolution; from then on, while they stay the
// same, the copy is put down pixel for pixel instead, which the driver does at a fraction of the
// cost, and only the rest of the frame is drawn. What shows is the same: the copy holds the very
// pixels drawing made.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine::platform {

class StillPrefix {
public:
    /// One drawing of the frame: `key` stands for everything drawn from the frame's start up to
    /// and including it; `box` is the output pixels it can touch (clipped to the output).
    struct Step {
        std::uint64_t key = 0;
        SDL_Rect box{};
    };

    /// SDL's own software renderer samples a picture differently once it is moved by whole
    /// pixels, and blends on the processor anyway: it draws every frame whole.
    explicit StillPrefix(SDL_Renderer* renderer);
    ~StillPrefix();
    StillPrefix(const StillPrefix&) = delete;
    StillPrefix& operator=(const StillPrefix&) = delete;

    bool available() const { return !unavailable_; }

    /// How many of `steps` the kept copy stands for; 0 when there is none or it no longer
    /// matches (it is freed then).
    int covered(const std::vector<Step>& steps);
    /// Puts the kept copy down, as its steps would have drawn it on the cleared frame.
    void putDown();
    /// How many of `steps` a new copy should hold (0: none): the beginning this frame shares with
    /// the last one, when it draws enough pixels to be worth a copy and goes past `covered`.
    int worthCopying(const std::vector<Step>& steps, int covered) const;
    /// Reads back what the first `count` of `steps` have just drawn into the kept copy.
    void keep(const std::vector<Step>& steps, int count);
    /// The frame is over: its steps are what the next frame is compared with. A frame that kept
    /// and put down no copy frees it.
    void endFrame(std::vector<Step>& steps);

private:
    void drop();

    SDL_Renderer* renderer_;
    bool unavailable_ = false;  // the renderer cannot make copies, or they would not match
    std::vector<Step> lastFrame_;
    SDL_Texture* copy_ = nullptr;
    SDL_Rect where_{};          // the output pixels the copy holds
    int count_ = 0;             // how many steps it stands for
    std::uint64_t key_ = 0;     // the key of its last step
    bool usedThisFrame_ = false;
};

}  // namespace engine::platform
