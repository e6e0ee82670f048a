// Taps on the panel: the privacy popup, then the exit dialog's buttons. None is claimed, so the
// menu below sees every tap too and decides by the gate and "isAdShowing" whether to act.
#include "frontend/mainAd.h"

#include "app/Keys.h"
#include "bridge/HostBridge.h"
#include "bridge/Messages.h"
#include "framework/Steps.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Layout.h>
#include <engine/Settings.h>

bool mainAd::onTouchBegan(engine::Touch& touch) {
    if (busy_) return false;
    const engine::Vec2 world = touch.getLocation();
    // With the gate closed (the dialog is up, or a slide is under way) only the dialog answers.
    if (isSceneTouchEnable() && !dialogShown_) {
        if (minigame::hitInParent(privacyBtn_, world) && privacyBtn_->isVisible()) {
            openPolicy();
            return false;
        }
        const bool onCloser = minigame::hitInParent(popupClose_, world) || minigame::hitInParent(popupOk_, world);
        if (onCloser && !privacyBtn_->isVisible()) {
            closePolicy();
            return false;
        }
    }
    dialogTests(world);
    return false;
}

void mainAd::openPolicy() {
    disableSceneTouch();
    privacyBtn_->setVisible(false);
    popupLink_->setVisible(true);
    panelTimeline_->play("policyInComing", false);
    engine::Settings::instance().writeBool(keys::isAdShowing, true);
    popupOpen_ = true;
    openGateSoon(false);
}

void mainAd::closePolicy() {
    disableSceneTouch();
    applyPrivacyButtonRule();
    popupLink_->setVisible(false);
    popupOpen_ = false;
    panelTimeline_->play("policyOutGoing", false);
    openGateSoon(true);
}

void mainAd::dialogTests(engine::Vec2 world) {
    if (minigame::hitInParent(noBtn_, world)) {
        dialogShown_ = false;
        // Read as the loading screen's panel reads it; "no" hides the banner either way.
        engine::Settings::instance().readBool(keys::isOnLoading, false);
        bridge::SendMessageWithParams(messages::hideAd);
        dialogTimeline_->play("exitOut", false);
        openGateSoon(false);
    }
    if (minigame::hitInParent(yesBtn_, world)) engine::Director::instance().end(0);
}

void mainAd::openGateSoon(bool popupClosed) {
    runAction(framework::steps({
        framework::wait(0.5f),
        framework::call([popupClosed] {
            enableSceneTouch();
            if (popupClosed) engine::Settings::instance().writeBool(keys::isAdShowing, false);
        }),
    }));
}
