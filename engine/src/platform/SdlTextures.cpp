#include "SdlTextures.h"

#include "OpaquePictures.h"

#include <SDL_image.h>

namespace engine::platform {

Texture* SdlTextures::load(const std::shared_ptr<SdlTextures>& self, const std::string& fullPath) {
    if (!self->renderer_) return nullptr;
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(self->renderer_, surface);
    const int w = surface->w, h = surface->h;
    rememberOpacity(texture, surfaceIsOpaque(surface));
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Pictures are made at twice their size in points: linear filtering keeps them smooth at any
    // window size.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // The engine texture is known only once made; its freeing needs it to leave the live set.
    auto made = std::make_shared<const Texture*>(nullptr);
    std::weak_ptr<SdlTextures> owner = self;
    Texture* engineTexture = Texture::createFromHandle(texture, w, h, fullPath, [owner, made](void* handle) {
        auto textures = owner.lock();
        if (!textures || !textures->renderer_) return;  // went with its renderer
        textures->live_.erase(*made);
        SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
    });
    *made = engineTexture;
    self->live_.insert(engineTexture);
    return engineTexture;
}

void installTextureLoader(const std::shared_ptr<SdlTextures>& textures) {
    TextureCache& cache = TextureCache::instance();
    cache.removeAll();
    cache.setLoader([textures](const std::string& fullPath) { return SdlTextures::load(textures, fullPath); });
}

}  // namespace engine::platform
