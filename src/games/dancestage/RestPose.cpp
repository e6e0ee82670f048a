/*
 * Walks a character's descendants depth first into one flat list of transforms, which can be
 * written back repeatedly.
 */
#include "games/dancestage/RestPose.h"

#include <engine/Node.h>

void RestPose::take(engine::Node* character) {
    // Cleared first, so a null character leaves an empty pose and bringBack does nothing.
    bones_.clear();
    if (character) takeUnder(character);
}

void RestPose::takeUnder(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        bones_.push_back({child, child->getPosition(), child->getScaleX(), child->getScaleY(), child->getRotation()});
        takeUnder(child);
    }
}

// Visibility is not recorded, so a hidden bone stays hidden.
void RestPose::bringBack() const {
    for (const Bone& bone : bones_) {
        bone.node->setPosition(bone.position);
        bone.node->setScale(bone.scaleX, bone.scaleY);
        bone.node->setRotation(bone.rotation);
    }
}
