// The shopping scene's figures, printed (never asserted): how long the scene takes to build, and
// its frame time (update + draw) at its busiest — an item dragged with its trail and the finger's
// sparkle while the store slides on to the second aisle — beside the raw SDL floor drawing the
// same triangles in the same run. Headless accelerated renderer at 960 x 640.
#include "BenchSupport.h"
#include "RawFloor.h"

#include "games/shopping/GamePlaySceneShopping.h"

#include <engine/Director.h>
#include <engine/Layout.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Settings.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>

using namespace engine;

namespace {

using bench::Clock;
using bench::Figures;
using bench::msSince;

Vec2 centreOf(const Node* node) {
    const Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
}

}  // namespace

int main() {
    bench::useBuiltAssets();
    const auto scratch = std::filesystem::temp_directory_path() / "moonvale-shopping-bench";
    std::filesystem::create_directories(scratch);
    Settings::instance().open((scratch / "settings.json").string());
    const Size pixels{960, 640};
    setCurrentView(View::createHeadless(pixels));
    auto& director = Director::instance();

    Figures builds;
    for (int run = 0; run < 10; ++run) {
        director.reset();
        const auto start = Clock::now();
        Scene* scene = GamePlaySceneShopping::createScene();
        builds.ms.push_back(msSince(start));
        (void)scene;
        autoreleasePool::drain();
    }

    director.reset();
    Scene* scene = GamePlaySceneShopping::createScene();
    auto* shop = scene ? dynamic_cast<GamePlaySceneShopping*>(scene->getChildren().front()) : nullptr;
    if (!shop) {
        std::printf("shopping_bench: no shopping scene\n");
        return 0;
    }
    director.runWithScene(scene);
    director.advance(8.1);  // the intro: she has come in and the first item is offered
    drawFrame();
    SDL_Renderer* sdl = SDL_GetRenderer(SDL_GL_GetCurrentWindow());

    Figures frames, floors;
    std::size_t calls = 0, triangles = 0;
    const Vec2 from = centreOf(shop->item(0));
    const Vec2 towards{from.x + 60, from.y - 150};  // short of the trolley
    for (int cycle = 0; cycle < 6; ++cycle) {
        director.touchBegan(from);
        if (!shop->itemHeld[0]) {
            std::printf("shopping_bench: could not take the first item (are the assets built?)\n");
            break;
        }
        // The aisle slides by (80 frames at 60 fps: 1.33 s) while the item is dragged.
        shop->storeTimeline()->play("BgMove", false);
        for (int i = 0; i < 40; ++i) {
            director.touchMoved(from + (towards - from) * (i / 40.0f));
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
        director.touchEnded(towards);
        director.advance(1.0);  // the item is back on its shelf and offered again
    }

    std::printf("shopping_bench: %zu draw calls of %zu triangles in the busiest frames\n", calls, triangles);
    std::printf("  build                          median %6.1f ms\n", builds.at(0.5));
    std::printf("  frame, drag + trail + sparkle over the moving aisle (update + draw): median %5.2f ms, "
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
