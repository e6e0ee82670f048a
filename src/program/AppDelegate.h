#pragma once
// The game's application object: start-up and the background/foreground moments.
#include <engine/Platform.h>

#include <memory>

class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;
    engine::ContextAttributes contextAttributes() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

/// The single process-wide owner of the application object: a new one is stored first, then the
/// one held before is destroyed.
AppDelegate* createApplication();
AppDelegate* currentApplication();
void destroyApplication();
