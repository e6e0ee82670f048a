// A track's value at a frame, put on its node.
#include "JsonValues.h"
#include "TimelineData.h"

#include <engine/Easing.h>
#include <engine/Sprite.h>

#include <algorithm>

namespace engine {

namespace {

// Holds a pointer into the track's keys, so it is meant for use at once, not for keeping.
struct Sample {
    float value[3];
    const TimelineKey* held;  // the key whose text and flag apply (step values)
};

// Finds the first key after the frame and works from the one before it. Ahead of the first key its
// value applies, and past the last key that one's does.
Sample sampleAt(const std::vector<TimelineKey>& keys, double frame) {
    auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                 [](double f, const TimelineKey& k) { return f < k.frame; });
    if (next == keys.begin()) return {{keys.front().value[0], keys.front().value[1], keys.front().value[2]}, &keys.front()};
    const TimelineKey& a = *(next - 1);
    if (next == keys.end() || a.step) return {{a.value[0], a.value[1], a.value[2]}, &a};
    const TimelineKey& b = *next;
    // The divisor cannot be 0, since b lies after the frame and a does not. Between keys at 10 and
    // 20, frame 15 gives 0.5. The ease of the earlier key shapes the way to the later one.
    const float t = static_cast<float>((frame - a.frame) / (b.frame - a.frame));
    const float e = ease::byName(a.ease.c_str(), t);
    Sample s{{}, &a};
    for (int i = 0; i < 3; ++i) s.value[i] = a.value[i] + (b.value[i] - a.value[i]) * e;
    return s;
}

}  // namespace

// Both ends count, so a key at 20 belongs to 10 to 20.
bool TimelineTrack::hasKeyIn(int start, int end) const {
    return std::any_of(keys.begin(), keys.end(),
                       [&](const TimelineKey& k) { return k.frame >= start && k.frame <= end; });
}

void TimelineTrack::applyAt(double frame, Node* node) const {
    const Sample s = sampleAt(keys, frame);
    const float* v = s.value;
    switch (property) {
    case TrackProperty::Position: node->setPosition(v[0], v[1]); break;
    case TrackProperty::Scale: node->setScale(v[0], v[1]); break;
    case TrackProperty::Rotation: node->setRotation(v[0]); break;
    case TrackProperty::Opacity: node->setOpacity(layout::toByte(v[0])); break;
    case TrackProperty::Visible: node->setVisible(s.held->value[0] != 0); break;
    case TrackProperty::Color:
        node->setColor({layout::toByte(v[0]), layout::toByte(v[1]), layout::toByte(v[2])});
        break;
    case TrackProperty::Image:
        // Only sprites show pictures; a same-picture key must not reload it every frame.
        if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->imageName() != s.held->image)
            sprite->setTexture(s.held->image);
        break;
    }
}

}  // namespace engine
