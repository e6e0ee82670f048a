// The brush and the accessories under the finger. Painting follows the finger's moves, not the
// clock: every move in which the brush lies over a nail is one more step of that nail's paint, so
// a nail takes some 240 rubbing moves and a brush over two nails paints both. A sticker, a ring or
// a bracelet sticks the moment it meets its place; let go anywhere else, it is gone, and so is
// the brush: the player picks them from the grid anew.
#include "games/nailsalon/GamePlaySceneNailSalon.h"

#include "framework/look/StoredLook.h"

#include <engine/Sprite.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr const char* kRubSound = "sounds/rub-paint.mp3";
constexpr const char* kStickerSound = "sounds/nail-style.mp3";
constexpr const char* kRingSound = "sounds/ring-design.mp3";
constexpr const char* kBraceletSound = "sounds/braslet.mp3";
// The steps a nail takes; the next one finishes it.
constexpr int kPaintSteps = 240;
// The rubbing sound comes back every this many rub steps.
constexpr int kRubSoundEvery = 40;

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
    // Whatever the finger lets go of short of its place is put away: it is picked anew.
    auto carried = [](engine::Sprite* image, std::vector<engine::Node*> places, std::function<void(bool)> hint,
                      std::function<void(int)> dropped = {}) {
        CarriedThing::Def def;
        def.thing = image;
        def.places = std::move(places);
        def.letGo = CarriedThing::LetGo::Away;
        def.hint = std::move(hint);
        def.dropped = std::move(dropped);
        return def;
    };
    auto placed = [this](engine::Sprite* place, int category) {
        place->setTexture(folderOf(category) + std::to_string(selectedItem_ + 1) + ".png");
        place->setVisible(true);
    };

    // Only the nails still to be finished show where to rub.
    brush_.setUp(carried(brushImage_, {}, [this](bool shown) {
        for (int i = 0; i < kNails; ++i)
            if (!shown || !nailDone_[i]) nailHints_[i]->setVisible(shown);
    }));
    sticker_.setUp(carried(
        stickerImage_, {stickerPlace_}, [this](bool shown) { stickerHint_->setVisible(shown); },
        [this, placed](int) {
            playEffect(kStickerSound);
            placed(stickerPlace_, Sticker);
            look::record([item = selectedItem_](look::Look& l) { l.nails.sticker = item; });
        }));
    ring_.setUp(carried(
        ringImage_, {ringPlaces_.begin(), ringPlaces_.end()}, [this](bool shown) { showRingHints(shown); },
        [this, placed](int j) {
            playEffect(kRingSound);
            placed(ringPlaces_[j], Ring);
            look::record([j, item = selectedItem_](look::Look& l) { l.nails.rings[j] = item; });
        }));
    bracelet_.setUp(carried(
        braceletImage_, {braceletPlace_}, [this](bool shown) { braceletHint_->setVisible(shown); },
        [this, placed](int) {
            placed(braceletPlace_, Bracelet);
            playEffect(kBraceletSound);
            look::record([item = selectedItem_](look::Look& l) { l.nails.bracelet = item; });
        }));
}

// Rubbing on over a finished nail silences the rubbing each time. A nail's colour is part of her
// look once its painting is done, the first time.
void GamePlaySceneNailSalon::paintDone(int nail) {
    if (!nailDone_[nail])
        look::record([nail, colour = fingerColour_[nail]](look::Look& l) { l.nails.colours[nail] = colour; });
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
