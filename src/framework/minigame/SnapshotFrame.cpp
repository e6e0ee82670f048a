/*
 * Shows the captured photo in a frame and remembers what the camera hid. `setUp` must run first,
 * as the other steps use the nodes and timeline it finds. `photoToSave_` is raised by `snap` and
 * lowered by `hideForPicture` and `snapOut`, and it decides whether save answers.
 */
#include "framework/minigame/SnapshotFrame.h"

#include "framework/minigame/TouchPoints.h"

#include <engine/Actions.h>
#include <engine/Layout.h>
#include <engine/Sprite.h>

namespace minigame {
namespace {
constexpr const char* kLayout = "snapShot.csb";
constexpr int kFrameZ = 3;
}  // namespace

void SnapshotFrame::setUp(engine::Node* layer) {
    root_ = engine::layout::load(kLayout);
    timeline_ = engine::Timeline::load(kLayout);
    picture_ = engine::layout::find<engine::Sprite>(root_, "frame/pic");
    save_ = engine::layout::find(root_, "frame/save");
    close_ = engine::layout::find(root_, "frame/cross");
    layer->addChild(root_, kFrameZ);
    root_->runAction(timeline_);
}

void SnapshotFrame::hides(engine::Node* node) {
    // Only the pointer is captured, so `node` must live as long as this frame may hide or show
    // things.
    hidden_.push_back([node](bool shown) { node->setVisible(shown); });
}

void SnapshotFrame::hides(std::function<void(bool)> show) { hidden_.push_back(std::move(show)); }

void SnapshotFrame::hideForPicture() {
    photoToSave_ = false;
    for (const auto& show : hidden_) show(false);
}

// Earlier visibility is not remembered: every entry is told to show, and one that should stay
// hidden must decide that in its own function.
void SnapshotFrame::showAgain() {
    for (const auto& show : hidden_) show(true);
}

void SnapshotFrame::snap() {
    photoToSave_ = true;
    timeline_->play("snap", false);
}

void SnapshotFrame::snapOut() {
    photoToSave_ = false;
    timeline_->play("snapOut", false);
}

void SnapshotFrame::closeIfOpen() {
    if (!photoToSave_) return;
    showAgain();
    snapOut();
}

void SnapshotFrame::showPicture(const std::string& file) {
    engine::Sprite* photo = engine::Sprite::create(file);
    // The sprite serves only to load the file; its texture is all that is taken.
    picture_->setTexture(photo->getTexture());
}

void SnapshotFrame::pulseClose() {
    close_->runAction(engine::spawn({
        engine::sequence({engine::scaleTo(0.2f, 1.0f), engine::scaleTo(0.2f, 1.2f)}),
        engine::sequence({engine::tintTo(0.2f, 190, 190, 190), engine::tintTo(0.2f, 255, 255, 255)}),
    }));
}

bool SnapshotFrame::saveHit(engine::Vec2 worldPoint) const {
    return photoToSave_ && hitInParent(save_, worldPoint);
}

bool SnapshotFrame::closeHit(engine::Vec2 worldPoint) const { return hitInParent(close_, worldPoint); }

}  // namespace minigame
