#include "OpaquePictures.h"

namespace engine::platform {

namespace {

// The texture's user data points here when its picture is opaque; SDL keeps the pointer with the
// texture, so the mark dies with it and a new texture at the same address starts unmarked.
char opaqueMark;

bool everyAlphaIsFull(SDL_Surface* rgba) {
    if (SDL_MUSTLOCK(rgba) && SDL_LockSurface(rgba) != 0) return false;
    bool full = true;
    const auto* rows = static_cast<const Uint8*>(rgba->pixels);
    for (int y = 0; y < rgba->h && full; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(rows + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            if ((row[x] & rgba->format->Amask) != rgba->format->Amask) {
                full = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    return full;
}

}  // namespace

bool surfaceIsOpaque(SDL_Surface* surface) {
    if (!surface || !surface->format) return false;
    const SDL_PixelFormat* format = surface->format;
    const bool keyed = SDL_HasColorKey(surface) == SDL_TRUE;
    if (!keyed && !format->palette && format->Amask == 0) return true;
    if (!keyed && format->BytesPerPixel == 4 && format->Amask != 0) return everyAlphaIsFull(surface);
    // Palettes (whose entries may carry alpha) and colour keys: judged on the converted pixels.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    const bool full = everyAlphaIsFull(rgba);
    SDL_FreeSurface(rgba);
    return full;
}

std::optional<SDL_Color> plainColour(SDL_Surface* surface) {
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4 || surface->w <= 0 || surface->h <= 0) {
        return std::nullopt;
    }
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return std::nullopt;
    const auto* rows = static_cast<const Uint8*>(surface->pixels);
    const Uint32 first = *reinterpret_cast<const Uint32*>(rows);
    bool plain = true;
    for (int y = 0; y < surface->h && plain; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(rows + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if (row[x] != first) {
                plain = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!plain) return std::nullopt;
    SDL_Color colour{0, 0, 0, 255};
    SDL_GetRGB(first, surface->format, &colour.r, &colour.g, &colour.b);
    return colour;
}

void rememberOpacity(SDL_Texture* texture, bool opaque) {
    if (texture) SDL_SetTextureUserData(texture, opaque ? &opaqueMark : nullptr);
}

bool isOpaque(SDL_Texture* texture) {
    return texture && SDL_GetTextureUserData(texture) == &opaqueMark;
}

}  // namespace engine::platform
