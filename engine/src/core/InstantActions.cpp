// Actions that do their whole work at one moment: calls, show and hide, removal.
#include <engine/Actions.h>
#include <engine/Node.h>

#include <utility>

namespace engine {

namespace {

// Zero length, so a sequence reaches it in the same frame as the end of the part before. It acts
// once per run even when an eased composite sweeps back and forth across its moment.
class InstantAction : public IntervalAction {
public:
    InstantAction() : IntervalAction(0) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        fired_ = false;
    }
    void update(float) override {
        if (fired_ || !target_) return;
        fired_ = true;
        perform();
    }

protected:
    virtual void perform() = 0;

private:
    bool fired_ = false;
};

class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    Action* clone() const override { return call(fn_); }

protected:
    void perform() override {
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

class SetVisible : public InstantAction {
public:
    explicit SetVisible(bool v) : visible_(v) {}
    Action* clone() const override { return visible_ ? show() : hide(); }

protected:
    void perform() override { target_->setVisible(visible_); }

private:
    bool visible_;
};

class RemoveSelf : public InstantAction {
public:
    Action* clone() const override { return removeSelf(); }

protected:
    void perform() override { target_->removeFromParent(true); }
};

}  // namespace

Action* call(std::function<void()> fn) { return makeAutoreleased<CallFunc>(std::move(fn)); }
Action* show() { return makeAutoreleased<SetVisible>(true); }
Action* hide() { return makeAutoreleased<SetVisible>(false); }
Action* removeSelf() { return makeAutoreleased<RemoveSelf>(); }

}  // namespace engine
