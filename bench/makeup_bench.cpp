// The make-up scene's figures, printed (never asserted): how long the scene takes to build, and
// its frame time (update + draw) at its busiest beside the raw SDL floor drawing the same
// triangles in the same run: a rub (the tool following the finger over the face, the colour
// coming in, the finger's sparkle and a "shineStar" burst running) and a flight (an earring on its
// way with the item trail). Headless accelerated renderer at 960 x 640.
#include "SceneBench.h"

#include "games/makeup/GamePlaySceneMakeUp.h"
#include "program/automation/NodePath.h"

#include <engine/Director.h>
#include <engine/Particles.h>

#include <cstdio>

using namespace engine;

namespace {

using bench::centreOf;
using bench::tap;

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

/// Two kinds of busy frame here, so each line names its own calls and triangles.
void print(bench::FrameTimer& timer, const char* what) {
    timer.printFrames(what);
    std::printf("  raw SDL floor, same %zu calls of %zu triangles: median %5.2f ms, p95 %5.2f ms; frame / floor "
                "%.2fx\n",
                timer.calls, timer.triangles, timer.floors.at(0.5), timer.floors.at(0.95), timer.frameOverFloor());
}

}  // namespace

int main() {
    bench::useBuiltAssets();
    const bench::HeadlessRun run("moonvale-makeup-bench");
    auto& director = Director::instance();

    bench::Figures builds = bench::timeBuilds([] { return GamePlaySceneMakeUp::createScene(); });

    director.reset();
    Scene* scene = GamePlaySceneMakeUp::createScene();
    if (!scene) {
        std::printf("makeup_bench: no make-up scene\n");
        return 0;
    }
    director.runWithScene(scene);
    director.advance(2.0);  // the entry: the bar has come in
    drawFrame();

    bench::FrameTimer rub(run.pixels), flight(run.pixels);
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
        for (int i = 0; i < 21; ++i) flight.frame();
        director.advance(4.0);  // the landing and her gesture end
    }

    std::printf("makeup_bench:\n");
    bench::printBuild(builds);
    print(rub, "a rub + sparkle + shineStar");
    print(flight, "a flight + trail");
    return 0;
}
