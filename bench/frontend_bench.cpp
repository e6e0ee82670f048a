// The front end's figures, printed (never asserted): the freeze of switching to the main menu and to
// the level-selection board (building, entering, tearing the last scene down), and their frame time
// (update + draw) over their busiest seconds — the menu's intro with the dancing girl and the
// board's 24 s intro with both characters, the speech bubbles and the animated dinner table —
// beside the raw SDL floor drawing the same triangles, on the headless accelerated renderer at
// 960 x 640.
#include "SceneBench.h"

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

void measure(const char* name, const std::function<engine::Scene*()>& build, double seconds) {
    auto& director = engine::Director::instance();
    // A switch as the player feels it: building the scene, entering it and tearing the last one
    // down, from a running scene of the same kind.
    Figures switches;
    director.reset();
    director.runWithScene(build());
    for (int run = 0; run < 10; ++run) {
        const auto start = Clock::now();
        director.replaceScene(build());
        engine::autoreleasePool::drain();
        switches.ms.push_back(msSince(start));
        director.stepFrame();
        engine::drawFrame();
    }

    director.reset();
    engine::Settings::instance().writeBool("justOnce", true);  // the board's intro plays
    director.runWithScene(build());
    bench::FrameTimer timer(director.getFrameSize());
    const int count = static_cast<int>(seconds * 30);
    for (int i = 0; i < count; ++i) timer.frame();
    director.reset();
    std::printf("%s\n", name);
    std::printf("  switch (build + enter + teardown) median %6.1f ms, slowest %6.1f ms  (goal: under 100 ms)\n",
                switches.at(0.5), switches.at(1.0));
    std::printf("  frame (update + draw) over %2.0f s: median %5.2f ms, p95 %5.2f ms, busiest %5.2f ms\n", seconds,
                timer.frames.at(0.5), timer.frames.at(0.95), timer.frames.at(1.0));
    timer.printFloor();
}

}  // namespace

int main() {
    bench::useBuiltAssets();
    const bench::HeadlessRun run("moonvale-frontend-bench");

    measure("main menu", [] { return MainMenu::createScene(); }, 12);
    measure("level selection", [] { return GamePlaySceneSelection::createScene(); }, 26);
    return 0;
}
