/*
 * A wait followed by a call runs as one action on the owner node, and holding that action is what
 * lets a new start, a cancel or the destructor stop it.
 */
#include "framework/minigame/Later.h"

#include "framework/Steps.h"

#include <engine/Node.h>

#include <utility>

namespace minigame {

Later::~Later() { cancel(); }

void Later::start(engine::Node* owner, float seconds, std::function<void()> fn) {
    cancel();
    owner_ = owner;
    action_ = owner->runAction(framework::steps({framework::wait(seconds), framework::call([this, fn = std::move(fn)] {
                                                     // Done before `fn`, which may start the next one.
                                                     action_ = nullptr;
                                                     fn();
                                                 })}));
}

void Later::cancel() {
    // Null before the first start and once the step has fired, so `owner_` is not touched then.
    if (!action_) return;
    owner_->stopAction(action_.get());
    action_ = nullptr;
}

}  // namespace minigame
