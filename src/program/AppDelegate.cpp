#include "program/AppDelegate.h"

#include "app/AssetFolders.h"
#include "app/Design.h"
#include "app/Keys.h"
#include "bridge/HostBridge.h"
#include "bridge/Messages.h"
#include "framework/minigame/MiniGameScene.h"
#include "frontend/Policy.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Log.h>
#include <engine/Settings.h>

#include <memory>
#include <utility>

namespace {

constexpr const char* kWindowTitle = "thisGame";
constexpr engine::Size kWindowPixels{1440, 960};

std::unique_ptr<AppDelegate> application;

}  // namespace

AppDelegate::AppDelegate() = default;
AppDelegate::~AppDelegate() = default;

engine::ContextAttributes AppDelegate::contextAttributes() {
    engine::ContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    attributes.samples = 0;
    return attributes;
}

bool AppDelegate::applicationDidFinishLaunching() {
    // The headless runner brings its own view; only a plain launch opens a window.
    if (!engine::currentView()) {
        auto view = engine::View::createWindow(kWindowTitle, kWindowPixels);
        if (!view) {
            engine::logLine("app", "no window could be opened (is there a display?); the game cannot start");
            return false;
        }
        engine::setCurrentView(std::move(view));
    }

    auto& director = engine::Director::instance();
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 30.0);
    director.setDesignResolution(design::size);

    auto& files = engine::Files::instance();
    for (const char* folder : app::kSearchFolders) files.addSearchPath(folder);

    // A capture a kill cut short never became the photo; nothing else would ever remove it.
    MiniGameScene::clearUnfinishedPhoto();

    auto& settings = engine::Settings::instance();
    settings.writeBool(keys::justOnce, true);
    // Building the first scene already writes its own per-run keys, before the two below.
    engine::Scene* first = Policy::createScene();
    settings.writeBool(keys::isAdLoaded, false);
    settings.writeBool(keys::unityAdLoaded, false);
    bridge::SendMessageWithParams(messages::loadAdMobBanner);
    director.runWithScene(first);
    return true;
}

void AppDelegate::applicationDidEnterBackground() { engine::Director::instance().stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { engine::Director::instance().startAnimation(); }

AppDelegate* createApplication() {
    auto fresh = std::make_unique<AppDelegate>();
    // The new object is held before the old one goes, so nothing ever finds the owner empty.
    std::unique_ptr<AppDelegate> older = std::exchange(application, std::move(fresh));
    older.reset();
    return application.get();
}

AppDelegate* currentApplication() { return application.get(); }

void destroyApplication() { application.reset(); }
