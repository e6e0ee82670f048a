// The dress-up scene's figures, printed (never asserted): how long the scene takes to build, and
// its frame time (update + draw) at its busiest — two items in flight at once with their trail,
// and the finger's sparkle running — beside the raw SDL floor drawing the same triangles in the
// same run. Headless accelerated renderer at 960 x 640.
#include "SceneBench.h"

#include "games/dressup/GamePlaySceneDressUp.h"
#include "program/automation/NodePath.h"

#include <engine/Director.h>

#include <cstdio>
#include <vector>

using namespace engine;

namespace {

using bench::centreOf;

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
    const bench::HeadlessRun run("moonvale-dressup-bench");
    auto& director = Director::instance();

    bench::Figures builds = bench::timeBuilds([] { return GamePlaySceneDressUp::createScene(); });

    director.reset();
    Scene* scene = GamePlaySceneDressUp::createScene();
    if (!scene) {
        std::printf("dressup_bench: no dress-up scene\n");
        return 0;
    }
    director.runWithScene(scene);
    director.advance(4.0);  // the entry: the buttons have come in
    drawFrame();

    bench::FrameTimer timer(run.pixels);
    for (int cycle = 0; cycle < 12; ++cycle) {
        const std::size_t slot = static_cast<std::size_t>(cycle % 3);
        const bool first = pick(scene, "btn1", slot, false);
        const bool second = pick(scene, "btn0", slot, true);
        if (!first || !second) {
            std::printf("dressup_bench: could not pick two items (are the assets built?)\n");
            break;
        }
        // Both flights last 0.7 s: time the frames while they are in the air.
        for (int i = 0; i < 18; ++i) timer.frame();
        director.touchEnded({480, 320});
        director.advance(3.0);  // the landing gestures end, back to rest
    }

    timer.printDrawCalls("dressup_bench");
    bench::printBuild(builds);
    timer.printFrames("two flights + trail + sparkle");
    timer.printFloor();
    return 0;
}
