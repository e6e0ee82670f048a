#include "SdlTextures.h"

#include <SDL_image.h>

namespace engine::platform {

Texture* SdlTextures::load(const std::shared_ptr<SdlTextures>& self, const std::string& fullPath) {
    if (!self->renderer_) return nullptr;
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(self->renderer_, surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Pictures are made at twice their size in points: linear filtering keeps them smooth at any
    // window size.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    self->live_.insert(texture);
    std::weak_ptr<SdlTextures> owner = self;
    return Texture::createFromHandle(texture, w, h, fullPath, [owner](void* handle) {
        auto textures = owner.lock();
        if (!textures || !textures->owns(handle)) return;  // went with its renderer
        textures->live_.erase(handle);
        SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
    });
}

void installTextureLoader(const std::shared_ptr<SdlTextures>& textures) {
    TextureCache& cache = TextureCache::instance();
    cache.removeAll();
    cache.setLoader([textures](const std::string& fullPath) { return SdlTextures::load(textures, fullPath); });
}

}  // namespace engine::platform
