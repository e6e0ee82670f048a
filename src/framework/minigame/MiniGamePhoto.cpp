#include "framework/minigame/MiniGameScene.h"

#include "bridge/HostBridge.h"
#include "bridge/Messages.h"
#include "framework/Steps.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Texture.h>
#include <engine/WholeFile.h>

namespace {

constexpr const char* kCameraSound = "sounds/camera.mp3";
constexpr const char* kCompletionSound = "sounds/completion.mp3";
// Long enough that the snapshot is seen before a second photo can start.
constexpr float kGateAfterPhoto = 3.5f;
constexpr float kGateAfterFailedPhoto = 0.2f;
// The frame's save and close buttons draw above every picture of the scene.
constexpr float kSnapshotButtonsGlobalZ = 1;

std::string photoPath() { return engine::Files::instance().writablePath() + MiniGameScene::kPhotoFile; }

}  // namespace

void MiniGameScene::clearUnfinishedPhoto() { engine::removeUnfinished(photoPath()); }

void MiniGameScene::setUpPlainPhoto() {
    snapshot_.setUp(this);
    snapshot_.saveButton()->setGlobalZOrder(kSnapshotButtonsGlobalZ);
    snapshot_.closeButton()->setGlobalZOrder(kSnapshotButtonsGlobalZ);
    snapshot_.hides(homeButton_.get());
    snapshot_.hides(cameraButton_.get());
    snapshot_.hides(nextButton_.get());
    snapshot_.hides([this](bool shown) { shown ? showSoundBtn() : hideSoundBtn(); });
}

void MiniGameScene::takePhoto() {
    beginPhoto();
    capturePhoto();
}

void MiniGameScene::beginPhoto() {
    disableSceneTouch();
    playEffect(kCameraSound);
    playEffect(kCompletionSound);
    snapshot_.hideForPicture();
}

void MiniGameScene::forwardButtonTapped() {
    playEffect(kCameraSound);
    snapshot_.hideForPicture();
    hideGrid();
    capturePhoto();
}

void MiniGameScene::capturePhoto() {
    // The picture shows the whole design area, not the scene squeezed under the banner.
    setScale(1.0f, 1.0f);
    // So the snapshot reads the file just written, never an older cached picture of that name.
    engine::TextureCache::instance().removeAll();
    // The scene stays alive until its capture is done, even if it has been left meanwhile.
    engine::RefPtr<MiniGameScene> self(this);
    engine::Director::instance().captureScreen(
        photoPath(), [self](bool succeeded, const std::string& path) { self->onScreenShot(succeeded, path); });
}

void MiniGameScene::onScreenShot(bool succeeded, const std::string&) {
    setSceneScale(this);
    if (succeeded) {
        snapshot_.snap();
        runAction(framework::steps({framework::wait(kGateAfterPhoto), framework::call(enableSceneTouch)}));
        snapshot_.showPicture(photoPath());
        return;
    }
    // No snapshot to save or close: bring back what the camera hid, as close would, so the
    // activity can go on.
    snapshot_.showAgain();
    runAction(framework::steps({framework::wait(kGateAfterFailedPhoto), framework::call(enableSceneTouch)}));
}

void MiniGameScene::saveTapped() {
    // Once per photo, and never for a capture that failed: the host would store the same picture
    // again, or an older one.
    if (!snapshot_.hasPhotoToSave()) return;
    snapshot_.showAgain();
    snapshot_.snapOut();
    bridge::SendMessageWithParams(messages::savePhoto);
}

void MiniGameScene::closeTapped() {
    snapshot_.pulseClose();
    snapshot_.showAgain();
    snapshot_.snapOut();
}
