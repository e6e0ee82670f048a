// What writing pictures costs, printed beside its goal (never asserted): a headless runner's shot
// (the frame read back and written at the view's 960 x 640) and a photo capture (the design area
// stretched to 1920 x 1280 and written), both of the main menu after its intro, so the pictures
// compress like the game's own. Beside each, the same picture through SDL_image's PNG writer (what
// the renderer used before), in the same run, so the two are measured on the same machine load.
#include "BenchSupport.h"
#include "RawFloor.h"

#include "frontend/MainMenu.h"

#include <engine/Director.h>
#include <engine/Platform.h>
#include <engine/Ref.h>
#include <engine/Renderer.h>
#include <engine/Settings.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using bench::Clock;
using bench::Figures;
using bench::msSince;

constexpr int kRuns = 15;
constexpr int kPhotoWidth = 1920, kPhotoHeight = 1280;

SDL_Renderer* headlessRenderer() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    return window ? SDL_GetRenderer(window) : nullptr;
}

// Drawn and finished before the clock starts: a picture's cost is its read-back and its file.
void drawFinishedFrame() {
    engine::drawFrame();
    if (SDL_Renderer* sdl = headlessRenderer()) benchfloor::finishDrawing(sdl);
}

void measure(const char* name, const char* goal, const std::string& path,
             const std::function<bool()>& write) {
    Figures figures;
    for (int run = 0; run < kRuns; ++run) {
        drawFinishedFrame();
        const auto start = Clock::now();
        const bool written = write();
        figures.ms.push_back(msSince(start));
        if (!written) {
            std::printf("%-36s failed\n", name);
            return;
        }
    }
    std::printf("%-36s median %7.2f ms   p95 %7.2f ms   %-14s (%4zu KB)\n", name, figures.median(),
                figures.p95(), goal, static_cast<std::size_t>(std::filesystem::file_size(path) / 1024));
}

// The frame as the renderer reads it back, written by SDL_image, stretched first when asked.
bool sdlImageWrite(const std::string& path, int width, int height) {
    SDL_Renderer* sdl = headlessRenderer();
    int w = 0, h = 0;
    if (!sdl || SDL_GetRendererOutputSize(sdl, &w, &h) != 0) return false;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    bool ok = frame && SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch) == 0;
    if (ok && (width != w || height != h)) {
        SDL_Surface* source = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        ok = source && scaled && SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) == 0 &&
             IMG_SavePNG(scaled, path.c_str()) == 0;
        if (source) SDL_FreeSurface(source);
        if (scaled) SDL_FreeSurface(scaled);
    } else if (ok) {
        ok = IMG_SavePNG(frame, path.c_str()) == 0;
    }
    if (frame) SDL_FreeSurface(frame);
    return ok;
}

}  // namespace

int main() {
    bench::useBuiltAssets();
    const bench::HeadlessRun run("moonvale-photo-bench");
    const auto& scratch = run.scratch;

    auto& director = engine::Director::instance();
    director.runWithScene(MainMenu::createScene());
    for (int frame = 0; frame < 6 * 30; ++frame) director.stepFrame();

    engine::Renderer& renderer = engine::currentView()->renderer();
    const std::string shot = (scratch / "shot.png").string();
    const std::string photo = (scratch / "GalleryImageName.png").string();
    const std::string reference = (scratch / "reference.png").string();
    measure("shot (960 x 640)", "goal < 15 ms", shot, [&] { return renderer.savePng(shot); });
    measure("shot, through SDL_image", "(before)", reference, [&] { return sdlImageWrite(reference, 960, 640); });
    measure("capture (1920 x 1280, to the disk)", "", photo,
            [&] { return renderer.savePngScaled(photo, kPhotoWidth, kPhotoHeight); });
    measure("capture, through SDL_image", "(before)", reference,
            [&] { return sdlImageWrite(reference, kPhotoWidth, kPhotoHeight); });
    return 0;
}
