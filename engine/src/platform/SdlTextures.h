#pragma once
// The pictures one SDL renderer has made. SDL frees a renderer's textures with the renderer, but
// engine textures (held by sprites and the cache) can outlive a view, so every texture checks here
// before it is freed or drawn instead of touching a dead SDL_Texture.
#include <engine/Texture.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine::platform {

class SdlTextures {
public:
    explicit SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    /// Whether `texture` is a live texture of this renderer. Engine textures are asked, not SDL
    /// handles: a new renderer may hand out the address of a texture that died with the old one.
    bool owns(const Texture* texture) const { return renderer_ && live_.count(texture) != 0; }
    /// How many of its textures have been freed so far: a drawing keyed on a texture's address
    /// holds only while this stays the same.
    std::uint64_t freedCount() const { return freed_; }
    /// The outline of `texture`'s ink in texture coordinates (InkOutline.h); empty when it is
    /// drawn as its whole rectangle.
    const std::vector<SDL_FPoint>* outlineOf(const Texture* texture) const {
        auto found = outlines_.find(texture);
        return found == outlines_.end() ? nullptr : &found->second;
    }
    /// The one colour of `texture`'s picture when it is opaque and plain (OpaquePictures.h).
    const SDL_Color* plainColourOf(const Texture* texture) const {
        auto found = plainColours_.find(texture);
        return found == plainColours_.end() ? nullptr : &found->second;
    }
    /// The renderer is going away: its textures die with it.
    void close() {
        renderer_ = nullptr;
        live_.clear();
        outlines_.clear();
        plainColours_.clear();
    }

    /// Loads a PNG file into a texture of this renderer; nullptr (reported damaged) when it is not
    /// a PNG or claims more than kMaxPictureSide pixels a side, and nullptr when the renderer is
    /// closed. It is handed out at once with the size in its header while its pixels decode on
    /// worker threads; a file that turns out damaged (PngFile.h) is reported when taken in and
    /// shows as nothing.
    static Texture* load(const std::shared_ptr<SdlTextures>& self, const std::string& fullPath);

private:
    static std::function<void(void*)> freeing(const std::shared_ptr<SdlTextures>& self,
                                              std::shared_ptr<const Texture*> made);
    // Decoded pixels (owned; nullptr when undecodable, for `problem`) to a texture of this renderer.
    SDL_Texture* upload(SDL_Surface* surface, bool opaque, const std::string& fullPath, const std::string& problem);

    SDL_Renderer* renderer_;
    std::unordered_set<const Texture*> live_;
    std::uint64_t freed_ = 0;
    std::unordered_map<const Texture*, std::vector<SDL_FPoint>> outlines_;
    std::unordered_map<const Texture*, SDL_Color> plainColours_;
};

/// Makes `textures` the loader of the texture cache, dropping what the cache held from before.
void installTextureLoader(const std::shared_ptr<SdlTextures>& textures);

}  // namespace engine::platform
