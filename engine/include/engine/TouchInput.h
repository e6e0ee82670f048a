#pragma once
// Pointers to the one touch the game follows. A touch screen reports every finger, a desktop
// has a mouse besides; the game, as on a phone, follows one pointer at a time: the first one
// down, until it lifts. The others are not heard of at all, so a second finger can neither start
// a touch nor move or end the one under way.
#include <engine/Geometry.h>

#include <cstdint>

namespace engine {

class Director;

class TouchInput {
public:
    explicit TouchInput(Director& director) : director_(director) {}

    /// Points are design points, origin bottom left.
    void mouseDown(Vec2 at);
    void mouseMove(Vec2 at);
    void mouseUp(Vec2 at);
    void fingerDown(std::int64_t finger, Vec2 at);
    void fingerMove(std::int64_t finger, Vec2 at);
    void fingerUp(std::int64_t finger, Vec2 at);

    /// A pointer holds the touch.
    bool pressed() const { return holder_ != Holder::None; }

private:
    enum class Holder { None, Mouse, Finger };
    bool holds(Holder who, std::int64_t finger = 0) const {
        return holder_ == who && (who != Holder::Finger || finger == finger_);
    }

    Director& director_;
    Holder holder_ = Holder::None;
    std::int64_t finger_ = 0;
};

}  // namespace engine
