#pragma once
// A step to take a while from now unless something comes first: a tool offered again half a
// second after it was let go, unless it is taken up before. It runs as an action on the node it
// is started on, so leaving the scene (which stops everything of the scene's tree) cancels it
// too: nothing of a scene that was left ever runs.
//
//     offerAgain_.start(this, 0.5f, [this] { offer(); });   // a second start replaces the first
//     offerAgain_.cancel();                                  // it will not happen
#include <engine/Action.h>
#include <engine/Ref.h>

#include <functional>

namespace engine {
class Node;
}

namespace minigame {

class Later {
public:
    Later() = default;
    Later(const Later&) = delete;
    Later& operator=(const Later&) = delete;
    /// Cancels a step still waiting, so it never calls into what held it.
    ~Later();

    /// Runs `fn` once after `seconds` on `owner`'s clock, cancelling a step still waiting.
    /// `owner` (the scene's layer, or a node it keeps) must outlive this object.
    void start(engine::Node* owner, float seconds, std::function<void()> fn);
    /// The waiting step will not run; nothing happens when none waits.
    void cancel();

private:
    engine::Node* owner_ = nullptr;
    engine::RefPtr<engine::Action> action_;
};

}  // namespace minigame
