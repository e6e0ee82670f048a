#pragma once
// What the scene benches share: the time a scene takes to build, the frame time at its busiest
// beside the raw SDL floor drawing the very same triangles, and the lines that print them. Each
// bench adds only its scene and the play that brings it to its busiest moment.
#include "BenchSupport.h"
#include "RawFloor.h"

#include "program/automation/NodePath.h"

#include <engine/Director.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Scene.h>

#include <SDL.h>

#include <cstdio>

namespace bench {

inline engine::Vec2 centreOf(engine::Node* node) {
    const engine::Rect box = automation::worldBox(node);
    return {box.midX(), box.midY()};
}

inline void tap(engine::Vec2 at) {
    engine::Director::instance().touchBegan(at);
    engine::Director::instance().touchEnded(at);
}

/// Ten builds of the scene `build` makes, each from a stopped director, each thrown away after.
template <class Build>
Figures timeBuilds(Build build) {
    auto& director = engine::Director::instance();
    Figures builds;
    for (int run = 0; run < 10; ++run) {
        director.reset();
        const auto start = Clock::now();
        engine::Scene* scene = build();
        builds.ms.push_back(msSince(start));
        (void)scene;
        engine::autoreleasePool::drain();
    }
    return builds;
}

inline void printBuild(Figures& builds) {
    std::printf("  build                          median %6.1f ms\n", builds.at(0.5));
}

/// Times frames of the running scene (update + draw, up to the GPU being done) and, where the view
/// is an OpenGL window, the same frame's triangles drawn by hand right after: the floor.
/// Make it once the scene has drawn its first frame, so the renderer is there.
class FrameTimer {
public:
    Figures frames, floors;
    /// Of the last frame timed.
    std::size_t calls = 0, triangles = 0;

    explicit FrameTimer(engine::Size pixels)
        : pixels_(pixels), sdl_(SDL_GetRenderer(SDL_GL_GetCurrentWindow())) {}

    /// One frame; `input` (a touch, say) runs inside the timed part, as the frame's own input would.
    template <class Input>
    void frame(Input input) {
        auto& director = engine::Director::instance();
        const auto start = Clock::now();
        input();
        director.stepFrame();
        engine::drawFrame();
        if (sdl_) benchfloor::finishDrawing(sdl_);
        frames.ms.push_back(msSince(start));
        if (!sdl_) return;
        benchfloor::RecordingRenderer recorder(pixels_);
        recorder.beginFrame({0, 0, 0});
        director.draw(recorder);
        calls = recorder.calls.size();
        triangles = recorder.triangles();
        const auto floorStart = Clock::now();
        benchfloor::drawByHand(sdl_, recorder.calls);
        benchfloor::finishDrawing(sdl_);
        floors.ms.push_back(msSince(floorStart));
    }
    void frame() {
        frame([] {});
    }

    double frameOverFloor() { return floors.at(0.5) > 0 ? frames.at(0.5) / floors.at(0.5) : 0.0; }

    /// "<bench>: N draw calls of M triangles in the busiest frames"
    void printDrawCalls(const char* bench) const {
        std::printf("%s: %zu draw calls of %zu triangles in the busiest frames\n", bench, calls, triangles);
    }
    /// The frame line; `what` says what was going on.
    void printFrames(const char* what) {
        std::printf("  frame, %s (update + draw): median %5.2f ms, p95 %5.2f ms, busiest %5.2f ms\n", what,
                    frames.at(0.5), frames.at(0.95), frames.at(1.0));
    }
    /// The floor line; `goal` (with its leading space) goes at its end.
    void printFloor(const char* goal = "") {
        std::printf("  raw SDL floor, same triangles: median %5.2f ms, p95 %5.2f ms; frame / floor %.2fx%s\n",
                    floors.at(0.5), floors.at(0.95), frameOverFloor(), goal);
    }

private:
    engine::Size pixels_;
    SDL_Renderer* sdl_;
};

}  // namespace bench
