/*
 * Counts rubbing moves for each spot and reports them through the callbacks in `Def`. `rubWith`
 * and `rubAt` pick the spots a move touches, and `step` either raises a spot's count or, at the
 * goal, calls `done`.
 */
#include "framework/minigame/Rub.h"

#include "framework/Music.h"

#include <engine/Node.h>

#include <utility>

namespace minigame {

void Rub::setUp(Def def) {
    def_ = std::move(def);
    // Sized before the loop, because `setCount` uses `at`, which throws for a spot without an
    // entry.
    counts_.assign(def_.spots.size(), 0);
    sinceDone_ = 0;
    for (int i = 0; i < static_cast<int>(counts_.size()); ++i) setCount(i, 0);
}

bool Rub::rubWith(const engine::Node* tool) {
    bool any = false;
    for (int i = 0; i < static_cast<int>(def_.spots.size()); ++i) {
        if (!tool->getBoundingBox().intersectsRect(def_.spots[i]->getBoundingBox())) continue;
        any = true;
        step(i);
    }
    return any;
}

bool Rub::rubAt(engine::Vec2 point) {
    bool any = false;
    for (int i = 0; i < static_cast<int>(def_.spots.size()); ++i) {
        const engine::Node* spot = def_.spots[i];
        if (!spot->getParent() || !spot->getBoundingBox().containsPoint(point)) continue;
        any = true;
        step(i);
    }
    return any;
}

void Rub::setCount(int spot, int count) {
    counts_.at(spot) = count;
    if (def_.shows) def_.shows(spot, count);
}

void Rub::step(int spot) {
    if (def_.over) def_.over(spot);
    // With a goal of 3, moves one to three bring the count to 3 and the fourth calls `done`,
    // leaving the count alone.
    if (reached(spot)) {
        sinceDone_ = 0;
        if (def_.done) def_.done(spot);
        return;
    }
    ++sinceDone_;
    // `soundEvery` is tested before the remainder, which would otherwise divide by zero.
    if (def_.player && !def_.sound.empty() && def_.soundEvery > 0 && sinceDone_ % def_.soundEvery == 0)
        def_.player->playEffect(def_.sound);
    setCount(spot, counts_[spot] + 1);
}

}  // namespace minigame
