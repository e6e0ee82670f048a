#pragma once
// The photo frame an activity shows after the camera: "snapShot.csb" with its timeline ("snap"
// brings it in, "snapOut" takes it away), the picture in it, and its save and close buttons. Its
// own layout keeps it out of view until "snap" plays.
//
// It also keeps what the camera hid for the picture (the scene says what, in the order it hides
// them), so that save, close and a capture that failed all bring back the same things.
//
// A photo is saved once: the save button answers from the moment a capture that worked brings
// the frame in until the photo is saved or closed. While the frame slides out, after a capture
// that failed (its file holds nothing to keep) and once a new capture has begun, it answers no
// touch.
#include <engine/Geometry.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Sprite;
class Timeline;
}  // namespace engine

namespace minigame {

class SnapshotFrame {
public:
    /// Loads the frame and its timeline, looks up "frame"/"pic", "frame"/"save" and
    /// "frame"/"cross", adds the frame to `layer` at z-order 3 and runs the timeline on it.
    void setUp(engine::Node* layer);

    /// The camera hides `node` for the picture; save and close show it again.
    void hides(engine::Node* node);
    /// The same for something that is not a plain node (the sound button): `show(false)` hides it.
    void hides(std::function<void(bool shown)> show);
    /// A new capture begins: whatever photo was up can no longer be saved.
    void hideForPicture();
    void showAgain();

    /// A capture worked: the frame comes in with a photo to save.
    void snap();
    /// Saved or closed: the frame goes, and its photo with it.
    void snapOut();
    /// Takes a picture that is up out of the frame as close does, without the press: what the
    /// camera hid comes back and the frame goes out. Does nothing while no picture is up.
    void closeIfOpen();
    /// A photo is up and not yet saved or closed.
    bool hasPhotoToSave() const { return photoToSave_; }
    /// The newest capture, read from `file` (absolute path) as a fresh picture.
    void showPicture(const std::string& file);
    /// The close button's press: down to 1.0 and back up to 1.2, dimmed and lit again, 0.4 s.
    void pulseClose();

    /// The save button is under `worldPoint` and a photo waits to be saved.
    bool saveHit(engine::Vec2 worldPoint) const;
    bool closeHit(engine::Vec2 worldPoint) const;

    engine::Node* root() const { return root_; }
    engine::Sprite* picture() const { return picture_; }
    engine::Node* saveButton() const { return save_; }
    engine::Node* closeButton() const { return close_; }
    engine::Timeline* timeline() const { return timeline_; }

private:
    // Owned by the scene graph.
    engine::Node* root_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Node* save_ = nullptr;
    engine::Node* close_ = nullptr;
    std::vector<std::function<void(bool)>> hidden_;
    bool photoToSave_ = false;
};

}  // namespace minigame
