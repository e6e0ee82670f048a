#pragma once
// A thing the player carries from where it waits to one of its places: a sticker to its nail, a
// tool to its mark on the guitar, an item into the trolley, a brush over the nails. Offered, it
// waits to be taken; a touch on it takes it up and it follows the finger; the first move that
// brings its box onto a place's box drops it there. Let go short of every place, it either goes
// home and is offered again (a tool, an item) or is put away for good (the salon's accessories
// and brush, which are picked from the grid anew).
//
// Points are in the thing's parent's space, for the touch as for where it goes: a scene passes
// the point it tests its own nodes with (its scene point when the thing lies on an unscaled root
// at the origin, or the world point taken into the thing's parent otherwise).
#include "framework/minigame/Later.h"

#include <engine/Action.h>
#include <engine/Geometry.h>
#include <engine/Ref.h>

#include <functional>
#include <vector>

namespace engine {
class Node;
}

namespace minigame {

class CarriedThing {
public:
    /// What a let-go short of every place does with the thing.
    enum class LetGo {
        Home,  // back home and offered again
        Away,  // hidden and no longer offered
    };

    struct Def {
        engine::Node* thing = nullptr;
        /// Where it may be dropped; none for a thing that is only carried about (a brush).
        std::vector<engine::Node*> places;
        LetGo letGo = LetGo::Home;
        /// Home, in the parent's space, and how long the way back takes (0: at once).
        engine::Vec2 home{};
        float homeSeconds = 0;
        /// Shows or hides what points the way while it is carried (its places' marks).
        std::function<void(bool shown)> hint;
        /// It has just been taken up.
        std::function<void()> taken;
        /// It has been dropped on `place` (an index into `places`): once for every place its box
        /// meets on that move, in their order, so a thing lying over two places lands on both.
        /// The thing is hidden and its hint gone before the first call.
        std::function<void(int place)> dropped;
        /// It has been let go short, after `letGo` has done its part.
        std::function<void()> letGoShort;
        /// With `LetGo::Home`: `offerAgain` runs this long after a let-go, unless it is taken
        /// up before (or the scene is left).
        float offerAgainAfter = 0;
        std::function<void()> offerAgain;
    };

    void setUp(Def def);

    /// It may be taken where it stands.
    void offer();
    /// It stands shown at `point`, to be taken.
    void offerAt(engine::Vec2 point);
    /// No longer offered nor carried, left where and as it is (a carried thing's hint goes).
    void withdraw();
    /// As `withdraw`, and hidden.
    void putAway();

    /// Offered and its box holds `point`: it is taken up (hint shown, `taken`). Whether it was.
    bool take(engine::Vec2 point);
    /// Carried: it follows to `point` and drops on the places its box meets. Whether it was
    /// carried when the move came (false: the move was not its business).
    bool move(engine::Vec2 point);
    /// Carried: the finger left it short of every place; `letGo` says what follows.
    void letGo();

    bool offered() const { return state_ == State::Offered; }
    bool carried() const { return state_ == State::Carried; }
    engine::Node* node() const { return def_.thing; }

private:
    enum class State { Idle, Offered, Carried };

    void showHint(bool shown) const;
    void goHome();

    Def def_;
    State state_ = State::Idle;
    engine::RefPtr<engine::Action> homing_;
    Later offerAgain_;
};

}  // namespace minigame
