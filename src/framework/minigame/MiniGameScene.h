#pragma once
// The skeleton the activity scenes share. A scene derives from this (or from its physics form,
// PhysicsMiniGameScene) and tells only its own story: its layout, catalogue, timed steps and the
// order of its touch tests. What it shares:
//   - building: the listeners (MiniGameScene.cpp);
//   - the home, next and camera buttons, the touch sparkle, the item trail, the top mask, the
//     exit-menu layer (MiniGameScene.cpp);
//   - the item grid (ItemGrid) and the flight of a chosen item onto its part (MiniGameItems.cpp);
//   - the photo with its snapshot frame, inline or through `forwardButtonTapped`
//     (MiniGamePhoto.cpp);
//   - leaving for the next scene (MiniGameLeaving.cpp).
#include "framework/loadAd.h"
#include "framework/minigame/ItemFlight.h"
#include "framework/minigame/ItemGrid.h"
#include "framework/minigame/Leaving.h"
#include "framework/minigame/SnapshotFrame.h"

#include <engine/Particles.h>
#include <engine/Ref.h>
#include <engine/Sprite.h>

#include <string>
#include <vector>

namespace engine {
class Listener;
struct Acceleration;
struct Touch;
}  // namespace engine

class MiniGameScene : public loadAd, public ItemGrid {
public:
    // ----- applying an item -----
    /// Flies `path` from `thumbnail` onto `target`; `index` is the item's running index.
    void updateTexture(int category, const std::string& path, engine::Sprite* thumbnail, engine::Sprite* target,
                       int index);
    /// Flies `path` from `start` (a scene point) onto `target`, closing the grid first.
    void updateTexture(int category, const std::string& path, engine::Sprite* thumbnail, engine::Sprite* target,
                       engine::Vec2 start);

    // ----- photo -----
    /// The camera of the scenes whose touch gate stays open through a photo.
    void forwardButtonTapped();
    /// The capture is done (`path` is not used): the snapshot comes in, or, when the capture
    /// failed, what the camera hid comes back; either way the gate opens a moment later.
    virtual void onScreenShot(bool succeeded, const std::string& path);

    // For tests and dumps.
    engine::Sprite* homeButton() const { return homeButton_.get(); }
    engine::Sprite* nextButton() const { return nextButton_.get(); }
    engine::Sprite* cameraButton() const { return cameraButton_.get(); }
    engine::ParticleEmitter* touchSparkle() const { return touchSparkle_.get(); }
    engine::ParticleEmitter* itemTrail() const { return itemTrail_.get(); }
    const minigame::SnapshotFrame& snapshot() const { return snapshot_; }

    /// The picture every capture overwrites, in the writable folder.
    static constexpr const char* kPhotoFile = "GalleryImageName.png";
    /// Drops what a capture cut short by a kill left in the writable folder (the game's start).
    static void clearUnfinishedPhoto();

protected:
    MiniGameScene() = default;

    // ----- building (MiniGameScene.cpp) -----
    /// The frame's part of a plain scene's building step: `beginBuilding`, then `registerInput`.
    bool buildFrame();
    /// The first steps of every building step: the layer base, then an empty texture cache so
    /// that each activity starts without the previous scene's pictures.
    bool beginBuilding();
    /// The acceleration listener and the single-touch listener (swallowing) bound to the four
    /// touch handlers, both on this layer.
    void registerInput();
    /// Registers `listener` on this layer and keeps it, so a scene that could not leave gets it
    /// back.
    void registerOnLayer(engine::Listener* listener);

    // ----- the touch (MiniGameScene.cpp) -----
    /// The tests the plain scenes run first on a touch, after the sparkle: home, next, the camera
    /// (the touch goes on after it), then the photo frame. Whether the touch ends here, unclaimed.
    bool frameButtonsAnswer(engine::Vec2 scenePoint, engine::Vec2 worldPoint);
    /// The photo frame's save, then its close. Whether either answered.
    bool photoFrameAnswers(engine::Vec2 worldPoint);
    /// What home, next and the camera do in `frameButtonsAnswer`: by default the plain way out
    /// and the inline photo.
    virtual void homeTapped();
    virtual void nextTapped();
    virtual void cameraTapped();

    virtual bool onTouchBegan(engine::Touch&) { return false; }
    virtual void onTouchMoved(engine::Touch&) {}
    virtual void onTouchEnded(engine::Touch&) {}
    virtual void onTouchCancelled(engine::Touch& touch) { onTouchEnded(touch); }
    virtual void onAcceleration(const engine::Acceleration&) {}

    // ----- buttons, emitters, mask, exit menu (MiniGameScene.cpp) -----
    /// The sprites "home.png", "next.png" and "camera.png", not yet on the layer.
    void makeStandardButtons();
    /// The touch sparkle from `sparkleFile` and the item trail, not yet on the layer.
    void makeEmitters(const std::string& sparkleFile);
    /// `node` at `position` on the layer at `z`.
    void place(engine::Node* node, engine::Vec2 position, int z);
    /// An emitter at `position` on the layer at z-order 6, stopped.
    void placeEmitter(engine::ParticleEmitter* emitter, engine::Vec2 position);
    /// "black.png" over everything above the design area.
    void addTopMask(engine::Vec2 position);
    /// The exit-menu layer at z-order 100: it reopens the touch gate and fits the scene under the
    /// banner once more.
    void addExitMenuLayer();
    /// The sparkle moves to the finger and starts again.
    void sparkleAt(engine::Vec2 scenePoint);
    void sparkleFollow(engine::Vec2 scenePoint);
    void sparkleStop();

    // ----- the grid and the items (MiniGameItems.cpp) -----
    /// The first category button, in button order, whose box holds `scenePoint`; -1 for none.
    int categoryButtonAt(engine::Vec2 scenePoint) const;
    /// How an item picked by `updateTexture` (int form) gets to its target; the frame's own flies
    /// it in the scene's flight style. A scene that puts some items on without a flight, or does
    /// more as one starts, says so here.
    virtual void sendItem(minigame::ItemFlight flight);
    /// The scene's landing step; the frame's own puts the item on and removes the flying copy.
    virtual void itemLanded(const minigame::ItemFlight& flight);
    /// The target takes the item's picture and is shown; the flying copy goes.
    void putItemOn(const minigame::ItemFlight& flight);

    // ----- photo (MiniGamePhoto.cpp) -----
    /// The snapshot frame of the plain scenes, its buttons above every picture; the camera hides
    /// home, camera, next and the sound button.
    void setUpPlainPhoto();
    /// The inline camera: gate closed, the camera sounds, what the camera hides hidden, then the
    /// capture. Scenes that hide more in between call the two halves.
    void takePhoto();
    void beginPhoto();
    /// The whole design area unsqueezed, the texture cache emptied, the capture requested.
    void capturePhoto();
    /// Save: what the camera hid comes back, the frame goes, the host is asked to keep the photo;
    /// nothing when no photo waits to be saved (it was saved or closed, or its capture failed).
    void saveTapped();
    /// Close: the button's press, what the camera hid comes back, the frame goes.
    void closeTapped();

    // ----- leaving (MiniGameLeaving.cpp) -----
    /// Which row of the scene registry this activity is.
    virtual framework::SceneId sceneId() const = 0;
    /// Leaves the way `way` leads in the registry: when that scene is not built yet, one line and
    /// nothing else. Otherwise takes `steps` in order, builds the next scene and switches to it;
    /// should the build fail, one line and the scene goes on: its listeners and its gate come back
    /// and its timed steps were never cancelled. Whether it left.
    bool leaveFor(const std::vector<minigame::LeaveStep>& steps, framework::Way way,
                  minigame::SceneSwitch how = minigame::SceneSwitch::Run);
    /// What dress-up and make-up do before they switch.
    static std::vector<minigame::LeaveStep> plainLeaving();

    // Made before they are placed: held here so the end of a frame in between cannot free them.
    engine::RefPtr<engine::Sprite> homeButton_;
    engine::RefPtr<engine::Sprite> nextButton_;
    engine::RefPtr<engine::Sprite> cameraButton_;
    engine::RefPtr<engine::ParticleEmitter> touchSparkle_;
    engine::RefPtr<engine::ParticleEmitter> itemTrail_;

    // Owned by the scene graph.
    std::vector<engine::Node*> categoryButtons_;

    minigame::FlightStyle flightStyle_;
    minigame::SnapshotFrame snapshot_;
    /// The image path of the item being applied.
    std::string itemPath_;

private:
    void restoreListeners();

    // The listeners this layer registered (the dispatcher holds them too).
    std::vector<engine::RefPtr<engine::Listener>> listeners_;
};
