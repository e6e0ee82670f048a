#include "SdlView.h"

#include "PngFile.h"

#include <engine/Log.h>

namespace engine::platform {

SdlView::SdlView(Kind kind, SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, bool ownsVideo)
    : kind_(kind),
      window_(window),
      surface_(surface),
      sdlRenderer_(renderer),
      textures_(std::make_shared<SdlTextures>(renderer)),
      renderer_(std::make_unique<SdlRenderer>(renderer, textures_, kind == Kind::Window)),
      ownsVideo_(ownsVideo) {
    // The newest view takes over picture loading, and the cache is emptied of pictures made for an
    // earlier one.
    installTextureLoader(textures_);
}

SdlView::~SdlView() {
    renderer_.reset();
    if (resizedScreen_) {
        SDL_SetRenderTarget(sdlRenderer_, nullptr);
        SDL_DestroyTexture(resizedScreen_);
    }
    // SDL frees the renderer's textures with it; pictures still held elsewhere must not.
    textures_->close();
    SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlView::setTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

std::string SdlView::title() const { return window_ ? SDL_GetWindowTitle(window_) : ""; }

bool SdlView::setIcon(const std::string& pngPath) {
    if (kind_ != Kind::Window) return false;
    std::string problem;
    SDL_Surface* icon = decodePngFile(pngPath, problem);
    if (!icon) {
        logLine("platform", "no window icon: cannot read %s: %s", pngPath.c_str(), problem.c_str());
        return false;
    }
    SDL_SetWindowIcon(window_, icon);  // SDL keeps its own copy
    SDL_FreeSurface(icon);
    hasIcon_ = true;
    return true;
}

void SdlView::toggleFullScreen() {
    if (kind_ != Kind::Window) return;
    // The desktop full-screen flag includes this bit, so both kinds of full screen count.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlView::resize(Size pixels) {
    if (kind_ == Kind::Window) {
        logLine("platform", "a window is resized by its user, not by the program");
        return false;
    }
    const int w = int(pixels.width), h = int(pixels.height);
    // The offscreen driver cannot grow the surface it was made with, so the new size is a
    // picture of its own that the renderer draws into; everything drawn, shot and captured
    // then has the new size, and the pictures already loaded stay with the same renderer.
    SDL_Texture* screen = w >= 1 && h >= 1 ? SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888,
                                                               SDL_TEXTUREACCESS_TARGET, w, h)
                                           : nullptr;
    if (!screen || SDL_SetRenderTarget(sdlRenderer_, screen) != 0) {
        logLine("platform", "cannot resize the view to %gx%g: %s", pixels.width, pixels.height, SDL_GetError());
        if (screen) SDL_DestroyTexture(screen);
        SDL_SetRenderTarget(sdlRenderer_, resizedScreen_);
        return false;
    }
    if (resizedScreen_) SDL_DestroyTexture(resizedScreen_);
    resizedScreen_ = screen;
    return true;
}

std::string SdlView::driverName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

Size SdlView::windowSize() const {
    // On a high-density display a window's size can be smaller than its pixel size; a surface has
    // only pixels.
    if (!window_) return pixelSize();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

}  // namespace engine::platform
