/*
 * Sets up a layer by noting its menu and parent, copying three settings flags that default to
 * false, and fitting the parent under the banner.
 */
#include "framework/exitMenu.h"

#include "app/Keys.h"

#include <engine/Settings.h>

exitMenu* exitMenu::createExitMenu(engine::Menu* menu, engine::Node* layer) {
    return framework::createLayer<exitMenu>(menu, layer);
}

bool exitMenu::init(engine::Menu* menu, engine::Node* layer) {
    menu_ = menu;
    parentLayer_ = layer;
    const auto& settings = engine::Settings::instance();
    onMain_ = settings.readBool(keys::isOnMain, false);
    onLoading_ = settings.readBool(keys::isOnLoading, false);
    exitImageDownloaded_ = settings.readBool(keys::downloadExitImageComplete, false);
    // Scales the parent passed in, not this layer.
    setSceneScale(layer);
    return true;
}
