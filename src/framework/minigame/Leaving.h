#pragma once
// How an activity is left for the next scene. Every activity does the same few things before it
// switches, in an order of its own; a scene lists them.
#include "framework/LeaveScene.h"

#include <functional>
#include <utility>

namespace minigame {

class LeaveStep {
public:
    enum Kind {
        CloseGate,        // the touch gate closed
        RemoveListeners,  // no further input reaches the scene
        StopActions,      // the layer's timed steps cancelled
        StopEffects,      // every sound effect stopped
        SelectionSound,   // "sounds/selection.mp3"
        Own,              // a step of the scene's own
    };
    LeaveStep(Kind kind) : kind_(kind) {}
    LeaveStep(std::function<void()> own) : kind_(Own), own_(std::move(own)) {}

    Kind kind() const { return kind_; }
    void runOwn() const {
        if (own_) own_();
    }

private:
    Kind kind_;
    std::function<void()> own_;
};

using SceneSwitch = framework::SceneSwitch;

}  // namespace minigame
