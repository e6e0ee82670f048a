#pragma once
// Small members of the game's class chain for the framework tests: a scene layer, one whose set-up
// fails, a popup built like the level-end popup (Animations and Music, set-up with arguments), and
// a scene table of a test's own.
#include "framework/Factory.h"
#include "framework/SceneRegistry.h"
#include "framework/loadAd.h"

#include <engine/Director.h>
#include <engine/Events.h>

#include <utility>
#include <vector>

namespace gametest {

/// Counts the objects alive, so a test sees what the factories free.
struct Census {
    static inline int alive = 0;
    Census() { ++alive; }
    ~Census() { --alive; }
};

class PlainLayer : public loadAd {
public:
    static PlainLayer* create() { return framework::createLayer<PlainLayer>(); }
    static engine::Scene* createScene() { return framework::createScene<PlainLayer>(); }

protected:
    PlainLayer() = default;
    bool init() { return true; }
    friend struct framework::LayerFactory;

private:
    Census census_;
};

/// A scene layer whose set-up plays a voice line and registers a touch listener that counts
/// what reaches it: it shows whether a sound started while a scene is built lasts, and whether the
/// listeners it brings survive the leaving of the scene before it.
class NoisyLayer : public loadAd {
public:
    static engine::Scene* createScene() { return framework::createScene<NoisyLayer>(); }
    static constexpr const char* sound = "sounds/orlo/Dress-Up-Scene/Speaking/start.mp3";
    int touchesSeen = 0;

protected:
    NoisyLayer() = default;
    bool init() {
        playEffect(sound);
        auto* listener = engine::TouchListener::create();
        listener->began = [this](engine::Touch&) {
            ++touchesSeen;
            return true;
        };
        engine::Director::instance().getEventDispatcher().addWithSceneGraphPriority(listener, this);
        return true;
    }
    friend struct framework::LayerFactory;
};

class RefusingLayer : public loadAd {
protected:
    RefusingLayer() = default;
    bool init() { return false; }
    friend struct framework::LayerFactory;

private:
    Census census_;
};

class PopupLike : public Animations, public Music {
public:
    static PopupLike* create(engine::Node* parent, int level) {
        return framework::createLayer<PopupLike>(parent, level);
    }
    int level = -1;

protected:
    PopupLike() = default;
    bool init(engine::Node* parent, int givenLevel) {
        level = givenLevel;
        parent->addChild(this, 100);
        return true;
    }
    friend struct framework::LayerFactory;
};

/// Puts a table of the test's own in place of the game's scenes for as long as it lives.
class UsingScenes {
public:
    explicit UsingScenes(std::vector<framework::SceneEntry> rows) : registry_(std::move(rows)) {
        framework::SceneRegistry::use(&registry_);
    }
    ~UsingScenes() { framework::SceneRegistry::use(nullptr); }
    UsingScenes(const UsingScenes&) = delete;
    UsingScenes& operator=(const UsingScenes&) = delete;

private:
    framework::SceneRegistry registry_;
};

}  // namespace gametest
