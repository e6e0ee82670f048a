#include <engine/Actions.h>
#include <engine/Log.h>

#include "core/ActionTiming.h"
#include "core/CompositePart.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// `times` runs of one action on one time line. The run in progress is found from the time, so a
// count of four billion costs nothing until the runs are actually played.
class Repeat : public IntervalAction {
public:
    Repeat(Action* inner, unsigned times)
        : IntervalAction(static_cast<float>(static_cast<double>(inner->duration()) * times)),
          part_(inner), runLength_(inner->duration()), times_(times) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        part_.end();
        run_ = 0;
    }

    void stop() override {
        IntervalAction::stop();
        part_.end();
    }

    void update(float t) override { applyTime(static_cast<double>(t) * duration_); }

    void applyTime(double s) override {
        if (times_ == 0) return;
        const double runsDone = runLength_ > 0 ? std::floor((s + timing::kEpsilon) / runLength_)
                                               : static_cast<double>(times_);
        std::uint64_t run;
        double local;
        if (runsDone >= times_) {
            run = times_ - 1;
            local = runLength_;
        } else {
            run = static_cast<std::uint64_t>(std::max(0.0, runsDone));
            local = std::max(0.0, s - static_cast<double>(run) * runLength_);
        }
        if (run < run_) {
            // Easing brought the time back into an earlier run: this run goes back to its start.
            part_.moveTo(0);
            return;
        }
        unsigned burst = 0;
        while (run_ < run) {
            part_.begin(target_);
            part_.moveTo(runLength_);
            if (stopped_) return;
            part_.end();
            ++run_;
            if (++burst >= detail::kMaxRunsPerStep && run_ < run) {
                logLine("actions", "repeat skips %llu runs of no length",
                        static_cast<unsigned long long>(run - run_));
                run_ = run;
            }
        }
        part_.begin(target_);
        part_.moveTo(local);
    }

    Action* clone() const override { return repeat(part_.action()->clone(), times_); }

private:
    detail::CompositePart part_;
    double runLength_;
    unsigned times_;
    std::uint64_t run_ = 0;
};

// Endless: each run starts on the time the one before left over. A run of no length (a bare call)
// runs once per frame rather than spinning the frame forever.
class RepeatForever : public Action {
public:
    explicit RepeatForever(Action* inner) : part_(inner) {}

    void start(Node* target) override {
        Action::start(target);
        part_.end();
    }

    void stop() override {
        Action::stop();
        part_.end();
    }

    void step(float dt) override {
        Action* inner = part_.action();
        float remaining = dt;
        for (unsigned burst = 0; burst < detail::kMaxRunsPerStep; ++burst) {
            part_.begin(target_);
            inner->step(remaining);
            if (stopped_ || !inner->isDone()) return;
            remaining = inner->leftover();
            part_.end();
            if (inner->duration() <= timing::kEpsilon) return;
        }
    }

    bool isDone() const override { return false; }
    float duration() const override { return timing::kEndless; }
    Action* clone() const override { return repeatForever(part_.action()->clone()); }

private:
    detail::CompositePart part_;
};

}  // namespace

Action* repeat(Action* inner, unsigned times) {
    if (!inner) {
        logLine("actions", "repeat of no action; nothing runs");
        return delay(0);
    }
    return makeAutoreleased<Repeat>(inner, times);
}

Action* repeatForever(Action* inner) {
    if (!inner) {
        logLine("actions", "repeatForever of no action; nothing runs");
        return delay(0);
    }
    return makeAutoreleased<RepeatForever>(inner);
}

}  // namespace engine
