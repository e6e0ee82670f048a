/*
 * Sets up what the activity scenes share and sorts their touches. `buildFrame` empties the texture
 * cache, then registers the acceleration and touch listeners on this layer. Buttons and emitters
 * are made in one step and placed in another, and the `RefPtr` members hold them in between. A
 * touch passed to `frameButtonsAnswer` is tried against home, next, camera and the photo frame,
 * and a hit calls the matching tapped method, which leaves the scene or works the photo.
 */
#include "framework/minigame/MiniGameScene.h"

#include "framework/exitMenu.h"
#include "framework/minigame/TouchPoints.h"

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Particles.h>
#include <engine/Sprite.h>
#include <engine/Texture.h>

namespace {

constexpr int kEmitterZ = 6;
constexpr int kTopMaskZ = 20;
constexpr int kExitMenuZ = 100;
constexpr const char* kTrailFile = "particles/moveParticle.plist";

}  // namespace

bool MiniGameScene::buildFrame() {
    if (!beginBuilding()) return false;
    registerInput();
    return true;
}

bool MiniGameScene::beginBuilding() {
    // The engine's layer needs no set-up of its own, so this step cannot fail here.
    engine::TextureCache::instance().removeAll();
    return true;
}

void MiniGameScene::registerInput() {
    registerOnLayer(engine::AccelerationListener::create(
        [this](const engine::Acceleration& acceleration) { onAcceleration(acceleration); }));

    engine::TouchListener* touch = engine::TouchListener::create();
    touch->swallow = true;
    touch->began = [this](engine::Touch& t) { return onTouchBegan(t); };
    touch->moved = [this](engine::Touch& t) { onTouchMoved(t); };
    touch->ended = [this](engine::Touch& t) { onTouchEnded(t); };
    touch->cancelled = [this](engine::Touch& t) { onTouchCancelled(t); };
    registerOnLayer(touch);
}

void MiniGameScene::registerOnLayer(engine::Listener* listener) {
    // The list keeps registration order, and `restoreListeners` hands the same objects back to the
    // dispatcher in that order.
    listeners_.emplace_back(listener);
    engine::Director::instance().getEventDispatcher().addWithSceneGraphPriority(listener, this);
}

// Adds every kept listener without asking whether it is still registered, so it belongs after the
// dispatcher has dropped them.
void MiniGameScene::restoreListeners() {
    auto& events = engine::Director::instance().getEventDispatcher();
    for (const auto& listener : listeners_) events.addWithSceneGraphPriority(listener.get(), this);
}

void MiniGameScene::makeStandardButtons() {
    homeButton_ = engine::Sprite::create("home.png");
    nextButton_ = engine::Sprite::create("next.png");
    cameraButton_ = engine::Sprite::create("camera.png");
}

void MiniGameScene::makeEmitters(const std::string& sparkleFile) {
    touchSparkle_ = engine::ParticleEmitter::create(sparkleFile);
    itemTrail_ = engine::ParticleEmitter::create(kTrailFile);
}

void MiniGameScene::place(engine::Node* node, engine::Vec2 position, int z) {
    node->setPosition(position);
    addChild(node, z);
}

void MiniGameScene::placeEmitter(engine::ParticleEmitter* emitter, engine::Vec2 position) {
    place(emitter, position, kEmitterZ);
    // An emitter placed here stays quiet until something restarts it, as `sparkleAt` does for the
    // touch sparkle.
    emitter->stop();
}

void MiniGameScene::addTopMask(engine::Vec2 position) {
    engine::Sprite* mask = engine::Sprite::create("black.png");
    // With the anchor at the corner, `position` is the mask's corner and the scaling stretches it
    // away from that point.
    mask->setAnchorPoint({0, 0});
    mask->setScale(9.8f, 10.0f);
    place(mask, position, kTopMaskZ);
}

void MiniGameScene::addExitMenuLayer() {
    // `createExitMenu` may give null, and then no layer is added.
    if (exitMenu* layer = exitMenu::createExitMenu(nullptr, this)) addChild(layer, kExitMenuZ);
}

// Not every activity has a sparkle (the dance stage has none).
void MiniGameScene::sparkleAt(engine::Vec2 scenePoint) {
    if (!touchSparkle_) return;
    // Moved before the restart, so the new sparks start at the finger and not at the last touch.
    touchSparkle_->setPosition(scenePoint);
    touchSparkle_->restart();
}

void MiniGameScene::sparkleFollow(engine::Vec2 scenePoint) {
    if (touchSparkle_) touchSparkle_->setPosition(scenePoint);
}

void MiniGameScene::sparkleStop() {
    if (touchSparkle_) touchSparkle_->stop();
}

bool MiniGameScene::frameButtonsAnswer(engine::Vec2 scenePoint, engine::Vec2 worldPoint) {
    // The three buttons answer where they stand, shown or not.
    if (minigame::hitInScene(homeButton_.get(), scenePoint)) {
        homeTapped();
        return true;
    }
    if (minigame::hitInScene(nextButton_.get(), scenePoint)) {
        nextTapped();
        return true;
    }
    // No return here: a camera tap takes the photo and the same touch still goes to the photo
    // frame. If it meets neither save nor close, the result is false although the camera answered.
    if (minigame::hitInScene(cameraButton_.get(), scenePoint)) cameraTapped();
    return photoFrameAnswers(worldPoint);
}

bool MiniGameScene::photoFrameAnswers(engine::Vec2 worldPoint) {
    // `saveHit` is false while no photo waits, so a touch on save then falls through to the close
    // test, which has no such condition.
    if (snapshot_.saveHit(worldPoint)) {
        saveTapped();
        return true;
    }
    if (snapshot_.closeHit(worldPoint)) {
        closeTapped();
        return true;
    }
    return false;
}

// The result of `leaveFor` is dropped, so the touch counts as answered even when the scene stays.
void MiniGameScene::homeTapped() { leaveFor(plainLeaving(), framework::Way::Home); }

void MiniGameScene::nextTapped() { leaveFor(plainLeaving(), framework::Way::Next); }

void MiniGameScene::cameraTapped() { takePhoto(); }
