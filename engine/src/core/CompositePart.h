#pragma once
// One part of a composite action (a sequence, a spawn, a repeat or an ease): started once per run
// of its owner and moved to a local time. Timed parts seek to that time directly, so an eased
// composite may sweep back and forth; other parts (endless ones) only step forward.
#include <engine/Action.h>
#include <engine/Ref.h>

#include <algorithm>

namespace engine::detail {

class CompositePart {
public:
    explicit CompositePart(Action* action)
        : action_(action), timed_(dynamic_cast<IntervalAction*>(action)) {}

    Action* action() const { return action_.get(); }
    double length() const { return action_->duration(); }
    bool started() const { return started_; }

    void begin(Node* target) {
        if (started_) return;
        started_ = true;
        applied_ = false;
        at_ = 0;
        action_->start(target);
    }

    void moveTo(double local) {
        // A part held at its end is not applied again: it would undo what others did since.
        if (applied_ && local == at_) return;
        applied_ = true;
        if (timed_) {
            timed_->applyTime(local);
        } else if (local > at_) {
            action_->step(static_cast<float>(local - at_));
        }
        at_ = timed_ ? local : std::max(at_, local);
    }

    /// Ends the part's run (its stop), if it was started.
    void end() {
        if (!started_) return;
        started_ = false;
        action_->stop();
    }

private:
    RefPtr<Action> action_;
    IntervalAction* timed_;
    double at_ = 0;
    bool started_ = false;
    bool applied_ = false;
};

/// Most runs of a part one step may make: a part of no length repeated four billion times must not
/// hang the frame.
constexpr unsigned kMaxRunsPerStep = 10000;

}  // namespace engine::detail
