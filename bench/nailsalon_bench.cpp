// The nail salon's figures, printed (never asserted): how long the scene takes to build (its 720
// nail pictures are loaded only when a nail takes one), and its frame time (update + draw) at its
// busiest — the brush rubbing a nail with the finger's sparkle running while a style flies to the
// card with its trail, over half-painted nails, an open grid and the button bar — beside the raw
// SDL floor drawing the same triangles in the same run. Headless accelerated renderer at 960 x 640.
#include "BenchSupport.h"
#include "RawFloor.h"

#include "app/automation/NodePath.h"
#include "games/nailsalon/GamePlaySceneNailSalon.h"

#include <engine/Director.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Settings.h>
#include <engine/Sprite.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

using namespace engine;

namespace {

using bench::Clock;
using bench::Figures;
using bench::msSince;

Vec2 centreOf(Node* node) {
    const Rect box = automation::worldBox(node);
    return {box.midX(), box.midY()};
}

void tapAt(Vec2 at) {
    Director::instance().touchBegan(at);
    Director::instance().touchEnded(at);
}

}  // namespace

int main() {
    bench::useBuiltAssets();
    const auto scratch = std::filesystem::temp_directory_path() / "moonvale-nailsalon-bench";
    std::filesystem::create_directories(scratch);
    Settings::instance().open((scratch / "settings.json").string());
    const Size pixels{960, 640};
    setCurrentView(View::createHeadless(pixels));
    auto& director = Director::instance();

    Figures builds;
    for (int run = 0; run < 10; ++run) {
        director.reset();
        const auto start = Clock::now();
        Scene* scene = GamePlaySceneNailSalon::createScene();
        builds.ms.push_back(msSince(start));
        (void)scene;
        autoreleasePool::drain();
    }

    director.reset();
    Scene* scene = GamePlaySceneNailSalon::createScene();
    auto* salon = scene ? dynamic_cast<GamePlaySceneNailSalon*>(scene->getChildren().front()) : nullptr;
    if (!salon) {
        std::printf("nailsalon_bench: no nail-salon scene\n");
        return 0;
    }
    director.runWithScene(scene);
    director.advance(5.5);  // the entry: the buttons have come in and answer
    // Half-painted nails keep their paint through a colour pick, so all five are drawn.
    for (int i = 0; i < GamePlaySceneNailSalon::kNails; ++i) salon->nail(i)->setOpacity(210);
    drawFrame();
    SDL_Renderer* sdl = SDL_GetRenderer(SDL_GL_GetCurrentWindow());

    Figures frames, floors;
    std::size_t calls = 0, triangles = 0;
    Node* rubbed = automation::findNode(scene, "NailPolish2");
    for (int cycle = 0; cycle < 12; ++cycle) {
        const int slot = cycle % 3;
        tapAt(centreOf(automation::findNode(scene, "btn0")));
        Sprite* style = salon->thumbnail(GamePlaySceneNailSalon::NailStyle, salon->currentPage, slot);
        tapAt(centreOf(style));  // the style flies for 0.7 s
        tapAt(centreOf(automation::findNode(scene, "btn1")));
        Sprite* colour = salon->thumbnail(GamePlaySceneNailSalon::NailColour, salon->currentPage, slot);
        director.touchBegan(centreOf(colour));  // the brush under the finger, the sparkle running
        if (!salon->brushDragging) {
            std::printf("nailsalon_bench: could not take up the brush (are the assets built?)\n");
            break;
        }
        const Vec2 nail = centreOf(rubbed);
        for (int i = 0; i < 20; ++i) {
            const auto start = Clock::now();
            director.touchMoved(nail + Vec2(i % 2 ? 3.0f : -3.0f, 0));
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
        director.touchEnded(nail);
        rubbed->setOpacity(210);  // keeps the nail below painted, cycle after cycle
        director.advance(1.5);    // the style has landed, the trail has died down
    }

    std::printf("nailsalon_bench: %zu draw calls of %zu triangles in the busiest frames\n", calls, triangles);
    std::printf("  build                          median %6.1f ms\n", builds.at(0.5));
    std::printf("  frame, brush + sparkle + style in flight + trail (update + draw): median %5.2f ms, "
                "p95 %5.2f ms, busiest %5.2f ms\n",
                frames.at(0.5), frames.at(0.95), frames.at(1.0));
    std::printf("  raw SDL floor, same triangles: median %5.2f ms, p95 %5.2f ms; frame / floor %.2fx\n",
                floors.at(0.5), floors.at(0.95), floors.at(0.5) > 0 ? frames.at(0.5) / floors.at(0.5) : 0.0);

    director.reset();
    destroyCurrentView();
    Settings::instance().close();
    std::filesystem::remove_all(scratch);
    return 0;
}
