// The make-up scene's figures, printed (never asserted): how long the scene takes to build, and
// its frame time (update + draw) at its busiest beside the raw SDL floor drawing the same
// triangles in the same run: a rub (the tool following the finger over the face, the colour
// coming in, the finger's sparkle and a "shineStar" burst running) and a flight (an earring on its
// way with the item trail). Headless accelerated renderer at 960 x 640.
#include "BenchSupport.h"
#include "RawFloor.h"

#include "app/automation/NodePath.h"
#include "games/makeup/GamePlaySceneMakeUp.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Particles.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Settings.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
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

void tap(Vec2 at) {
    Director::instance().touchBegan(at);
    Director::instance().touchEnded(at);
}

/// Opens `button`'s category and taps the first thumbnail it shows; whether one was there.
bool pickFirst(Node* scene, const char* button) {
    Node* category = automation::findNode(scene, button);
    if (!category) return false;
    tap(centreOf(category));
    Node* grid = automation::findNode(scene, "grid");
    if (!grid || !grid->isVisible()) return false;
    for (Node* child : grid->getChildren())
        if (child->isVisible() && child->getName() != "up" && child->getName() != "down") {
            tap(centreOf(child));
            return true;
        }
    return false;
}

/// Times one frame and, when the floor can be drawn, the same triangles by hand.
struct Timer {
    SDL_Renderer* sdl = nullptr;
    Size pixels;
    Figures frames, floors;
    std::size_t calls = 0, triangles = 0;

    template <class Input>
    void frame(Input input) {
        auto& director = Director::instance();
        const auto start = Clock::now();
        input();
        director.stepFrame();
        drawFrame();
        if (sdl) benchfloor::finishDrawing(sdl);
        frames.ms.push_back(msSince(start));
        if (!sdl) return;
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

    void print(const char* what) {
        std::printf("  frame, %s (update + draw): median %5.2f ms, p95 %5.2f ms, busiest %5.2f ms\n", what,
                    frames.at(0.5), frames.at(0.95), frames.at(1.0));
        std::printf("  raw SDL floor, same %zu calls of %zu triangles: median %5.2f ms, p95 %5.2f ms; frame / floor "
                    "%.2fx\n",
                    calls, triangles, floors.at(0.5), floors.at(0.95),
                    floors.at(0.5) > 0 ? frames.at(0.5) / floors.at(0.5) : 0.0);
    }
};

}  // namespace

int main() {
    bench::useBuiltAssets();
    const auto scratch = std::filesystem::temp_directory_path() / "moonvale-makeup-bench";
    std::filesystem::create_directories(scratch);
    Settings::instance().open((scratch / "settings.json").string());
    const Size pixels{960, 640};
    setCurrentView(View::createHeadless(pixels));
    auto& director = Director::instance();

    Figures builds;
    for (int run = 0; run < 10; ++run) {
        director.reset();
        const auto start = Clock::now();
        Scene* scene = GamePlaySceneMakeUp::createScene();
        builds.ms.push_back(msSince(start));
        (void)scene;
        autoreleasePool::drain();
    }

    director.reset();
    Scene* scene = GamePlaySceneMakeUp::createScene();
    if (!scene) {
        std::printf("makeup_bench: no make-up scene\n");
        return 0;
    }
    director.runWithScene(scene);
    director.advance(2.0);  // the entry: the bar has come in
    drawFrame();

    Timer rub;
    rub.sdl = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    rub.pixels = pixels;
    Timer flight = rub;
    Node* rect = automation::findNode(scene, "rect");
    auto* shine = dynamic_cast<ParticleEmitter*>(automation::findNode(scene, "shineStar1"));
    for (int cycle = 0; cycle < 8; ++cycle) {
        // A rub: one move over the face each frame, for a second and a half.
        if (!pickFirst(scene, "btn0") || !rect || !shine) {
            std::printf("makeup_bench: could not pick a lipstick (are the assets built?)\n");
            break;
        }
        director.advance(0.6);  // the tool comes, the gate opens
        Node* tool = automation::findNode(scene, "lipStick");
        director.touchBegan(centreOf(tool));
        shine->restart();
        const Rect face = automation::worldBox(rect);
        for (int i = 0; i < 45; ++i) {
            const float x = face.minX() + face.size.width * (0.2f + 0.6f * static_cast<float>(i % 9) / 8);
            const float y = face.minY() + face.size.height * (0.3f + 0.05f * static_cast<float>(i % 7));
            rub.frame([&] { director.touchMoved({x, y}); });
        }
        director.touchEnded(centreOf(rect));
        director.advance(0.5);

        // A flight: an earring and its trail, 0.7 s in the air.
        if (!pickFirst(scene, "btn4")) break;
        for (int i = 0; i < 21; ++i) flight.frame([] {});
        director.advance(4.0);  // the landing and her gesture end
    }

    std::printf("makeup_bench:\n");
    std::printf("  build                          median %6.1f ms\n", builds.at(0.5));
    rub.print("a rub + sparkle + shineStar");
    flight.print("a flight + trail");

    director.reset();
    destroyCurrentView();
    Settings::instance().close();
    std::filesystem::remove_all(scratch);
    return 0;
}
