// The two aisles and the trolley: the items are offered one at a time in a fixed order, the
// offered one is taken off its shelf and carried, and it drops into the trolley the moment its
// box meets the drop zone over it. Let go short of the trolley, it goes back to its shelf and its
// star comes back half a second later.
#include "games/shopping/GamePlaySceneShopping.h"

#include "framework/Steps.h"

#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>

#include <string>
#include <utility>

namespace {

constexpr const char* kSelectionSound = "sounds/selection.mp3";
constexpr const char* kDropSound = "sounds/drag-item.mp3";
constexpr const char* kCheerLines = "sounds/ShoppingExp/";
constexpr int kCheerLineCount = 6;
/// The store-timeline frame each item is held at: one per offer loop, with the aisle change
/// (and so no frame 460 or 480) between items 4 and 5.
constexpr int kHoldFrames[GamePlaySceneShopping::kItems] = {160, 220, 280, 340, 400, 540, 600, 660, 720, 780};
constexpr int kLastOfFirstAisle = 4;
constexpr float kStarBackAfter = 0.5f;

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
        setUpItem(i);
    }
}

// The item waits hidden where its shelf item shows; the shelf item stands for it until it is
// taken. Its home is where the layout put it.
void GamePlaySceneShopping::setUpItem(int n) {
    using minigame::CarriedThing;
    CarriedThing::Def item;
    item.thing = engine::layout::find<engine::Sprite>(root_, "item" + std::to_string(n));
    item.places = {dropZone_};
    item.letGo = CarriedThing::LetGo::Home;
    item.home = item.thing->getPosition();
    item.hint = [this](bool shown) { handPointer_->setVisible(shown); };
    item.taken = [this, n] { itemTaken(n); };
    item.dropped = [this, n](int) { itemDropped(n); };
    item.letGoShort = [this, n] { itemBackOnShelf(n); };
    item.offerAgainAfter = kStarBackAfter;
    item.offerAgain = [this, n] {
        star_->setVisible(true);
        storeTimeline_->play("itemAni" + std::to_string(n), true);
    };
    items_[n].setUp(std::move(item));
}

void GamePlaySceneShopping::offerItem(int n) {
    star_->setPosition(items_[n].node()->getPosition());
    star_->setVisible(true);
    storeTimeline_->play("itemAni" + std::to_string(n), true);
    items_[n].offer();
}

// The items lie on the root, which fills the layer: their boxes are in the root's space.
bool GamePlaySceneShopping::takeItem(engine::Vec2 world) {
    const engine::Vec2 at = root_->convertToNodeSpace(world);
    for (minigame::CarriedThing& item : items_)
        if (item.take(at)) return true;
    return false;
}

bool GamePlaySceneShopping::carryItem(engine::Vec2 world) {
    const engine::Vec2 at = root_->convertToNodeSpace(world);
    for (minigame::CarriedThing& item : items_)
        if (item.move(at)) return true;
    return false;
}

void GamePlaySceneShopping::letGoItem() {
    for (minigame::CarriedThing& item : items_) item.letGo();
}

void GamePlaySceneShopping::itemTaken(int n) {
    playEffect(kSelectionSound);
    storeTimeline_->gotoFrameAndPause(kHoldFrames[n]);
    shelf_[n]->setVisible(false);
    items_[n].node()->setVisible(true);
    star_->setVisible(false);
    itemTrail_->setPosition(convertToNodeSpace(root_->convertToWorldSpace(items_[n].node()->getPosition())));
    itemTrail_->restart();
}

void GamePlaySceneShopping::itemDropped(int n) {
    droppedItem_->setTexture(wishPicture(n));
    girlAction_->play("itemDropinTroylee", false);
    playEffect(kDropSound);
    playEffect(randomLine(kCheerLines, kCheerLineCount));

    using framework::call;
    using framework::wait;
    runAction(framework::steps({
        wait(1), call([this, n] { trolley_[n]->setVisible(true); }),
        wait(1), call([this, n] { afterDrop(n); }),
    }));
}

void GamePlaySceneShopping::itemBackOnShelf(int n) {
    shelf_[n]->setVisible(true);
    items_[n].node()->setVisible(false);
}

void GamePlaySceneShopping::afterDrop(int n) {
    if (n == kLastOfFirstAisle)
        changeAisle();
    else if (n == kItems - 1)
        startCheckout();
    else
        wishFor(n + 1);
}

void GamePlaySceneShopping::changeAisle() {
    phase_ = Phase::AisleChange;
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
        wait(1), call([this] {
            phase_ = Phase::SecondAisle;
            offerItem(kLastOfFirstAisle + 1);
        }),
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
