/*
 * Stores the scene's layer and menu, then posts a one-way message asking the host to load an
 * interstitial.
 */
#include "framework/loadAd.h"

#include "bridge/HostBridge.h"
#include "bridge/Messages.h"

void loadAd::loadInterAd(engine::Node* layer, engine::Menu* menu) {
    interLayer_ = layer;
    interMenu_ = menu;
    showAd();
}

void loadAd::showAd() {
    bridge::SendMessageWithParams(messages::loadAdMobInterstitial, {{messages::bundleId, messages::adMobBundle}});
}
