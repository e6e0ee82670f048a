/*
 * Feeds the director one touch at a time from mouse and fingers: the first press takes the hold,
 * and other presses, moves and releases are dropped until its own release.
 */
#include <engine/Director.h>
#include <engine/TouchInput.h>

namespace engine {

void TouchInput::mouseDown(Vec2 at) {
    if (pressed()) return;
    holder_ = Holder::Mouse;
    director_.touchBegan(at);
}

void TouchInput::mouseMove(Vec2 at) {
    // A mouse moves without its button too; only a held one drags.
    if (holds(Holder::Mouse)) director_.touchMoved(at);
}

void TouchInput::mouseUp(Vec2 at) {
    if (!holds(Holder::Mouse)) return;
    // Let go before the call, so code run by touchEnded finds no press held.
    holder_ = Holder::None;
    director_.touchEnded(at);
}

void TouchInput::fingerDown(std::int64_t finger, Vec2 at) {
    if (pressed()) return;
    holder_ = Holder::Finger;
    finger_ = finger;
    director_.touchBegan(at);
}

void TouchInput::fingerMove(std::int64_t finger, Vec2 at) {
    if (holds(Holder::Finger, finger)) director_.touchMoved(at);
}

void TouchInput::fingerUp(std::int64_t finger, Vec2 at) {
    // With finger 3 holding, finger 7 lifting ends nothing.
    if (!holds(Holder::Finger, finger)) return;
    holder_ = Holder::None;
    director_.touchEnded(at);
}

}  // namespace engine
