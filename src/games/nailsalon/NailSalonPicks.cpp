// What a pick from the nail salon's grid does, category by category, and how a nail style lands.
// Only a nail style flies (onto the style card above the hand); a colour brings out the brush and
// the accessories come out under the finger, to be taken up by the same touch (NailSalonDrags.cpp).
#include "games/nailsalon/GamePlaySceneNailSalon.h"

#include <engine/Sprite.h>

namespace {

constexpr const char* kStyleSound = "sounds/nail-style.mp3";
constexpr const char* kColourSound = "sounds/colour-choose.mp3";
constexpr const char* kLandingSound = "sounds/DressUpselection.mp3";
constexpr const char* kApplyVoices = "sounds/NailApply/";
constexpr int kApplyVoiceCount = 5;
// A nail rubbed this far keeps its colour when another colour is picked.
constexpr int kKeepsColourFrom = 200;

void takeOut(engine::Sprite* image, const std::string& picture, engine::Vec2 at) {
    image->setTexture(picture);
    image->setPosition(at);
    image->setVisible(true);
}

}  // namespace

void GamePlaySceneNailSalon::pickItem(int category, engine::Vec2 scenePoint) {
    // Whatever was out before goes away; the new pick is the only thing under the finger.
    for (engine::Sprite* held : {brush_, stickerImage_, ringImage_, braceletImage_}) held->setVisible(false);
    brushShown = brushDragging = false;
    stickerPicked = stickerDragging = false;
    ringPicked = ringDragging = false;
    braceletPicked = braceletDragging = false;

    const std::string n = std::to_string(selectedItem + 1);
    switch (category) {
        case NailStyle:
            nailStyle = selectedItem;
            itemPath_ = folderOf(NailStyle) + n + ".png";
            updateTexture(NailStyle, itemPath_, nullptr, styleCard_, scenePoint);
            playEffect(kStyleSound);
            break;
        case NailColour:
            playEffect(kColourSound);
            for (int i = 0; i < kNails; ++i) {
                if (nails_[i]->getOpacity() >= kKeepsColourFrom) continue;
                nails_[i]->setOpacity(0);
                fingerColour[i] = selectedItem;
                nails_[i]->setTexture(nailPicture(nailStyle, i, selectedItem));
            }
            brush_->setPosition(scenePoint);
            brush_->setVisible(true);
            brushShown = true;
            break;
        case Sticker:
            takeOut(stickerImage_, folderOf(Sticker) + "Small/" + n + ".png", scenePoint);
            stickerPicked = true;
            break;
        case Ring:
            takeOut(ringImage_, folderOf(Ring) + n + ".png", scenePoint);
            ringPicked = true;
            break;
        case Bracelet:
            takeOut(braceletImage_, folderOf(Bracelet) + n + ".png", scenePoint);
            braceletPicked = true;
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
    for (int i = 0; i < kNails; ++i) nails_[i]->setTexture(nailPicture(nailStyle, i, fingerColour[i]));
}
