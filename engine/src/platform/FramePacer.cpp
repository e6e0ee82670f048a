#include <engine/Platform.h>

#include <algorithm>

namespace engine {

namespace {
// Moments a hair before a frame boundary count as on it: sums of intervals are never exact.
constexpr double kSlack = 1e-7;
}  // namespace

void FramePacer::restart(double now) {
    started_ = true;
    next_ = now;
}

int FramePacer::framesDue(double now, double interval) {
    if (!started_) restart(now);
    if (now + kSlack < next_ || interval <= 0) return 0;
    const double behind = (now + kSlack - next_) / interval;
    if (behind >= maxCatchUp_) {
        next_ = now + interval;
        return maxCatchUp_;
    }
    const int frames = 1 + int(behind);
    next_ += frames * interval;
    return frames;
}

double FramePacer::secondsToNextFrame(double now) const {
    return started_ ? std::max(0.0, next_ - now) : 0.0;
}

}  // namespace engine
