#pragma once
// Pictures on the GPU (or in memory for the software and test back ends), and the cache keyed by
// resolved path, with a table of aliases that lets one picture stand in for another by name. Pictures are made at twice their size in points (content scale 2), but for those
// that say they carry fewer (or more) pixels per point: a picture never shown large is stored
// small, and still measures as the full picture would.
#include <engine/Geometry.h>
#include <engine/Ref.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Pixels per design point of a picture file that says nothing else.
constexpr float kContentScale = 2.0f;
/// The most pixels per point a picture file may say it has; a larger claim is ignored.
constexpr float kMaxPixelsPerPoint = 16.0f;
/// The largest width or height a picture file may claim; a larger one is a missing picture, so a
/// tiny damaged file cannot make the game decode gigabytes.
constexpr int kMaxPictureSide = 8192;

class Texture : public Ref {
public:
    /// Pixel size of the picture.
    int pixelWidth() const { return w_; }
    int pixelHeight() const { return h_; }
    /// Pixels per design point: the content scale, or what the picture file says.
    float pixelsPerPoint() const { return pixelsPerPoint_; }
    /// Size in design points (pixels / pixels per point).
    Size sizeInPoints() const { return {w_ / pixelsPerPoint_, h_ / pixelsPerPoint_}; }
    /// The path it was loaded from ("" for generated textures).
    const std::string& path() const { return path_; }
    /// Back-end handle (an SDL_Texture* for the SDL renderer); null for test textures.
    void* handle() const { return handle_; }

    /// Made by texture loaders: takes ownership of `handle`, freed with `freeHandle`.
    static Texture* createFromHandle(void* handle, int w, int h, std::string path,
                                     std::function<void(void*)> freeHandle,
                                     float pixelsPerPoint = kContentScale);
    /// Made by loaders that decode off the main thread: the size is known at once, the pixels
    /// come when `upload` runs (once, on the main thread) and hands back the handle; `decoded`
    /// tells whether the upload could run now without waiting (null: always).
    static Texture* createLoading(int w, int h, std::string path, std::function<void*()> upload,
                                  std::function<bool()> decoded, std::function<void(void*)> freeHandle,
                                  float pixelsPerPoint = kContentScale);
    /// Whether the pixels are still to come.
    bool isLoading() const { return static_cast<bool>(upload_); }
    /// Whether finishLoading would take the pixels in without waiting for their decoding.
    bool isDecoded() const { return !decoded_ || decoded_(); }
    /// Takes the pixels in now (waiting for their decoding if need be); nothing when loaded.
    void finishLoading();

protected:
    Texture() = default;
    ~Texture() override;

private:
    template <class T, class... A> friend T* makeAutoreleased(A&&...);
    void* handle_ = nullptr;
    int w_ = 0, h_ = 0;
    float pixelsPerPoint_ = kContentScale;
    std::string path_;
    std::function<void(void*)> free_;
    std::function<void*()> upload_;
    std::function<bool()> decoded_;
};

/// Loads a picture file (absolute path) into a texture; returns nullptr on failure.
using TextureLoader = std::function<Texture*(const std::string& fullPath)>;

class TextureCache {
public:
    static TextureCache& instance();
    /// The renderer installs its loader; without one every load fails.
    void setLoader(TextureLoader loader);
    /// Texture for an asset name or absolute path, loaded once per resolved path. A missing file,
    /// or one the loader cannot use (not a picture, damaged, claiming more than kMaxPictureSide
    /// pixels a side), logs one line (the loader's own "damaged" report where it made one), traces
    /// "missing" and returns nullptr. The pixels may still be decoding: see finishLoading.
    Texture* get(const std::string& file);
    /// Takes in the pixels of every texture still decoding, in one pass. The director calls it
    /// before a scene enters and before every drawn frame, so nothing is drawn without its pixels.
    void finishLoading();
    /// Drops the cache's references; sprites keep the textures they hold (their pixels are taken
    /// in first, so they never outlive the renderer they were meant for half-made).
    void removeAll();
    std::size_t size() const { return cache_.size(); }

    /// From now on `get(name)` hands out `replacement`'s picture instead of `name`'s (both asset
    /// names or absolute paths, `name` as `get` is asked for it), until the alias is cleared. One
    /// step only: an alias of the replacement is not followed. The cache lets go of `name`'s own
    /// picture (sprites keep what they hold, and take the replacement when their picture is set
    /// again). Aliases stay through `removeAll`.
    void setAlias(const std::string& name, const std::string& replacement);
    /// `name` is its own picture again.
    void clearAlias(const std::string& name);
    void clearAliases();
    /// Every alias in force: name -> replacement.
    const std::map<std::string, std::string>& aliases() const { return aliases_; }

private:
    /// The full path `file` is cached under ("" when it exists nowhere).
    static std::string fullPathOf(const std::string& file);

    TextureLoader loader_;
    std::map<std::string, Texture*> cache_;
    std::map<std::string, std::string> aliases_;
    // Textures handed out before their pixels arrived, each retained until they do.
    std::vector<Texture*> loading_;
};

}  // namespace engine
