// Start-up figures of the game's shell, printed beside their goals (never asserted):
//   - building the splash scene (layout, timeline, particles, textures),
//   - what a frame that writes a setting pays: the write and the frame-end wait for the disk,
//   - a headless run of 60 s of game time with no shots, as a whole process.
#include "BenchSupport.h"

#include "frontend/Splash.h"
#include "program/automation/Startup.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Scene.h>
#include <engine/Settings.h>
#include <engine/Texture.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::Figures;
using bench::msSince;

void splashBuild() {
    bench::useBuiltAssets();
    Figures figures;
    for (int run = 0; run < 30; ++run) {
        const auto start = Clock::now();
        engine::Scene* scene = Splash::createScene();
        figures.ms.push_back(msSince(start));
        (void)scene;
        engine::autoreleasePool::drain();
    }
    std::printf("splash scene build        median %7.3f ms   p95 %7.3f ms   (30 builds, cold cache each)\n",
                figures.median(), figures.p95());
}

// A setting written during a frame costs that frame more than the call: the call only hands the
// value to the writer thread, and the frame-end sync the game installs then waits until the file
// is on disk. So the frame is timed whole, as the game runs it, with and without a write.
void settingsWrites(const std::string& folder) {
    auto& settings = engine::Settings::instance();
    settings.open(folder + "/settings.json");
    // A store the size of a real one: every key the game keeps.
    for (int i = 0; i < 60; ++i) settings.writeInt("key" + std::to_string(i), i);
    settings.sync();

    auto& director = engine::Director::instance();
    director.reset();
    director.runWithScene(engine::Scene::create());
    director.addFrameEndHook([] { engine::Settings::instance().sync(); });
    director.stepFrame();

    Figures call, writingFrame, quietFrame;
    for (int i = 0; i < 200; ++i) {
        auto start = Clock::now();
        director.stepFrame();
        quietFrame.ms.push_back(msSince(start));

        start = Clock::now();
        settings.writeBool("touchState", i % 2 == 0);
        call.ms.push_back(msSince(start));
        director.stepFrame();
        writingFrame.ms.push_back(msSince(start));
    }
    director.reset();
    settings.close();
    std::printf("frame writing a setting   median %7.3f ms   p95 %7.3f ms   goal < 1 ms (with the frame-end wait"
                " for the disk)\n",
                writingFrame.median(), writingFrame.p95());
    std::printf("  of which the write call median %7.3f ms   p95 %7.3f ms   (hands the value to the writer thread)\n",
                call.median(), call.p95());
    std::printf("frame writing nothing     median %7.3f ms   p95 %7.3f ms\n", quietFrame.median(), quietFrame.p95());
}

void headlessMinute(const std::string& buildDir) {
    const std::string command = buildDir + "/moonvale --headless --seconds 60 >/dev/null 2>&1";
    Figures figures;
    for (int run = 0; run < 3; ++run) {
        const auto start = Clock::now();
        const int status = std::system(command.c_str());
        figures.ms.push_back(msSince(start));
        if (status != 0) {
            std::printf("headless 60 s run         failed (status %d)\n", status);
            return;
        }
    }
    std::printf("headless 60 s, no shots   median %7.1f ms wall (3 runs)   goal < 2000 ms\n", figures.median());
}

}  // namespace

int main() {
    const std::string buildDir = MOONVALE_BUILD_DIR;
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "moonvale-shell-bench";
    std::filesystem::create_directories(scratch);

    // Textures need a renderer to load into.
    engine::setCurrentView(engine::View::createHeadless({960, 640}));
    splashBuild();
    settingsWrites(scratch.string());
    engine::Director::instance().reset();
    engine::destroyCurrentView();
    headlessMinute(buildDir);
    std::filesystem::remove_all(scratch);
    return 0;
}
