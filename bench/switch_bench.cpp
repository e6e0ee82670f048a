// The freeze a player feels when the game switches scenes, printed beside its goal (never
// asserted): building the next scene, entering it and tearing down the last one, for the splash,
// the main menu, the level-selection board, dress-up and the nail salon, in the order the game
// reaches them, on the headless accelerated renderer at 960 x 640. Median and slowest of several
// rounds.
//
// The goal is 100 ms with every core and 150 ms on two: after its own run the bench runs itself
// again pinned to cores 0 and 1 (as `taskset -c 0,1 build/bench/switch_bench` would).
#include "BenchSupport.h"

#include "frontend/GamePlaySceneSelection.h"
#include "frontend/MainMenu.h"
#include "frontend/Splash.h"
#include "games/dancestage/GamePlaySceneStage.h"
#include "games/dinnerdate/GamePlaySceneEating.h"
#include "games/dressup/GamePlaySceneDressUp.h"
#include "games/nailsalon/GamePlaySceneNailSalon.h"
#include "games/shopping/GamePlaySceneShopping.h"
#include "games/makeup/GamePlaySceneMakeUp.h"

#include <engine/Director.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Scene.h>
#include <engine/Settings.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::Figures;
using bench::msSince;

constexpr const char* kPinnedMark = "MOONVALE_SWITCH_BENCH_PINNED";
constexpr int kRounds = 7;

struct Step {
    const char* name;
    std::function<engine::Scene*()> build;
    Figures freeze;
};

int cores() {
    cpu_set_t set;
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

void runSwitches() {
    auto& director = engine::Director::instance();
    std::vector<Step> steps;
    steps.push_back({"splash", [] { return Splash::createScene(); }, {}});
    steps.push_back({"main menu", [] { return MainMenu::createScene(); }, {}});
    steps.push_back({"level selection", [] { return GamePlaySceneSelection::createScene(); }, {}});
    steps.push_back({"dress-up", [] { return GamePlaySceneDressUp::createScene(); }, {}});
    steps.push_back({"nail salon", [] { return GamePlaySceneNailSalon::createScene(); }, {}});
    steps.push_back({"shopping", [] { return GamePlaySceneShopping::createScene(); }, {}});
    steps.push_back({"dance stage", [] { return GamePlaySceneStage::createScene(); }, {}});
    steps.push_back({"dinner date", [] { return GamePlaySceneEating::createScene(); }, {}});
    steps.push_back({"make-up", [] { return GamePlaySceneMakeUp::createScene(); }, {}});

    director.reset();
    director.runWithScene(engine::Scene::create());
    for (int round = 0; round < kRounds; ++round) {
        for (Step& step : steps) {
            const auto start = Clock::now();
            engine::Scene* next = step.build();
            director.replaceScene(next);  // enters it and tears the last one down
            engine::autoreleasePool::drain();
            step.freeze.ms.push_back(msSince(start));
            // One frame shown, as the player would see it, outside the freeze.
            director.stepFrame();
            engine::drawFrame();
        }
    }
    director.reset();

    const int goal = cores() <= 2 ? 150 : 100;
    std::printf("switch_bench on %d cores: freeze of a switch (build + enter + teardown), %d rounds\n", cores(),
                kRounds);
    for (Step& step : steps) {
        std::printf("  %-16s median %6.1f ms, slowest %6.1f ms  (goal: under %d ms)\n", step.name,
                    step.freeze.median(), step.freeze.at(1.0), goal);
    }
}

/// The same program again, on cores 0 and 1 only.
void runPinned(char** argv) {
    const pid_t child = fork();
    if (child < 0) return;
    if (child == 0) {
        cpu_set_t two;
        CPU_ZERO(&two);
        CPU_SET(0, &two);
        CPU_SET(1, &two);
        if (sched_setaffinity(0, sizeof two, &two) != 0) _exit(1);
        setenv(kPinnedMark, "1", 1);
        execv("/proc/self/exe", argv);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

}  // namespace

int main(int, char** argv) {
    bench::useBuiltAssets();
    {
        const bench::HeadlessRun run("moonvale-switch-bench-" + std::to_string(getpid()));
        runSwitches();
    }
    std::fflush(stdout);
    if (!std::getenv(kPinnedMark) && cores() > 2) runPinned(argv);
    return 0;
}
