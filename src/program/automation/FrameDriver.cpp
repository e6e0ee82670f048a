#include "program/automation/FrameDriver.h"

#include <engine/Director.h>

#include <algorithm>
#include <cmath>

namespace automation {
namespace {

// Waits written in decimals (0.1 = three frames) must not lose a frame to rounding.
constexpr double kFrameSlack = 1e-6;

}  // namespace

FrameDriver::FrameDriver(FrameHooks hooks, std::optional<double> limitSeconds)
    : hooks_(std::move(hooks)) {
    if (limitSeconds) {
        const double interval = engine::Director::instance().getAnimationInterval();
        limitFrames_ = static_cast<std::uint64_t>(std::floor(*limitSeconds / interval + kFrameSlack));
    }
}

bool FrameDriver::over() const {
    return engine::Director::instance().hasEnded() || (limitFrames_ && stepped_ >= *limitFrames_);
}

void FrameDriver::stepOne() {
    auto& director = engine::Director::instance();
    // In the background the game's frame loop stands still, as on a phone, while the run's own
    // clock goes on: the host keeps its turn and the run still ends in time.
    if (director.isAnimating()) director.stepFrame();
    ++stepped_;
    if (hooks_.afterFrame) hooks_.afterFrame();
    if ((hooks_.frameDrawn || director.wantsDraw()) && hooks_.draw) hooks_.draw();
    if (hooks_.frameDrawn) hooks_.frameDrawn();
}

std::uint64_t FrameDriver::takeFrames(double seconds) {
    const double interval = engine::Director::instance().getAnimationInterval();
    const double total = seconds + carry_;
    const auto frames = static_cast<std::uint64_t>(std::floor(total / interval + kFrameSlack));
    carry_ = std::max(0.0, total - static_cast<double>(frames) * interval);
    return frames;
}

bool FrameDriver::step() {
    if (over()) return false;
    stepOne();
    return !over();
}

bool FrameDriver::wait(double seconds) {
    auto frames = takeFrames(seconds);
    while (frames-- > 0 && !over()) stepOne();
    return !over();
}

void FrameDriver::runToLimit() {
    if (!limitFrames_) return;
    while (!over()) stepOne();
}

bool FrameDriver::shoot(const std::string& path) {
    if (hooks_.draw) hooks_.draw();
    return hooks_.savePng && hooks_.savePng(path);
}

}  // namespace automation
