// The nail salon's figures, printed (never asserted): how long the scene takes to build (its 720
// nail pictures are loaded only when a nail takes one), and its frame time (update + draw) at its
// busiest — the brush rubbing a nail with the finger's sparkle running while a style flies to the
// card with its trail, over half-painted nails, an open grid and the button bar — beside the raw
// SDL floor drawing the same triangles in the same run. Headless accelerated renderer at 960 x 640.
#include "SceneBench.h"

#include "games/nailsalon/GamePlaySceneNailSalon.h"
#include "program/automation/NodePath.h"

#include <engine/Director.h>
#include <engine/Sprite.h>

#include <cstdio>

using namespace engine;

using bench::centreOf;
using bench::tap;

int main() {
    bench::useBuiltAssets();
    const bench::HeadlessRun run("moonvale-nailsalon-bench");
    auto& director = Director::instance();

    bench::Figures builds = bench::timeBuilds([] { return GamePlaySceneNailSalon::createScene(); });

    director.reset();
    Scene* scene = GamePlaySceneNailSalon::createScene();
    auto* salon = scene ? dynamic_cast<GamePlaySceneNailSalon*>(scene->getChildren().front()) : nullptr;
    if (!salon) {
        std::printf("nailsalon_bench: no nail-salon scene\n");
        return 0;
    }
    director.runWithScene(scene);
    director.advance(5.5);  // the entry: the buttons have come in and answer
    Node* rubbed = automation::findNode(scene, "NailPolish2");
    // Half-painted nails keep their paint through a colour pick, so they are all drawn; the one
    // rubbed in the timed frames stays below that and starts again at every pick, so it is never
    // finished.
    tap(centreOf(automation::findNode(scene, "btn1")));
    director.touchBegan(centreOf(salon->thumbnail(GamePlaySceneNailSalon::NailColour, salon->currentPage, 0)));
    for (int i = 0; i < GamePlaySceneNailSalon::kNails; ++i) {
        Node* nail = automation::findNode(scene, "NailPolish" + std::to_string(i));
        if (nail == rubbed) continue;
        for (int k = 0; k < 210; ++k) director.touchMoved(centreOf(nail) + Vec2(k % 2 ? 1.0f : -1.0f, 0));
    }
    director.touchEnded({480, 600});
    drawFrame();

    bench::FrameTimer timer(run.pixels);
    for (int cycle = 0; cycle < 12; ++cycle) {
        const int slot = cycle % 3;
        tap(centreOf(automation::findNode(scene, "btn0")));
        Sprite* style = salon->thumbnail(GamePlaySceneNailSalon::NailStyle, salon->currentPage, slot);
        tap(centreOf(style));  // the style flies for 0.7 s
        tap(centreOf(automation::findNode(scene, "btn1")));
        Sprite* colour = salon->thumbnail(GamePlaySceneNailSalon::NailColour, salon->currentPage, slot);
        director.touchBegan(centreOf(colour));  // the brush under the finger, the sparkle running
        if (salon->view().held != GamePlaySceneNailSalon::Held::Brush) {
            std::printf("nailsalon_bench: could not take up the brush (are the assets built?)\n");
            break;
        }
        const Vec2 nail = centreOf(rubbed);
        for (int i = 0; i < 20; ++i) timer.frame([&] { director.touchMoved(nail + Vec2(i % 2 ? 3.0f : -3.0f, 0)); });
        director.touchEnded(nail);
        director.advance(1.5);    // the style has landed, the trail has died down
    }

    timer.printDrawCalls("nailsalon_bench");
    bench::printBuild(builds);
    timer.printFrames("brush + sparkle + style in flight + trail");
    timer.printFloor();
    return 0;
}
