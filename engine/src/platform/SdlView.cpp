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
    installTextureLoader(textures_);
}

SdlView::~SdlView() {
    renderer_.reset();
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
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::string SdlView::driverName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer_, &info) != 0 || !info.name) return "unknown";
    return info.name;
}

Size SdlView::windowSize() const {
    if (!window_) return pixelSize();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

}  // namespace engine::platform
