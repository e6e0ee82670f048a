// The sound helper: the player's switch, music and effects, and the on/off button.
#include "Harness.h"
#include "TestLayers.h"

#include <engine/Menu.h>
#include <engine/Ref.h>
#include <engine/Settings.h>

#include <optional>

namespace gametest {
namespace {

// The same point places the button and aims the taps. This works because the menu holding the
// button sits at (0, 0), so menu and layer coordinates agree.
constexpr engine::Vec2 kButtonAt{60, 50};

// Two records serve these tests: audio->log, which audioCalls() turns into short lines, and the
// harness's story, read through storyOf(). Each is emptied on its own, so a test clears the one it
// is about to compare.
class Sound : public GameTest {
protected:
    /// A running scene whose layer was built with "soundState" as given (none: never written).
    PlainLayer* sceneWithSound(std::optional<bool> soundState) {
        // The setting has to be written before the scene is built, because the layer takes its
        // copy of the switch while it is being set up. With nullopt the key stays unwritten, and
        // the layer's own default decides.
        if (soundState) engine::Settings::instance().writeBool("soundState", *soundState);
        runFirstScene(PlainLayer::createScene());
        return static_cast<PlainLayer*>(runningLayer());
    }
    // Gives the whole log in call order, so comparing it with a list also fails on extra calls.
    // File names are left out; tests that care about them read the story instead.
    std::vector<std::string> audioCalls() const {
        std::vector<std::string> out;
        for (const auto& call : audio->log) {
            std::string line = call.op;
            // std::to_string writes six decimals, so 1.0f becomes "1.000000" and its first three
            // characters "1.0". This cuts rather than rounds: 0.96 would read "0.9".
            if (call.op == "setMusicVolume") line += " " + std::to_string(call.volume).substr(0, 3);
            if (call.op == "playMusic" || call.op == "playEffect") line += call.loop ? " loop" : " once";
            out.push_back(line);
        }
        return out;
    }
    static engine::Menu* menuOf(engine::Node* layer) {
        // Returns the first direct child that is a menu and doesn't search deeper.
        for (engine::Node* child : layer->getChildren())
            if (auto* menu = dynamic_cast<engine::Menu*>(child)) return menu;
        return nullptr;
    }
    static engine::MenuImageItem* buttonOf(engine::Node* layer) {
        engine::Menu* menu = menuOf(layer);
        // Gives nullptr when there is no menu, when the menu is empty, or when its first child
        // isn't an image item. Tests that use the result directly rely on having added the button
        // first.
        return menu && !menu->getChildren().empty() ? dynamic_cast<engine::MenuImageItem*>(menu->getChildren().front())
                                                    : nullptr;
    }
};

struct Built {
    // Becomes the end of the generated test's name, so it must be unique among the rows and hold
    // only characters GoogleTest accepts there.
    const char* name;
    std::optional<bool> soundState;
    std::string volume;
    std::string picture;
};

class SoundWhenBuilt : public Sound, public ::testing::WithParamInterface<Built> {};

TEST_P(SoundWhenBuilt, CopiesTheSwitchIntoVolumeAndButton) {
    const Built& b = GetParam();
    PlainLayer* layer = sceneWithSound(b.soundState);
    // Building the scene must make exactly this one audio call. For the NeverWritten row it is
    // "setMusicVolume 0.0", so a missing setting counts as off.
    EXPECT_EQ(audioCalls(), std::vector<std::string>{"setMusicVolume " + b.volume});
    layer->addSoundButton(kButtonAt, layer);
    ASSERT_NE(buttonOf(layer), nullptr);
    EXPECT_EQ(buttonOf(layer)->imageName(), b.picture);
}

INSTANTIATE_TEST_SUITE_P(Switch, SoundWhenBuilt,
                         ::testing::Values(Built{"NeverWritten", std::nullopt, "0.0", "soundOff.png"},
                                           Built{"Off", false, "0.0", "soundOff.png"},
                                           Built{"On", true, "1.0", "soundOn.png"}),
                         [](const ::testing::TestParamInfo<Built>& info) { return std::string(info.param.name); });

TEST_F(Sound, EffectsPlayWhateverTheSwitchButMusicOnlyWhenOn) {
    PlainLayer* layer = sceneWithSound(false);
    // Drops the setMusicVolume call made while the scene was built, leaving just the calls under
    // test.
    audio->log.clear();
    layer->playbackGroundMusic("bg.mp3");
    layer->playEffect("sounds/selection.mp3");
    layer->playEffect("sounds/camera.mp3", true);
    layer->stopAllEffect();
    // There is no playMusic entry because the layer's switch is off, while both effects got
    // through. The second effect was asked to loop, the first took the default of playing once.
    EXPECT_EQ(audioCalls(), (std::vector<std::string>{"playEffect once", "playEffect loop", "stopAllEffects"}));
}

TEST_F(Sound, MusicLoopsForeverWhenOn) {
    PlainLayer* layer = sceneWithSound(true);
    forgetStory();
    layer->playbackGroundMusic("bg.mp3");
    EXPECT_EQ(storyOf({"music"}), std::vector<std::string>{"music play bg.mp3 1"});
    // Reads the last audio call, so nothing else may reach the audio between playbackGroundMusic
    // and this check.
    EXPECT_TRUE(audio->log.back().loop);
}

TEST_F(Sound, StoppingTheMusicLeavesThePlayersSwitchAlone) {
    PlainLayer* layer = sceneWithSound(true);
    layer->playbackGroundMusic("bg.mp3");
    forgetStory();
    layer->stopbackGroundMusic();
    // Asking for "set" as well as "music" makes a stop that also wrote a setting fail here.
    EXPECT_EQ(storyOf({"music", "set"}), std::vector<std::string>{"music stop bg.mp3 1"});
    // The fallback is the opposite of the expected value, so a key that had gone missing would
    // fail instead of passing by default.
    EXPECT_TRUE(engine::Settings::instance().readBool("soundState", false));

    forgetStory();
    // Playing again on the same layer tests its own copy of the switch, which the stored setting
    // checked above can't show.
    layer->playbackGroundMusic("bg.mp3");
    EXPECT_EQ(storyOf({"music"}), std::vector<std::string>{"music play bg.mp3 1"}) << "the object is still on";

    // The next scene starts with sound as the player left it.
    PlainLayer* next = PlainLayer::create();
    next->addSoundButton(kButtonAt, next);
    EXPECT_EQ(buttonOf(next)->imageName(), "soundOn.png");
}

TEST_F(Sound, StoppingTheMusicWithSoundOffDoesNothing) {
    PlainLayer* layer = sceneWithSound(false);
    audio->log.clear();
    layer->stopbackGroundMusic();
    EXPECT_TRUE(audio->log.empty());
}

TEST_F(Sound, TheButtonSitsInItsOwnMenuAboveTheScene) {
    PlainLayer* layer = sceneWithSound(true);
    layer->addSoundButton(690, 45, layer);
    engine::Menu* menu = menuOf(layer);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(menu->getLocalZOrder(), 2);
    // Stops the test before buttonOf() is used, since that gives nullptr for an empty menu.
    ASSERT_EQ(menu->getChildren().size(), 1u);
    EXPECT_EQ(buttonOf(layer)->getPosition(), engine::Vec2(690, 45));
}

// A tap on the button: the press is always felt, the switch turns only through an open gate.
struct Toggle {
    const char* name;
    bool soundBefore;
    bool gateOpen;
    bool soundAfter;
    std::vector<std::string> audioCalls;
    std::string picture;
};

class SoundButtonTap : public Sound, public ::testing::WithParamInterface<Toggle> {};

TEST_P(SoundButtonTap, TogglesThroughTheGate) {
    const Toggle& t = GetParam();
    PlainLayer* layer = sceneWithSound(t.soundBefore);
    layer->addSoundButton(kButtonAt, layer);
    frames(1);
    // Closed only once the scene and button exist. Rows with an open gate do nothing here and rely
    // on the build leaving it open.
    if (!t.gateOpen) Animations::disableSceneTouch();
    audio->log.clear();

    tap(kButtonAt);
    // The fallback is the negated expectation, so the key must really hold the value. For OnToOff,
    // soundAfter is false and a missing key would read true.
    EXPECT_EQ(engine::Settings::instance().readBool("soundState", !t.soundAfter), t.soundAfter);
    EXPECT_EQ(audioCalls(), t.audioCalls) << "turning sound on raises the volume, it starts no music";
    engine::MenuImageItem* button = buttonOf(layer);
    EXPECT_EQ(button->imageName(), t.picture);

    // Six frames make 0.2 s at 30 frames a second. The scale is checked in every row, so a tap at
    // a closed gate must still animate the button even though the switch stays put.
    frames(6);
    EXPECT_NEAR(button->getScale(), 0.8f, 1e-4) << "pressed in after 0.2 s";
    frames(6);
    EXPECT_NEAR(button->getScale(), 1.0f, 1e-4) << "back after 0.4 s";
}

// A closed gate expects an empty call list and the old picture. OffToOn, traced through: the
// setting goes from false to true, the log gains "setMusicVolume 1.0" and the picture becomes
// soundOn.png.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundButtonTap,
    ::testing::Values(Toggle{"OnToOff", true, true, false, {"setMusicVolume 0.0"}, "soundOff.png"},
                      Toggle{"OffToOn", false, true, true, {"setMusicVolume 1.0"}, "soundOn.png"},
                      Toggle{"GateClosedStaysOn", true, false, true, {}, "soundOn.png"},
                      Toggle{"GateClosedStaysOff", false, false, false, {}, "soundOff.png"}),
    [](const ::testing::TestParamInfo<Toggle>& info) { return std::string(info.param.name); });

TEST_F(Sound, OnlyTheTappedObjectChangesItsCopy) {
    PlainLayer* layer = sceneWithSound(true);
    // Must be created before the tap, while the stored switch is still on, because its copy is
    // taken at that moment and the tap changes the setting afterwards.
    engine::RefPtr<PlainLayer> other = PlainLayer::create();  // kept past the frames below
    layer->addSoundButton(kButtonAt, layer);
    frames(1);
    tap(kButtonAt);
    // Removes the volume change caused by the tap, so one playMusic entry is all that may remain
    // after two requests.
    audio->log.clear();
    other->playbackGroundMusic("bg.mp3");
    layer->playbackGroundMusic("bg.mp3");
    EXPECT_EQ(audioCalls(), std::vector<std::string>{"playMusic loop"}) << "only the other one still plays";
}

TEST_F(Sound, HiddenButtonTakesNoTaps) {
    PlainLayer* layer = sceneWithSound(true);
    layer->addSoundButton(kButtonAt, layer);
    frames(1);
    layer->hideSoundBtn();
    EXPECT_FALSE(menuOf(layer)->isVisible());
    tap(kButtonAt);
    EXPECT_TRUE(engine::Settings::instance().readBool("soundState", false));

    layer->showSoundBtn();
    EXPECT_TRUE(menuOf(layer)->isVisible());
    EXPECT_TRUE(menuOf(layer)->isEnabled());
    // The same tap now turns the switch off, which shows that the earlier one failed because the
    // button was hidden and not because it missed.
    tap(kButtonAt);
    EXPECT_FALSE(engine::Settings::instance().readBool("soundState", true));
}

TEST_F(Sound, ShowingOrHidingAMissingButtonDoesNothing) {
    PlainLayer* layer = sceneWithSound(true);
    // The count is taken first so that a call which quietly created a menu would be noticed.
    const std::size_t children = layer->getChildren().size();
    layer->hideSoundBtn();
    layer->showSoundBtn();
    EXPECT_EQ(layer->getChildren().size(), children);
}

}  // namespace
}  // namespace gametest
