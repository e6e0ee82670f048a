// The plain interval actions: moves, scales, rotations, tint, fades and waits.
#include <engine/Actions.h>
#include <engine/Node.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Exact at both ends, so an action ends on its target value and not a rounding error off it.
float lerp(float a, float b, float t) { return a * (1 - t) + b * t; }

// Rounds to the nearest step: 255 to 0 at t = 0.25 gives 191.25, so 191. The clamp matters when t
// leaves 0..1: 200 to 255 at t = 1.2 gives 266, which does not fit a byte and becomes 255.
std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    const float v = std::round(a + (static_cast<float>(b) - a) * t);
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

// Writes a position worked out from the start and the goal alone, so whatever else moves the node
// meanwhile is overwritten at the next update.
class MoveTo : public IntervalAction {
public:
    MoveTo(float d, Vec2 to) : IntervalAction(d), to_(to) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        // Read at start and not at construction, so a move that runs after another begins where
        // that one left the node.
        from_ = target ? target->getPosition() : Vec2{};
    }
    void update(float t) override {
        if (target_) target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
    }
    Action* clone() const override { return moveTo(duration_, to_); }

private:
    Vec2 to_, from_;
};

// Moves by an offset on top of whatever else moves the node meanwhile: any change made by others
// since the last update shifts the starting point along, so two moves (or a move and a shake)
// add up instead of fighting.
class MoveBy : public IntervalAction {
public:
    MoveBy(float d, Vec2 by) : IntervalAction(d), by_(by) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        from_ = last_ = target ? target->getPosition() : Vec2{};
    }
    void update(float t) override {
        if (!target_) return;
        // What others added since the last write goes into the starting point. With an offset of
        // 100, this writes 50 at t = 0.5; if a shake then puts the node at 60, the start moves to
        // 10 and t = 0.75 writes 85.
        from_ += target_->getPosition() - last_;
        // The written position is remembered so that the next update does not take this action's
        // own step for someone else's.
        last_ = from_ + by_ * t;
        target_->setPosition(last_);
    }
    Action* clone() const override { return moveBy(duration_, by_); }

private:
    Vec2 by_, from_, last_;
};

// Serves both scaling to a value and scaling by a factor; the two differ only in how the goal is
// worked out at start.
class ScaleTo : public IntervalAction {
public:
    ScaleTo(float d, float sx, float sy, bool relative)
        : IntervalAction(d), sx_(sx), sy_(sy), relative_(relative) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        if (!target) return;
        fromX_ = target->getScaleX();
        fromY_ = target->getScaleY();
        // A relative goal is fixed once from the scale at start: 2 with a factor of 1.5 ends at 3.
        // Later changes by others do not shift it.
        toX_ = relative_ ? fromX_ * sx_ : sx_;
        toY_ = relative_ ? fromY_ * sy_ : sy_;
    }
    void update(float t) override {
        if (target_) target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
    }
    Action* clone() const override {
        // One factor is enough for the relative form, since scaleBy is what creates it and gives
        // both axes the same one. The copy gets the factor and not the computed goal, so it
        // measures from its own target.
        return relative_ ? scaleBy(duration_, sx_) : scaleTo(duration_, sx_, sy_);
    }

private:
    float sx_, sy_;
    bool relative_;
    float fromX_ = 1, fromY_ = 1, toX_ = 1, toY_ = 1;
};

// Interpolates the plain number of degrees and does not look for the shorter way round: from 350
// to 10 it passes through 180.
class RotateTo : public IntervalAction {
public:
    RotateTo(float d, float degrees, bool relative)
        : IntervalAction(d), degrees_(degrees), relative_(relative) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        if (!target) return;
        from_ = target->getRotation();
        // The sum is not wrapped: 350 turned by 20 ends at 370, which keeps the turn going
        // forward.
        to_ = relative_ ? from_ + degrees_ : degrees_;
    }
    void update(float t) override {
        if (target_) target_->setRotation(lerp(from_, to_, t));
    }
    Action* clone() const override {
        return relative_ ? rotateBy(duration_, degrees_) : rotateTo(duration_, degrees_);
    }

private:
    float degrees_;
    bool relative_;
    float from_ = 0, to_ = 0;
};

// Blends red, green and blue separately, from the colour the node has at start.
class TintTo : public IntervalAction {
public:
    TintTo(float d, Color3B to) : IntervalAction(d), to_(to) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        if (target) from_ = target->getColor();
    }
    void update(float t) override {
        if (target_)
            target_->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t),
                               lerpByte(from_.b, to_.b, t)});
    }
    Action* clone() const override { return tintTo(duration_, to_.r, to_.g, to_.b); }

private:
    Color3B to_, from_;
};

// Starts from the node's current opacity, so a fade begun halfway through another goes on without
// a jump.
class FadeTo : public IntervalAction {
public:
    FadeTo(float d, std::uint8_t to) : IntervalAction(d), to_(to) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        if (target) from_ = target->getOpacity();
    }
    void update(float t) override {
        if (target_) target_->setOpacity(lerpByte(from_, to_, t));
    }
    Action* clone() const override { return fadeTo(duration_, to_); }

private:
    std::uint8_t to_, from_ = 255;
};

// Changes nothing on the node; only its duration counts, as a gap between other actions or as a
// minimum length beside them.
class Delay : public IntervalAction {
public:
    explicit Delay(float d) : IntervalAction(d) {}
    void update(float) override {}
    Action* clone() const override { return delay(duration_); }
};

}  // namespace

// The action classes are local to this file, so these functions are the way to create them, and
// clones go through them too.
Action* moveTo(float seconds, Vec2 position) { return makeAutoreleased<MoveTo>(seconds, position); }
Action* moveBy(float seconds, Vec2 offset) { return makeAutoreleased<MoveBy>(seconds, offset); }
Action* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }
Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return makeAutoreleased<ScaleTo>(seconds, scaleX, scaleY, false);
}
Action* scaleBy(float seconds, float factor) {
    return makeAutoreleased<ScaleTo>(seconds, factor, factor, true);
}
Action* rotateTo(float seconds, float degrees) {
    return makeAutoreleased<RotateTo>(seconds, degrees, false);
}
Action* rotateBy(float seconds, float degrees) {
    return makeAutoreleased<RotateTo>(seconds, degrees, true);
}
Action* tintTo(float seconds, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return makeAutoreleased<TintTo>(seconds, Color3B{r, g, b});
}
Action* fadeTo(float seconds, std::uint8_t opacity) {
    return makeAutoreleased<FadeTo>(seconds, opacity);
}
// Does not make the node transparent first: on a node already at 255 it shows no change.
Action* fadeIn(float seconds) { return fadeTo(seconds, 255); }
Action* fadeOut(float seconds) { return fadeTo(seconds, 0); }
Action* delay(float seconds) { return makeAutoreleased<Delay>(seconds); }

}  // namespace engine
