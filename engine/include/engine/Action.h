#pragma once
// Actions change a node over time. The director steps every running action once per frame with
// the fixed step. Interval actions are driven by a time fraction 0..1; a zero duration completes
// on the first step. A sequence hands the time left over by a finished step to the next one, so a
// chain of waits keeps its total exact. An interval is complete once its elapsed time reaches the
// duration within 1e-4 s (so three steps of 1/30 s finish a 0.1 s wait).
#include <engine/Ref.h>

namespace engine {

class Node;

class Action : public Ref {
public:
    /// Binds the action to `target` and resets its progress.
    virtual void start(Node* target);
    /// Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    /// Called when the action is removed from its node, done or not.
    virtual void stop();
    /// Seconds of the last step not used because the action finished inside it (>= 0).
    virtual float leftover() const { return 0; }
    /// Fresh copy that can run on another node (composites copy their parts).
    virtual Action* clone() const = 0;
    /// Total duration in seconds (0 for instants; a very large number for endless actions).
    virtual float duration() const { return 0; }
    Node* getTarget() const { return target_; }

protected:
    Node* target_ = nullptr;  // not retained: the node owns its actions
    /// Set by stop(), cleared by start(): a composite whose part stopped it mid-step returns.
    bool stopped_ = false;
};

/// An action of fixed duration driven by `update(fraction)`.
class IntervalAction : public Action {
public:
    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float leftover() const override;
    float duration() const override { return duration_; }
    /// Applies the state at `t` in [0, 1].
    virtual void update(float t) = 0;
    /// Applies the state `seconds` into the action (composites and easing drive their parts
    /// with it; precise for long actions). The default maps to update(seconds / duration).
    virtual void applyTime(double seconds);
    double elapsed() const { return elapsed_; }

protected:
    explicit IntervalAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    float duration_;
    double elapsed_ = 0;
    bool firstStep_ = true;
    bool done_ = false;
};

}  // namespace engine
