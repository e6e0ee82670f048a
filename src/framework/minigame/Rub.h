#pragma once
// Colour rubbed in by moving over it: every move of the finger (or of the tool it carries) over a
// spot is one step for that spot, and a step over a spot that has reached its goal is that spot's
// done step (again on every such move, until the scene says otherwise). Each spot keeps its own
// count here; what the player sees (a nail's or a cheek's opacity) only shows it, through
// `shows`, and is never read back.
//
// A rub may have a rubbing sound: it starts again on every `soundEvery`-th counting step, counted
// over all the rub's spots since the last done step.
#include <engine/Geometry.h>

#include <functional>
#include <string>
#include <vector>

class Music;

namespace engine {
class Node;
}

namespace minigame {

class Rub {
public:
    struct Def {
        /// The areas rubbed, each counted on its own.
        std::vector<engine::Node*> spots;
        /// The steps a spot takes; the move after that is its done step.
        int goal = 0;
        /// A move has come over `spot`, just before its step (the mark that showed where to rub
        /// can go).
        std::function<void(int spot)> over;
        /// The count of `spot` has changed to `count` (by a step or by `setCount`).
        std::function<void(int spot, int count)> shows;
        /// A move over `spot` found it at its goal.
        std::function<void(int spot)> done;
        /// The rubbing sound, played by `player` (none when either is empty).
        std::string sound;
        int soundEvery = 0;
        Music* player = nullptr;
    };

    /// Every spot at 0 (shown so).
    void setUp(Def def);

    /// One move of `tool`: a step for each spot its box meets, in order. Whether it met any.
    bool rubWith(const engine::Node* tool);
    /// One move of the finger at `point` (in the spots' parent's space): a step for each spot
    /// whose box holds it. Whether it was in any.
    bool rubAt(engine::Vec2 point);

    int count(int spot) const { return counts_.at(spot); }
    /// The spot starts again from `count` (a fresh colour from 0, a finished spot at its goal).
    void setCount(int spot, int count);
    bool reached(int spot) const { return count(spot) >= def_.goal; }

private:
    void step(int spot);

    Def def_;
    std::vector<int> counts_;
    int sinceDone_ = 0;
};

}  // namespace minigame
