// The brush and the accessories under the finger. Painting follows the finger's moves, not the
// clock: every move in which the brush lies over a nail makes that nail one step more opaque, so
// a nail takes some 240 rubbing moves and a brush over two nails paints both. A sticker, a ring or
// a bracelet sticks the moment it meets its place; let go anywhere else, it is gone.
#include "games/nailsalon/GamePlaySceneNailSalon.h"

#include <engine/Sprite.h>

namespace {

constexpr const char* kRubSound = "sounds/rub-paint.mp3";
constexpr const char* kStickerSound = "sounds/nail-style.mp3";
constexpr const char* kRingSound = "sounds/ring-design.mp3";
constexpr const char* kBraceletSound = "sounds/braslet.mp3";
// Above this a rub step finishes the nail.
constexpr int kPaintedAbove = 239;
// The rubbing sound comes back every this many rub steps.
constexpr int kRubSoundEvery = 40;

bool overlaps(const engine::Node* a, const engine::Node* b) {
    return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

}  // namespace

bool GamePlaySceneNailSalon::startDrag(engine::Vec2 scenePoint) {
    auto hit = [scenePoint](const engine::Node* image) { return image->getBoundingBox().containsPoint(scenePoint); };
    if (brushShown && hit(brush_)) {
        for (int i = 0; i < kNails; ++i)
            if (circlePending[i]) nailHints_[i]->setVisible(true);
        brushDragging = true;
        return true;
    }
    if (stickerPicked && hit(stickerImage_)) {
        stickerDragging = true;
        stickerHint_->setVisible(true);
        return true;
    }
    if (ringPicked && hit(ringImage_)) {
        ringDragging = true;
        showRingHints(true);
        return true;
    }
    if (braceletPicked && hit(braceletImage_)) {
        braceletDragging = true;
        braceletHint_->setVisible(true);
        return true;
    }
    return false;
}

void GamePlaySceneNailSalon::rubNails(engine::Vec2 scenePoint) {
    brush_->setPosition(scenePoint);
    for (int i = 0; i < kNails; ++i) {
        engine::Sprite* nail = nails_[i];
        if (!overlaps(brush_, nail)) continue;
        nailHints_[i]->setVisible(false);
        if (nail->getOpacity() > kPaintedAbove) {
            stopAllEffect();
            rubCount = 0;
            nail->setOpacity(255);
            nailPainted[i] = true;
            circlePending[i] = false;
        } else {
            ++rubCount;
            if (rubCount % kRubSoundEvery == 0) playEffect(kRubSound);
            nail->setOpacity(static_cast<std::uint8_t>(nail->getOpacity() + 1));
        }
    }
    bool allPainted = true;
    for (bool painted : nailPainted) allPainted = allPainted && painted;
    if (allPainted) endPainting();
}

// Once, after the fifth nail: the colours are done for the rest of the visit.
void GamePlaySceneNailSalon::endPainting() {
    nailPainted[0] = false;  // so that the next move does not end it again
    stopAllEffect();
    brush_->setVisible(false);
    brushShown = brushDragging = false;
    categoryEnabled[NailColour] = false;
    gridFunOut();
}

void GamePlaySceneNailSalon::dragSticker(engine::Vec2 scenePoint) {
    stickerImage_->setPosition(scenePoint);
    if (!overlaps(stickerImage_, stickerPlace_)) return;
    stickerImage_->setVisible(false);
    stickerHint_->setVisible(false);
    playEffect(kStickerSound);
    stickerPlace_->setTexture(folderOf(Sticker) + std::to_string(selectedItem + 1) + ".png");
    stickerPlace_->setVisible(true);
    stickerPicked = stickerDragging = false;
}

// Every place the ring lies over takes it, in the same move.
void GamePlaySceneNailSalon::dragRing(engine::Vec2 scenePoint) {
    ringImage_->setPosition(scenePoint);
    for (engine::Sprite* place : ringPlaces_) {
        if (!overlaps(ringImage_, place)) continue;
        ringImage_->setVisible(false);
        showRingHints(false);
        playEffect(kRingSound);
        place->setTexture(folderOf(Ring) + std::to_string(selectedItem + 1) + ".png");
        place->setVisible(true);
        ringPicked = ringDragging = false;
    }
}

void GamePlaySceneNailSalon::dragBracelet(engine::Vec2 scenePoint) {
    braceletImage_->setPosition(scenePoint);
    if (!overlaps(braceletImage_, braceletPlace_)) return;
    braceletImage_->setVisible(false);
    braceletHint_->setVisible(false);
    braceletPlace_->setTexture(folderOf(Bracelet) + std::to_string(selectedItem + 1) + ".png");
    braceletPlace_->setVisible(true);
    playEffect(kBraceletSound);
    braceletPicked = braceletDragging = false;
}

// Lifting the finger puts away whatever it held: an item not yet on its place is gone.
void GamePlaySceneNailSalon::putAwayHeldItems() {
    if (brushDragging) {
        brushShown = brushDragging = false;
        brush_->setVisible(false);
        showNailHints(false);
    }
    if (stickerDragging) {
        stickerHint_->setVisible(false);
        stickerPicked = stickerDragging = false;
        stickerImage_->setVisible(false);
    }
    if (ringDragging) {
        showRingHints(false);
        ringPicked = ringDragging = false;
        ringImage_->setVisible(false);
    }
    if (braceletDragging) {
        braceletHint_->setVisible(false);
        braceletPicked = braceletDragging = false;
        braceletImage_->setVisible(false);
    }
}

void GamePlaySceneNailSalon::showNailHints(bool shown) {
    for (engine::Node* hint : nailHints_) hint->setVisible(shown);
}

void GamePlaySceneNailSalon::showRingHints(bool shown) {
    for (engine::Node* hint : ringHints_) hint->setVisible(shown);
}
