// A node's actions and schedules, kept by the director's action manager.
#include <engine/Action.h>
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Node.h>

#include "core/ActionManager.h"

namespace engine {

namespace {
ActionManager& manager() { return Director::instance().actionManager(); }
}

Action* Node::runAction(Action* action) {
    if (!action) {
        // An unnamed node is logged by its type name, so the message still says where the missing
        // action was meant to go.
        logLine("node", "no action to run on \"%s\"", name_.empty() ? typeName() : name_.c_str());
        return nullptr;
    }
    // Started before it is added, so the action already has its target when the manager receives
    // it. The pointer is returned for chaining, and is null when null was passed in.
    action->start(this);
    manager().add(action, this);
    return action;
}

void Node::stopAction(Action* action) { manager().remove(action, this); }

void Node::stopAllActions() { manager().removeAll(this); }

std::size_t Node::getNumberOfRunningActions() const { return manager().runningCount(this); }

void Node::schedule(const std::function<void(float)>& fn, float interval, const std::string& key) {
    // The fourth argument is what sets this apart from scheduleOnce: false here, true there. The
    // node and the key together identify the entry for unschedule and isScheduled.
    manager().schedule(this, fn, interval, false, key);
}

void Node::scheduleOnce(const std::function<void(float)>& fn, float delay, const std::string& key) {
    manager().schedule(this, fn, delay, true, key);
}

void Node::unschedule(const std::string& key) { manager().unschedule(this, key); }

void Node::unscheduleAll() { manager().unscheduleAll(this); }

bool Node::isScheduled(const std::string& key) const { return manager().isScheduled(this, key); }

}  // namespace engine
