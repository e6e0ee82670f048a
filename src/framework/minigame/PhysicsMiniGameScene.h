#pragma once
// The physics form of the activity skeleton (nail salon, dinner date, shopping): the scene owns a
// physics world with an edge box around the screen, registers a contact listener that turns
// every contact down (no body of these scenes takes part in one), makes its buttons in
// `LoadButton`, and lays the exit-menu layer over itself each time it becomes active.
#include "framework/Factory.h"
#include "framework/minigame/MiniGameScene.h"

namespace engine {
class PhysicsWorld;
struct Contact;
}  // namespace engine

class PhysicsMiniGameScene : public MiniGameScene {
public:
    /// Keeps `world` and puts a static edge box the size of the visible area around it.
    void setPhyWorld(engine::PhysicsWorld* world);
    engine::PhysicsWorld* phyWorld() const { return world_; }

    /// The exit-menu layer first, then the engine's own activation.
    void onEnter() override;

protected:
    PhysicsMiniGameScene() = default;

    /// The frame's part of the building step, in its order: the layer base, the empty texture
    /// cache, the world and the contact listener, then the input listeners.
    bool buildFrame(engine::PhysicsWorld* world);

    /// The scene's buttons, sound button, emitters (and snapshot frame where it has one), then
    /// its interstitial request.
    virtual void LoadButton() = 0;

    /// Where the scenes that photograph through `forwardButtonTapped` (nail salon, dinner date)
    /// put what their `LoadButton` makes.
    struct ForwardButtons {
        engine::Vec2 camera, next, home, sound;
        const char* burstFile;
        engine::Vec2 emittersAt, trailAt;
        /// An item flies from the grid to its place at this scale.
        float itemScale;
        /// The bar behind the category buttons, out of the picture with them.
        engine::Node* buttonBar;
    };
    /// Their `LoadButton`: the three buttons and the sound button, the burst, the sparkle and the
    /// trail, the hidden frame picture, the snapshot frame, then the interstitial request. The
    /// camera hides next, home, itself, the category buttons, the bar and the sound button.
    void loadForwardButtons(const ForwardButtons& where);
    /// Whether their camera answers now; a photo saved or closed brings it back only then.
    virtual bool cameraEnabled() const { return true; }
    /// Their camera as the touch tests it: the touch sounds the shutter, and `forwardButtonTapped`
    /// sounds it again with the same tap.
    void forwardCameraTapped();
    /// Their photo frame: save (then the "saved" sound), or else close. Whether either answered.
    bool forwardPhotoFrameAnswers(engine::Vec2 worldPoint);

    /// A burst from `file` at `position` on the layer, stopped until the scene celebrates.
    engine::ParticleEmitter* addBurst(const char* file, engine::Vec2 position);
    /// "frame.png" over the whole screen, hidden: every physics scene makes it, none shows it.
    engine::Sprite* addFrameImage();

    // Owned by the scene graph; made by `loadForwardButtons`.
    engine::ParticleEmitter* burst_ = nullptr;
    engine::Sprite* frameImage_ = nullptr;

    virtual bool onContactBegin(engine::Contact&) { return false; }
    virtual bool onContactPreSolve(engine::Contact&) { return false; }
    virtual void onContactPostSolve(engine::Contact&) {}

private:
    engine::PhysicsWorld* world_ = nullptr;  // the scene's
};

namespace minigame {

/// A scene that owns a physics world, holding a new layer of class T built with that world.
template <class T>
engine::Scene* createPhysicsScene() {
    engine::Scene* scene = engine::Scene::createWithPhysics();
    return framework::wrapInScene(scene, framework::createLayer<T>(scene->getPhysicsWorld()));
}

}  // namespace minigame
