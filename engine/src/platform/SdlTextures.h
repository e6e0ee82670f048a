#pragma once
// The pictures one SDL renderer has made. SDL frees a renderer's textures with the renderer, but
// engine textures (held by sprites and the cache) can outlive a view, so every texture checks here
// before it is freed or drawn instead of touching a dead SDL_Texture.
#include <engine/Texture.h>

#include <SDL.h>

#include <memory>
#include <unordered_set>

namespace engine::platform {

class SdlTextures {
public:
    explicit SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    /// Whether `texture` is a live texture of this renderer. Engine textures are asked, not SDL
    /// handles: a new renderer may hand out the address of a texture that died with the old one.
    bool owns(const Texture* texture) const { return renderer_ && live_.count(texture) != 0; }
    /// The renderer is going away: its textures die with it.
    void close() { renderer_ = nullptr; live_.clear(); }

    /// Loads a picture file into a texture of this renderer; nullptr when it can't be read (the
    /// texture cache reports that) or the renderer is closed.
    static Texture* load(const std::shared_ptr<SdlTextures>& self, const std::string& fullPath);

private:
    SDL_Renderer* renderer_;
    std::unordered_set<const Texture*> live_;
};

/// Makes `textures` the loader of the texture cache, dropping what the cache held from before.
void installTextureLoader(const std::shared_ptr<SdlTextures>& textures);

}  // namespace engine::platform
