/*
 * Runs an action with its progress bent by a curve. The ease functions at the end go through
 * eased, which wraps the inner action in an EaseAction with one curve from engine::ease. The
 * wrapper keeps its own clock of the same length, and update turns its progress into a time for
 * the inner action. An inner action that is not an IntervalAction is stepped directly instead.
 */
#include <engine/Actions.h>
#include <engine/Easing.h>
#include <engine/Log.h>


namespace engine {

namespace {

using Curve = float (*)(float);

// The inner action's time goes through the curve. The inner one seeks by time, which is what lets
// an eased sequence run its parts back and forth as a bouncing curve does.
class EaseAction : public IntervalAction {
public:
    EaseAction(Action* inner, Curve curve)
        : IntervalAction(inner->duration()), inner_(inner),
          timed_(dynamic_cast<IntervalAction*>(inner)), curve_(curve) {
        if (!timed_) logLine("actions", "easing an endless action; it runs uneased");
    }

    void start(Node* target) override {
        IntervalAction::start(target);
        inner_->start(target);
    }

    void stop() override {
        IntervalAction::stop();
        inner_->stop();
    }

    void step(float dt) override {
        if (timed_) IntervalAction::step(dt);
        else inner_->step(dt);
    }
    bool isDone() const override { return timed_ ? IntervalAction::isDone() : inner_->isDone(); }
    float leftover() const override {
        return timed_ ? IntervalAction::leftover() : inner_->leftover();
    }

    void update(float t) override {
        // At t = 0.25 cubicInOut gives 0.0625, so an inner action of 2 seconds is set to 0.125 s.
        if (timed_) timed_->applyTime(static_cast<double>(curve_(t)) * timed_->duration());
    }

    Action* clone() const override { return makeAutoreleased<EaseAction>(inner_->clone(), curve_); }

private:
    RefPtr<Action> inner_;
    // The same object as inner_, or null when that is not an IntervalAction. The reference is held
    // by inner_ alone.
    IntervalAction* timed_;
    Curve curve_;
};

Action* eased(Action* inner, Curve curve) {
    if (!inner) {
        logLine("actions", "easing of no action; nothing runs");
        // A zero-length delay lets callers put the result in a sequence without a null check.
        return delay(0);
    }
    return makeAutoreleased<EaseAction>(inner, curve);
}

}  // namespace

Action* easeCubicInOut(Action* inner) { return eased(inner, ease::cubicInOut); }
Action* easeExponentialInOut(Action* inner) { return eased(inner, ease::exponentialInOut); }
Action* easeBounceInOut(Action* inner) { return eased(inner, ease::bounceInOut); }
Action* easeSineInOut(Action* inner) { return eased(inner, ease::sineInOut); }

}  // namespace engine
