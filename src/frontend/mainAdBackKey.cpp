// The back key: it closes the privacy popup the first time, opens the exit dialog, and closes the
// dialog again.
#include "frontend/mainAd.h"

#include "app/Keys.h"
#include "bridge/HostBridge.h"
#include "bridge/Messages.h"

#include <engine/Layout.h>
#include <engine/Settings.h>

void mainAd::onBackKey() {
    // Taking this turn while the dialog is up would leave the dialog on screen and open the gate
    // under it, so the dialog's own turn comes first.
    if (!privacyBtn_->isVisible() && !backUsedOnce_ && !dialogShown_) {
        backUsedOnce_ = true;
        privacyBtn_->setVisible(true);
        applyPrivacyButtonRule();
        disableSceneTouch();
        const bool wasOpen = popupOpen_;
        popupOpen_ = false;
        popupLink_->setVisible(false);
        // A closing slide on a closed popup would first jump the card back on screen.
        if (wasOpen) panelTimeline_->play("policyOutGoing", false);
        openGateSoon(true);
        return;
    }
    if (dialogShown_) {
        dialogShown_ = false;
        const bool onLoading = engine::Settings::instance().readBool(keys::isOnLoading, false);
        if (onLoading || isOnMain_) bridge::SendMessageWithParams(messages::hideAd);
        openGateSoon(false);
        dialogTimeline_->play("exitOut", false);
        return;
    }
    if (!popupOpen_) {
        dialogTimeline_->play("exitIn", false);
        dialogShown_ = true;
        bridge::SendMessageWithParams(messages::hideAd);
    }
    applyPrivacyButtonRule();
    if (popupOpen_) panelTimeline_->play("policyOutGoing", false);
    popupOpen_ = false;
    // The menu below ignores taps until the dialog closes.
    disableSceneTouch();
}

void mainAd::applyPrivacyButtonRule() {
    if (privacyBtnOverride_)
        privacyBtn_->setVisible(true);
    else
        privacyBtn_->setVisible(!hidePrivacyBtnAfterUse_);
}
