// What writing pictures costs, printed beside its goal (never asserted): a headless runner's shot
// (the frame read back and written at the view's 960 x 640) and a photo capture (the design area
// stretched to 1920 x 1280 and written), both of the main menu after its intro, so the pictures
// compress like the game's own.
#include "BenchSupport.h"
#include "RawFloor.h"

#include "frontend/MainMenu.h"

#include <engine/Director.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Renderer.h>
#include <engine/Settings.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using bench::Clock;
using bench::Figures;
using bench::msSince;

constexpr int kRuns = 15;

// Drawn and finished before the clock starts: a picture's cost is its read-back and its file.
void drawFinishedFrame() {
    engine::drawFrame();
    if (SDL_Window* window = SDL_GL_GetCurrentWindow())
        if (SDL_Renderer* sdl = SDL_GetRenderer(window)) benchfloor::finishDrawing(sdl);
}

void shots(engine::Renderer& renderer, const std::string& path) {
    Figures figures;
    for (int run = 0; run < kRuns; ++run) {
        drawFinishedFrame();
        const auto start = Clock::now();
        const bool saved = renderer.savePng(path);
        figures.ms.push_back(msSince(start));
        if (!saved) {
            std::printf("shot (960 x 640)          failed\n");
            return;
        }
    }
    std::printf("shot (960 x 640)          median %7.2f ms   p95 %7.2f ms   goal < 15 ms   (%zu KB)\n",
                figures.median(), figures.p95(),
                static_cast<std::size_t>(std::filesystem::file_size(path) / 1024));
}

void captures(engine::Renderer& renderer, const std::string& path) {
    Figures figures;
    for (int run = 0; run < kRuns; ++run) {
        drawFinishedFrame();
        const auto start = Clock::now();
        const bool saved = renderer.savePngScaled(path, 1920, 1280);
        figures.ms.push_back(msSince(start));
        if (!saved) {
            std::printf("capture (1920 x 1280)     failed\n");
            return;
        }
    }
    std::printf("capture (1920 x 1280)     median %7.2f ms   p95 %7.2f ms   (was 90-160 ms)   (%zu KB)\n",
                figures.median(), figures.p95(),
                static_cast<std::size_t>(std::filesystem::file_size(path) / 1024));
}

}  // namespace

int main() {
    bench::useBuiltAssets();
    const auto scratch = std::filesystem::temp_directory_path() / "moonvale-photo-bench";
    std::filesystem::create_directories(scratch);
    engine::Settings::instance().open((scratch / "settings.json").string());
    engine::setCurrentView(engine::View::createHeadless({960, 640}));

    auto& director = engine::Director::instance();
    director.runWithScene(MainMenu::createScene());
    for (int frame = 0; frame < 6 * 30; ++frame) director.stepFrame();

    engine::Renderer& renderer = engine::currentView()->renderer();
    shots(renderer, (scratch / "shot.png").string());
    captures(renderer, (scratch / "GalleryImageName.png").string());

    director.reset();
    engine::autoreleasePool::drain();
    engine::destroyCurrentView();
    engine::Settings::instance().close();
    std::filesystem::remove_all(scratch);
    return 0;
}
