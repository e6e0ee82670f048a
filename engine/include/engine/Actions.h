#pragma once
// Factories of the ready-made actions. Every factory returns an autoreleased action; running it
// on a node retains it. Moves and scales are relative to the node's state when the action
// starts: "to" actions end at absolute values, "by" actions add offsets.
#include <engine/Action.h>
#include <engine/Geometry.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class FrameAnimation;

Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 offset);
Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
/// Rotation to an absolute angle in degrees (clockwise).
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);
/// Tint to a colour (0-255 per channel).
Action* tintTo(float seconds, std::uint8_t r, std::uint8_t g, std::uint8_t b);
/// Opacity to a value 0-255.
Action* fadeTo(float seconds, std::uint8_t opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
/// Does nothing for `seconds`.
Action* delay(float seconds);
/// Calls `fn` once, at once.
Action* call(std::function<void()> fn);
Action* show();
Action* hide();
/// Removes the target from its parent with clean-up.
Action* removeSelf();
/// Runs the parts one after another; carries left-over time into the next part.
Action* sequence(std::vector<Action*> parts);
/// Runs the parts together; lasts as long as the longest.
Action* spawn(std::vector<Action*> parts);
/// Runs `inner` `times` times in a row (0 = done at once).
Action* repeat(Action* inner, unsigned times);
Action* repeatForever(Action* inner);
/// Easing wrappers: the inner action's time fraction goes through the curve.
Action* easeCubicInOut(Action* inner);
Action* easeExponentialInOut(Action* inner);
Action* easeBounceInOut(Action* inner);
Action* easeSineInOut(Action* inner);
/// Plays the pictures of `animation` on a sprite target (other targets: nothing changes).
Action* animate(FrameAnimation* animation);

/// A frame-by-frame picture animation: a list of picture files, a delay per frame and a loop count.
class FrameAnimation : public Ref {
public:
    /// `frameDelay` seconds per picture, played `loops` times per run of its animate action.
    static FrameAnimation* create(float frameDelay, unsigned loops = 1);
    /// Appends a picture (asset name) as the next frame.
    void addFrame(const std::string& file);
    const std::vector<std::string>& frames() const { return frames_; }
    float frameDelay() const { return delay_; }
    unsigned loops() const { return loops_; }

private:
    FrameAnimation(float d, unsigned l) : delay_(d), loops_(l) {}
    std::vector<std::string> frames_;
    float delay_;
    unsigned loops_;
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
};

}  // namespace engine
