// The dance stage's figures, printed (never asserted): how long the scene takes to build, and its
// frame time (update + draw) at its busiest — the girl dancing on the fully decorated stage with
// the spotlights sweeping and the "stagePar", "magic" and "heartEx" bursts running at once —
// beside the raw SDL floor drawing the same triangles in the same run. Headless accelerated
// renderer at 960 x 640.
#include "SceneBench.h"

#include "games/dancestage/GamePlaySceneStage.h"
#include "program/automation/NodePath.h"

#include <engine/Director.h>
#include <engine/Particles.h>

#include <cstdio>
#include <string>

using namespace engine;

namespace {

/// A tap at the centre of the node at `path` (as a script writes it), then `seconds` of play.
bool tapOn(Node* scene, const std::string& path, double seconds) {
    Node* node = automation::findNode(scene, path);
    if (!node) return false;
    bench::tap(bench::centreOf(node));
    Director::instance().advance(seconds);
    return true;
}

/// From the arrival to the girl dancing three moves on a stage decorated in every category.
bool playToTheDance(Node* scene, GamePlaySceneStage& stage) {
    auto& director = Director::instance();
    director.advance(11.0);
    bool ok = tapOn(scene, "FirstPartBg/buttonGrid/btn0", 1.2) && tapOn(scene, "FirstPartBg/buttonGrid/btn1", 2.8);
    for (int c = 0; ok && c < 3; ++c) {
        ok = tapOn(scene, "stageBtn/btn_" + std::to_string(c), 0.6);
        Sprite* thumbnail = stage.thumbnail(c, 0, 2);
        if (!ok || !thumbnail) return false;
        bench::tap(bench::centreOf(thumbnail));
        director.advance(0.7);
    }
    ok = ok && tapOn(scene, "stageBtn/tickBtn", 1.2);
    for (int m = 0; ok && m < 3; ++m) ok = tapOn(scene, "danceBtn/btn_" + std::to_string(m), 0.4);
    return ok && tapOn(scene, "danceBtn/tickBtn", 0.5);
}

}  // namespace

int main() {
    bench::useBuiltAssets();
    const bench::HeadlessRun run("moonvale-dancestage-bench");
    auto& director = Director::instance();

    bench::Figures builds = bench::timeBuilds([] { return GamePlaySceneStage::createScene(); });

    director.reset();
    Scene* scene = GamePlaySceneStage::createScene();
    if (!scene) {
        std::printf("dancestage_bench: no dance stage\n");
        return 0;
    }
    director.runWithScene(scene);
    auto& stage = *static_cast<GamePlaySceneStage*>(scene->getChildren().front());
    if (!playToTheDance(scene, stage)) {
        std::printf("dancestage_bench: could not reach the dance (are the assets built?)\n");
        return 0;
    }
    drawFrame();

    bench::FrameTimer timer(run.pixels);
    for (int cycle = 0; cycle < 12; ++cycle) {
        // The three bursts together, as at the end of the decoration and the result.
        for (const char* burst : {"stagePar", "magic", "heartEx"})
            if (auto* emitter = dynamic_cast<ParticleEmitter*>(stage.getChildByName(burst))) emitter->restart();
        for (int i = 0; i < 30; ++i) timer.frame();
        director.advance(1.5);
    }

    timer.printDrawCalls("dancestage_bench");
    bench::printBuild(builds);
    timer.printFrames("dancing on the decorated stage + three bursts");
    timer.printFloor(" (goal: within 1.15x)");
    return 0;
}
