/*
 * Plays the game from launch to exit status without a window. Scripts are read and the trace file
 * is opened before the engine is touched, so a bad input ends the run before the game starts. The
 * headless view and silent audio are then put in place, the app is launched, and a script or a
 * monkey plays through one FrameDriver, which gives the host its turn after each frame. From the
 * view's creation on, every way out goes through finish.
 */
#include "program/automation/HeadlessRun.h"

#include "program/AppDelegate.h"
#include "program/automation/FrameDriver.h"
#include "program/automation/FrameRecording.h"
#include "program/automation/MonkeyRun.h"
#include "program/automation/RunTrace.h"
#include "program/automation/Script.h"
#include "program/automation/ScriptRunner.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Platform.h>
#include <engine/Settings.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace automation {
namespace {

// Also returned when a script or the trace file cannot be opened, and when the monkey's run fails.
constexpr int kScriptErrorStatus = 2;
constexpr int kLaunchFailedStatus = 1;

// `text` (may be null) receives the file as written. A monkey's start names its file in an error:
// the line numbers are that file's.
bool readScript(const std::string& path, Script& script, std::string* text = nullptr) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "script: cannot read %s\n", path.c_str());
        return false;
    }
    std::ostringstream read;
    read << in.rdbuf();
    script = parseScript(read.str());
    // Copied before the error check, so the caller holds the text even when parsing fails.
    if (text) *text = read.str();
    if (script.error) {
        std::fprintf(stderr, "%s%s\n", describe(*script.error).c_str(), text ? (" (in " + path + ")").c_str() : "");
        return false;
    }
    return true;
}

// The run is over: what it ends with is traced, then the store is made durable before anything
// goes away.
int finish(int status) {
    traceQuit(status);
    engine::Settings::instance().sync();
    return status;
}

}  // namespace

int runHeadless(const Options& options, std::function<void()> afterFrame) {
    Script script;
    if (!options.script.empty() && !readScript(options.script, script)) return kScriptErrorStatus;
    MonkeyStart start;
    if (!options.monkeyFrom.empty() && !readScript(options.monkeyFrom, start.script, &start.text))
        return kScriptErrorStatus;

    std::error_code ec;
    // create_directories also returns false when the folder already exists, so only ec tells a
    // failure. A failure here costs a log line, not the run.
    if (!options.shots.empty() && !std::filesystem::create_directories(options.shots, ec) && ec)
        engine::logLine("automation", "cannot make the shots folder %s", options.shots.c_str());
    TraceFile trace;
    if (!options.trace.empty()) {
        const auto folder = std::filesystem::path(options.trace).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        if (!trace.open(options.trace)) return kScriptErrorStatus;
    }

    auto& director = engine::Director::instance();
    // Set before the launch so that the first scene is traced too.
    director.setSceneObserver([](engine::Scene* scene) { traceScene(scene); });
    // The app only opens a window when there is no view yet, so this one keeps it headless.
    auto view = engine::View::createHeadless(options.size);
    if (!view) return finish(kLaunchFailedStatus);
    engine::setCurrentView(std::move(view));
    engine::Audio::instance().setBackend(std::make_unique<engine::SilentAudio>());

    if (!createApplication()->applicationDidFinishLaunching()) return finish(kLaunchFailedStatus);

    // Declared before the driver, whose hook refers to it: locals are destroyed in reverse order,
    // so the recording outlives the driver.
    std::optional<FrameRecording> recording;
    if (!options.frames.empty()) recording.emplace(engine::currentView()->renderer(), options.frames);
    // The hooks go in by position: afterFrame, draw, savePng, frameDrawn. The last stays empty
    // without an active recording, because a set one makes the driver draw every frame.
    FrameDriver driver(
        {std::move(afterFrame), [] { engine::drawFrame(); },
         [](const std::string& path) {
             engine::View* v = engine::currentView();
             return v && v->renderer().savePng(path);
         },
         recording && recording->active() ? std::function<void()>([&recording] { recording->writeLatest(); })
                                          : std::function<void()>()},
        options.monkeySeed ? monkeyRunSeconds(options, start) : options.seconds);
    ScriptRunner runner(driver, options.shots);
    if (options.monkeySeed) {
        if (!playMonkey(options, start, driver, runner)) return finish(kScriptErrorStatus);
    } else if (auto error = runner.run(script.commands)) {
        std::fprintf(stderr, "%s\n", describe(*error).c_str());
        return finish(kScriptErrorStatus);
    }
    // A script may end early: with a limit of 10 seconds and 4 played, the other 6 are still
    // stepped, 180 frames at 30 a second.
    driver.runToLimit();
    return finish(director.hasEnded() ? director.endStatus() : 0);
}

}  // namespace automation
