// The desktop's main loop: SDL events become the director's input and lifecycle moments, and
// frames are paced to the director's interval by the wall clock.
#include "ContextAttributes.h"
#include "SdlView.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Platform.h>
#include <engine/TouchInput.h>

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {

// Escape, Backspace and the back key a phone sends all reach the director as the one Key::Back.
bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

// Runs in two ways: run() keeps the thread until the director ends, or start() is called once and
// an outside caller then repeats pass(false). What must survive from one pass to the next (pacing,
// background state, touches) therefore lives in members, not in locals of a loop.
class WindowLoop {
public:
    explicit WindowLoop(Application& app) : app_(app), director_(Director::instance()) {}

    int run() {
        start();
        while (!director_.hasEnded()) pass(true);
        return director_.endStatus();
    }

    // Must come before the first pass: the pacer counts from here, so the time spent launching is
    // not owed as frames.
    void start() {
        wasAnimating_ = director_.isAnimating();
        pacer_.restart(now());
    }

    // One round: the events waiting, then the frames due. `mayWait` sleeps until there is
    // something to do; a loop that is called back (a browser's) must return at once instead.
    void pass(bool mayWait) {
        // run() tests this itself, but a loop that is called back may be entered again after the
        // end.
        if (director_.hasEnded()) return;
        if (!director_.isAnimating()) {
            waitInBackground(mayWait);
            return;
        }
        if (!wasAnimating_) {
            // Back from the background: the time away is not caught up.
            wasAnimating_ = true;
            pacer_.restart(now());
        }
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        // The events just handled may have ended the director or stopped its animation, so both
        // are asked again before any frame is stepped.
        if (director_.hasEnded() || !director_.isAnimating()) return;
        runDueFrames(mayWait);
    }

private:
    // Seconds from an arbitrary origin: only differences between two calls mean anything.
    static double now() {
        return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
    }

    // Takes at most one event per pass, so the director's state is looked at again after each. The
    // 250 ms limit lets run() notice a change that came without an event.
    void waitInBackground(bool mayWait) {
        wasAnimating_ = false;
        SDL_Event event;
        if (mayWait ? SDL_WaitEventTimeout(&event, 250) : SDL_PollEvent(&event)) handle(event);
    }

    // After a slow pass several frames can be due: with 3 due, the director steps three times but
    // the result is drawn once.
    void runDueFrames(bool mayWait) {
        const int frames = pacer_.framesDue(now(), director_.getAnimationInterval());
        if (frames == 0) {
            if (!mayWait) return;
            // Sleep until the next frame, but wake for input.
            const int ms = int(std::floor(pacer_.secondsToNextFrame(now()) * 1000));
            SDL_Event event;
            // Rounding down wakes early rather than late: 12.7 ms left sleeps 12, and 0.6 ms gives
            // 0, which skips the wait and goes straight to another pass. Waiting takes the event
            // off the queue, so it has to be handled here.
            if (ms > 0 && SDL_WaitEventTimeout(&event, ms)) handle(event);
            return;
        }
        // A step may end the director; the frames still due are then dropped.
        for (int i = 0; i < frames && !director_.hasEnded(); ++i) director_.stepFrame();
        drawFrame();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            director_.end(0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event.tfinger);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A touch screen's fingers come as finger events; SDL's copies of them as a mouse
            // would touch twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            if (event.button.button != SDL_BUTTON_LEFT) break;
            touches_.mouseDown(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            touches_.mouseMove(toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            if (event.button.button != SDL_BUTTON_LEFT) break;
            touches_.mouseUp(toDesign(event.button.x, event.button.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        default:
            break;
        }
    }

    // SDL gives finger positions as fractions of the window, so they are scaled up first: x = 0.25
    // in a window 1440 wide is 360. From there they take the same conversion as the mouse.
    void handleFinger(const SDL_TouchFingerEvent& finger) {
        const Size window = windowPixels();
        const Vec2 design = windowToDesign(Vec2(finger.x * window.width, finger.y * window.height), window,
                                           director_.getDesignSize());
        if (finger.type == SDL_FINGERDOWN) touches_.fingerDown(finger.fingerId, design);
        else if (finger.type == SDL_FINGERMOTION) touches_.fingerMove(finger.fingerId, design);
        else touches_.fingerUp(finger.fingerId, design);
    }

    void handleKey(const SDL_KeyboardEvent& key) {
        // A held key repeats its down event; only the first press counts.
        if (key.repeat) return;
        const bool down = key.type == SDL_KEYDOWN;
        // Back passes on both press and release, while F11 acts on the press alone, or letting go
        // would toggle the screen back.
        if (isBackKey(key.keysym.sym)) {
            director_.keyEvent(Key::Back, down);
        } else if (key.keysym.sym == SDLK_F11 && down) {
            if (View* view = currentView()) view->toggleFullScreen();
        }
    }

    void handleWindow(const SDL_WindowEvent& window) {
        switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Drawing uses the view's size in pixels; input is converted with windowSize(), which
            // can be smaller on a high-density display.
            if (View* view = currentView()) director_.setFrameSize(view->pixelSize());
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            enterForeground();
            break;
        default:
            break;
        }
    }

    // Minimising sends both "minimised" and "focus lost": the application hears it once.
    void enterBackground() {
        if (background_) return;
        background_ = true;
        app_.applicationDidEnterBackground();
    }
    // Restoring can likewise send two events, and a window may gain focus without having lost it:
    // only a return from a reported background is passed on.
    void enterForeground() {
        if (!background_) return;
        background_ = false;
        app_.applicationWillEnterForeground();
    }

    // The size that mouse positions are measured against. With no view, or one that is not an
    // SdlView, the cast gives null and the director's frame size stands in.
    Size windowPixels() const {
        auto* view = dynamic_cast<platform::SdlView*>(currentView());
        return view ? view->windowSize() : director_.getFrameSize();
    }

    Vec2 toDesign(int x, int y) const {
        return windowToDesign(Vec2(float(x), float(y)), windowPixels(), director_.getDesignSize());
    }

    Application& app_;
    Director& director_;
    FramePacer pacer_;
    bool wasAnimating_ = true;
    // Built from director_, so it must stay declared after it.
    TouchInput touches_{director_};
    bool background_ = false;
};

}  // namespace

// The attributes are set first because the application makes its view, and with it the context,
// while it finishes launching.
bool Application::launch() {
    platform::setWantedContextAttributes(contextAttributes());
    if (!applicationDidFinishLaunching()) return false;
    if (!currentView()) {
        logLine("platform", "the application made no view; nothing to run");
        return false;
    }
    return true;
}

// The result is 1 when the launch fails, otherwise the status the director ended with.
int Application::runWindowLoop() {
    if (!launch()) return 1;
    return WindowLoop(*this).run();
}

// The loop is kept in calledBack_ because it must outlive this call; each windowLoopPass() casts
// it back to WindowLoop.
bool Application::launchCalledBack() {
    if (!launch()) return false;
    calledBack_ = std::make_shared<WindowLoop>(*this);
    std::static_pointer_cast<WindowLoop>(calledBack_)->start();
    return true;
}

// False tells the caller to stop calling: either nothing was launched or the director has ended.
bool Application::windowLoopPass() {
    auto* loop = static_cast<WindowLoop*>(calledBack_.get());
    if (!loop) return false;
    loop->pass(false);
    return !Director::instance().hasEnded();
}

}  // namespace engine
