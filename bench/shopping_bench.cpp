// The shopping scene's figures, printed (never asserted): how long the scene takes to build, and
// its frame time (update + draw) at its busiest — an item dragged with its trail and the finger's
// sparkle while the store slides on to the second aisle — beside the raw SDL floor drawing the
// same triangles in the same run. Headless accelerated renderer at 960 x 640.
#include "SceneBench.h"

#include "games/shopping/GamePlaySceneShopping.h"

#include <engine/Director.h>
#include <engine/Layout.h>

#include <cstdio>

using namespace engine;

namespace {

Vec2 centreOf(const Node* node) {
    const Rect box = node->getBoundingBox();
    return node->getParent()->convertToWorldSpace({box.midX(), box.midY()});
}

}  // namespace

int main() {
    bench::useBuiltAssets();
    const bench::HeadlessRun run("moonvale-shopping-bench");
    auto& director = Director::instance();

    bench::Figures builds = bench::timeBuilds([] { return GamePlaySceneShopping::createScene(); });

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

    bench::FrameTimer timer(run.pixels);
    const Vec2 from = centreOf(layout::lookup(shop->layoutRoot(), "item0"));
    const Vec2 towards{from.x + 60, from.y - 150};  // short of the trolley
    for (int cycle = 0; cycle < 6; ++cycle) {
        director.touchBegan(from);
        if (shop->view().held != 0) {
            std::printf("shopping_bench: could not take the first item (are the assets built?)\n");
            break;
        }
        // The aisle slides by (80 frames at 60 fps: 1.33 s) while the item is dragged.
        shop->storeTimeline()->play("BgMove", false);
        for (int i = 0; i < 40; ++i) {
            director.touchMoved(from + (towards - from) * (i / 40.0f));  // before the clock starts
            timer.frame();
        }
        director.touchEnded(towards);
        director.advance(1.0);  // the item is back on its shelf and offered again
    }

    timer.printDrawCalls("shopping_bench");
    bench::printBuild(builds);
    timer.printFrames("drag + trail + sparkle over the moving aisle");
    timer.printFloor();
    return 0;
}
