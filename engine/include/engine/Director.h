#pragma once
// The director owns the running scene and virtual time. Time moves in fixed steps of 1/30 s:
// the window loop paces them with the wall clock, tests and the headless runner call `advance`
// and get the same frames at once. Timed behaviour happens on frame boundaries only.
//
// One frame (`stepFrame`): pending scene switch bookkeeping, then every running action and
// schedule steps by the frame interval, then the fade moves on, then the end-of-frame hooks run
// (the settings store makes its writes durable), then the autorelease pool is drained.
//
// Scene switch with fade: the new scene enters (its actions start) at once, the old one stays
// drawn under a darkening veil for half the fade, then the new one shows under a lifting veil.
// When the fade ends the new scene's entry transition finishes and the old scene exits and is
// released. Input is not dispatched during the fade.
#include <engine/Events.h>
#include <engine/Geometry.h>
#include <engine/Renderer.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;
class Node;
class Renderer;
class ActionManager;

class Director {
public:
    static Director& instance();

    // ----- time -----
    /// Seconds per frame (default 1/30).
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    /// Virtual seconds since start: frames stepped times the interval.
    double time() const;
    std::uint64_t frameCount() const { return frames_; }
    /// Steps as many whole frames as fit in `seconds` (plus any remainder carried from before).
    void advance(double seconds);
    /// Steps exactly one frame.
    void stepFrame();
    /// Window loop only: whether frames run (false while the app is in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    void setDisplayStats(bool on) { stats_ = on; }

    // ----- scenes -----
    /// First scene: enters and finishes its entry at once.
    void runWithScene(Scene* scene);
    /// Replaces the running scene at once, without a transition.
    void replaceScene(Scene* scene);
    /// Replaces the running scene through a fade to black and back of `seconds`.
    void replaceSceneWithFade(Scene* scene, float seconds = 0.5f);
    Scene* getRunningScene() const { return running_; }
    bool isInTransition() const { return outgoing_ != nullptr || fadeLeft_ > 0; }
    /// Called with each scene as it becomes the running one (traces and tests).
    void setSceneObserver(std::function<void(Scene*)> fn) { sceneObserver_ = std::move(fn); }

    // ----- view -----
    /// Design area in points (960 x 640 by default).
    void setDesignResolution(Size design) { design_ = design; }
    Size getDesignSize() const { return design_; }
    /// Screen size in pixels; the design area is stretched to it, x and y independently. Any
    /// thread may read it (a host's banner report checks against it) while a resize writes it.
    void setFrameSize(Size pixels) { frame_.store(packed(pixels)); }
    Size getFrameSize() const { return unpacked(frame_.load()); }
    /// Screen pixels per design point.
    float getScaleX() const { return getFrameSize().width / design_.width; }
    float getScaleY() const { return getFrameSize().height / design_.height; }
    /// A point with the origin top left (view) to the origin bottom left (GL), design points.
    Vec2 convertToGL(Vec2 view) const { return {view.x, design_.height - view.y}; }

    // ----- input -----
    EventDispatcher& getEventDispatcher() { return events_; }
    /// A hook that sees every touch first (the desktop host's cards); answering true eats it.
    using InputHook = std::function<bool(int phase, Vec2 gl)>;  // phase 0 began, 1 moved, 2 ended
    void setInputHook(InputHook hook) { inputHook_ = std::move(hook); }
    /// Feed input: applies the hook, then the dispatcher (dropped during a fade).
    void touchBegan(Vec2 gl);
    void touchMoved(Vec2 gl);
    void touchEnded(Vec2 gl);
    void keyEvent(Key k, bool pressed);

    // ----- drawing -----
    /// Draws the running scene, the fade veil and the overlay into `renderer`.
    void draw(Renderer& renderer);
    /// A node drawn above every scene (not part of any scene; its actions run while set).
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return overlay_; }
    /// Whether anything asked for a frame to be drawn (a capture); the headless runner draws then.
    bool wantsDraw() const { return !captures_.empty(); }
    /// Asks for a picture of the next drawn frame, written as a PNG to `path` (absolute); `done`
    /// runs on the main thread after that frame with whether it worked and the path.
    void captureScreen(const std::string& path, std::function<void(bool, const std::string&)> done);
    /// The renderer calls this after a frame is drawn, with a function that writes the frame.
    void finishCaptures(const std::function<bool(const std::string&)>& writePng);
    /// The same for a writer that may take several frames: a capture it says is still going
    /// stays (and those after it wait) until a later frame's call says it is done or failed.
    using CaptureWriting = Renderer::Writing;
    void finishCaptures(const std::function<CaptureWriting(const std::string&)>& write);

    // ----- end -----
    /// Asks the app loop to end with `status`.
    void end(int status = 0);
    bool hasEnded() const { return ended_; }
    int endStatus() const { return endStatus_; }

    /// Runs after every frame's updates (the settings store hooks in here).
    void addFrameEndHook(std::function<void()> fn) { frameEndHooks_.push_back(std::move(fn)); }
    /// Back to a fresh director: no scene, time 0 (tests).
    void reset();

    /// Every node's actions and schedules (engine internals: nodes register here).
    ActionManager& actionManager() { return *actions_; }

private:
    Director();
    void setRunning(Scene* s);
    void finishFade();
    void requestSwitch(Scene* scene, float fadeSeconds);
    void applyPendingSwitch();
    void switchNow(Scene* scene, float fadeSeconds);
    void dropScene(Scene* scene);

    std::atomic<double> interval_{1.0 / 30.0};
    double carry_ = 0;
    // Read by the trace clock on the host's thread too.
    std::atomic<std::uint64_t> frames_{0};
    bool animating_ = true;
    bool stats_ = false;
    Scene* running_ = nullptr;
    Scene* outgoing_ = nullptr;
    float fadeTotal_ = 0, fadeLeft_ = 0;
    Size design_{960, 640};
    // Both sides in one word, so a reader never sees the width of one size with the height of
    // another (and no compiler needs a lock or a library for it).
    // Copied bit for bit with memcpy: the web build's libc++ has no std::bit_cast.
    static std::uint64_t packed(Size s) {
        std::uint32_t w = 0, h = 0;
        std::memcpy(&w, &s.width, sizeof w);
        std::memcpy(&h, &s.height, sizeof h);
        return std::uint64_t(w) << 32 | h;
    }
    static Size unpacked(std::uint64_t v) {
        const std::uint32_t w = std::uint32_t(v >> 32), h = std::uint32_t(v);
        Size s;
        std::memcpy(&s.width, &w, sizeof w);
        std::memcpy(&s.height, &h, sizeof h);
        return s;
    }
    std::atomic<std::uint64_t> frame_{packed({960, 640})};
    EventDispatcher events_;
    InputHook inputHook_;
    Node* overlay_ = nullptr;
    struct Capture { std::string path; std::function<void(bool, const std::string&)> done; bool drawn = false; };
    std::vector<Capture> captures_;
    std::vector<std::function<void()>> frameEndHooks_;
    std::function<void(Scene*)> sceneObserver_;
    bool ended_ = false;
    int endStatus_ = 0;
    ActionManager* actions_;  // lives as long as the director, which is never destroyed
    // A switch asked for while frames update or scenes enter waits until that work is over.
    Scene* pending_ = nullptr;
    float pendingFade_ = 0;
    bool updating_ = false;
    bool switching_ = false;
    std::uint64_t fadeStartFrame_ = 0;
};

}  // namespace engine
