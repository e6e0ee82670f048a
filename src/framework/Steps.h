#pragma once
// Timed steps written as a table, one short line per step:
//
//     runAction(steps({wait(0.4f), call([this] { ... }), wait(1.0f), call([this] { ... })}));
//
// Each part starts when the one before has ended, with the time left over carried on, so a chain
// of waits keeps its total exact. The sequence belongs to the node it runs on: stopping that
// node's actions cancels the steps still to come. (Qualify these as framework:: where the engine's
// own `call` is in scope too.)
#include <engine/Actions.h>

#include <functional>
#include <utility>
#include <vector>

namespace framework {

/// Does nothing for `seconds`.
inline engine::Action* wait(float seconds) { return engine::delay(seconds); }
/// Runs `fn` once, when the steps reach it.
inline engine::Action* call(std::function<void()> fn) { return engine::call(std::move(fn)); }
/// The parts one after another (autoreleased, like every action).
inline engine::Action* steps(std::vector<engine::Action*> parts) {
    return engine::sequence(std::move(parts));
}

}  // namespace framework
