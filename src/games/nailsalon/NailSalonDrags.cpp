// The brush and the accessories under the finger. Painting follows the finger's moves, not the
// clock: every move in which the brush lies over a nail is one more step of that nail's paint, so
// a nail takes some 240 rubbing moves and a brush over two nails paints both. A sticker, a ring or
// a bracelet sticks the moment it meets its place; let go anywhere else, it is gone, and so is
// the brush: the player picks them from the grid anew.
#include "games/nailsalon/GamePlaySceneNailSalon.h"

#include <engine/Sprite.h>

#include <cstdint>
#include <utility>

namespace {

constexpr const char* kRubSound = "sounds/rub-paint.mp3";
constexpr const char* kStickerSound = "sounds/nail-style.mp3";
constexpr const char* kRingSound = "sounds/ring-design.mp3";
constexpr const char* kBraceletSound = "sounds/braslet.mp3";
// The steps a nail takes; the next one finishes it.
constexpr int kPaintSteps = 240;
// The rubbing sound comes back every this many rub steps.
constexpr int kRubSoundEvery = 40;

void showNode(engine::Node* node, bool shown) { node->setVisible(shown); }

}  // namespace

void GamePlaySceneNailSalon::setUpPainting() {
    minigame::Rub::Def paint;
    paint.spots.assign(nails_.begin(), nails_.end());
    paint.goal = kPaintSteps;
    paint.over = [this](int nail) { nailHints_[nail]->setVisible(false); };
    paint.shows = [this](int nail, int steps) { nails_[nail]->setOpacity(static_cast<std::uint8_t>(steps)); };
    paint.done = [this](int nail) { paintDone(nail); };
    paint.sound = kRubSound;
    paint.soundEvery = kRubSoundEvery;
    paint.player = this;
    paint_.setUp(std::move(paint));
}

void GamePlaySceneNailSalon::setUpCarriedThings() {
    using minigame::CarriedThing;
    auto placed = [this](engine::Sprite* place, int category) {
        place->setTexture(folderOf(category) + std::to_string(selectedItem_ + 1) + ".png");
        place->setVisible(true);
    };

    CarriedThing::Def brush;
    brush.thing = brushImage_;
    brush.letGo = CarriedThing::LetGo::Away;
    // Only the nails still to be finished show where to rub.
    brush.hint = [this](bool shown) {
        for (int i = 0; i < kNails; ++i)
            if (!shown || !nailDone_[i]) nailHints_[i]->setVisible(shown);
    };
    brush_.setUp(std::move(brush));

    CarriedThing::Def sticker;
    sticker.thing = stickerImage_;
    sticker.places = {stickerPlace_};
    sticker.letGo = CarriedThing::LetGo::Away;
    sticker.hint = [this](bool shown) { showNode(stickerHint_, shown); };
    sticker.dropped = [this, placed](int) {
        playEffect(kStickerSound);
        placed(stickerPlace_, Sticker);
    };
    sticker_.setUp(std::move(sticker));

    CarriedThing::Def ring;
    ring.thing = ringImage_;
    ring.places.assign(ringPlaces_.begin(), ringPlaces_.end());
    ring.letGo = CarriedThing::LetGo::Away;
    ring.hint = [this](bool shown) { showRingHints(shown); };
    ring.dropped = [this, placed](int j) {
        playEffect(kRingSound);
        placed(ringPlaces_[j], Ring);
    };
    ring_.setUp(std::move(ring));

    CarriedThing::Def bracelet;
    bracelet.thing = braceletImage_;
    bracelet.places = {braceletPlace_};
    bracelet.letGo = CarriedThing::LetGo::Away;
    bracelet.hint = [this](bool shown) { showNode(braceletHint_, shown); };
    bracelet.dropped = [this, placed](int) {
        placed(braceletPlace_, Bracelet);
        playEffect(kBraceletSound);
    };
    bracelet_.setUp(std::move(bracelet));
}

// Rubbing on over a finished nail silences the rubbing each time.
void GamePlaySceneNailSalon::paintDone(int nail) {
    stopAllEffect();
    nails_[nail]->setOpacity(255);
    nailDone_[nail] = true;
}

// Once, after the fifth nail: the colours are done for the rest of the visit.
void GamePlaySceneNailSalon::endPainting() {
    phase_ = Phase::Painted;
    stopAllEffect();
    brush_.putAway();
    gridFunOut();
}

void GamePlaySceneNailSalon::putEverythingAway() {
    for (minigame::CarriedThing* thing : {&brush_, &sticker_, &ring_, &bracelet_}) thing->putAway();
}

void GamePlaySceneNailSalon::showRingHints(bool shown) {
    for (engine::Node* hint : ringHints_) hint->setVisible(shown);
}
