/*
 * Builds the congratulation popup, deals its rewards and turns taps on its buttons into scene
 * changes. Set-up loads and attaches everything but leaves tapsEnabled_ false; the owner's later
 * call to showGameEnd runs the timed entry, whose last step raises that flag. From then on a touch
 * is tested against home, replay and next in that order. Leaving takes the listener away, and the
 * undo step given to leaveScene registers it again.
 */
#include "frontend/LevelUp.h"

#include "app/Keys.h"
#include "bridge/HostBridge.h"
#include "bridge/Messages.h"
#include "framework/LeaveScene.h"
#include "framework/Steps.h"

#include <engine/Director.h>
#include <engine/Settings.h>

#include <cstdlib>
#include <string>

namespace {

constexpr const char* kLayout = "sceneEnd_0.csb";
constexpr const char* kBigReward = "rItem";
constexpr const char* kRewardSlot = "bg/circle/item_";  // + 0 ... 4
constexpr const char* kRewardPicture = "scenes/reward/Item_";
constexpr const char* kBigRewardPicture = "scenes/reward/bItem_";
constexpr const char* kHome = "home";
constexpr const char* kNext = "next_btn";
constexpr const char* kReplay = "replay";
constexpr const char* kCapture = "capture";
constexpr const char* kJingle = "congratulation.mp3";
constexpr const char* kButtonSound = "sounds/selection.mp3";
// The dance stage's number; the level after it wraps round to 0.
constexpr int kLastLevel = 10;

// For example, kRewardPicture with reward 3 gives "scenes/reward/Item_3.png".
std::string picture(const char* prefix, int reward) { return prefix + std::to_string(reward) + ".png"; }

// A node's own flag stays true when a parent is hidden, so the whole chain up to the top is
// checked. A null node counts as shown, because the loop never runs.
bool shownWithAncestors(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

}  // namespace

LevelUp* LevelUp::createLevelUp(engine::Menu* menu, engine::Node* layer, int number) {
    return framework::createLayer<LevelUp>(menu, layer, number);
}

bool LevelUp::init(engine::Menu*, engine::Node* layer, int number) {
    parentLayer_ = layer;
    levelNumber_ = number;

    registerListener();
    tapsEnabled_ = false;

    root_ = engine::layout::load(kLayout);
    timeline_ = engine::Timeline::load(kLayout);
    root_->runAction(timeline_);
    // Attached straight away, so the scene graph holds the tree and plain pointers into it are
    // enough.
    addChild(root_);

    // Must come before placeRewards, which leaves all five flags true. Dealing again without this
    // reset would redraw forever.
    rewardUsed_.fill(false);
    bigReward_ = engine::layout::find<engine::Sprite>(root_, kBigReward);
    for (int i = 0; i < rewardCount; ++i)
        rewardSlots_[i] = engine::layout::find<engine::Sprite>(root_, kRewardSlot + std::to_string(i));
    placeRewards();

    home_ = engine::layout::find(root_, kHome);
    next_ = engine::layout::find(root_, kNext);
    replay_ = engine::layout::find(root_, kReplay);
    capture_ = engine::layout::find(root_, kCapture);
    return true;
}

void LevelUp::placeRewards() {
    // Drawn again until a reward not yet placed comes up: a new order every time, each reward once.
    for (int slot = 0; slot < rewardCount; ++slot) {
        // Gives 0 to 4. With draws of 3, 3 and 1, slot 0 takes 3, and slot 1 rejects the second 3
        // and takes 1. A free reward is left at every slot, since only as many are used as slots
        // are filled.
        int reward = std::rand() % rewardCount;
        while (rewardUsed_[reward]) reward = std::rand() % rewardCount;
        rewardUsed_[reward] = true;
        rewardSlots_[slot]->setTexture(picture(kRewardPicture, reward));
        // The large picture shows the same reward as slot 0: a 3 there puts up bItem_3.png.
        if (slot == 0) bigReward_->setTexture(picture(kBigRewardPicture, reward));
    }
}

// The waits add up: "rotate" starts at 0.5 s, "popInGame" at 7.66 s, the jingle at 7.96 s, and
// taps open at 9.96 s. Changing one wait shifts every step after it.
void LevelUp::showGameEnd() {
    using framework::call;
    using framework::wait;
    timeline_->play("inComing", false);
    runAction(framework::steps({
        wait(0.5f), call([this] { timeline_->play("rotate", false); }),
        wait(7.16f), call([this] { timeline_->play("popInGame", false); }),
        wait(0.3f), call([this] { playEffect(kJingle); }),
        wait(2), call([this] {
            tapsEnabled_ = true;
            bridge::SendMessageWithParams(messages::loadAdMobInterstitialPro);
        }),
    }));
}

bool LevelUp::onTouchBegan(engine::Touch& touch) {
    // The owner hides the popup's picture to take a photo without it: what is not seen answers nothing.
    if (!tapsEnabled_ || !shownWithAncestors(root_)) return false;
    playEffect(kButtonSound);
    const engine::Vec2 point = touch.getLocation();
    auto& settings = engine::Settings::instance();
    framework::Leaving leaving;
    // Shared by home and replay: it puts back the listener their steps remove, so the popup can
    // still be tapped if the scene change does not happen.
    leaving.undo = [this] { registerListener(); };
    if (home_->getBoundingBox().containsPoint(point)) {
        leaving.steps = [this, &settings] {
            removeListeners();
            // Level 10 is stored as 0, while any other number is stored as it is, so 4 stays 4.
            settings.writeInt(keys::cLevel, levelNumber_ == kLastLevel ? 0 : levelNumber_);
        };
        framework::leaveScene(framework::SceneId::LevelEnd, framework::Way::Home, leaving);
    } else if (replay_->getBoundingBox().containsPoint(point)) {
        leaving.steps = [this] { removeListeners(); };
        // Replay follows the registry's Next way out of LevelEnd and, unlike home, leaves cLevel
        // as it was.
        leaving.how = framework::SceneSwitch::RunWithInter;
        framework::leaveScene(framework::SceneId::LevelEnd, framework::Way::Next, leaving);
    } else if (next_->getBoundingBox().containsPoint(point)) {
        // No scene follows: the layout keeps this button out of reach.
        removeListeners();
        const int following = levelNumber_ + 1;
        settings.writeInt(keys::cLevel, following == kLastLevel ? 0 : following);
    }
    // Never claimed: the owner hit-tests the camera button itself.
    return false;
}

// Leaves tapsEnabled_ alone, so a listener put back after a failed leave answers at once, while
// the one made at set-up still waits for the entry to finish.
void LevelUp::registerListener() {
    touchListener_ = engine::TouchListener::create();
    touchListener_->swallow = true;
    touchListener_->began = [this](engine::Touch& touch) { return onTouchBegan(touch); };
    engine::Director::instance().getEventDispatcher().addWithSceneGraphPriority(touchListener_, this);
}

// touchListener_ is not cleared here, so it must not be used again until registerListener has
// assigned a new one.
void LevelUp::removeListeners() { engine::Director::instance().getEventDispatcher().removeForNode(this, true); }
