/*
 * Runs several actions at once as one interval action. The factory drops null entries and builds
 * an action that lasts as long as its longest part. Each update turns progress into seconds and
 * gives the parts that same time in list order.
 */
#include <engine/Actions.h>
#include <engine/Log.h>

#include "core/ActionTiming.h"
#include "core/CompositePart.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Starts from 0, so an empty list gives a spawn of zero length.
double longest(const std::vector<Action*>& parts) {
    double m = 0;
    for (Action* a : parts) m = std::max(m, static_cast<double>(a->duration()));
    return m;
}

// Parts side by side from the same start; the spawn lasts as long as the longest.
class Spawn : public IntervalAction {
public:
    explicit Spawn(const std::vector<Action*>& parts)
        : IntervalAction(static_cast<float>(longest(parts))) {
        for (Action* a : parts) parts_.emplace_back(a);
    }

    void start(Node* target) override {
        IntervalAction::start(target);
        for (auto& p : parts_) p.end();
    }

    void stop() override {
        IntervalAction::stop();
        for (auto& p : parts_) p.end();
    }

    void update(float t) override { applyTime(static_cast<double>(t) * duration_); }

    void applyTime(double s) override {
        for (auto& p : parts_) {
            p.begin(target_);
            const double length = p.length();
            // A shorter part is held at its own end: with lengths 1 and 3, time 2 puts the first
            // at 1.
            p.moveTo(s >= length - timing::kEpsilon ? length : std::max(0.0, s));
            // A part's step can stop this spawn; the parts after it must then stay untouched.
            if (stopped_) return;
        }
    }

    Action* clone() const override {
        std::vector<Action*> copies;
        for (const auto& p : parts_) copies.push_back(p.action()->clone());
        return spawn(std::move(copies));
    }

private:
    std::vector<detail::CompositePart> parts_;
};

}  // namespace

Action* spawn(std::vector<Action*> parts) {
    const auto before = parts.size();
    std::erase(parts, nullptr);
    if (parts.size() != before) logLine("actions", "spawn given an empty part; it is left out");
    return makeAutoreleased<Spawn>(parts);
}

}  // namespace engine
