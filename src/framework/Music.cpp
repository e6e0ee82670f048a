/*
 * Ties a scene's music and its sound button to one stored switch. The constructor copies the
 * switch from the settings and sets the music volume to match, and the copy then decides whether a
 * track is started or stopped. A tap on the button reaches toggleSound, which brings the copy, the
 * settings, the volume and the picture into step.
 */
#include "framework/Music.h"

#include "app/Keys.h"
#include "framework/Animations.h"
#include "framework/Numbered.h"

#include <engine/Actions.h>
#include <engine/Audio.h>
#include <engine/Menu.h>
#include <engine/Settings.h>

#include <cstdlib>

namespace {

constexpr const char* kSoundOnPicture = "soundOn.png";
constexpr const char* kSoundOffPicture = "soundOff.png";
constexpr int kSoundButtonZ = 2;

const char* pictureFor(bool soundOn) { return soundOn ? kSoundOnPicture : kSoundOffPicture; }
float volumeFor(bool soundOn) { return soundOn ? 1.0f : 0.0f; }

}  // namespace

// A setting never written reads as sound off, so the volume starts at 0.
Music::Music() : soundOn_(engine::Settings::instance().readBool(keys::soundState, false)) {
    engine::Audio::instance().setMusicVolume(volumeFor(soundOn_));
}

void Music::playbackGroundMusic(const std::string& file) {
    if (soundOn_) engine::Audio::instance().playMusic(file, true);
}

void Music::stopbackGroundMusic() {
    if (soundOn_) engine::Audio::instance().stopMusic();
}

void Music::playEffect(const std::string& file, bool loop) {
    engine::Audio::instance().playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

void Music::stopAllEffect() { engine::Audio::instance().stopAllEffects(); }

// Gives numbers from `first` to `first` + `count` - 1: a draw of 7 with count 3 and first 1 gives
// 7 % 3 + 1 = 2. `count` must not be 0, as it is the divisor.
std::string Music::randomLine(const std::string& folder, int count, int first, const std::string& ending) {
    return framework::numbered(folder, std::rand() % count + first, ending);
}

void Music::addSoundButton(engine::Vec2 position, engine::Node* layer) {
    const char* picture = pictureFor(soundOn_);
    // The callback holds `this`, so this object must outlive the button.
    soundButton_ = engine::MenuImageItem::create(picture, picture,
                                                 [this](engine::MenuImageItem* item) { toggleSound(item); });
    soundButton_->setPosition(position);
    soundMenu_ = engine::Menu::create({soundButton_});
    soundMenu_->setPosition(0, 0);
    layer->addChild(soundMenu_, kSoundButtonZ);
}

void Music::addSoundButton(float x, float y, engine::Node* layer) { addSoundButton(engine::Vec2(x, y), layer); }

void Music::showSoundBtn() {
    if (!soundMenu_) return;
    soundMenu_->setVisible(true);
    soundMenu_->setEnabled(true);
}

void Music::hideSoundBtn() {
    if (!soundMenu_) return;
    soundMenu_->setVisible(false);
    soundMenu_->setEnabled(false);
}

void Music::toggleSound(engine::MenuImageItem* item) {
    // The press is felt even while the gate is closed; only the switch waits for the gate.
    item->runAction(engine::sequence({engine::easeCubicInOut(engine::scaleTo(0.2f, 0.8f)),
                                      engine::easeCubicInOut(engine::scaleTo(0.2f, 1.0f))}));
    // Returning here leaves the switch, the stored setting and the picture all unchanged.
    if (!Animations::isSceneTouchEnable()) return;
    soundOn_ = !soundOn_;
    engine::Settings::instance().writeBool(keys::soundState, soundOn_);
    // Only the volume changes; no track is started or stopped here.
    engine::Audio::instance().setMusicVolume(volumeFor(soundOn_));
    const char* picture = pictureFor(soundOn_);
    item->setPictures(picture, picture);
}
