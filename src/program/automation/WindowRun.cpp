#include "program/automation/WindowRun.h"

#include "program/AppDelegate.h"

#include <engine/Audio.h>
#include <engine/Log.h>

#include <cstdlib>

namespace automation {
namespace {

bool hasEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

std::unique_ptr<engine::View> openGameWindow(engine::Size pixels, const std::string& iconPath,
                                             std::string& whyNot) {
    // Asking the video drivers with nothing to connect to makes some of them print their own
    // complaints; with no display named there is nothing to try.
    if (!hasEnv("DISPLAY") && !hasEnv("WAYLAND_DISPLAY") && !hasEnv("SDL_VIDEODRIVER")) {
        whyNot = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    // Without a display the platform says why in its own log line; that reason goes into the
    // caller's single line instead.
    std::string reason;
    engine::setLogSink([&reason](const std::string& line) {
        if (reason.empty()) reason = line;
    });
    auto window = engine::View::createWindow(kGameWindowTitle, pixels);
    engine::setLogSink(nullptr);
    if (window) window->setIcon(iconPath);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
    // "platform: no display ..." reads better without the module's tag inside our own line.
    if (const auto tag = reason.find(": "); tag != std::string::npos && tag < 16) reason.erase(0, tag + 2);
    whyNot = window ? std::string() : (reason.empty() ? std::string("no display") : reason);
    return window;
}

int runWindow(std::unique_ptr<engine::View> window) {
    engine::setCurrentView(std::move(window));
    if (auto mixer = engine::createMixerAudio())
        engine::Audio::instance().setBackend(std::move(mixer));
    else
        engine::logLine("automation", "no sound device; playing silently");
    return createApplication()->runWindowLoop();
}

}  // namespace automation
