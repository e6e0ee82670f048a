#include "core/ActionManager.h"

#include "core/ActionTiming.h"

#include <algorithm>

namespace engine {

void ActionManager::add(Action* action, Node* node) {
    action->retain();
    actions_.push_back({node, action});
    ++node->actionEntries_;
}

void ActionManager::dropAction(ActionEntry& e, bool stopIt) {
    Node* node = e.node;
    Action* action = e.action;
    e.node = nullptr;
    e.action = nullptr;
    --node->actionEntries_;
    dirty_ = true;
    if (stopIt) action->stop();
    action->release();  // `e` may have moved by now: entries can be added meanwhile
}

void ActionManager::remove(Action* action, Node* node) {
    if (!action || !node || node->actionEntries_ == 0) return;
    {
        Busy busy(*this);
        for (std::size_t i = 0; i < actions_.size(); ++i) {
            if (actions_[i].node == node && actions_[i].action == action) {
                dropAction(actions_[i], true);
                break;
            }
        }
    }
    sweep();
}

void ActionManager::removeAll(Node* node) {
    if (!node || node->actionEntries_ == 0) return;
    {
        // Stopping may run code that adds entries (and moves the vector): walk by index.
        Busy busy(*this);
        for (std::size_t i = 0; i < actions_.size() && node->actionEntries_ > 0; ++i)
            if (actions_[i].node == node) dropAction(actions_[i], true);
    }
    sweep();
}

std::size_t ActionManager::runningCount(const Node* node) const {
    if (!node || node->actionEntries_ == 0) return 0;
    std::size_t n = 0;
    for (const ActionEntry& e : actions_)
        if (e.node == node && !e.action->isDone()) ++n;
    return n;
}

void ActionManager::schedule(Node* node, std::function<void(float)> fn, float interval, bool once,
                             const std::string& key) {
    unschedule(node, key);
    auto e = std::make_unique<ScheduleEntry>();
    e->node = node;
    e->key = key;
    e->fn = std::move(fn);
    e->interval = interval > 0 ? interval : 0;
    e->once = once;
    schedules_.push_back(std::move(e));
    ++node->scheduleEntries_;
}

void ActionManager::dropSchedule(ScheduleEntry& e) {
    --e.node->scheduleEntries_;
    e.node = nullptr;
    dirty_ = true;
    // The function stays until the sweep: it may be the one running right now.
}

void ActionManager::unschedule(Node* node, const std::string& key) {
    if (!node || node->scheduleEntries_ == 0) return;
    for (auto& e : schedules_) {
        if (e->node == node && e->key == key) {
            dropSchedule(*e);
            break;
        }
    }
    sweep();
}

void ActionManager::unscheduleAll(Node* node) {
    if (!node || node->scheduleEntries_ == 0) return;
    for (auto& e : schedules_)
        if (e->node == node) dropSchedule(*e);
    sweep();
}

bool ActionManager::isScheduled(const Node* node, const std::string& key) const {
    if (!node || node->scheduleEntries_ == 0) return false;
    for (const auto& e : schedules_)
        if (e->node == node && e->key == key) return true;
    return false;
}

void ActionManager::forget(Node* node) {
    {
        Busy busy(*this);
        for (std::size_t i = 0; i < actions_.size() && node->actionEntries_ > 0; ++i) {
            if (actions_[i].node != node) continue;
            // No stop(): the node is half destroyed and an action's stop may look at it.
            Action* action = actions_[i].action;
            actions_[i].node = nullptr;
            actions_[i].action = nullptr;
            --node->actionEntries_;
            dirty_ = true;
            action->release();
        }
        if (node->scheduleEntries_ > 0) {
            for (auto& e : schedules_)
                if (e->node == node) e->node = nullptr;
            node->scheduleEntries_ = 0;
            dirty_ = true;
        }
    }
    sweep();
}

void ActionManager::update(float dt) {
    {
        Busy busy(*this);
        stepActions(dt);
        stepSchedules(dt);
    }
    sweep();
}

void ActionManager::stepActions(float dt) {
    const std::size_t n = actions_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Node* node = actions_[i].node;
        if (!node || !node->isRunning()) continue;
        // Both stay alive through the step even if it removes the node or stops the action.
        RefPtr<Node> keepNode(node);
        RefPtr<Action> action(actions_[i].action);
        action->step(dt);
        ActionEntry& e = actions_[i];  // the vector may have grown during the step
        if (e.action == action.get() && action->isDone()) dropAction(e, true);
    }
}

void ActionManager::stepSchedules(float dt) {
    const std::size_t n = schedules_.size();
    for (std::size_t i = 0; i < n; ++i) {
        ScheduleEntry* e = schedules_[i].get();
        if (!e->node || !e->node->isRunning()) continue;
        e->due += dt;
        e->since += dt;
        if (e->due < e->interval - timing::kEpsilon) continue;
        const float elapsed = static_cast<float>(e->since);
        e->since = 0;
        if (e->interval > 0) {
            e->due -= e->interval;
            // A period shorter than a frame calls once per frame, not in a burst.
            if (e->due >= e->interval) e->due = 0;
            if (e->due < 0) e->due = 0;
        } else {
            e->due = 0;
        }
        RefPtr<Node> keepNode(e->node);
        if (e->once) dropSchedule(*e);
        e->fn(elapsed);
    }
}

void ActionManager::sweep() {
    if (walking_ || !dirty_) return;
    dirty_ = false;
    std::erase_if(actions_, [](const ActionEntry& e) { return e.node == nullptr; });
    // Dead schedules' functions are destroyed only once the list is whole again: a function
    // holding the last reference to a node frees it, and that calls back in here.
    std::vector<std::unique_ptr<ScheduleEntry>> dead;
    for (auto& e : schedules_)
        if (!e->node) dead.push_back(std::move(e));
    if (!dead.empty()) std::erase(schedules_, nullptr);
}

void ActionManager::clear() {
    {
        Busy busy(*this);
        for (std::size_t i = 0; i < actions_.size(); ++i)
            if (actions_[i].node) dropAction(actions_[i], true);
        for (auto& e : schedules_)
            if (e->node) dropSchedule(*e);
    }
    sweep();
}

}  // namespace engine
