#pragma once
// The layer that level selection and several activities lay over themselves. It shows nothing
// and takes no input: its exit dialog and promotion cards would only be built from promotion data
// the game never asks for (the working exit dialog is the main menu's). What the scenes rely on is
// its set-up: building it reopens the touch gate and fits the parent under the banner once more.
#include "framework/Factory.h"
#include "framework/loadAd.h"

namespace engine {
class Menu;
}

class exitMenu : public loadAd {
public:
    /// A new layer for `layer` (not added to it); `menu` is kept but not used (callers pass none).
    static exitMenu* createExitMenu(engine::Menu* menu, engine::Node* layer);

protected:
    exitMenu() = default;
    bool init(engine::Menu* menu, engine::Node* layer);
    friend struct framework::LayerFactory;

private:
    // Not owned. Kept for the promotion content, which stays dormant.
    engine::Menu* menu_ = nullptr;
    engine::Node* parentLayer_ = nullptr;
    // Read at set-up; the launch values keep the promotion content away, so nothing acts on them.
    bool onMain_ = false;
    bool onLoading_ = false;
    bool exitImageDownloaded_ = false;
};
