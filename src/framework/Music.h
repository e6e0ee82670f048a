#pragma once
// Background music, sound effects and the sound on/off button of a scene. The switch ("soundState")
// is the player's alone and governs the music only: effects always play. Each object copies the
// switch when it is built; only its own button changes that copy.
#include <engine/Geometry.h>

#include <string>

namespace engine {
class Menu;
class MenuImageItem;
class Node;
}  // namespace engine

class Music {
public:
    Music();

    /// Starts `file` looping forever when sound is on.
    void playbackGroundMusic(const std::string& file);
    /// Stops the music (it stays loaded) when sound is on. The switch is left as it is.
    void stopbackGroundMusic();
    /// An effect at pitch 1, pan 0, gain 1, whatever the switch says.
    void playEffect(const std::string& file, bool loop = false);
    void stopAllEffect();
    /// One of `count` numbered lines: `folder` + n + `ending`, n = std::rand() % count + `first`.
    /// Exactly one draw of the C library's generator, which the game never seeds, so a run's
    /// lines follow from the order of its draws and a replayed script hears the same ones.
    static std::string randomLine(const std::string& folder, int count, int first = 0,
                                  const std::string& ending = ".mp3");

    /// The on/off button at `position` on `layer`, in a menu of its own at z-order 2.
    void addSoundButton(engine::Vec2 position, engine::Node* layer);
    void addSoundButton(float x, float y, engine::Node* layer);
    /// Show or hide the button and let it take taps or not; nothing without a button.
    void showSoundBtn();
    void hideSoundBtn();

private:
    void toggleSound(engine::MenuImageItem* item);

    bool soundOn_;
    // Owned by the scene graph.
    engine::MenuImageItem* soundButton_ = nullptr;
    engine::Menu* soundMenu_ = nullptr;
};
