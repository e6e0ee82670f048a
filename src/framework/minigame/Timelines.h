#pragma once
// A layout's timeline, run on the node it animates. Most are held at their first frame until the
// scene plays one of their animations, so the node first shows as the layout drew it.
#include <engine/Layout.h>
#include <engine/Node.h>

namespace minigame {

/// `file`'s timeline, running on `node`.
inline engine::Timeline* runTimeline(engine::Node* node, const char* file) {
    engine::Timeline* timeline = engine::Timeline::load(file);
    node->runAction(timeline);
    return timeline;
}

/// `file`'s timeline, running on `node` and held at its first frame.
inline engine::Timeline* heldTimeline(engine::Node* node, const char* file) {
    engine::Timeline* timeline = runTimeline(node, file);
    timeline->gotoFrameAndPause(0);
    return timeline;
}

}  // namespace minigame
