#pragma once
// The base of every scene: the chain (banner, touch gate, switching, effects) plus sound, and the
// interstitial request.
#include "framework/Animations.h"
#include "framework/Music.h"

namespace engine {
class Menu;
}

class loadAd : public Animations, public Music {
public:
    /// Keeps `layer` and `menu` (either may be null) and asks for an interstitial.
    void loadInterAd(engine::Node* layer, engine::Menu* menu);
    /// Sends "loadAdMobInterstitial"; the game never waits for it.
    void showAd();

protected:
    loadAd() = default;

private:
    // The last request's layer and menu; nothing reads them back.
    engine::Node* interLayer_ = nullptr;
    engine::Menu* interMenu_ = nullptr;
};
