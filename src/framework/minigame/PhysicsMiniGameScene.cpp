/*
 * Adds a physics world, contact callbacks and a second photo route to the shared activity frame.
 * `buildFrame` fences the world with an edge box and registers the contact listener before the
 * input listeners. `loadForwardButtons` then makes and places the buttons and emitters, sets the
 * flight style and tells the snapshot frame what the camera hides. Touches on the camera and the
 * photo frame go through `forwardCameraTapped` and `forwardPhotoFrameAnswers`, which add sounds to
 * the shared steps.
 */
#include "framework/minigame/PhysicsMiniGameScene.h"

#include <engine/Director.h>
#include <engine/Events.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

namespace {
constexpr engine::PhysicsMaterial kEdgeMaterial{0.1f, 0.5f, 0.5f};
constexpr float kEdgeBorder = 3.0f;
constexpr int kButtonZ = 1;
constexpr int kBurstZ = 5;
constexpr int kFrameImageZ = 20;
constexpr float kFlightSeconds = 0.7f;
// The trail lingers a second after it stops emitting, so its last sparks fade where they are.
constexpr float kTrailLinger = 1.0f;
constexpr const char* kSparkleFile = "particles/tinyExp.plist";
constexpr const char* kCameraSound = "sounds/camera.mp3";
constexpr const char* kSaveSound = "sounds/save.mp3";
}  // namespace

void PhysicsMiniGameScene::setPhyWorld(engine::PhysicsWorld* world) {
    world_ = world;
    const engine::Size visible = engine::Director::instance().getDesignSize();
    engine::Node* edge = engine::Node::create();
    // The box is built around its node, so the node sits in the middle: a design size of 1000 by
    // 600 puts it at 500, 300 and the edges fall on the screen's borders.
    edge->setPosition(visible.width / 2, visible.height / 2);
    edge->setPhysicsBody(engine::PhysicsBody::createEdgeBox(visible, kEdgeMaterial, kEdgeBorder));
    addChild(edge);
}

bool PhysicsMiniGameScene::buildFrame(engine::PhysicsWorld* world) {
    if (!beginBuilding()) return false;
    setPhyWorld(world);
    engine::ContactListener* contacts = engine::ContactListener::create();
    contacts->begin = [this](engine::Contact& c) { return onContactBegin(c); };
    contacts->preSolve = [this](engine::Contact& c) { return onContactPreSolve(c); };
    contacts->postSolve = [this](engine::Contact& c) { onContactPostSolve(c); };
    // Kept through `registerOnLayer` like the input listeners, so a scene that fails to leave gets
    // its contact callbacks back too.
    registerOnLayer(contacts);
    registerInput();
    return true;
}

void PhysicsMiniGameScene::onEnter() {
    // Added before the base activation, so the menu layer is already a child when that runs.
    addExitMenuLayer();
    MiniGameScene::onEnter();
}

void PhysicsMiniGameScene::loadForwardButtons(const ForwardButtons& where) {
    makeStandardButtons();
    place(cameraButton_.get(), where.camera, kButtonZ);
    place(nextButton_.get(), where.next, kButtonZ);
    place(homeButton_.get(), where.home, kButtonZ);
    addSoundButton(where.sound, this);

    burst_ = addBurst(where.burstFile, where.emittersAt);
    makeEmitters(kSparkleFile);
    placeEmitter(touchSparkle_.get(), where.emittersAt);
    placeEmitter(itemTrail_.get(), where.trailAt);
    // Needs `makeEmitters` to have run, because the style keeps a plain pointer to the trail.
    // Equal start and end scales mean the item does not change size on its way.
    flightStyle_ = {.startScale = where.itemScale,
                    .endScale = where.itemScale,
                    .seconds = kFlightSeconds,
                    .trail = itemTrail_.get(),
                    .trailLinger = kTrailLinger};
    frameImage_ = addFrameImage();

    // Comes before `root()` and `saveButton()` are used below, since both are null until the frame
    // is set up.
    snapshot_.setUp(this);
    // Looked up as the layout has it; these scenes' frame has no use for it.
    engine::layout::find(snapshot_.root(), "frame/next");
    scaleUpDown(snapshot_.saveButton(), 0.3f, 1.1f, 1.0f);
    snapshot_.hides(nextButton_.get());
    snapshot_.hides(homeButton_.get());
    // A photo taken while the camera answered and saved or closed once it no longer does must
    // not bring back a button that does nothing.
    snapshot_.hides([this](bool shown) { cameraButton_->setVisible(shown && cameraEnabled()); });
    // The buttons are read once, here, so `categoryButtons_` must be filled before this method
    // runs; one added later would stay in the picture.
    for (engine::Node* button : categoryButtons_) snapshot_.hides(button);
    // The bar must not be null: the pointer is stored now and used at the first photo.
    snapshot_.hides(where.buttonBar);
    snapshot_.hides([this](bool shown) { shown ? showSoundBtn() : hideSoundBtn(); });

    loadInterAd(this, nullptr);
}

void PhysicsMiniGameScene::forwardCameraTapped() {
    playEffect(kCameraSound);
    forwardButtonTapped();
}

bool PhysicsMiniGameScene::forwardPhotoFrameAnswers(engine::Vec2 worldPoint) {
    if (snapshot_.saveHit(worldPoint)) {
        saveTapped();
        playEffect(kSaveSound);
        return true;
    }
    // The save test has just failed, so in effect only close is left to answer here.
    return photoFrameAnswers(worldPoint);
}

engine::ParticleEmitter* PhysicsMiniGameScene::addBurst(const char* file, engine::Vec2 position) {
    engine::ParticleEmitter* burst = engine::ParticleEmitter::create(file);
    place(burst, position, kBurstZ);
    burst->stop();
    return burst;
}

engine::Sprite* PhysicsMiniGameScene::addFrameImage() {
    engine::Sprite* frame = engine::Sprite::create("frame.png");
    frame->setAnchorPoint({0, 0});
    frame->setVisible(false);
    // At z-order 20 it lies above the buttons at 1 and the burst at 5.
    place(frame, {0, 0}, kFrameImageZ);
    return frame;
}
