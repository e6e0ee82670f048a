/*
 * Carries a picked item from its thumbnail, or from a given point, onto its target part. Both
 * updateTexture forms fill in an ItemFlight; the indexed one passes it through the overridable
 * sendItem, the other launches it directly. Unless sendItem is overridden, both end in itemLanded,
 * which by default puts the item on.
 */
#include "framework/minigame/MiniGameScene.h"

#include "framework/minigame/TouchPoints.h"

#include <engine/Sprite.h>

int MiniGameScene::categoryButtonAt(engine::Vec2 scenePoint) const {
    for (std::size_t i = 0; i < categoryButtons_.size(); ++i)
        if (minigame::hitInScene(categoryButtons_[i], scenePoint)) return static_cast<int>(i);
    return -1;
}

// The copy flies on the layer, so both ends are taken into the layer's space: under the banner
// the layer is squeezed, and a world point used as it is would land the copy short of its part.
void MiniGameScene::updateTexture(int category, const std::string& path, engine::Sprite* thumbnail,
                                  engine::Sprite* target, int index) {
    minigame::ItemFlight flight;
    flight.category = category;
    flight.path = path;
    flight.thumbnail = thumbnail;
    flight.target = target;
    flight.index = index;
    flight.start = convertToNodeSpace(minigame::worldPositionOf(thumbnail));
    flight.end = convertToNodeSpace(minigame::worldPositionOf(target));
    sendItem(std::move(flight));
}

void MiniGameScene::sendItem(minigame::ItemFlight flight) {
    minigame::launch(this, flightStyle_, std::move(flight), [this](const minigame::ItemFlight& f) { itemLanded(f); });
}

void MiniGameScene::updateTexture(int category, const std::string& path, engine::Sprite* thumbnail,
                                  engine::Sprite* target, engine::Vec2 start) {
    // The thumbnails' flags are cleared along with the panel's, so pickThumbnail finds nothing in
    // either mode until a page is shown again.
    hideThumbnails();
    hideGrid();
    minigame::ItemFlight flight;
    flight.category = category;
    flight.path = path;
    flight.thumbnail = thumbnail;
    flight.target = target;
    // Already in the layer's space, so unlike the target's place it is not converted; the index
    // stays 0 in this form.
    flight.start = start;
    flight.end = convertToNodeSpace(minigame::worldPositionOf(target));
    minigame::launch(this, flightStyle_, std::move(flight), [this](const minigame::ItemFlight& f) { itemLanded(f); });
}

void MiniGameScene::itemLanded(const minigame::ItemFlight& flight) { putItemOn(flight); }

void MiniGameScene::putItemOn(const minigame::ItemFlight& flight) {
    if (flight.target) {
        flight.target->setTexture(flight.path);
        flight.target->setVisible(true);
    }
    // Runs even without a target, so the copy does not stay behind on the layer. It relies on
    // flying being set, which launch and landAtOnce both do before calling back.
    flight.flying->removeFromParent(true);
}
