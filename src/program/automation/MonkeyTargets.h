#pragma once
// What a random player can aim at in the running scene: the on-screen part of every node it can
// see, and the places where a touch would end the game.
#include <engine/Geometry.h>
#include <engine/Node.h>

#include <vector>

namespace automation {

/// The part on `screen` of the world box of every visible node under `root` (a hidden node hides
/// its whole subtree), depth-first in draw order; nodes with nothing on screen are left out.
std::vector<engine::Rect> reachableBoxes(engine::Node* root, const engine::Rect& screen);

/// The world boxes of the exit dialog's "yes" buttons under `root`, shown or not: the dialog
/// tests the hit without looking at visibility, so a hidden one could still end the game.
std::vector<engine::Rect> quitBoxes(engine::Node* root);

/// True when `p` lies in one of `boxes`.
bool insideAny(const std::vector<engine::Rect>& boxes, engine::Vec2 p);

}  // namespace automation
