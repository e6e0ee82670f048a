#include <engine/Actions.h>
#include <engine/Log.h>

#include "core/ActionTiming.h"
#include "core/CompositePart.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

double totalLength(const std::vector<Action*>& parts) {
    double sum = 0;
    for (Action* a : parts) sum += a->duration();
    return sum;
}

// Parts laid end to end on one time line. Seeking by absolute time is what carries the time a
// finished part leaves over into the next one: a chain of waits keeps its total exact, and
// instants at the same moment all run in the frame that reaches it.
class Sequence : public IntervalAction {
public:
    explicit Sequence(const std::vector<Action*>& parts)
        : IntervalAction(static_cast<float>(totalLength(parts))) {
        double begin = 0;
        for (Action* a : parts) {
            parts_.emplace_back(a);
            begins_.push_back(begin);
            begin += a->duration();
        }
    }

    void start(Node* target) override {
        IntervalAction::start(target);
        for (auto& p : parts_) p.end();
        current_ = 0;
        at_ = 0;
    }

    void stop() override {
        IntervalAction::stop();
        for (auto& p : parts_) p.end();
    }

    void update(float t) override { applyTime(static_cast<double>(t) * duration_); }

    void applyTime(double s) override {
        if (parts_.empty()) return;
        if (s < at_) {
            rewind(s);
            if (stopped_) return;
        }
        at_ = s;
        while (current_ < parts_.size()) {
            detail::CompositePart& p = parts_[current_];
            p.begin(target_);
            const double length = p.length();
            const double local = s - begins_[current_];
            const bool finished = local >= length - timing::kEpsilon;
            p.moveTo(finished ? length : std::max(0.0, local));
            if (stopped_ || !finished) return;
            ++current_;
        }
    }

    Action* clone() const override {
        std::vector<Action*> copies;
        for (const auto& p : parts_) copies.push_back(p.action()->clone());
        return sequence(std::move(copies));
    }

private:
    // Easing may bring the time back: parts after it go back to their start, last one first.
    void rewind(double s) {
        std::size_t i = std::min(current_, parts_.size() - 1) + 1;
        while (i-- > 0) {
            detail::CompositePart& p = parts_[i];
            if (p.started()) {
                p.moveTo(std::clamp(s - begins_[i], 0.0, p.length()));
                if (stopped_) return;
            }
            current_ = i;
            if (begins_[i] <= s) return;
        }
    }

    std::vector<detail::CompositePart> parts_;
    std::vector<double> begins_;
    std::size_t current_ = 0;
    double at_ = 0;
};

}  // namespace

Action* sequence(std::vector<Action*> parts) {
    const auto before = parts.size();
    std::erase(parts, nullptr);
    if (parts.size() != before) logLine("actions", "sequence given an empty part; it is left out");
    return makeAutoreleased<Sequence>(parts);
}

}  // namespace engine
