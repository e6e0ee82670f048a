#pragma once
// A view over SDL: a window, a hidden window of the offscreen driver, or a software surface.
#include "SdlRenderer.h"
#include "SdlTextures.h"

#include <engine/Platform.h>

#include <SDL.h>

#include <memory>

namespace engine::platform {

class SdlView : public View {
public:
    enum class Kind { Window, HiddenWindow, Surface };
    /// Takes ownership of what is given (`window` is null for a surface, `surface` null for a
    /// window). `ownsVideo`: the view holds a reference on SDL's video subsystem.
    SdlView(Kind kind, SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer, bool ownsVideo);
    ~SdlView() override;
    SdlView(const SdlView&) = delete;
    SdlView& operator=(const SdlView&) = delete;

    Renderer& renderer() override { return *renderer_; }
    Size pixelSize() const override { return renderer_->outputSize(); }
    bool isWindow() const override { return kind_ == Kind::Window; }
    void setTitle(const std::string& title) override;
    std::string title() const override;
    bool setIcon(const std::string& pngPath) override;
    bool hasIcon() const override { return hasIcon_; }
    void toggleFullScreen() override;
    bool resize(Size pixels) override;
    std::string driverName() const override;

    /// The window's size in the units of its mouse events (a surface: its pixel size).
    Size windowSize() const;

private:
    Kind kind_;
    SDL_Window* window_;
    SDL_Surface* surface_;
    SDL_Renderer* sdlRenderer_;
    std::shared_ptr<SdlTextures> textures_;
    std::unique_ptr<SdlRenderer> renderer_;
    bool ownsVideo_;
    bool hasIcon_ = false;
    // After a resize a view with no window draws here: its first surface keeps its first size.
    SDL_Texture* resizedScreen_ = nullptr;
};

}  // namespace engine::platform
