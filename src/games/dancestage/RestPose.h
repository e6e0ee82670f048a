#pragma once
// A character's pose as her layout draws her, bone by bone. A timeline moves only the bones its
// animation keys, and the idle loops key little more than her breath: a move cut short would
// leave every other bone where it stopped. Her own node is not part of the pose, since the stage
// timeline carries and shows it.
#include <engine/Geometry.h>

#include <vector>

namespace engine {
class Node;
}

class RestPose {
public:
    /// Remembers how every node under `character` stands now, before anything has moved her.
    void take(engine::Node* character);
    /// Puts every remembered node back as it stood.
    void bringBack() const;

private:
    struct Bone {
        // Owned by the scene graph; the bones live as long as the scene that keeps the pose.
        engine::Node* node;
        engine::Vec2 position;
        float scaleX, scaleY, rotation;
    };
    void takeUnder(engine::Node* node);

    std::vector<Bone> bones_;
};
