// The window loop on SDL's offscreen driver: queued SDL events must come out as the director's
// input and the application's lifecycle moments. Each run ends through the queue (a window
// close) or on the first frame, so no test waits on the clock.
#include "PlatformTestSupport.h"

#include <engine/Events.h>
#include <engine/Scene.h>

#include <cstdlib>

using namespace engine;
using namespace platform_test;

namespace {

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

SDL_Event quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

/// An application that opens a 1440 x 960 window, queues its events and writes down what it hears.
class ScriptedApp : public Application {
public:
    std::vector<SDL_Event> events;
    std::vector<std::string> heard;
    bool launches = true;
    bool makesView = true;
    std::function<void(Scene*)> prepare;

    bool applicationDidFinishLaunching() override {
        heard.push_back("launch");
        if (!launches) return false;
        if (makesView) {
            auto view = View::createWindow("loop", {1440, 960});
            if (!view) return false;
            setCurrentView(std::move(view));
        }
        Scene* scene = Scene::create();
        if (prepare) prepare(scene);
        Director::instance().runWithScene(scene);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what the window's creation queued
        for (SDL_Event& e : events) SDL_PushEvent(&e);
        return true;
    }
    void applicationDidEnterBackground() override {
        heard.push_back("background");
        Director::instance().stopAnimation();
    }
    void applicationWillEnterForeground() override {
        heard.push_back("foreground");
        Director::instance().startAnimation();
    }
};

class WindowLoop : public PlatformTest {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    void SetUp() override {
        PlatformTest::SetUp();
        Director::instance().setInputHook([this](int phase, Vec2 gl) {
            static const char* names[] = {"began", "moved", "ended"};
            heard.push_back(std::string(names[phase]) + " " + std::to_string(int(gl.x)) + "," +
                            std::to_string(int(gl.y)));
            return true;
        });
        KeyListener* keys = KeyListener::create();
        keys->pressed = [this](Key k) { heard.push_back(k == Key::Back ? "back down" : "other down"); };
        keys->released = [this](Key k) { heard.push_back(k == Key::Back ? "back up" : "other up"); };
        Director::instance().getEventDispatcher().addWithFixedPriority(keys, 1);
    }
    void TearDown() override {
        Director::instance().setInputHook(nullptr);
        Director::instance().getEventDispatcher().removeAll();
        PlatformTest::TearDown();
    }

    std::vector<std::string> heard;
};

TEST_F(WindowLoop, MouseBecomesOneFingerInDesignPoints) {
    ScriptedApp app;
    app.events = {
        mouseMotion(10, 10),                        // not pressed: no touch
        mouseButton(SDL_MOUSEBUTTONDOWN, 720, 240),  // 1440 x 960 window: half the design scale
        mouseMotion(780, 300),
        mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT),
        mouseButton(SDL_MOUSEBUTTONUP, 1440, 960),
        mouseMotion(30, 30),
        quit(),
    };
    EXPECT_EQ(app.runWindowLoop(), 0);
    const std::vector<std::string> expected = {"began 480,480", "moved 520,440", "ended 960,0"};
    EXPECT_EQ(heard, expected);
}

TEST_F(WindowLoop, BackKeysPressAndRelease) {
    ScriptedApp app;
    app.events = {
        key(SDL_KEYDOWN, SDLK_ESCAPE),     key(SDL_KEYDOWN, SDLK_ESCAPE, true), key(SDL_KEYUP, SDLK_ESCAPE),
        key(SDL_KEYDOWN, SDLK_BACKSPACE),  key(SDL_KEYUP, SDLK_BACKSPACE),      key(SDL_KEYDOWN, SDLK_AC_BACK),
        key(SDL_KEYUP, SDLK_AC_BACK),      key(SDL_KEYDOWN, SDLK_a),            quit(),
    };
    EXPECT_EQ(app.runWindowLoop(), 0);
    const std::vector<std::string> expected = {"back down", "back up", "back down", "back up", "back down", "back up"};
    EXPECT_EQ(heard, expected);
}

TEST_F(WindowLoop, MinimisingAndLosingFocusIsOneBackground) {
    ScriptedApp app;
    app.events = {
        windowEvent(SDL_WINDOWEVENT_MINIMIZED),
        windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
        windowEvent(SDL_WINDOWEVENT_RESTORED),
        windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
        windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
        quit(),
    };
    EXPECT_EQ(app.runWindowLoop(), 0);
    const std::vector<std::string> expected = {"launch", "background", "foreground", "background"};
    EXPECT_EQ(app.heard, expected);
}

TEST_F(WindowLoop, EndsWithTheDirectorsStatus) {
    ScriptedApp app;
    int framesSeen = 0;
    app.prepare = [&framesSeen](Scene* scene) {
        scene->schedule([&framesSeen](float) {
            if (++framesSeen == 2) Director::instance().end(7);
        }, 0, "count");
    };
    EXPECT_EQ(app.runWindowLoop(), 7);
    EXPECT_EQ(framesSeen, 2);
}

TEST_F(WindowLoop, NoLaunchOrNoViewEndsAtOnce) {
    ScriptedApp failing;
    failing.launches = false;
    EXPECT_EQ(failing.runWindowLoop(), 1);

    ScriptedApp viewless;
    viewless.makesView = false;
    EXPECT_EQ(viewless.runWindowLoop(), 1);
    EXPECT_EQ(linesContaining("platform: the application made no view"), 1u);
}

}  // namespace
