#pragma once
// The root of every scene's class chain: fitting a scene under the host's banner advertisement.
// The banner state lives only in the settings store ("scaleY", "adData", "bannerAllowed") and is
// read at each call, so a height reported while a scene runs applies from the next call on.
#include <engine/Scene.h>

class loadBanner : public engine::Layer {
public:
    /// With a known banner height: sends "showAd" and squeezes `layer` vertically (anchor (0, 0))
    /// so a strip of that many screen pixels stays free at the top. Otherwise, once banners are
    /// allowed, asks for one; before that it does nothing.
    void setSceneScale(engine::Node* layer);
    /// `setSceneScale` when a banner height is known, else a banner request.
    void loadBannerAd(engine::Node* layer);
    /// Asks the host for a banner ("loadAdMobBanner"); changes no scale.
    void setScale();
    // The request above is unrelated to the node's own scale setters, which stay usable.
    using engine::Node::setScale;

protected:
    loadBanner() = default;
};
