// The two aisles and the trolley: the items are offered one at a time in a fixed order, the
// offered one is taken off its shelf and dragged, and it drops into the trolley the moment its
// box meets the drop zone over it. Let go short of the trolley, it goes back to its shelf.
#include "games/shopping/GamePlaySceneShopping.h"

#include "framework/Steps.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

#include <string>

namespace {

constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr const char* kDropSound = "sounds/drag-item.mp3";
constexpr int kCheerLines = 6;  // "sounds/ShoppingExp/0.mp3" ... "5.mp3"
/// The store-timeline frame each item is held at: one per offer loop, with the aisle change
/// (and so no frame 460 or 480) between items 4 and 5.
constexpr int kHoldFrames[GamePlaySceneShopping::kItems] = {160, 220, 280, 340, 400, 540, 600, 660, 720, 780};
constexpr int kLastOfFirstAisle = 4;
constexpr float kComeBackSeconds = 0.5f;

std::string wishPicture(int item) { return "ShoppingPopup/" + std::to_string(item + 1) + ".png"; }

}  // namespace

void GamePlaySceneShopping::loadAisle() {
    dropZone_ = engine::layout::find(root_, "Dummyitem");
    droppedItem_ = engine::layout::find<engine::Sprite>(girl_, "troyleeBone/itemDrop");
    wishBubble_ = engine::layout::find<engine::Sprite>(girl_, "popUpBone/PopUpitem");
    for (int i = 0; i < kItems; ++i) {
        const std::string n = std::to_string(i);
        shelf_[i] = engine::layout::find<engine::Sprite>(root_, "bg/bgitem" + n);
        trolley_[i] = engine::layout::find<engine::Sprite>(girl_, "troyleeBone/itemin" + n);
        items_[i] = engine::layout::find<engine::Sprite>(root_, "item" + n);
        itemActive[i] = false;
        itemHeld[i] = false;
        itemHome[i] = items_[i]->getPosition();
    }
    selectedItem = 0;
    secondAisle = false;
    for (int i = 0; i < kItems; ++i) itemHoldFrame[i] = kHoldFrames[i];
}

void GamePlaySceneShopping::offerItem(int n) {
    star_->setPosition(itemHome[n]);
    star_->setVisible(true);
    storeTimeline_->play("itemAni" + std::to_string(n), true);
    itemActive[n] = true;
}

bool GamePlaySceneShopping::pickItem(engine::Vec2 world) {
    for (int i = 0; i < kItems; ++i) {
        if (!itemActive[i] || !minigame::hitInParent(items_[i], world)) continue;
        // A release just before may still have its star and offer loop to come: they would show
        // over the item in the hand.
        if (comeBack_[i]) {
            stopAction(comeBack_[i].get());
            comeBack_[i] = {};
        }
        playEffect(kSelectionSound);
        storeTimeline_->gotoFrameAndPause(itemHoldFrame[i]);
        shelf_[i]->setVisible(false);
        items_[i]->setVisible(true);
        star_->setVisible(false);
        handPointer_->setVisible(true);
        itemTrail_->setPosition(convertToNodeSpace(root_->convertToWorldSpace(items_[i]->getPosition())));
        itemTrail_->restart();
        selectedItem = i;
        itemHeld[i] = true;
        return true;
    }
    return false;
}

void GamePlaySceneShopping::dragTo(engine::Vec2 scene, engine::Vec2 world) {
    engine::Sprite* held = items_[selectedItem];
    held->setPosition(root_->convertToNodeSpace(world));
    itemTrail_->setPosition(scene);
    if (held->getBoundingBox().intersectsRect(dropZone_->getBoundingBox())) dropSelected();
}

void GamePlaySceneShopping::dropSelected() {
    const int s = selectedItem;
    handPointer_->setVisible(false);
    items_[s]->setVisible(false);
    itemActive[s] = false;
    itemHeld[s] = false;

    droppedItem_->setTexture(wishPicture(s));
    girlAction_->play("itemDropinTroylee", false);
    playEffect(kDropSound);
    playEffect(randomLine("sounds/ShoppingExp/", kCheerLines));

    using framework::call;
    using framework::wait;
    runAction(framework::steps({
        wait(1), call([this, s] { trolley_[s]->setVisible(true); }),
        wait(1), call([this, s] { afterDrop(s); }),
    }));
}

void GamePlaySceneShopping::releaseSelected() {
    const int s = selectedItem;
    itemHeld[s] = false;
    handPointer_->setVisible(false);
    shelf_[s]->setVisible(true);
    items_[s]->setVisible(false);
    items_[s]->setPosition(itemHome[s]);

    using framework::call;
    using framework::wait;
    comeBack_[s] = runAction(framework::steps({
        wait(kComeBackSeconds), call([this, s] {
            comeBack_[s] = {};
            star_->setVisible(true);
            storeTimeline_->play("itemAni" + std::to_string(s), true);
        }),
    }));
}

void GamePlaySceneShopping::afterDrop(int s) {
    if (!secondAisle && s == kLastOfFirstAisle)
        changeAisle();
    else if (secondAisle && s == kItems - 1)
        startCheckout();
    else
        wishFor(s + 1);
}

void GamePlaySceneShopping::changeAisle() {
    secondAisle = true;
    endSparkle_->restart();
    using framework::call;
    using framework::wait;
    runAction(framework::steps({
        wait(2), call([this] {
            storeTimeline_->play("BgMove", false);
            wishBubble_->setTexture(wishPicture(kLastOfFirstAisle + 1));
        }),
        wait(3), call([this] { girlAction_->play("PopUpCome0", false); }),
        wait(2), call([this] { girlAction_->play("PopUpCome2", false); }),
        wait(1), call([this] { offerItem(kLastOfFirstAisle + 1); }),
    }));
}

void GamePlaySceneShopping::wishFor(int n) {
    wishBubble_->setTexture(wishPicture(n));
    girlAction_->play("PopUpCome0", false);
    using framework::call;
    using framework::wait;
    runAction(framework::steps({
        wait(2), call([this] { girlAction_->play("PopUpCome2", false); }),
        wait(1), call([this, n] { offerItem(n); }),
    }));
}
