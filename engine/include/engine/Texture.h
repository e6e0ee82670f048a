#pragma once
// Pictures on the GPU (or in memory for the software and test back ends), and the cache keyed by
// resolved path. Pictures are drawn at twice their size in points (content scale 2).
#include <engine/Geometry.h>
#include <engine/Ref.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

/// Pixels per design point of every picture file.
constexpr float kContentScale = 2.0f;

class Texture : public Ref {
public:
    /// Pixel size of the picture.
    int pixelWidth() const { return w_; }
    int pixelHeight() const { return h_; }
    /// Size in design points (pixels / content scale).
    Size sizeInPoints() const { return {w_ / kContentScale, h_ / kContentScale}; }
    /// The path it was loaded from ("" for generated textures).
    const std::string& path() const { return path_; }
    /// Back-end handle (an SDL_Texture* for the SDL renderer); null for test textures.
    void* handle() const { return handle_; }

    /// Made by texture loaders: takes ownership of `handle`, freed with `freeHandle`.
    static Texture* createFromHandle(void* handle, int w, int h, std::string path,
                                     std::function<void(void*)> freeHandle);

protected:
    Texture() = default;
    ~Texture() override;

private:
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
    void* handle_ = nullptr;
    int w_ = 0, h_ = 0;
    std::string path_;
    std::function<void(void*)> free_;
};

/// Loads a picture file (absolute path) into a texture; returns nullptr on failure.
using TextureLoader = std::function<Texture*(const std::string& fullPath)>;

class TextureCache {
public:
    static TextureCache& instance();
    /// The renderer installs its loader; without one every load fails.
    void setLoader(TextureLoader loader);
    /// Texture for an asset name or absolute path, loaded once per resolved path. A missing or
    /// unreadable file logs one line, traces "missing" and returns nullptr.
    Texture* get(const std::string& file);
    /// Drops the cache's references; sprites keep the textures they hold.
    void removeAll();
    std::size_t size() const { return cache_.size(); }

private:
    TextureLoader loader_;
    std::map<std::string, Texture*> cache_;
};

}  // namespace engine
