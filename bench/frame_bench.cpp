// Frame time of a busy scene (update + draw) on the headless OpenGL renderer, against the floor:
// the very same triangles sent by hand with direct SDL_RenderGeometry calls. Also the cost of
// stepping 5,000 running actions. Prints figures; passes or fails nothing.
#include <engine/Actions.h>
#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Particles.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include "RawFloor.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace engine;
using benchfloor::RecordingRenderer;
using benchfloor::drawByHand;
using benchfloor::finishDrawing;
using benchfloor::merged;

namespace {

// Sample count for each figure, both in main's frame loop and in the action step; summarise()
// indexes into lists of this length, so it must stay above zero.
constexpr int kFrames = 300;
// The scene holds 30 x 10 = 300 sprites, plus up to 3 x 200 = 600 particles from the emitters.
constexpr int kGroups = 30, kSpritesPerGroup = 10;
constexpr int kEmitters = 3, kParticlesPerEmitter = 200;
constexpr int kActionNodes = 5000;

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figures {
    double median = 0, p95 = 0;
};

// Takes its own copy, so sorting leaves the caller's list in the order it was measured. The list
// must not be empty. With 300 samples the median is index 150 (the upper of the two middle ones)
// and p95 is index 285.
Figures summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples[std::min(samples.size() - 1, samples.size() * 95 / 100)]};
}

// ----- the scene's files -----

/// A soft round picture of one colour: alpha falls off towards the rim, as item art does.
void writeBlob(const std::string& path, Uint8 r, Uint8 g, Uint8 b) {
    const int size = 128;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    auto* pixels = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance from the centre in units of the radius: 0 in the middle, 1 where the circle
            // touches the picture's edge, about 1.41 in the corner.
            const float d = std::hypot(x - size / 2.0f, y - size / 2.0f) / (size / 2.0f);
            // Rows are stepped by pitch, which counts bytes and may be larger than size * 4.
            // RGBA32 puts the bytes in the order r, g, b, a on any machine.
            Uint8* p = pixels + y * s->pitch + x * 4;
            p[0] = r, p[1] = g, p[2] = b;
            // Opaque up to d = 0.2, then a straight fall: alpha 51 at d = 1 and 0 from d = 1.2, so
            // the corners are fully clear.
            p[3] = Uint8(255 * std::clamp(1.2f - d, 0.0f, 1.0f));
        }
    }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

void writeEmitter(const std::string& path, const std::string& texture, bool additive, float angle) {
    std::ofstream out(path);
    auto real = [&out](const char* key, double v) { out << "<key>" << key << "</key><real>" << v << "</real>\n"; };
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    real("maxParticles", kParticlesPerEmitter);
    real("particleLifespan", 2);
    // 200 / 2 * 1.2 = 120 particles a second; over a 2 s life that would make 240, more than the
    // cap of 200, so the cap is what limits the count.
    real("emissionRate", kParticlesPerEmitter / 2.0 * 1.2);  // keeps the emitter full
    real("speed", 120);
    real("speedVariance", 40);
    real("angle", angle);
    real("angleVariance", 60);
    real("gravityy", -40);
    real("startParticleSize", 40);
    real("startParticleSizeVariance", 10);
    real("finishParticleSize", 12);
    real("rotationEnd", 360);
    real("startColorGreen", 0.7);
    real("finishColorBlue", 0.4);
    real("blendAdditive", additive ? 1 : 0);
    out << "<key>textureFileName</key><string>" << texture << "</string>\n</dict></plist>\n";
}

// ----- the busy scene -----

Scene* buildBusyScene(const std::vector<std::string>& pictures) {
    Scene* scene = Scene::create();
    for (int g = 0; g < kGroups; ++g) {
        Node* group = Node::create();
        // A grid of six columns and five rows: group 7 lands at (240, 200), the last one, 29, at
        // (880, 560).
        group->setPosition({80.0f + 160 * (g % 6), 80.0f + 120 * (g / 6)});
        // Group 29 reaches opacity 238 and green 229, so neither cast wraps; more than 38 groups
        // would overflow the opacity.
        group->setOpacity(Uint8(180 + g * 2));
        group->setColor({255, Uint8(200 + g), 230});
        // Turns take 6 to 9 s and alternate in direction, so neighbouring groups don't move in
        // step.
        group->runAction(repeatForever(rotateBy(6.0f + g % 4, g % 2 ? 360.0f : -360.0f)));
        group->runAction(repeatForever(sequence({scaleTo(1.5f, 1.3f, 0.8f), scaleTo(1.5f, 0.9f, 1.1f)})));
        // Sprites 0 to 4 take picture g and 5 to 9 the next one, wrapping at the end of the list:
        // group 4 uses pictures 4 and 0. Such runs of one texture are what merged() can join.
        for (int s = 0; s < kSpritesPerGroup; ++s) {
            // Two runs of one picture per group, as in an item grid.
            Sprite* sprite = Sprite::create(pictures[(g + s / 5) % pictures.size()]);
            // 0.628 is about a tenth of a full turn in radians, which spaces the ten sprites
            // evenly on a circle of radius 60.
            const float a = s * 0.628f;
            sprite->setPosition({60 * std::cos(a), 60 * std::sin(a)});
            sprite->setScale(0.6f + 0.05f * s);
            sprite->setRotation(s * 36.0f);
            sprite->setColor({255, Uint8(255 - 15 * s), Uint8(120 + 10 * s)});
            sprite->setOpacity(Uint8(200 + 5 * s));
            sprite->runAction(repeatForever(rotateBy(2.0f, 180)));
            group->addChild(sprite);
        }
        scene->addChild(group);
    }
    for (int e = 0; e < kEmitters; ++e) {
        // The bare name is looked up under the asset root, so main must write the files and set
        // the root before it builds the scene.
        ParticleEmitter* emitter = ParticleEmitter::create("emitter" + std::to_string(e) + ".plist");
        emitter->setPosition({240.0f + 240 * e, 200});
        scene->addChild(emitter, 10);
    }
    return scene;
}

// ----- the action step -----

double stepMicrosWithManyActions() {
    Director& director = Director::instance();
    director.reset();
    Scene* scene = Scene::create();
    for (int i = 0; i < kActionNodes; ++i) {
        Node* node = Node::create();
        // Half the nodes move and half rotate, one endless action each, so the step never runs out
        // of work.
        node->runAction(i % 2 ? repeatForever(moveBy(1.0f, {10, 5})) : repeatForever(rotateBy(1.0f, 90)));
        scene->addChild(node);
    }
    director.runWithScene(scene);
    // One step outside the samples, so that anything done only on the first step isn't counted.
    director.stepFrame();
    std::vector<double> samples;
    for (int i = 0; i < kFrames; ++i) {
        const auto start = Clock::now();
        director.stepFrame();
        // Milliseconds to microseconds.
        samples.push_back(millisSince(start) * 1000);
    }
    director.reset();
    return summarise(samples).median;
}

}  // namespace

int main() {
    // The process id keeps two runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("moonvale-frame-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::vector<std::string> pictures;
    const Uint8 palette[][3] = {{255, 143, 177}, {201, 167, 255}, {155, 231, 196}, {255, 211, 165}, {167, 216, 255}};
    for (int i = 0; i < 5; ++i) {
        pictures.push_back((folder / ("item" + std::to_string(i) + ".png")).string());
        writeBlob(pictures.back(), palette[i][0], palette[i][1], palette[i][2]);
    }
    writeBlob((folder / "spark.png").string(), 255, 255, 255);
    for (int e = 0; e < kEmitters; ++e) {
        // Only the middle emitter is additive; merged() starts a new call when the blend changes,
        // even for the same texture.
        writeEmitter((folder / ("emitter" + std::to_string(e) + ".plist")).string(), "spark.png", e == 1, 60.0f + 30 * e);
    }
    Files::instance().setAssetRoot(folder.string());

    const Size pixels{960, 640};
    auto view = View::createHeadless(pixels);
    if (!view) {
        std::printf("frame_bench: no headless view\n");
        return 0;
    }
    // Copied before the move below, which leaves `view` empty.
    const std::string driver = view->driverName();
    setCurrentView(std::move(view));
    Director& director = Director::instance();
    director.runWithScene(buildBusyScene(pictures));
    // At 120 particles a second the cap of 200 is reached after about 1.7 s, so 3 s is enough.
    director.advance(3.0);  // emitters fill up, actions are mid-flight

    drawFrame();
    // Null when no OpenGL window is current; the floor needs this renderer, so the run ends there.
    SDL_Renderer* sdl = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    if (!sdl) {
        std::printf("frame_bench: the %s renderer is not an OpenGL window; no floor to compare with\n", driver.c_str());
        return 0;
    }

    // One snapshot, replayed by hand in every round while the live scene moves on. It borrows the
    // SDL textures, so the scene and view must outlive the loop.
    RecordingRenderer recorder(pixels);
    recorder.beginFrame({0, 0, 0});
    director.draw(recorder);
    // Merged ahead of the loop, so the cost of merging is not part of the merged floor.
    const auto batched = merged(recorder.calls);

    // The four kinds of frame take turns, so a busy machine slows them alike and the ratios hold.
    Renderer& renderer = currentView()->renderer();
    std::vector<double> frames, updates, draws, floors, mergedFloors, empties;
    auto timed = [](std::vector<double>& into, const std::function<void()>& work) {
        const auto start = Clock::now();
        work();
        into.push_back(millisSince(start));
    };
    for (int i = 0; i < kFrames; ++i) {
        const auto frameStart = Clock::now();
        timed(updates, [&] { director.stepFrame(); });
        timed(draws, [&] {
            renderer.beginFrame({0, 0, 0});
            director.draw(renderer);
            renderer.endFrame();
            // Waiting inside the timed part charges the GPU work to this draw instead of to the
            // next measurement.
            finishDrawing(sdl);
        });
        frames.push_back(millisSince(frameStart));
        timed(floors, [&] { drawByHand(sdl, recorder.calls); finishDrawing(sdl); });
        timed(mergedFloors, [&] { drawByHand(sdl, batched); finishDrawing(sdl); });
        // With no calls, only the clear and the wait remain, a cost the other draw timings also
        // include.
        timed(empties, [&] { drawByHand(sdl, {}); finishDrawing(sdl); });
    }
    const Figures engine = summarise(frames), floor = summarise(floors), floorBatched = summarise(mergedFloors);
    const Figures empty = summarise(empties);
    const Figures update = summarise(updates), draw = summarise(draws);
    std::printf("frame_bench: %s renderer, %gx%g, %zu draw calls of %zu triangles per frame (%zu after merging)\n",
                driver.c_str(), pixels.width, pixels.height, recorder.calls.size(), recorder.triangles(), batched.size());
    std::printf("  scene frame (update + draw)   median %6.2f ms   p95 %6.2f ms\n", engine.median, engine.p95);
    std::printf("    update (stepFrame)          median %6.2f ms   p95 %6.2f ms\n", update.median, update.p95);
    std::printf("    draw                        median %6.2f ms   p95 %6.2f ms\n", draw.median, draw.p95);
    std::printf("  raw SDL floor, one call each  median %6.2f ms   p95 %6.2f ms\n", floor.median, floor.p95);
    std::printf("  raw SDL, calls merged         median %6.2f ms   p95 %6.2f ms\n", floorBatched.median, floorBatched.p95);
    std::printf("  empty frame (clear + sync)    median %6.2f ms   p95 %6.2f ms\n", empty.median, empty.p95);
    // A ratio of medians: 2.3 ms against a floor of 2.0 ms prints 1.15x.
    std::printf("  frame / floor                 %.2fx  (goal: within 1.15x, and under 10 ms)\n",
                engine.median / floor.median);
    std::printf("  frame / merged floor          %.2fx\n", engine.median / floorBatched.median);

    // The scene goes before the view whose renderer it was drawn with. The action step that
    // follows only updates, so it needs no view.
    director.reset();
    destroyCurrentView();
    std::printf("  director step, %d running actions: median %.0f us\n", kActionNodes, stepMicrosWithManyActions());
    std::filesystem::remove_all(folder);
    return 0;
}
