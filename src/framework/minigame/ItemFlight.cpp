/*
 * Moves a copy of an item's picture across a layer and hands the flight to a landing callback.
 * Both entry points create the copy through one helper, so the callback finds it in flight.flying
 * whether the item travelled or not. Removing the copy is left to the landing step.
 */
#include "framework/minigame/ItemFlight.h"

#include <engine/Actions.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

namespace minigame {
namespace {
constexpr int kFlyingZ = 5;
}

engine::Vec2 worldPositionOf(const engine::Node* node) {
    // A null node gives a default Vec2, and a node without a parent gives its own position
    // unconverted.
    if (!node) return {};
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

namespace {
engine::Sprite* makeFlyingCopy(engine::Node* layer, const FlightStyle& style, ItemFlight& flight) {
    engine::Sprite* flying = engine::Sprite::create(flight.path);
    flying->setPosition(flight.start);
    flying->setScale(style.startScale);
    layer->addChild(flying, kFlyingZ);
    // Must be set before launch copies the flight into its callback, or the landing step would get
    // no copy to remove.
    flight.flying = flying;
    return flying;
}
}  // namespace

void landAtOnce(engine::Node* layer, const FlightStyle& style, ItemFlight flight,
                const std::function<void(const ItemFlight&)>& landed) {
    makeFlyingCopy(layer, style, flight);
    landed(flight);
}

void launch(engine::Node* layer, const FlightStyle& style, ItemFlight flight,
            std::function<void(const ItemFlight&)> landed) {
    engine::Sprite* flying = makeFlyingCopy(layer, style, flight);

    if (engine::ParticleEmitter* trail = style.trail) {
        trail->setPosition(flight.start);
        trail->restart();
        // The trail covers the same path in the same seconds but without the item's easing, so the
        // two drift apart mid-flight and meet again on arrival.
        std::vector<engine::Action*> trailSteps{engine::moveTo(style.seconds, flight.end),
                                                engine::call([trail] { trail->stop(); })};
        if (style.trailLinger > 0) trailSteps.push_back(engine::delay(style.trailLinger));
        trail->runAction(engine::sequence(std::move(trailSteps)));
    }

    flying->runAction(engine::sequence({
        engine::easeCubicInOut(engine::spawn({engine::moveTo(style.seconds, flight.end),
                                              engine::scaleTo(style.seconds, style.endScale)})),
        engine::call([flight, landed = std::move(landed)] { landed(flight); }),
    }));
}

}  // namespace minigame
