#pragma once
// Moves a headless run through virtual time one frame at a time. After every frame the host gets
// its turn (its replies reach the game before the next frame), and the frame is drawn only when
// someone will look at it (a capture the game asked for), so a minute of game time takes well
// under two seconds. While the app is in the background (the director's frame loop stopped)
// the frames of a wait pass with no game frame in them, counted towards the run's length.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace automation {

struct FrameHooks {
    /// After each frame's updates (the host's flush).
    std::function<void()> afterFrame;
    /// Draws the current frame and completes the captures waiting for it.
    std::function<void()> draw;
    /// Writes the frame drawn last as a PNG; false when that fails.
    std::function<bool(const std::string& path)> savePng;
    /// When set, every frame is drawn, not only those someone looks at, and this is called after
    /// each (a recording of the run; a shot's extra drawing of a frame is no frame of its own).
    std::function<void()> frameDrawn;
};

class FrameDriver {
public:
    /// `limitSeconds`: the run's length in virtual time (none: as long as the caller goes on).
    FrameDriver(FrameHooks hooks, std::optional<double> limitSeconds);

    /// Steps the whole frames that fit in `seconds` (a remainder carries into the next wait).
    /// Returns false once the run is over.
    bool wait(double seconds);
    /// How many frames `seconds` of game time hold, counted as `wait` counts them (the remainder
    /// carried in is used, this one's carried on), without stepping them.
    std::uint64_t takeFrames(double seconds);
    /// Steps one frame. Returns false once the run is over (nothing is stepped then).
    bool step();
    /// Steps frames until the time limit; nothing without one.
    void runToLimit();
    /// The time limit is reached or the game has ended itself.
    bool over() const;
    /// Draws the current frame now (a shot) and writes it to `path`.
    bool shoot(const std::string& path);

    std::uint64_t framesStepped() const { return stepped_; }

private:
    void stepOne();

    FrameHooks hooks_;
    std::optional<std::uint64_t> limitFrames_;
    std::uint64_t stepped_ = 0;
    double carry_ = 0;
};

}  // namespace automation
