#pragma once
// Small members of the game's class chain for the framework tests: a scene layer, one whose set-up
// fails, and a popup built like the level-end popup (Animations and Music, set-up with arguments).
#include "framework/Factory.h"
#include "framework/loadAd.h"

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

}  // namespace gametest
