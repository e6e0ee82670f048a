// Moonvale in a web page: the window loop is the browser's frame callback, the host's work runs
// on that loop between frames, and the settings live in a folder kept in the browser's storage.
#include "bridge/HostBridge.h"
#include "program/AppDelegate.h"
#include "program/automation/NodePath.h"
#include "program/automation/RunTrace.h"
#include "program/automation/Startup.h"
#include "program/automation/WindowRun.h"

#include <DesktopHost.h>

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Platform.h>
#include <engine/Scene.h>
#include <engine/Settings.h>

#include <emscripten.h>

#include <memory>

namespace {

// The page's size in pixels before the browser scales the canvas to the screen.
constexpr engine::Size kCanvasPixels{960, 640};
constexpr const char* kAssets = "/assets";
// Mounted on the browser's storage before the game starts (main).
constexpr const char* kWritable = "/moonvale-data/";
constexpr const char* kPhotos = "/photos";

// Lives as long as the page: the browser calls the loop back after main has returned.
std::unique_ptr<host::DesktopHost> pageHost;
AppDelegate* pageGame = nullptr;

void onePass() {
    const double before = engine::Director::instance().time();
    const bool going = pageGame->windowLoopPass();
    // The page counts the frames drawn (a pass draws when the game stepped), for its frame rate.
    if (engine::Director::instance().time() != before) {
        EM_ASM({
            if (Module.framesDrawn === undefined) Module.firstFrameAt = performance.now();
            Module.framesDrawn = (Module.framesDrawn || 0) + 1;
        });
    }
    // The host's replies run between frames, as the host's own thread would run them.
    pageHost->runPosted();
    if (!going) {
        emscripten_cancel_main_loop();
        engine::logLine("web", "the game ended (status %d)", engine::Director::instance().endStatus());
    }
}

}  // namespace

// Called by the page once the settings folder holds what the browser kept of it.
extern "C" EMSCRIPTEN_KEEPALIVE void moonvaleStart() {
    automation::prepareEngine(kAssets, kWritable);
    // Each store is copied to the browser's storage at once, so a reload finds it.
    // One copy at a time: a store made meanwhile is copied right after it.
    engine::Settings::instance().setStoredHook([] {
        EM_ASM({
            if (Module.keepingSettings) { Module.keepSettingsAgain = true; return; }
            Module.keepingSettings = true;
            var keep = function() {
                FS.syncfs(false, function(err) {
                    if (err) console.warn('web: the settings could not be kept in the browser: ' + err);
                    if (Module.keepSettingsAgain) { Module.keepSettingsAgain = false; keep(); return; }
                    Module.keepingSettings = false;
                    Module.settingsKept = (Module.settingsKept || 0) + 1;
                });
            };
            keep();
        });
    });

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

// In library.js: brings in the helpers SDL's audio needs.
extern "C" void moonvale_web_helpers();

int main() {
    moonvale_web_helpers();
    // The settings folder lives in the browser's storage (IndexedDB); the game starts once what
    // the browser kept of it has been read back, so a reload finds what the player chose.
    EM_ASM({
        FS.mkdir('/moonvale-data');
        FS.mount(IDBFS, {}, '/moonvale-data');
        FS.syncfs(true, function(err) {
            if (err) console.warn('web: the kept settings could not be read: ' + err);
            try { Module.settingsAtStart = FS.readFile('/moonvale-data/settings.json', {encoding: 'utf8'}); }
            catch (e) { Module.settingsAtStart = null; }
            Module._moonvaleStart();
        });
    });
    return 0;
}
