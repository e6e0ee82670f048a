// The desktop's main loop: SDL events become the director's input and lifecycle moments, and
// frames are paced to the director's interval by the wall clock.
#include "ContextAttributes.h"
#include "SdlView.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Platform.h>

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {

bool isBackKey(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

class WindowLoop {
public:
    explicit WindowLoop(Application& app) : app_(app), director_(Director::instance()) {}

    int run() {
        wasAnimating_ = director_.isAnimating();
        pacer_.restart(now());
        while (!director_.hasEnded()) {
            if (!director_.isAnimating()) {
                waitInBackground();
                continue;
            }
            if (!wasAnimating_) {
                // Back from the background: the time away is not caught up.
                wasAnimating_ = true;
                pacer_.restart(now());
            }
            SDL_Event event;
            while (SDL_PollEvent(&event)) handle(event);
            if (director_.hasEnded() || !director_.isAnimating()) continue;
            runDueFrames();
        }
        return director_.endStatus();
    }

private:
    static double now() {
        return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
    }

    void waitInBackground() {
        wasAnimating_ = false;
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 250)) handle(event);
    }

    void runDueFrames() {
        const int frames = pacer_.framesDue(now(), director_.getAnimationInterval());
        if (frames == 0) {
            // Sleep until the next frame, but wake for input.
            const int ms = int(std::floor(pacer_.secondsToNextFrame(now()) * 1000));
            SDL_Event event;
            if (ms > 0 && SDL_WaitEventTimeout(&event, ms)) handle(event);
            return;
        }
        for (int i = 0; i < frames && !director_.hasEnded(); ++i) director_.stepFrame();
        drawFrame();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            director_.end(0);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pressed_ = true;
            director_.touchBegan(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (pressed_) director_.touchMoved(toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
            pressed_ = false;
            director_.touchEnded(toDesign(event.button.x, event.button.y));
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

    void handleKey(const SDL_KeyboardEvent& key) {
        if (key.repeat) return;
        const bool down = key.type == SDL_KEYDOWN;
        if (isBackKey(key.keysym.sym)) {
            director_.keyEvent(Key::Back, down);
        } else if (key.keysym.sym == SDLK_F11 && down) {
            if (View* view = currentView()) view->toggleFullScreen();
        }
    }

    void handleWindow(const SDL_WindowEvent& window) {
        switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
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
    void enterForeground() {
        if (!background_) return;
        background_ = false;
        app_.applicationWillEnterForeground();
    }

    Vec2 toDesign(int x, int y) const {
        auto* view = dynamic_cast<platform::SdlView*>(currentView());
        const Size window = view ? view->windowSize() : director_.getFrameSize();
        return windowToDesign(Vec2(float(x), float(y)), window, director_.getDesignSize());
    }

    Application& app_;
    Director& director_;
    FramePacer pacer_;
    bool wasAnimating_ = true;
    bool pressed_ = false;
    bool background_ = false;
};

}  // namespace

int Application::runWindowLoop() {
    platform::setWantedContextAttributes(contextAttributes());
    if (!applicationDidFinishLaunching()) return 1;
    if (!currentView()) {
        logLine("platform", "the application made no view; nothing to run");
        return 1;
    }
    return WindowLoop(*this).run();
}

}  // namespace engine
