/*
 * Moves one node between idle, offered and carried: `take` needs it offered, while `move` and
 * `letGo` act only once it is carried. `setUp` comes first, since taking, moving and letting go
 * use the node and callbacks in `def_`. A drop leaves it idle and hidden; a let-go does the same
 * or offers it again on its way home.
 */
#include "framework/minigame/CarriedThing.h"

#include <engine/Actions.h>
#include <engine/Node.h>

#include <utility>

namespace minigame {

void CarriedThing::setUp(Def def) { def_ = std::move(def); }

void CarriedThing::offer() { state_ = State::Offered; }

void CarriedThing::offerAt(engine::Vec2 point) {
    def_.thing->setPosition(point);
    def_.thing->setVisible(true);
    offer();
}

void CarriedThing::withdraw() {
    if (carried()) showHint(false);
    state_ = State::Idle;
}

void CarriedThing::putAway() {
    withdraw();
    def_.thing->setVisible(false);
}

bool CarriedThing::take(engine::Vec2 point) {
    engine::Node* thing = def_.thing;
    if (!offered() || !thing->getParent() || !thing->getBoundingBox().containsPoint(point)) return false;
    // Taken up again before its offer came back, or on its way home: the finger has it now.
    offerAgain_.cancel();
    if (homing_) {
        thing->stopAction(homing_.get());
        homing_ = nullptr;
    }
    state_ = State::Carried;
    showHint(true);
    if (def_.taken) def_.taken();
    return true;
}

bool CarriedThing::move(engine::Vec2 point) {
    if (!carried()) return false;
    engine::Node* thing = def_.thing;
    thing->setPosition(point);
    // Gathered before any callback runs, so what `dropped` does cannot change which places count:
    // boxes met at 0 and 2 give `dropped(0)`, then `dropped(2)`.
    std::vector<int> met;
    for (int j = 0; j < static_cast<int>(def_.places.size()); ++j)
        if (thing->getBoundingBox().intersectsRect(def_.places[j]->getBoundingBox())) met.push_back(j);
    if (met.empty()) return true;
    // Settled before the callbacks, so a `dropped` that offers the thing again has the last word.
    state_ = State::Idle;
    thing->setVisible(false);
    showHint(false);
    for (int j : met)
        if (def_.dropped) def_.dropped(j);
    return true;
}

void CarriedThing::letGo() {
    if (!carried()) return;
    showHint(false);
    if (def_.letGo == LetGo::Away) {
        state_ = State::Idle;
        def_.thing->setVisible(false);
    } else {
        // Offered before the way home starts, so it can be caught in mid-flight.
        state_ = State::Offered;
        goHome();
    }
    if (def_.letGoShort) def_.letGoShort();
    if (def_.letGo == LetGo::Home && def_.offerAgain)
        offerAgain_.start(def_.thing, def_.offerAgainAfter, def_.offerAgain);
}

void CarriedThing::showHint(bool shown) const {
    if (def_.hint) def_.hint(shown);
}

void CarriedThing::goHome() {
    if (def_.homeSeconds <= 0) {
        def_.thing->setPosition(def_.home);
        return;
    }
    // `homing_` is cleared on arrival, so a later `take` has no finished action to stop.
    homing_ = def_.thing->runAction(engine::sequence(
        {engine::moveTo(def_.homeSeconds, def_.home), engine::call([this] { homing_ = nullptr; })}));
}

}  // namespace minigame
