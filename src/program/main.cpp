// Moonvale on the desktop: the game in a window with the desktop host, or headless on virtual
// time (--headless) for tests, demos and checks. With no display the demo plays headless.
#include "bridge/HostBridge.h"
#include "program/AppDelegate.h"
#include "program/automation/HeadlessRun.h"
#include "program/automation/Options.h"
#include "program/automation/RunTrace.h"
#include "program/automation/Startup.h"
#include "program/automation/WindowRun.h"

#include <DesktopHost.h>
#include <HeadlessHost.h>

#include <engine/Director.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Settings.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// The window size when the command line gives none. Headless play never reads it.
constexpr engine::Size kWindowPixels{1440, 960};
// The splash's moon mascot, small, in the asset folder.
constexpr const char* kWindowIcon = "misc/icon.png";

// The game's scene, the host and the view go in an order where nothing outlives what it uses.
void shutDown() {
    // Saved first, while everything that may have written settings still exists. The store is
    // closed only as the last step, after scenes, application and view are gone.
    engine::Settings::instance().sync();
    engine::Director::instance().reset();
    // Objects that nobody held still wait in the autorelease pool after the director's reset.
    // Draining it here destroys them while the application and the view are still there.
    engine::autoreleasePool::drain();
    destroyApplication();
    engine::destroyCurrentView();
    engine::Settings::instance().close();
}

// Says why in one line when the game could not keep its settings (or photos) there.
bool usableWritableFolder(const std::string& folder) {
    const std::string problem = automation::writableFolderProblem(folder);
    if (!problem.empty()) std::fprintf(stderr, "moonvale: %s; the game cannot start\n", problem.c_str());
    return problem.empty();
}

// Takes its own copy of the options because it may fill in the demo script; a script named by the
// caller wins over the demo. Gives 2 when the demo script is missing, 1 when the folder or the
// settings copy fails, else the status of the run.
int playHeadless(automation::Options options) {
    if (options.demo && options.script.empty()) {
        options.script = automation::defaultDemoScript();
        if (options.script.empty()) {
            std::fprintf(stderr, "moonvale: the demo script scripts/demo.txt is not beside the build\n");
            return 2;
        }
    }
    // A local of the whole function, so its folder is removed on return, after shutDown has closed
    // the settings store that may lie inside it.
    automation::TemporaryFolder scratch;
    const std::string writable = !options.writable.empty() ? options.writable : scratch.path();
    if (writable.empty() || !usableWritableFolder(writable)) return 1;
    // The copy has to be in place before prepareEngine opens the store in that folder, or the run
    // would not start from it.
    if (!options.settings.empty() && !automation::startFromSettings(options.settings, writable)) return 1;
    automation::prepareEngine(options.assets, writable);

    host::DesktopHostOptions desktop;
    desktop.picturesFolder = options.pictures;
    // Any host choice other than Auto becomes the Script policy.
    host::HeadlessHost host(options.host == automation::HostChoice::Auto ? host::HostPolicy::Auto
                                                                         : host::HostPolicy::Script,
                            desktop);
    bridge::setPort(&host);
    const int status = automation::runHeadless(options, [&host] { host.flush(); });
    // A last flush for what the host still holds after the run, made while it is still the port
    // and the engine is still up.
    host.flush();
    bridge::setPort(nullptr);
    shutDown();
    return status;
}

// Owns the window from here on: an early return closes it, otherwise runWindow takes it over.
int playInWindow(const automation::Options& options, std::unique_ptr<engine::View> window) {
    const std::string writable = options.writable.empty() ? engine::defaultWritablePath() : options.writable;
    if (!usableWritableFolder(writable)) return 1;
    automation::prepareEngine(options.assets, writable);
    host::DesktopHostOptions desktop;
    desktop.picturesFolder = options.pictures;
    host::DesktopHost host(desktop);
    host.attach();
    bridge::setPort(&host);
    // A trace of a played session helps when something only happens by hand.
    automation::TraceFile trace;
    // Set before the loop starts so that the first scene is traced too, and only when the trace
    // file could be opened.
    if (!options.trace.empty() && trace.open(options.trace))
        engine::Director::instance().setSceneObserver([](engine::Scene* s) { automation::traceScene(s); });
    const int status = automation::runWindow(std::move(window));
    automation::traceQuit(status);
    trace.close();
    // Undone in the reverse order of the setup. The host is a local, so the bridge and the
    // director must let go of it before this function returns.
    bridge::setPort(nullptr);
    host.detach();
    shutDown();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = automation::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "moonvale: %s\n%s", parsed.error.c_str(), automation::usage().c_str());
        return 2;
    }
    automation::Options options = parsed.options;
    if (options.help) {
        std::fputs(automation::usage().c_str(), stdout);
        return 0;
    }
    // Pointers to the option strings, paired with the flag to name in the message. Checking them
    // here reports a bad path before a window opens; an empty path means the flag was not given.
    const std::pair<const char*, const std::string*> inputFiles[] = {
        {"--script", &options.script}, {"--monkey-from", &options.monkeyFrom}, {"--settings", &options.settings}};
    for (const auto& [flag, path] : inputFiles) {
        if (path->empty()) continue;
        if (const std::string problem = automation::checkInputFile(flag, *path); !problem.empty()) {
            std::fprintf(stderr, "moonvale: %s\n%s", problem.c_str(), automation::usage().c_str());
            return 2;
        }
    }
    if (options.assets.empty()) options.assets = automation::defaultAssetFolder();
    // Without its pictures, layouts and sounds the game would only be an empty screen.
    std::error_code noFolder;
    // With the error code this call does not throw: a path that cannot be examined counts as
    // missing and gets the same line.
    if (!std::filesystem::is_directory(options.assets, noFolder)) {
        std::fprintf(stderr, "moonvale: the asset folder %s is missing; the game cannot start\n",
                     options.assets.c_str());
        return 1;
    }

    // When no window opens, this block turns the options into a demo run and falls through to
    // playHeadless. A host or shots folder the user chose is kept.
    if (!options.headless) {
        std::string whyNot;
        auto window = automation::openGameWindow(options.sizeGiven ? options.size : kWindowPixels,
                                                 options.assets + "/" + kWindowIcon, whyNot);
        if (window) return playInWindow(options, std::move(window));
        std::fprintf(stderr, "moonvale: %s; playing the demo headless instead\n", whyNot.c_str());
        options.demo = true;
        if (!options.hostGiven) options.host = automation::HostChoice::Auto;
        if (options.shots.empty()) options.shots = automation::executableFolder() + "/shots";
    }
    return playHeadless(options);
}
