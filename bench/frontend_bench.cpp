// The front end's figures, printed (never asserted): how long the main menu and the level-selection
// board take to build, and their frame time (update + draw) over their busiest seconds — the menu's
// intro with the dancing girl and the board's 24 s intro with both characters, the speech bubbles
// and the animated dinner table — on the headless accelerated renderer at 960 x 640.
#include "BenchSupport.h"
#include "RawFloor.h"

#include "frontend/GamePlaySceneSelection.h"
#include "frontend/MainMenu.h"

#include <engine/Audio.h>
#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Settings.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::Figures;
using bench::msSince;

// The headless view's own renderer, to wait on with a one-pixel read-back.
SDL_Renderer* headlessRenderer() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    return window ? SDL_GetRenderer(window) : nullptr;
}

void measure(const char* name, const std::function<engine::Scene*()>& build, double seconds) {
    auto& director = engine::Director::instance();
    Figures builds;
    for (int run = 0; run < 10; ++run) {
        director.reset();
        const auto start = Clock::now();
        engine::Scene* scene = build();
        builds.ms.push_back(msSince(start));
        (void)scene;
        engine::autoreleasePool::drain();
    }

    director.reset();
    engine::Settings::instance().writeBool("justOnce", true);  // the board's intro plays
    director.runWithScene(build());
    Figures frames;
    const int count = static_cast<int>(seconds * 30);
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        director.stepFrame();
        engine::drawFrame();
        if (SDL_Renderer* sdl = headlessRenderer()) benchfloor::finishDrawing(sdl);
        frames.ms.push_back(msSince(start));
    }
    director.reset();
    std::printf("%-22s build median %6.1f ms | frame (update + draw) over %2.0f s: median %5.2f ms, "
                "p95 %5.2f ms, busiest %5.2f ms\n",
                name, builds.at(0.5), seconds, frames.at(0.5), frames.at(0.95), frames.at(1.0));
}

}  // namespace

int main() {
    bench::useBuiltAssets();
    const auto scratch = std::filesystem::temp_directory_path() / "moonvale-frontend-bench";
    std::filesystem::create_directories(scratch);
    engine::Settings::instance().open((scratch / "settings.json").string());
    engine::setCurrentView(engine::View::createHeadless({960, 640}));

    measure("main menu", [] { return MainMenu::createScene(); }, 12);
    measure("level selection", [] { return GamePlaySceneSelection::createScene(); }, 26);

    engine::destroyCurrentView();
    engine::Settings::instance().close();
    std::filesystem::remove_all(scratch);
    return 0;
}
