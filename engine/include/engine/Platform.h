#pragma once
// The SDL side: the view (a window, or headless with no display), the renderer behind it, picture
// loading, screen capture, the SDL_mixer audio back end, the app loop and opening links.
#include <engine/Audio.h>
#include <engine/Geometry.h>
#include <engine/Renderer.h>

#include <memory>
#include <string>

namespace engine {

/// Context attributes an application asks for (kept for the phone build; the desktop uses them
/// as hints).
struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, samples = 0;
};

class View {
public:
    /// A resizable window of `pixels` titled `title` with the accelerated renderer (software
    /// fallback); nullptr when no display is available.
    static std::unique_ptr<View> createWindow(const std::string& title, Size pixels);
    /// No display: SDL's offscreen driver with its accelerated renderer, or a software surface
    /// when that is missing (or when `software` is asked for).
    static std::unique_ptr<View> createHeadless(Size pixels, bool software = false);
    virtual ~View() = default;
    virtual Renderer& renderer() = 0;
    virtual Size pixelSize() const = 0;
    virtual bool isWindow() const = 0;
    virtual void setTitle(const std::string& title) = 0;
    /// The window's title ("" for a view that is no window).
    virtual std::string title() const { return {}; }
    /// Shows the PNG at `pngPath` as the window's icon; false with one log line when it cannot be
    /// read (the window keeps the desktop's default). A view that is no window has no icon.
    virtual bool setIcon(const std::string& pngPath) {
        (void)pngPath;
        return false;
    }
    /// Whether a picture of the program's own is the window's icon.
    virtual bool hasIcon() const { return false; }
    virtual void toggleFullScreen() = 0;
    /// Another size in pixels, as a phone turned or a window resized by hand gives: a view with
    /// no window draws into a picture of that size from then on (a window is resized by its
    /// user). false, with one log line, when it cannot; the view keeps its size then.
    virtual bool resize(Size pixels) {
        (void)pixels;
        return false;
    }
    /// Name of the SDL render driver in use ("opengl", "software", ...).
    virtual std::string driverName() const = 0;
};

/// The view the director draws into (set by the application; nullptr before).
View* currentView();
void setCurrentView(std::unique_ptr<View> view);
/// Closes the view and the SDL video subsystem.
void destroyCurrentView();
/// Resizes the current view; the director's frame follows, as after a window's resize. false,
/// with one log line, without a view or when the view cannot take the size (the sizes stay).
bool resizeCurrentView(Size pixels);
/// Draws one frame into the current view now (clear, the director's scene, present), then lets
/// the director write the captures that waited for it. Does nothing without a view.
void drawFrame();

/// SDL_mixer back end, or nullptr when no audio device opens.
std::unique_ptr<AudioBackend> createMixerAudio();

/// Opens a link with the desktop's handler (logs one line when nothing handles it; traced "url").
void openUrl(const std::string& url);

/// The platform's per-user writable folder, with a trailing slash.
std::string defaultWritablePath();

/// The application object the loop calls at its four moments.
class Application {
public:
    virtual ~Application() = default;
    /// Before the view exists: the context attributes wanted.
    virtual ContextAttributes contextAttributes() { return {}; }
    /// The engine is ready; set up and run the first scene. false ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    /// Minimised or lost focus: the frame loop stops.
    virtual void applicationDidEnterBackground() = 0;
    /// Back: the frame loop starts again.
    virtual void applicationWillEnterForeground() = 0;

    /// The window loop: SDL events to input (the mouse or a touch screen's fingers = the finger:
    /// the first pointer down until it lifts, TouchInput.h; Escape/Backspace = back,
    /// F11 = full screen, window close = end 0), frames paced by the wall clock, drawn every
    /// frame. Returns the status given to Director::end.
    /// It first asks for the context attributes and calls applicationDidFinishLaunching, which
    /// makes the view (setCurrentView); a failed launch or no view returns 1 at once.
    int runWindowLoop();

    /// For a platform that calls the program back once a frame instead of letting it loop (a
    /// browser): launches as runWindowLoop does and returns; false when the launch failed.
    bool launchCalledBack();
    /// One pass of the window loop (the events waiting, the frames due), returning at once;
    /// false once the director has ended (or before launchCalledBack).
    bool windowLoopPass();

private:
    bool launch();
    std::shared_ptr<void> calledBack_;
};

/// Wall-clock pacing of fixed frames for the window loop: how many frames are due at a moment.
/// A stall (a slow frame, a debugger) catches up at most `maxCatchUp` frames and drops the rest,
/// so the game slows down instead of fast-forwarding.
class FramePacer {
public:
    explicit FramePacer(int maxCatchUp = 4) : maxCatchUp_(maxCatchUp) {}
    /// Forgets the past: the next frame is due at `now` (seconds).
    void restart(double now);
    /// Frames to step at `now` for frames of `interval` seconds (0 when none is due yet).
    int framesDue(double now, double interval);
    /// Seconds from `now` until the next frame is due (0 when one is due already).
    double secondsToNextFrame(double now) const;

private:
    int maxCatchUp_;
    bool started_ = false;
    double next_ = 0;
};

/// A window pixel (origin top left) as a design point with the origin bottom left, the design
/// area stretched over the whole window.
Vec2 windowToDesign(Vec2 windowPixel, Size windowSize, Size design);

}  // namespace engine
