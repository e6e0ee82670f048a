/*
 * Plays a list of pictures on a sprite as a timed action. A FrameAnimation holds the file names,
 * delay and loop count; Animate turns elapsed seconds into a frame index and sets that picture.
 * Because the index comes from the time alone, with no stepping from frame to frame, a composite
 * may seek it forwards or backwards.
 */
#include <engine/Actions.h>
#include <engine/Log.h>
#include <engine/Sprite.h>

#include "core/ActionTiming.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

FrameAnimation* FrameAnimation::create(float frameDelay, unsigned loops) {
    return makeAutoreleased<FrameAnimation>(frameDelay, loops);
}

void FrameAnimation::addFrame(const std::string& file) { frames_.push_back(file); }

namespace {

unsigned loopsOf(const FrameAnimation& a) { return std::max(1u, a.loops()); }

// A negative delay counts as 0 and a loop count of 0 as 1. The result is taken once, when the
// action is built, so frames added later do not lengthen it.
double lengthOf(const FrameAnimation& a) {
    return static_cast<double>(a.frames().size()) * std::max(0.0f, a.frameDelay()) * loopsOf(a);
}

// Frame i of a loop shows from i * delay; the picture is only set when the frame changes.
class Animate : public IntervalAction {
public:
    explicit Animate(FrameAnimation* a)
        : IntervalAction(static_cast<float>(lengthOf(*a))), animation_(a) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        sprite_ = dynamic_cast<Sprite*>(target);
        // Forgetting the last frame makes a second run set its first picture again, even if that
        // run begins on the frame where the previous one ended.
        shown_ = kNone;
    }

    void update(float t) override { applyTime(static_cast<double>(t) * duration_); }

    void applyTime(double s) override {
        const auto& frames = animation_->frames();
        if (!sprite_ || frames.empty()) return;
        const std::uint64_t total = frames.size() * static_cast<std::uint64_t>(loopsOf(*animation_));
        const double delay = animation_->frameDelay();
        // The last frame is the default: it serves a delay of 0 and the very end. With 3 frames of
        // 0.1 s and 2 loops, 0.4 s gives index 4, so frame 1, while 0.6 s gives 6, which is not
        // below 6, so index 5 and frame 2 stay.
        std::uint64_t index = total - 1;
        if (delay > 0) {
            const double at = std::floor((std::max(0.0, s) + timing::kEpsilon) / delay);
            if (at < static_cast<double>(total)) index = static_cast<std::uint64_t>(at);
        }
        const std::size_t frame = static_cast<std::size_t>(index % frames.size());
        if (frame == shown_) return;
        shown_ = frame;
        sprite_->setTexture(frames[frame]);
    }

    Action* clone() const override { return makeAutoreleased<Animate>(animation_.get()); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    RefPtr<FrameAnimation> animation_;
    Sprite* sprite_ = nullptr;
    std::size_t shown_ = kNone;
};

}  // namespace

Action* animate(FrameAnimation* animation) {
    // The caller still gets a valid action, of no length, that can go into a sequence.
    if (!animation) {
        logLine("actions", "animate of no animation; nothing runs");
        return delay(0);
    }
    return makeAutoreleased<Animate>(animation);
}

}  // namespace engine
