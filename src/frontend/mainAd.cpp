/*
 * Builds the main menu's overlay from two layouts, one for the privacy popup and one for the exit
 * dialog, and registers the listeners that drive them. Both timelines are parked on their first
 * frame at set-up; the touch and back key handlers play them later. Those handlers share the flags
 * set here, which record whether the popup or the dialog is up. Some settings are copied once in
 * init, so later writes to them do not reach this panel.
 */
#include "frontend/mainAd.h"

#include "app/Keys.h"
#include "framework/Steps.h"

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Layout.h>
#include <engine/Settings.h>

namespace {

constexpr const char* kPanelLayout = "mainAd.csb";
constexpr const char* kDialogLayout = "exitMenu.csb";
constexpr engine::Vec2 kCentre{480, 320};
constexpr float kOverMenuGlobalZ = 20;
constexpr int kKeyPriority = 3;
constexpr float kLinkNudgeX = 6;
constexpr float kSadMoonLiftY = 80;
constexpr float kSettleSeconds = 4.0f;

/// A layout's root over the whole panel, centred, drawn above everything of the menu.
engine::Node* loadOverMenu(const char* file) {
    engine::Node* root = engine::layout::load(file);
    root->setPosition(kCentre);
    // With the anchor in the middle, the position set above places the layout's centre, not its
    // corner, at (480, 320).
    root->setAnchorPoint({0.5f, 0.5f});
    root->setGlobalZOrder(kOverMenuGlobalZ);
    return root;
}

}  // namespace

mainAd* mainAd::create(engine::Node* parentLayer, engine::Menu* menu) {
    return framework::createLayer<mainAd>(parentLayer, menu);
}

// The key listener's callback captures this panel, so it has to be unregistered here; otherwise a
// later back key would call into a destroyed object.
mainAd::~mainAd() { engine::Director::instance().getEventDispatcher().remove(keyListener_.get()); }

bool mainAd::init(engine::Node* parentLayer, engine::Menu* menu) {
    parentLayer_ = parentLayer;
    buttonMenu_ = menu;
    auto& settings = engine::Settings::instance();
    // onBackKey() uses this copy when it closes the dialog, so it still sees the value from set-up
    // after the menu has written false.
    isOnMain_ = settings.readBool(keys::isOnMain, false);
    dialogPromotionReady_ = settings.readBool(keys::downloadExitImageComplete, false);
    promotionCardReady_ = settings.readBool(keys::downloadAdImageComplete, false);
    badgeReady_ = settings.readBool(keys::downloadThumbImageComplete, false);

    touchListener_ = engine::TouchListener::create();
    touchListener_->swallow = true;
    touchListener_->began = [this](engine::Touch& touch) { return onTouchBegan(touch); };
    // Tied to this node in the scene graph, unlike the key listener, which is registered by a
    // fixed priority and removed by the destructor.
    engine::Director::instance().getEventDispatcher().addWithSceneGraphPriority(touchListener_, this);
    // Settings outlive the panel, and the menu refuses taps while this one is true, so a value
    // left over from an earlier popup must be cleared.
    settings.writeBool(keys::isAdShowing, false);
    backUsedOnce_ = false;
    popupOpen_ = false;
    dialogShown_ = false;
    // With this pair of values applyPrivacyButtonRule() hides the privacy button. A hidden button
    // is also one of the conditions for the back key's one-time popup turn, along with
    // backUsedOnce_ and dialogShown_ being false.
    hidePrivacyBtnAfterUse_ = true;
    privacyBtnOverride_ = false;

    buildPanel();
    // Has to follow buildPanel(), which finds the card and the badge.
    if (!promotionCardReady_) {
        promotionCard_->setVisible(false);
        promotionCard_->setOpacity(0);
    }
    if (!badgeReady_) {
        newAppsBadge_->setVisible(false);
        newAppsBadge_->setOpacity(0);
    }

    busy_ = true;
    disableSceneTouch();
    runAction(framework::steps({
        framework::wait(kSettleSeconds),
        framework::call([this] {
            busy_ = false;
            enableSceneTouch();
        }),
    }));

    // The promotion requests would start from these replies. With the launch values ("NULL")
    // none is made, and this game has no promotion source to make one.
    settings.readString(keys::rulesMetaResponce, keys::noPromotion);
    settings.readString(keys::rulesExitMetaResponce);

    // The dialog with app buttons would need that promotion too, so this one is always built.
    buildDefaultExitDialog();
    return true;
}

void mainAd::buildPanel() {
    panelRoot_ = loadOverMenu(kPanelLayout);
    panelTimeline_ = engine::Timeline::load(kPanelLayout);
    addChild(panelRoot_, 0);
    panelRoot_->runAction(panelTimeline_);
    // Holds the opening pose until a named animation such as "policyOutGoing" is played.
    panelTimeline_->gotoFrameAndPause(0);

    promotionCard_ = engine::layout::find(panelRoot_, "ad");
    promotionCross_ = engine::layout::find(panelRoot_, "ad/cross");
    newAppsBadge_ = engine::layout::find(panelRoot_, "newImg");
    newAppsImages_ = engine::layout::find(panelRoot_, "newImg/newAppImages");
    privacyBtn_ = engine::layout::find(panelRoot_, "privacyBtn");
    popupClose_ = engine::layout::find(panelRoot_, "modal/cross");
    popupLink_ = engine::layout::find(panelRoot_, "modal/link");
    popupOk_ = engine::layout::find(panelRoot_, "modal/btnOk");
    // An offset from the place the layout gives it: a link at x 100 would end up at 106.
    popupLink_->setPositionX(popupLink_->getPositionX() + kLinkNudgeX);
}

void mainAd::buildDefaultExitDialog() {
    enableSceneTouch();
    busy_ = false;
    dialogShown_ = false;

    keyListener_ = engine::KeyListener::create();
    // Phones deliver "back" as the key coming up.
    keyListener_->released = [this](engine::Key key) {
        if (key == engine::Key::Back) onBackKey();
    };
    engine::Director::instance().getEventDispatcher().addWithFixedPriority(keyListener_.get(), kKeyPriority);

    dialogRoot_ = loadOverMenu(kDialogLayout);
    dialogTimeline_ = engine::Timeline::load(kDialogLayout);
    addChild(dialogRoot_, 0);
    dialogRoot_->runAction(dialogTimeline_);
    // The dialog rests on this frame until onBackKey() plays "exitIn"; "exitOut" takes it away
    // again.
    dialogTimeline_->gotoFrameAndPause(0);

    dialogText_ = engine::layout::find(dialogRoot_, "text");
    engine::Node* sadMoon = engine::layout::find(dialogRoot_, "text/Sprite_1");
    // The picture is a child of "text", so the 80 units are measured in that node's space and the
    // picture moves along with it.
    sadMoon->setPositionY(sadMoon->getPositionY() + kSadMoonLiftY);
    yesBtn_ = engine::layout::find(dialogRoot_, "text/yes");
    noBtn_ = engine::layout::find(dialogRoot_, "text/no");
}
