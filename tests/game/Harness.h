#pragma once
// The stage every game scenario runs on: a fresh director with virtual time, a fresh settings file
// in a temporary folder, recording audio and a recording host port, the built assets with the
// game's six search folders, and no drawing. Everything the game traces (settings writes, messages
// out and in, sounds, scene switches) is kept as short lines so a test can read the story in order.
#include "framework/SceneRegistry.h"
#include "bridge/HostBridge.h"

#include <engine/Audio.h>
#include <engine/Geometry.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace gametest {

/// Keeps every message the game sends; safe from the host's thread too.
class RecordingPort : public bridge::HostPort {
public:
    void send(const std::string& json) override;
    std::vector<std::string> messages() const;
    /// The "calling_method_name" of each message.
    std::vector<std::string> names() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> messages_;
};

/// One trace line read back: its time, its kind, and a short form such as "set touchState=true",
/// "send {...}", "scene Splash", "music volume 0", "effect a.mp3".
struct StoryLine {
    double t = 0;
    std::string ev;
    std::string text;
};

class GameTest : public ::testing::Test {
    std::unique_ptr<framework::SceneRegistry> scenes_;

protected:
    void SetUp() override;
    void TearDown() override;

    /// The game's scenes as they stand, but with `id` still to come (no factory): what a button
    /// that leads there does before its scene is built.
    void useGameWithout(framework::SceneId id);

    // ----- launching -----
    /// Installs a view of `pixels` (the screen) and launches the game as the engine would.
    bool launch(engine::Size screen = {960, 640});
    /// A screen of `pixels` that draws nothing, as the headless runner would install one.
    void installView(engine::Size pixels);
    /// Screen size in pixels without a view (tests that build scenes themselves).
    void setScreen(engine::Size pixels);
    /// Runs `scene` as the first scene, no transition.
    void runFirstScene(engine::Scene* scene);
    void advance(double seconds);
    /// Steps exactly `count` frames of 1/30 s.
    void frames(int count);
    /// The running scene's layer (its first child), or nullptr.
    engine::Node* runningLayer() const;
    /// The class name of the running scene's layer ("" without one).
    std::string runningSceneName() const;
    void tap(engine::Vec2 point);
    /// A listener behind all of the scene's own: it counts each touch they left unclaimed.
    void listenBehind();
    int unclaimedTouches = 0;
    /// Draws the next frame into build/test-shots/`name`.png for a person to look at (a view must
    /// be installed) and expects the picture written.
    void reviewShot(const std::string& name);

    // ----- what happened -----
    std::vector<StoryLine> story() const;
    /// Short forms of the story lines of the given kinds, in order ("set", "send", "scene" ...).
    std::vector<std::string> storyOf(std::initializer_list<const char*> kinds) const;
    std::vector<std::string> logLines() const;
    void forgetStory();
    /// Sends the host's reply `name` with the given "bundleid", as the host would.
    static void reply(const std::string& name, const std::string& bundleId);
    /// The whole reply text for `name` and `bundleId`.
    static std::string replyText(const std::string& name, const std::string& bundleId);
    /// Success when the build made every named asset (found through the search folders); else a
    /// failure naming the first one missing. The build always makes the assets before the tests,
    /// so a missing one means the asset build broke, and the test must say so, not pass.
    static ::testing::AssertionResult assetsPresent(std::initializer_list<const char*> names);
    /// The assets every launch needs (the splash's layout).
    static ::testing::AssertionResult assetsBuilt();

    RecordingPort port;
    engine::RecordingAudio* audio = nullptr;  // owned by the engine's audio player
    std::filesystem::path folder;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> traceLines_;
    std::vector<std::string> logLines_;
};

/// The class name of a layer as a trace shows it ("Splash").
std::string className(const engine::Node* node);

}  // namespace gametest
