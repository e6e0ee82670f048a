#pragma once
// A chosen item's flight onto the character: a copy of the item's picture moves from where the
// player took it to the part that receives it, growing on the way, with the item trail running
// beside it; the scene's landing step runs when it arrives. Each flight carries its own item, so
// two picks in quick succession fly side by side and land in the order they were made.
#include <engine/Geometry.h>

#include <functional>
#include <string>

namespace engine {
class Node;
class ParticleEmitter;
class Sprite;
}  // namespace engine

namespace minigame {

/// How a scene's items fly.
struct FlightStyle {
    float startScale = 1.0f;
    float endScale = 1.0f;
    float seconds = 0.7f;
    /// The emitter that follows the item, or none (no trail runs).
    engine::ParticleEmitter* trail = nullptr;
    /// How long the trail's own steps go on after it has stopped emitting.
    float trailLinger = 0.0f;
};

/// One item on its way; what the landing step gets.
struct ItemFlight {
    int category = 0;
    std::string path;                     // the item's first picture
    engine::Sprite* thumbnail = nullptr;  // the one tapped, when the item came from one
    engine::Sprite* target = nullptr;     // the part that receives the item
    int index = 0;                        // the item's running index (int form)
    engine::Vec2 start;                   // where the copy leaves from, in the layer's space
    engine::Vec2 end;                     // the target's place, in the layer's space
    engine::Sprite* flying = nullptr;     // the copy on its way, a child of the layer
};

/// A node's position in world space (its parent's conversion).
engine::Vec2 worldPositionOf(const engine::Node* node);

/// Starts `flight` (start, end, path filled in) on `layer`: makes the flying copy at z-order 5,
/// runs the trail (also a child of `layer`), and calls `landed` with the flight when it arrives.
void launch(engine::Node* layer, const FlightStyle& style, ItemFlight flight,
            std::function<void(const ItemFlight&)> landed);

/// The same without the journey, for an item that is put on where it is (a colour rubbed on
/// afterwards): the copy is made at the start and `landed` is called at once; no trail runs.
void landAtOnce(engine::Node* layer, const FlightStyle& style, ItemFlight flight,
                const std::function<void(const ItemFlight&)>& landed);

}  // namespace minigame
