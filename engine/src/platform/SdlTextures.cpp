#include "SdlTextures.h"

#include "DecodePool.h"
#include "OpaquePictures.h"
#include "PngFile.h"
#include "PngHeader.h"

#include <engine/Log.h>


namespace engine::platform {

namespace {

// Decoded pixels to a texture of `renderer`, as every picture is drawn; `opaque` says whether
// every pixel is (see OpaquePictures.h).
SDL_Texture* textureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, bool opaque) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) return nullptr;
    rememberOpacity(texture, opaque);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Pictures are made at twice their size in points: linear filtering keeps them smooth at any
    // window size.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// A single clear pixel: what a picture whose pixels turned out unreadable shows, so it draws as
// nothing rather than as a plain box of its size.
SDL_Texture* clearTexture(SDL_Renderer* renderer) {
    SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixel) return nullptr;
    SDL_FillRect(pixel, nullptr, 0);
    SDL_Texture* texture = textureFromSurface(renderer, pixel, false);
    SDL_FreeSurface(pixel);
    return texture;
}

}  // namespace

SDL_Texture* SdlTextures::upload(SDL_Surface* surface, bool opaque, const std::string& fullPath,
                                  const std::string& problem) {
    if (!renderer_) {
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    if (!surface) {
        reportDamaged("file", fullPath, "texture", problem);
        return clearTexture(renderer_);
    }
    SDL_Texture* texture = textureFromSurface(renderer_, surface, opaque);
    SDL_FreeSurface(surface);
    return texture;
}

std::function<void(void*)> SdlTextures::freeing(const std::shared_ptr<SdlTextures>& self,
                                                std::shared_ptr<const Texture*> made) {
    std::weak_ptr<SdlTextures> owner = self;
    return [owner, made](void* handle) {
        auto textures = owner.lock();
        if (!textures || !textures->renderer_) return;  // went with its renderer
        textures->live_.erase(*made);
        textures->outlines_.erase(*made);
        textures->plainColours_.erase(*made);
        ++textures->freed_;
        SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
    };
}

Texture* SdlTextures::load(const std::shared_ptr<SdlTextures>& self, const std::string& fullPath) {
    if (!self->renderer_) return nullptr;
    // The engine texture is known only once made; its freeing needs it to leave the live set.
    auto made = std::make_shared<const Texture*>(nullptr);
    // Only PNG content is decoded, and only once its header has said how big it is: anything
    // else named .png could ask a decoder for gigabytes before its size is known.
    const std::optional<PngSize> size = readPngSize(fullPath);
    if (!size) {
        reportDamaged("file", fullPath, "texture", "not a PNG picture");
        return nullptr;
    }
    if (const std::string problem = pictureSizeProblem(size->width, size->height); !problem.empty()) {
        reportDamaged("file", fullPath, "texture", problem);
        return nullptr;
    }
    // Handed out at once with its size; the pixels decode on the pool until the cache takes them.
    std::shared_ptr<DecodedPicture> pixels = DecodePool::instance().decode(fullPath);
    std::weak_ptr<SdlTextures> owner = self;
    Texture* texture = Texture::createLoading(
        int(size->width), int(size->height), fullPath,
        [owner, pixels, made, fullPath]() -> void* {
            SDL_Surface* surface = pixels->take();
            auto textures = owner.lock();
            if (!textures) {
                if (surface) SDL_FreeSurface(surface);
                return nullptr;
            }
            SDL_Texture* handle = textures->upload(surface, pixels->isOpaque(), fullPath, pixels->problem());
            if (handle) {
                textures->live_.insert(*made);
                if (!pixels->outline().empty()) textures->outlines_[*made] = pixels->outline();
                if (pixels->plain()) textures->plainColours_[*made] = *pixels->plain();
            }
            return handle;
        },
        [pixels] { return pixels->isDone(); }, freeing(self, made), size->pixelsPerPoint);
    *made = texture;
    return texture;
}

void installTextureLoader(const std::shared_ptr<SdlTextures>& textures) {
    TextureCache& cache = TextureCache::instance();
    cache.removeAll();
    cache.setLoader([textures](const std::string& fullPath) { return SdlTextures::load(textures, fullPath); });
}

}  // namespace engine::platform
