#include <engine/Action.h>

#include "core/ActionTiming.h"

#include <algorithm>

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    stopped_ = false;
}

void Action::stop() { stopped_ = true; }

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    firstStep_ = true;
    done_ = false;
}

void IntervalAction::step(float dt) {
    if (done_) return;
    firstStep_ = false;
    elapsed_ += dt;
    if (elapsed_ >= duration_ - timing::kEpsilon) {
        done_ = true;
        applyTime(duration_);  // the end state exactly, even when the last step fell a hair short
    } else {
        applyTime(elapsed_);
    }
}

bool IntervalAction::isDone() const { return done_; }

float IntervalAction::leftover() const {
    if (!done_) return 0;
    return static_cast<float>(std::max(0.0, elapsed_ - static_cast<double>(duration_)));
}

void IntervalAction::applyTime(double seconds) {
    // The fraction may pass 1 when an easing curve overshoots; x / x is exactly 1 at the end.
    update(duration_ <= 0 ? 1.0f : static_cast<float>(seconds / duration_));
}

}  // namespace engine
