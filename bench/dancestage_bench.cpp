// The dance stage's figures, printed (never asserted): how long the scene takes to build, and its
// frame time (update + draw) at its busiest — the girl dancing on the fully decorated stage with
// the spotlights sweeping and the "stagePar", "magic" and "heartEx" bursts running at once —
// beside the raw SDL floor drawing the same triangles in the same run. Headless accelerated
// renderer at 960 x 640.
#include "BenchSupport.h"
#include "RawFloor.h"

#include "app/automation/NodePath.h"
#include "games/dancestage/GamePlaySceneStage.h"

#include <engine/Director.h>
#include <engine/Particles.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Settings.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace engine;

namespace {

using bench::Clock;
using bench::Figures;
using bench::msSince;

/// A tap at the centre of the node at `path` (as a script writes it), then `seconds` of play.
bool tapOn(Node* scene, const std::string& path, double seconds) {
    Node* node = automation::findNode(scene, path);
    if (!node) return false;
    const Rect box = automation::worldBox(node);
    auto& director = Director::instance();
    director.touchBegan({box.midX(), box.midY()});
    director.touchEnded({box.midX(), box.midY()});
    director.advance(seconds);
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
        const Rect box = automation::worldBox(thumbnail);
        director.touchBegan({box.midX(), box.midY()});
        director.touchEnded({box.midX(), box.midY()});
        director.advance(0.7);
    }
    ok = ok && tapOn(scene, "stageBtn/tickBtn", 1.2);
    for (int m = 0; ok && m < 3; ++m) ok = tapOn(scene, "danceBtn/btn_" + std::to_string(m), 0.4);
    return ok && tapOn(scene, "danceBtn/tickBtn", 0.5);
}

}  // namespace

int main() {
    bench::useBuiltAssets();
    const auto scratch = std::filesystem::temp_directory_path() / "moonvale-dancestage-bench";
    std::filesystem::create_directories(scratch);
    Settings::instance().open((scratch / "settings.json").string());
    const Size pixels{960, 640};
    setCurrentView(View::createHeadless(pixels));
    auto& director = Director::instance();

    Figures builds;
    for (int run = 0; run < 10; ++run) {
        director.reset();
        const auto start = Clock::now();
        Scene* scene = GamePlaySceneStage::createScene();
        builds.ms.push_back(msSince(start));
        (void)scene;
        autoreleasePool::drain();
    }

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
    SDL_Renderer* sdl = SDL_GetRenderer(SDL_GL_GetCurrentWindow());

    Figures frames, floors;
    std::size_t calls = 0, triangles = 0;
    for (int cycle = 0; cycle < 12; ++cycle) {
        // The three bursts together, as at the end of the decoration and the result.
        for (ParticleEmitter* burst : {stage.stageSparkle(), stage.magic(), stage.hearts()}) burst->restart();
        for (int i = 0; i < 30; ++i) {
            const auto start = Clock::now();
            director.stepFrame();
            drawFrame();
            if (sdl) benchfloor::finishDrawing(sdl);
            frames.ms.push_back(msSince(start));
            if (!sdl) continue;
            benchfloor::RecordingRenderer recorder(pixels);
            recorder.beginFrame({0, 0, 0});
            director.draw(recorder);
            calls = recorder.calls.size();
            triangles = recorder.triangles();
            const auto floorStart = Clock::now();
            benchfloor::drawByHand(sdl, recorder.calls);
            benchfloor::finishDrawing(sdl);
            floors.ms.push_back(msSince(floorStart));
        }
        director.advance(1.5);
    }

    std::printf("dancestage_bench: %zu draw calls of %zu triangles in the busiest frames\n", calls, triangles);
    std::printf("  build                          median %6.1f ms\n", builds.at(0.5));
    std::printf("  frame, dancing on the decorated stage + three bursts (update + draw): median %5.2f ms, "
                "p95 %5.2f ms, busiest %5.2f ms\n",
                frames.at(0.5), frames.at(0.95), frames.at(1.0));
    std::printf("  raw SDL floor, same triangles: median %5.2f ms, p95 %5.2f ms; frame / floor %.2fx (goal: within 1.15x)\n",
                floors.at(0.5), floors.at(0.95), floors.at(0.5) > 0 ? frames.at(0.5) / floors.at(0.5) : 0.0);

    director.reset();
    destroyCurrentView();
    Settings::instance().close();
    std::filesystem::remove_all(scratch);
    return 0;
}
