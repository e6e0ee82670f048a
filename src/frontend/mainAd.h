#pragma once
// The panel the main menu lays over itself: the privacy button and its popup, and the exit dialog
// the back key opens, whose "yes" quits the game. The promotion card and the new-apps badge stay
// hidden: their content would come from promotion data this game never receives.
//
// The panel never claims a touch, so every tap goes on to the menu below; while the popup is open
// the menu stands still because "isAdShowing" says so, while the dialog is up because the touch
// gate is closed.
#include "framework/Factory.h"
#include "framework/loadAd.h"

#include <engine/Geometry.h>
#include <engine/Ref.h>

namespace engine {
class KeyListener;
class Menu;
class Timeline;
class TouchListener;
struct Touch;
}  // namespace engine

class mainAd : public loadAd {
public:
    /// The panel for `parentLayer` (the menu adds it itself); `menu` is kept, callers pass none.
    static mainAd* create(engine::Node* parentLayer, engine::Menu* menu);

protected:
    mainAd() = default;
    ~mainAd() override;
    bool init(engine::Node* parentLayer, engine::Menu* menu);
    friend struct framework::LayerFactory;

private:
    void buildPanel();
    void buildDefaultExitDialog();

    // ----- touches (mainAdTouch.cpp) -----
    bool onTouchBegan(engine::Touch& touch);
    void openPolicy();
    void closePolicy();
    /// "no" and "yes", tested whether or not the dialog is shown.
    void dialogTests(engine::Vec2 world);

    // ----- back key (mainAdBackKey.cpp) -----
    void onBackKey();
    /// After the popup closes: shown with the override, else hidden once used.
    void applyPrivacyButtonRule();
    /// Opens the touch gate 0.5 s from now, when the panel's slide has ended.
    void openGateSoon(bool popupClosed);

    engine::Node* parentLayer_ = nullptr;
    engine::Menu* buttonMenu_ = nullptr;

    // Owned by the engine (the dispatcher and the scene graph). The key listener is held as well:
    // it is registered by priority, not by node, so the panel takes it away when it goes.
    engine::RefPtr<engine::KeyListener> keyListener_;
    engine::TouchListener* touchListener_ = nullptr;
    engine::Node* panelRoot_ = nullptr;
    engine::Timeline* panelTimeline_ = nullptr;
    engine::Node* promotionCard_ = nullptr;
    engine::Node* promotionCross_ = nullptr;
    engine::Node* newAppsBadge_ = nullptr;
    engine::Node* newAppsImages_ = nullptr;
    engine::Node* privacyBtn_ = nullptr;
    engine::Node* popupClose_ = nullptr;
    engine::Node* popupLink_ = nullptr;
    engine::Node* popupOk_ = nullptr;
    engine::Node* dialogRoot_ = nullptr;
    engine::Timeline* dialogTimeline_ = nullptr;
    engine::Node* dialogText_ = nullptr;
    engine::Node* yesBtn_ = nullptr;
    engine::Node* noBtn_ = nullptr;

    bool busy_ = false;
    bool popupOpen_ = false;
    bool dialogShown_ = false;
    bool backUsedOnce_ = false;
    bool hidePrivacyBtnAfterUse_ = true;
    bool privacyBtnOverride_ = false;
    bool isOnMain_ = false;
    bool promotionCardReady_ = false;
    bool badgeReady_ = false;
    bool dialogPromotionReady_ = false;
};
