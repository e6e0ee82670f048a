// The dress-up scene's figures, printed (never asserted): how long the scene takes to build, and
// its frame time (update + draw) at its busiest — two items in flight at once with their trail,
// and the finger's sparkle running — beside the raw SDL floor drawing the same triangles in the
// same run. Headless accelerated renderer at 960 x 640.
#include "BenchSupport.h"
#include "RawFloor.h"

#include "app/automation/NodePath.h"
#include "games/dressup/GamePlaySceneDressUp.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Settings.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

using bench::Clock;
using bench::Figures;
using bench::msSince;

Vec2 centreOf(Node* node) {
    const Rect box = automation::worldBox(node);
    return {box.midX(), box.midY()};
}

/// The thumbnails the open grid shows (its visible children that are not the page arrows).
std::vector<Node*> shownThumbnails(Node* scene) {
    std::vector<Node*> out;
    Node* grid = automation::findNode(scene, "grid");
    if (!grid || !grid->isVisible()) return out;
    for (Node* child : grid->getChildren())
        if (child->isVisible() && child->getName() != "up" && child->getName() != "down") out.push_back(child);
    return out;
}

/// Opens a category and picks one of its shown items; the finger stays down on the last pick so
/// the sparkle keeps running. Returns whether an item was picked.
bool pick(Node* scene, const char* button, std::size_t slot, bool keepFingerDown) {
    auto& director = Director::instance();
    Node* category = automation::findNode(scene, button);
    if (!category) return false;
    director.touchBegan(centreOf(category));
    director.touchEnded(centreOf(category));
    const auto thumbs = shownThumbnails(scene);
    if (thumbs.size() <= slot) return false;
    const Vec2 at = centreOf(thumbs[slot]);
    director.touchBegan(at);
    if (!keepFingerDown) director.touchEnded(at);
    return true;
}

}  // namespace

int main() {
    bench::useBuiltAssets();
    const auto scratch = std::filesystem::temp_directory_path() / "moonvale-dressup-bench";
    std::filesystem::create_directories(scratch);
    Settings::instance().open((scratch / "settings.json").string());
    const Size pixels{960, 640};
    setCurrentView(View::createHeadless(pixels));
    auto& director = Director::instance();

    Figures builds;
    for (int run = 0; run < 10; ++run) {
        director.reset();
        const auto start = Clock::now();
        Scene* scene = GamePlaySceneDressUp::createScene();
        builds.ms.push_back(msSince(start));
        (void)scene;
        autoreleasePool::drain();
    }

    director.reset();
    Scene* scene = GamePlaySceneDressUp::createScene();
    if (!scene) {
        std::printf("dressup_bench: no dress-up scene\n");
        return 0;
    }
    director.runWithScene(scene);
    director.advance(4.0);  // the entry: the buttons have come in
    drawFrame();
    SDL_Renderer* sdl = SDL_GetRenderer(SDL_GL_GetCurrentWindow());

    Figures frames, floors;
    std::size_t calls = 0, triangles = 0;
    for (int cycle = 0; cycle < 12; ++cycle) {
        const std::size_t slot = static_cast<std::size_t>(cycle % 3);
        const bool first = pick(scene, "btn1", slot, false);
        const bool second = pick(scene, "btn0", slot, true);
        if (!first || !second) {
            std::printf("dressup_bench: could not pick two items (are the assets built?)\n");
            break;
        }
        // Both flights last 0.7 s: time the frames while they are in the air.
        for (int i = 0; i < 18; ++i) {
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
        director.touchEnded({480, 320});
        director.advance(3.0);  // the landing gestures end, back to rest
    }

    std::printf("dressup_bench: %zu draw calls of %zu triangles in the busiest frames\n", calls, triangles);
    std::printf("  build                          median %6.1f ms\n", builds.at(0.5));
    std::printf("  frame, two flights + trail + sparkle (update + draw): median %5.2f ms, p95 %5.2f ms, "
                "busiest %5.2f ms\n",
                frames.at(0.5), frames.at(0.95), frames.at(1.0));
    std::printf("  raw SDL floor, same triangles: median %5.2f ms, p95 %5.2f ms; frame / floor %.2fx\n",
                floors.at(0.5), floors.at(0.95), floors.at(0.5) > 0 ? frames.at(0.5) / floors.at(0.5) : 0.0);

    director.reset();
    destroyCurrentView();
    Settings::instance().close();
    std::filesystem::remove_all(scratch);
    return 0;
}
