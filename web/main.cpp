// Moonvale in a web page: the window loop is the browser's frame callback, the host's work runs
// on that loop between frames, and the settings live in a folder kept in the browser's storage.
#include "PageScript.h"

#include "bridge/HostBridge.h"
#include "framework/SceneFiles.h"
#include "program/AppDelegate.h"
#include "program/automation/NodePath.h"
#include "program/automation/RunTrace.h"
#include "program/automation/Startup.h"
#include "program/automation/WindowRun.h"

#include <DesktopHost.h>

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Log.h>
#include <engine/Platform.h>
#include <engine/Scene.h>
#include <engine/Settings.h>
#include <engine/Texture.h>
#include <engine/Trace.h>

#include <SDL.h>
#include <emscripten.h>

#include <memory>

namespace {

// The page's size in pixels before the browser scales the canvas to the screen.
constexpr engine::Size kCanvasPixels{960, 640};
constexpr const char* kAssets = "/assets";
// Mounted on the browser's storage before the game starts (main): the settings alone live there,
// since everything in it is copied to IndexedDB on each store and read back on every load.
constexpr const char* kStored = "/moonvale-data/";
// The game's other writes (the photo's capture) stay in the page's memory.
constexpr const char* kScratch = "/moonvale-run/";
constexpr const char* kPhotos = "/photos";

// Lives as long as the page: the browser calls the loop back after main has returned.
std::unique_ptr<host::DesktopHost> pageHost;
AppDelegate* pageGame = nullptr;

// In library.js: the page's own work in JavaScript.
extern "C" void moonvale_web_helpers();
extern "C" void moonvale_show_backdrop_beside();
extern "C" void moonvale_keep_settings();

// The screen beside (or above) the 3:2 game shows the colours at the game's own edges, so a
// phone's wider screen looks like more of the scene rather than black bars. Read back just after
// a frame is drawn (the picture is still there until the browser shows it), once a second.
void showBackdropBeside() {
    static int frames = 0;
    if (frames++ % 30 == 0) moonvale_show_backdrop_beside();
}

// How many of the page's background packages have arrived: the menu's and the board's files
// first, then every other file.
int packagesArrived = 0;

bool filesHere(framework::SceneId id) {
    switch (id) {
    case framework::SceneId::Policy:
    case framework::SceneId::Splash:
        return true;
    case framework::SceneId::MainMenu:
    case framework::SceneId::Selection:
        return packagesArrived >= 1;
    default:
        return packagesArrived >= 2;
    }
}

// A page cannot close itself: quitting stops the loop and the sound, and the page shows its
// goodbye card with a way to play again instead of a frozen last frame.
void quitPage() {
    emscripten_cancel_main_loop();
    engine::Audio::instance().stopMusic();
    engine::Audio::instance().stopAllEffects();
    engine::logLine("web", "the game ended (status %d)", engine::Director::instance().endStatus());
    EM_ASM({ if (Module.moonvaleQuit) Module.moonvaleQuit(); });
}

void onePass() {
    const double before = engine::Director::instance().time();
    const bool going = pageGame->windowLoopPass();
    // The page counts the frames drawn (a pass draws when the game stepped), for its frame rate.
    if (engine::Director::instance().time() != before) {
        EM_ASM({
            if (Module.framesDrawn === undefined) Module.firstFrameAt = performance.now();
            Module.framesDrawn = (Module.framesDrawn || 0) + 1;
        });
        showBackdropBeside();
    }
    // The host's replies run between frames, as the host's own thread would run them.
    pageHost->runPosted();
    if (!going) quitPage();
}

}  // namespace

// Called by the page once the settings folder holds what the browser kept of it.
extern "C" EMSCRIPTEN_KEEPALIVE void moonvaleStart() {
    automation::prepareEngine(kAssets, kStored);
    engine::Files::instance().setWritablePath(kScratch);
    // Each store is copied to the browser's storage at once, so a reload finds it.
    engine::Settings::instance().setStoredHook([] { moonvale_keep_settings(); });

    host::DesktopHostOptions options;
    options.picturesFolder = kPhotos;
    pageHost = std::make_unique<host::DesktopHost>(options);
    pageHost->attach();
    bridge::setPort(pageHost.get());

    // The page's canvas; the platform logs why when it cannot draw on it.
    auto window = engine::View::createWindow(automation::kGameWindowTitle, kCanvasPixels);
    if (!window) return;
    engine::setCurrentView(std::move(window));
    // The browser lets sound play only after the first tap; the page resumes it then.
    if (auto mixer = engine::createMixerAudio())
        engine::Audio::instance().setBackend(std::move(mixer));
    else
        engine::logLine("web", "no sound device; playing silently");
    // The scenes past the splash wait for their files, which the page fetches in the background.
    framework::setSceneFiles({[](framework::SceneId id) { return filesHere(id); },
                              [](bool waiting) { EM_ASM({ Module.moonvaleWaiting($0); }, waiting); }});
    pageGame = createApplication();
    if (!pageGame->launchCalledBack()) {
        engine::logLine("web", "the game did not start");
        return;
    }
    // 0: at the browser's own frame rate; the loop paces the game's frames itself.
    emscripten_set_main_loop(onePass, 0, 0);
    EM_ASM({ if (Module.moonvaleStarted) Module.moonvaleStarted(); });
}

// Where a tap on the node at `path` (as the automation scripts name nodes, without the @) lands:
// "x,y" as shares of the canvas from its top left, aimed at the point `dx`, `dy` of the node's own
// space (its box's centre when both are negative); "" when there is no such node. The page's test
// taps there like a finger would.
extern "C" EMSCRIPTEN_KEEPALIVE const char* moonvaleWhere(const char* path, float dx, float dy) {
    static std::string answer;
    answer.clear();
    engine::Director& director = engine::Director::instance();
    engine::Node* node = automation::findNode(director.getRunningScene(), path);
    if (!node) return answer.c_str();
    const engine::Rect box = automation::worldBox(node);
    const engine::Vec2 at = dx < 0 && dy < 0
                                ? engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2)
                                : node->convertToWorldSpace(engine::Vec2(dx, dy));
    const engine::Size design = director.getDesignSize();
    answer = std::to_string(at.x / design.width) + "," + std::to_string(1 - at.y / design.height);
    return answer.c_str();
}

// The picture the node at `path` shows ("" for none or no such node), for the page's test to see
// that a tap changed what she wears.
extern "C" EMSCRIPTEN_KEEPALIVE const char* moonvaleImage(const char* path) {
    static std::string answer;
    engine::Node* node = automation::findNode(engine::Director::instance().getRunningScene(), path);
    answer = node ? node->imageName() : std::string();
    return answer.c_str();
}

// The class of what the running scene shows ("GamePlaySceneMakeUp"), as the trace names it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* moonvaleScene() {
    static std::string answer;
    answer = automation::sceneClassName(engine::Director::instance().getRunningScene());
    return answer.c_str();
}

// The page tells the game each time one of its background packages has arrived.
extern "C" EMSCRIPTEN_KEEPALIVE void moonvaleFilesArrived() { ++packagesArrived; }

// The page has put the fuller pictures in place of the halved ones: the pictures taken from now
// on are those (what is on screen keeps its own until its scene goes).
extern "C" EMSCRIPTEN_KEEPALIVE void moonvaleSharperPictures() { engine::TextureCache::instance().removeAll(); }

// The game's own clock in seconds, which an automation script's waits count in.
extern "C" EMSCRIPTEN_KEEPALIVE double moonvaleTime() { return engine::Director::instance().time(); }

// The page's test plays the automation scripts through these (PageScript.h).
extern "C" EMSCRIPTEN_KEEPALIVE const char* moonvalePlayScript(const char* text) {
    static std::string answer;
    answer = page::playScript(text);
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* moonvaleScriptState() {
    static std::string answer;
    answer = page::scriptState();
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* moonvaleScriptShots() {
    static std::string answer;
    answer = page::shotsReached();
    return answer.c_str();
}

// From now on the run's trace (engine/Trace.h) goes to the page's Module.traceLines, for the
// page's test to see what the game did (and to keep it beside its screenshots).
extern "C" EMSCRIPTEN_KEEPALIVE void moonvaleTraceOn() {
    engine::trace::setSink([](const std::string& line) {
        EM_ASM({ (Module.traceLines = Module.traceLines || []).push(UTF8ToString($0)); }, line.c_str());
    });
}

// The canvas's own pixels, `width` x `height`, as the page sizes it to the screen's (its box on
// the page times the device's pixel ratio, capped): the game draws its design area over them.
// The browser's resizing of a resizable canvas would set it back to the box's CSS size, so the
// page alone sizes it.
extern "C" EMSCRIPTEN_KEEPALIVE void moonvaleCanvasPixels(int width, int height) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || width < 1 || height < 1) return;
    SDL_SetWindowResizable(window, SDL_FALSE);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w != width || h != height) SDL_SetWindowSize(window, width, height);
}

// The page's tab hidden (1) or shown again (0): the game's background and foreground moments, as
// a phone's app gets them, in the window loop's own order of events (it hears each once).
extern "C" EMSCRIPTEN_KEEPALIVE void moonvaleHidden(int hidden) {
    SDL_Event event{};
    event.type = hidden ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&event);
}

int main() {
    moonvale_web_helpers();
    // The settings folder lives in the browser's storage (IndexedDB); the game starts once what
    // the browser kept of it has been read back, so a reload finds what the player chose.
    EM_ASM({
        FS.mkdir('/moonvale-run');
        FS.mkdir('/moonvale-data');
        FS.mount(IDBFS, {}, '/moonvale-data');
        FS.syncfs(true, function(err) {
            if (err) console.warn('web: the kept settings could not be read: ' + err);
            try { Module.settingsAtStart = FS.readFile('/moonvale-data/settings.json', {encoding: 'utf8'}); }
            catch (e) { Module.settingsAtStart = null; }
            // Earlier pages kept the photo's capture here too, read back on every load: it goes,
            // and the next store takes it out of the browser's storage as well.
            FS.readdir('/moonvale-data').forEach(function(name) {
                if (name.endsWith('.png')) FS.unlink('/moonvale-data/' + name);
            });
            Module._moonvaleStart();
        });
    });
    return 0;
}
