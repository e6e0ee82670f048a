#include "bridge/Replies.h"

#include "app/Keys.h"
#include "bridge/HostBridge.h"
#include "bridge/Messages.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Settings.h>

namespace bridge {

void onReturnFromBanner(int height) {
    // A banner as high as the screen (or a negative one) would collapse or flip every scene that
    // squeezes itself under it, so such a report is not taken at all.
    const int screenHeight = static_cast<int>(engine::Director::instance().getFrameSize().height);
    if (height < 0 || height >= screenHeight) {
        engine::logLine("bridge", "banner height %d does not fit a screen %d pixels high; ignored",
                        height, screenHeight);
        return;
    }
    auto& settings = engine::Settings::instance();
    settings.writeInt(keys::adData, height);
    settings.writeBool(keys::scaleY, true);
    SendMessageWithParams(messages::hideAd);
}

void onReturnFromUnity(int code) {
    auto& settings = engine::Settings::instance();
    if (code == 0) {
        settings.writeBool(keys::unityAdLoaded, true);
    } else if (code == 5) {
        settings.writeBool(keys::unityAdLoaded, false);
    } else if (const char* key = keys::videoViewed(code)) {
        settings.writeBool(key, true);
    }
}

}  // namespace bridge
