#pragma once
// A layout file's timeline after parsing. It never changes once made, so every timeline of one
// file shares one copy.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

enum class TrackProperty { Position, Scale, Rotation, Opacity, Visible, Image, Color };

struct TimelineKey {
    double frame = 0;
    float value[3] = {0, 0, 0};  // position/scale x y, rotation, opacity, colour r g b, visible 0/1
    std::string image;
    std::string ease = "linear";
    bool step = false;           // hold this key's value until the next key
};

struct TimelineTrack {
    std::string node;            // path from the root the timeline runs on
    TrackProperty property = TrackProperty::Position;
    std::vector<TimelineKey> keys;  // sorted by frame, never empty

    /// Whether a key lies in [start, end].
    bool hasKeyIn(int start, int end) const;
    /// Sets the property of `node` to its value at `frame`.
    void applyAt(double frame, Node* node) const;
};

struct TimelineAnimation {
    std::string name;
    int start = 0, end = 0;      // frames, both inclusive
};

struct TimelineData {
    double fps = 60;
    int duration = 0;
    std::vector<TimelineAnimation> animations;
    std::vector<TimelineTrack> tracks;
    bool hasAutoplay = false;
    std::string autoplayName;
    bool autoplayLoop = false;

    const TimelineAnimation* find(const std::string& name) const;
};

/// The timeline of a layout file, parsed once while any timeline of it is alive. A missing or
/// broken file gives an empty timeline (logged).
std::shared_ptr<const TimelineData> timelineDataFor(const std::string& file);

}  // namespace engine
