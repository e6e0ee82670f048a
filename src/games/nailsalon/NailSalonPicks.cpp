// What a pick from the nail salon's grid does, category by category, and how a nail style lands.
// Only a nail style flies (onto the style card above the hand); a colour brings out the brush and
// the accessories come out under the finger, to be taken up by the same touch (NailSalonDrags.cpp).
#include "games/nailsalon/GamePlaySceneNailSalon.h"

#include "framework/look/StoredLook.h"

#include <engine/Sprite.h>

namespace {

constexpr const char* kStyleSound = "sounds/nail-style.mp3";
constexpr const char* kColourSound = "sounds/colour-choose.mp3";
constexpr const char* kLandingSound = "sounds/DressUpselection.mp3";
constexpr const char* kApplyVoices = "sounds/NailApply/";
constexpr int kApplyVoiceCount = 5;
// A nail rubbed this far keeps its colour when another colour is picked.
constexpr int kKeepsColourFrom = 200;

}  // namespace

void GamePlaySceneNailSalon::pickItem(int category, engine::Vec2 scenePoint) {
    // Whatever was out before goes away; the new pick is the only thing under the finger.
    putEverythingAway();

    const std::string n = std::to_string(selectedItem_ + 1);
    switch (category) {
        case NailStyle:
            nailStyle_ = selectedItem_;
            itemPath_ = folderOf(NailStyle) + n + ".png";
            updateTexture(NailStyle, itemPath_, nullptr, styleCard_, scenePoint);
            playEffect(kStyleSound);
            break;
        case NailColour:
            playEffect(kColourSound);
            for (int i = 0; i < kNails; ++i) {
                if (paint_.count(i) >= kKeepsColourFrom) continue;
                paint_.setCount(i, 0);
                fingerColour_[i] = selectedItem_;
                nails_[i]->setTexture(nailPicture(nailStyle_, i, selectedItem_));
            }
            brush_.offerAt(scenePoint);
            break;
        case Sticker:
            stickerImage_->setTexture(folderOf(Sticker) + "Small/" + n + ".png");
            sticker_.offerAt(scenePoint);
            break;
        case Ring:
            ringImage_->setTexture(folderOf(Ring) + n + ".png");
            ring_.offerAt(scenePoint);
            break;
        case Bracelet:
            braceletImage_->setTexture(folderOf(Bracelet) + n + ".png");
            bracelet_.offerAt(scenePoint);
            break;
        default:
            break;
    }
}

// Only nail styles fly here, so a landing always restyles the nails, even when the player has
// opened another category while the style was on its way: the card and the nails never disagree.
void GamePlaySceneNailSalon::itemLanded(const minigame::ItemFlight& flight) {
    flight.target->setTexture(flight.path);
    flight.target->setVisible(true);
    playEffect(kLandingSound);
    flight.flying->removeFromParent(true);
    playEffect(randomLine(kApplyVoices, kApplyVoiceCount));
    for (int i = 0; i < kNails; ++i) nails_[i]->setTexture(nailPicture(nailStyle_, i, fingerColour_[i]));
    look::record([style = nailStyle_](look::Look& l) { l.nails.style = style; });
}
