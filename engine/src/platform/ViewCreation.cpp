// Making views: the window for play, the headless view for runs without a display.
#include "ContextAttributes.h"
#include "SdlView.h"

#include <engine/Log.h>

#include <cstdlib>

namespace engine {

namespace {

using platform::SdlView;

void applyRenderHints() {
    // OpenGL first: on a machine without a GPU that is llvmpipe, far faster than SDL's software
    // renderer for tinted, rotated pictures. An SDL_RENDER_DRIVER in the environment still wins.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming a render driver turns SDL's command batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

// With no display SDL quietly falls back to its offscreen or dummy driver: a window there is
// never seen, so it only counts when the environment asked for that driver by name.
bool displayIsReal() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    if (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0) return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && SDL_strcasecmp(asked, driver) == 0;
}

SDL_Renderer* makeRenderer(SDL_Window* window) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        return accelerated;
    }
    logLine("platform", "no accelerated renderer (%s); drawing in software", SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

std::unique_ptr<View> makeSurfaceView(Size pixels) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, int(pixels.width), int(pixels.height), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        logLine("platform", "cannot make a %gx%g software view: %s", pixels.width, pixels.height, SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlView>(SdlView::Kind::Surface, nullptr, surface, renderer, false);
}

// The offscreen driver's hidden window with the accelerated renderer; nullptr (and the reason in
// SDL_GetError) when this machine's SDL can't give one.
std::unique_ptr<View> makeOffscreenView(Size pixels) {
    applyRenderHints();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool videoUp = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // a window made later picks the real display
    if (!videoUp) return nullptr;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, int(pixels.width), int(pixels.height),
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlView>(SdlView::Kind::HiddenWindow, window, nullptr, renderer, true);
}

}  // namespace

std::unique_ptr<View> View::createWindow(const std::string& title, Size pixels) {
    applyRenderHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logLine("platform", "no display: %s", SDL_GetError());
        return nullptr;
    }
    if (!displayIsReal()) {
        logLine("platform", "no display (only SDL's %s video driver)", SDL_GetCurrentVideoDriver());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    platform::applyWantedContextAttributes();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL;
    const int w = int(pixels.width), h = int(pixels.height);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
        // The attributes are only wishes: try again with what the driver likes.
        SDL_GL_ResetAttributes();
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    }
    SDL_Renderer* renderer = window ? makeRenderer(window) : nullptr;
    if (!renderer) {
        logLine("platform", "cannot open a window: %s", SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<SdlView>(SdlView::Kind::Window, window, nullptr, renderer, true);
}

std::unique_ptr<View> View::createHeadless(Size pixels, bool software) {
    if (pixels.width < 1 || pixels.height < 1) {
        logLine("platform", "a view of %gx%g pixels is impossible", pixels.width, pixels.height);
        return nullptr;
    }
    if (!software) {
        if (auto view = makeOffscreenView(pixels)) return view;
        logLine("platform", "no accelerated offscreen renderer (%s); drawing in software", SDL_GetError());
    }
    return makeSurfaceView(pixels);
}

}  // namespace engine
