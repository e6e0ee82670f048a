#pragma once
// The director's bookkeeping of every node's running actions and keyed schedules.
//
// Entries are kept in the order they were made, so a node's actions step in the order they were
// run. A frame steps only the entries that existed when it began (what a step adds waits for the
// next frame); removals during a frame only mark entries, which are swept out once the frame's
// walk is over, so a callback may stop anything, even the action that is calling it. A node and
// its action are retained while they step; a destroyed node's entries are dropped at once.
#include <engine/Action.h>
#include <engine/Node.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ActionManager {
public:
    /// Takes `action` (already started on `node`), retained until done or stopped.
    void add(Action* action, Node* node);
    /// Stops and drops `action` of `node` (no-op when it is not running there).
    void remove(Action* action, Node* node);
    void removeAll(Node* node);
    std::size_t runningCount(const Node* node) const;

    /// A keyed schedule; `once` calls `fn` a single time after `interval` seconds.
    void schedule(Node* node, std::function<void(float)> fn, float interval, bool once,
                  const std::string& key);
    void unschedule(Node* node, const std::string& key);
    void unscheduleAll(Node* node);
    bool isScheduled(const Node* node, const std::string& key) const;

    /// The node is being destroyed: its entries go without touching it further.
    void forget(Node* node);

    /// One frame: every action, then every schedule, of running nodes.
    void update(float dt);
    /// Drops everything (director reset).
    void clear();

    std::size_t actionCount() const { return actions_.size(); }

private:
    struct ActionEntry {
        Node* node;      // nullptr once removed
        Action* action;  // retained while node is set
    };
    struct ScheduleEntry {
        Node* node;  // nullptr once removed
        std::string key;
        std::function<void(float)> fn;
        double interval;
        double due = 0;    // time gathered towards the next call
        double since = 0;  // time since the last call, handed to fn
        bool once;
    };

    // Marks the manager busy for a scope: releasing an action or a schedule's function may free
    // a node, whose destructor calls back in here, and must then only mark entries.
    class Busy {
    public:
        explicit Busy(ActionManager& m) : m_(m), was_(m.walking_) { m.walking_ = true; }
        ~Busy() { m_.walking_ = was_; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        ActionManager& m_;
        bool was_;
    };

    void dropAction(ActionEntry& e, bool stopIt);
    void dropSchedule(ScheduleEntry& e);
    void stepActions(float dt);
    void stepSchedules(float dt);
    void sweep();

    std::vector<ActionEntry> actions_;
    // Schedules sit behind pointers: a callback runs in place while others are added.
    std::vector<std::unique_ptr<ScheduleEntry>> schedules_;
    bool walking_ = false;
    bool dirty_ = false;
};

}  // namespace engine
