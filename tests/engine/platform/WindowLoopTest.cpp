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

// The zero-initialised event leaves `which` at 0, so the loop sees a real mouse unless the event
// goes through touchMouseCopy.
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

// `repeat` marks the extra key-downs a held key produces; the back key test needs one to show that
// holding a key adds no second press.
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

// A touch screen's finger at a share (0..1) of the window's width and height.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Takes the event by value and marks it with the id SDL gives to mouse events it synthesises from
// touches. Motion and button events keep that id in different union members, hence the branch.
SDL_Event touchMouseCopy(SDL_Event e) {
    if (e.type == SDL_MOUSEMOTION) e.motion.which = SDL_TOUCH_MOUSEID;
    else e.button.which = SDL_TOUCH_MOUSEID;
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
    // When false, the launch reports failure before a view or scene exists and before any event is
    // queued.
    bool launches = true;
    // When false, the launch still reports success, which leaves it to the loop to notice that
    // there is no view.
    bool makesView = true;
    // Runs on the new scene before the director gets it, so a test can schedule callbacks that are
    // in place from the first frame.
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
        // The flush has to come before the pushes, or it would wipe the script too. Without it,
        // window events from the creation could add background or foreground entries the tests
        // don't expect.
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

// Collects the input side in its own `heard`, while ScriptedApp's `heard` holds lifecycle moments.
// Input tests compare the former and the lifecycle test the latter.
class WindowLoop : public PlatformTest {
protected:
    // Runs before the suite's first test, because SDL reads the driver name when its video part
    // starts. The final 1 overwrites a value already in the environment.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    void SetUp() override {
        PlatformTest::SetUp();
        // `phase` indexes `names` directly, so it must be 0, 1 or 2. The casts cut off fractions,
        // so the tests use positions that map to whole design points.
        Director::instance().setInputHook([this](int phase, Vec2 gl) {
            static const char* names[] = {"began", "moved", "ended"};
            heard.push_back(std::string(names[phase]) + " " + std::to_string(int(gl.x)) + "," +
                            std::to_string(int(gl.y)));
            return true;
        });
        KeyListener* keys = KeyListener::create();
        // Any key but Back is written down as "other", so an unexpected key event makes the
        // comparison fail instead of passing unseen.
        keys->pressed = [this](Key k) { heard.push_back(k == Key::Back ? "back down" : "other down"); };
        keys->released = [this](Key k) { heard.push_back(k == Key::Back ? "back up" : "other up"); };
        Director::instance().getEventDispatcher().addWithFixedPriority(keys, 1);
    }
    // The hook and the listener capture this fixture, but the director outlives it. Both must go
    // before the fixture is destroyed, or a later event would call into a dead object.
    void TearDown() override {
        Director::instance().setInputHook(nullptr);
        Director::instance().getEventDispatcher().removeAll();
        PlatformTest::TearDown();
    }

    std::vector<std::string> heard;
};

// The press at 720,240 gives x = 720 * 960 / 1440 = 480 and y = 640 - 240 * 640 / 960 = 480.
// Motion counts only between the left button's press and release, and a right press during the
// drag starts nothing.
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

// Shares scale straight to the design size: 0.25,0.5 gives x = 240 and y = 640 - 320 = 320. While
// finger 3 is down, finger 4's press, motion and lift are all ignored; once 3 lifts, 4 can begin a
// touch of its own.
TEST_F(WindowLoop, TheFirstFingerDownIsTheOneFingerUntilItLifts) {
    ScriptedApp app;
    app.events = {
        finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f),
        touchMouseCopy(mouseButton(SDL_MOUSEBUTTONDOWN, 720, 240)),  // SDL's copy: not a second touch
        finger(SDL_FINGERDOWN, 4, 0.1f, 0.1f),                       // a second finger is not followed
        finger(SDL_FINGERMOTION, 4, 0.2f, 0.2f),
        finger(SDL_FINGERMOTION, 3, 0.25f, 0.5f),
        touchMouseCopy(mouseMotion(360, 480)),
        finger(SDL_FINGERUP, 4, 0.2f, 0.2f),
        finger(SDL_FINGERUP, 3, 1.0f, 1.0f),
        touchMouseCopy(mouseButton(SDL_MOUSEBUTTONUP, 1440, 960)),
        finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f),  // lifted: nothing
        finger(SDL_FINGERDOWN, 4, 0.0f, 0.0f),    // and any finger may start the next touch
        finger(SDL_FINGERUP, 4, 0.0f, 0.0f),
        quit(),
    };
    EXPECT_EQ(app.runWindowLoop(), 0);
    const std::vector<std::string> expected = {"began 480,480", "moved 240,320", "ended 960,0",
                                               "began 0,640", "ended 0,640"};
    EXPECT_EQ(heard, expected);
}

// Drives the loop from outside: launchCalledBack once, then windowLoopPass for as long as it
// returns true. The script has no quit, so the passes keep returning true until one is pushed by
// hand.
TEST_F(WindowLoop, CalledBackPassesHandleTheSameEventsAndNeverWait) {
    ScriptedApp app;
    app.events = {mouseButton(SDL_MOUSEBUTTONDOWN, 720, 240), mouseButton(SDL_MOUSEBUTTONUP, 1440, 960)};
    EXPECT_FALSE(app.windowLoopPass()) << "no pass before the launch";
    ASSERT_TRUE(app.launchCalledBack());
    // Nothing due and nothing queued: a pass that waited for either would hang here.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(app.windowLoopPass());
    const std::vector<std::string> touches = {"began 480,480", "ended 960,0"};
    EXPECT_EQ(heard, touches);
    SDL_Event close = quit();
    SDL_PushEvent(&close);
    EXPECT_FALSE(app.windowLoopPass()) << "a window close ends the game";
    EXPECT_EQ(Director::instance().endStatus(), 0);

    // A refused launch is reported by launchCalledBack itself, so a caller knows not to start
    // making passes.
    ScriptedApp failing;
    failing.launches = false;
    EXPECT_FALSE(failing.launchCalledBack());
}

// Escape, Backspace and AC_BACK all arrive as Key::Back. The repeated Escape press adds no second
// "back down", and the A key reaches the listener not even as "other down".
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

// Minimising also costs the window its focus, so two events describe one change; the same holds
// for restoring and regaining focus. The last focus loss, with no minimise, shows that it is
// enough alone to send the application to the background.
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

// No quit is queued here: the scheduled callback ends the run on its second call. The count
// staying at 2 shows that no further frame runs after end(7), and 7 becomes the loop's return
// value.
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

// Both cases return 1, but for different reasons: the first launch returns false, while the second
// returns true without having set a view. Only the second is expected to log the line about the
// view.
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
