/*
 * Turns the banner state in the settings store into either a vertical squeeze of the scene or a
 * request to the host for a banner.
 */
#include "framework/loadBanner.h"

#include "app/Design.h"
#include "app/Keys.h"
#include "bridge/HostBridge.h"
#include "bridge/Messages.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Settings.h>

void loadBanner::setSceneScale(engine::Node* layer) {
    auto& settings = engine::Settings::instance();
    const bool bannerKnown = settings.readBool(keys::scaleY, false);
    const bool bannerAllowed = settings.readBool(keys::bannerAllowed, false);
    if (bannerKnown) {
        bridge::SendMessageWithParams(messages::showAd);
        const int screenHeight =
            static_cast<int>(engine::Director::instance().getScaleY() * design::size.height);
        // A height missing from the store reads as 0, which gives a scale of 1 below.
        const int bannerHeight = settings.readInt(keys::adData, 0);
        // A banner with no room under it would flip or collapse the scene: keep it unscaled.
        if (bannerHeight < 0 || bannerHeight >= screenHeight) {
            engine::logLine("banner", "banner height %d does not fit a screen %d pixels high; scene left unscaled",
                            bannerHeight, screenHeight);
            return;
        }
        // A 100-pixel banner on a 1000-pixel screen gives 0.9; with the anchor at the lower-left
        // corner the bottom edge stays put and the freed tenth lies at the top.
        const float scale = 1.0f - static_cast<float>(bannerHeight) / static_cast<float>(screenHeight);
        layer->setAnchorPoint({0, 0});
        layer->setScaleY(scale);
    } else if (bannerAllowed) {
        setScale();
    }
}

void loadBanner::loadBannerAd(engine::Node* layer) {
    // Without a known height this asks for a banner whatever the allowed flag says, unlike a
    // direct call to setSceneScale.
    if (engine::Settings::instance().readBool(keys::scaleY, false))
        setSceneScale(layer);
    else
        setScale();
}

void loadBanner::setScale() {
    bridge::SendMessageWithParams(messages::loadAdMobBanner, {{messages::bundleId, messages::adMobBundle}});
}
