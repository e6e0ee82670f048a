// The dinner date's figures, printed (never asserted): how long the scene takes to build (its nine
// layout files, every thumbnail), beside its nine layouts loaded alone; and its frame time
// (update + draw) at its busiest — the guitar player playing, both characters breathing, the
// hearts rising and the burst going off — beside the raw SDL floor drawing the same triangles in
// the same run. Headless accelerated renderer at 960 x 640.
#include "SceneBench.h"

#include "games/dinnerdate/GamePlaySceneEating.h"
#include "program/automation/NodePath.h"

#include <engine/Director.h>
#include <engine/Layout.h>
#include <engine/Particles.h>
#include <engine/Texture.h>

#include <cstdio>
#include <string>

using namespace engine;

namespace {

using bench::tap;

const char* const kLayouts[] = {"Eating.csb",        "EatingDressUp.csb", "EatingSinger.csb",
                                "EatingGuitarRepair.csb", "EatingWorking2.csb", "EatingGirl.csb",
                                "EatingBoy.csb",     "Eatinghearts.csb",  "EatingExpBg.csb"};

Vec2 centreOf(Node* scene, const std::string& path) {
    Node* node = automation::findNode(scene, path);
    if (!node) return {-100, -100};
    return bench::centreOf(node);
}

void drag(Vec2 from, Vec2 to) {
    auto& director = Director::instance();
    director.touchBegan(from);
    director.touchMoved(to);
    director.touchEnded(to);
}

/// Decoration, the tick, the four tools and the ring: the guitar plays and the dinner has begun.
void playToTheDinner(Node* scene) {
    auto& director = Director::instance();
    director.advance(4.5);
    tap(centreOf(scene, "tickbutton"));
    director.advance(4.2);
    for (int k : {0, 1}) {
        drag(centreOf(scene, "guiterRepairBg/btn" + std::to_string(k)),
             centreOf(scene, "guiterRepairBg/shadow" + std::to_string(k)));
        director.advance(1.1);
    }
    tap(centreOf(scene, "guiterRepairBg/btn2"));
    director.advance(3.1);
    drag(centreOf(scene, "guiterRepairBg/btn3"), centreOf(scene, "guiterRepairBg/shadow3"));
    director.advance(8.2);
    tap(centreOf(scene, "dummyRing"));
    director.advance(12.0);
}

}  // namespace

int main() {
    bench::useBuiltAssets();
    const bench::HeadlessRun run("moonvale-dinnerdate-bench");
    auto& director = Director::instance();

    // Each build comes right after the nine layouts loaded alone, from an empty texture cache.
    bench::Figures builds, layouts;
    for (int round = 0; round < 10; ++round) {
        director.reset();
        TextureCache::instance().removeAll();
        const auto alone = bench::Clock::now();
        for (const char* file : kLayouts) {
            Node* root = layout::load(file);
            Timeline* timeline = Timeline::load(file);
            (void)root;
            (void)timeline;
        }
        layouts.ms.push_back(bench::msSince(alone));
        autoreleasePool::drain();

        director.reset();
        const auto start = bench::Clock::now();
        Scene* scene = GamePlaySceneEating::createScene();
        builds.ms.push_back(bench::msSince(start));
        (void)scene;
        autoreleasePool::drain();
    }

    director.reset();
    Scene* scene = GamePlaySceneEating::createScene();
    if (!scene) {
        std::printf("dinnerdate_bench: no dinner-date scene\n");
        return 0;
    }
    auto* eating = static_cast<GamePlaySceneEating*>(scene->getChildren().front());
    director.runWithScene(scene);
    playToTheDinner(scene);
    if (eating->view().serving != GamePlaySceneEating::Serving::Dish) std::printf("dinnerdate_bench: the dinner did not begin (are the assets built?)\n");
    drawFrame();

    bench::FrameTimer timer(run.pixels);
    for (int cycle = 0; cycle < 6; ++cycle) {
        // What an expression brings: the hearts, and a second later the burst, both at once here.
        eating->timeline(GamePlaySceneEating::Animated::Hearts)->play("ani", false);
        eating->burst()->restart();
        for (int i = 0; i < 50; ++i) timer.frame();
        director.advance(1.0);
    }

    timer.printDrawCalls("dinnerdate_bench");
    std::printf("  build (nine layouts, 18 thumbnails)  median %6.1f ms; the nine layouts alone median %6.1f ms\n",
                builds.at(0.5), layouts.at(0.5));
    timer.printFrames("guitar + breathing + hearts + burst");
    std::printf("  raw SDL floor, same triangles: median %5.2f ms, p95 %5.2f ms, busiest %5.2f ms; "
                "frame / floor %.2fx (goal: within 1.15x)\n",
                timer.floors.at(0.5), timer.floors.at(0.95), timer.floors.at(1.0), timer.frameOverFloor());
    return 0;
}
