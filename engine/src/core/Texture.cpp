#include <engine/Files.h>
#include <engine/Log.h>
#include <engine/Texture.h>

#include <algorithm>
#include <utility>

namespace engine {

Texture* Texture::createFromHandle(void* handle, int w, int h, std::string path,
                                   std::function<void(void*)> freeHandle, float pixelsPerPoint) {
    Texture* t = makeAutoreleased<Texture>();
    t->handle_ = handle;
    t->w_ = w;
    t->h_ = h;
    t->pixelsPerPoint_ = pixelsPerPoint;
    t->path_ = std::move(path);
    t->free_ = std::move(freeHandle);
    return t;
}

Texture* Texture::createLoading(int w, int h, std::string path, std::function<void*()> upload,
                               std::function<bool()> decoded, std::function<void(void*)> freeHandle,
                               float pixelsPerPoint) {
    Texture* t = createFromHandle(nullptr, w, h, std::move(path), std::move(freeHandle), pixelsPerPoint);
    t->upload_ = std::move(upload);
    t->decoded_ = std::move(decoded);
    return t;
}

void Texture::finishLoading() {
    if (!upload_) return;
    // Both callbacks are cleared before the upload runs, so a second call returns at once and
    // nothing is uploaded twice.
    const auto upload = std::move(upload_);
    upload_ = nullptr;
    decoded_ = nullptr;
    handle_ = upload();
}

Texture::~Texture() {
    // The handle is null when the upload never ran or gave nothing, and then there is nothing to
    // free.
    if (handle_ && free_) free_(handle_);
}

TextureCache& TextureCache::instance() {
    // Never destroyed: freeing GPU textures after the renderer is gone would crash at exit.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

void TextureCache::setLoader(TextureLoader loader) { loader_ = std::move(loader); }

std::string TextureCache::fullPathOf(const std::string& file) {
    return file.front() == '/' ? file : Files::instance().resolve(file);
}

Texture* TextureCache::get(const std::string& asked) {
    if (asked.empty()) return nullptr;
    const auto alias = aliases_.find(asked);
    const std::string& file = alias == aliases_.end() ? asked : alias->second;
    if (file.empty()) return nullptr;
    const std::string full = fullPathOf(file);
    if (!full.empty()) {
        if (const auto it = cache_.find(full); it != cache_.end()) return it->second;
        if (Texture* t = loader_ ? loader_(full) : nullptr) {
            t->retain();
            cache_.emplace(full, t);
            if (t->isLoading()) {
                t->retain();
                loading_.push_back(t);
            }
            return t;
        }
    }
    // A file that is there but would not load is named by its path, as its loader names one it
    // found damaged: that report, made first, is then the only line.
    reportMissing("file", full.empty() ? file : full, "texture");
    return nullptr;
}

void TextureCache::finishLoading() {
    std::vector<Texture*> loading;
    // The list is taken out first, so a texture that starts loading during an upload waits for the
    // next pass.
    loading.swap(loading_);
    // Whatever is decoded goes first, so uploads overlap the decoding still under way; only when
    // nothing is ready does the pass wait, on the oldest.
    while (!loading.empty()) {
        auto ready = std::find_if(loading.begin(), loading.end(), [](Texture* t) { return t->isDecoded(); });
        if (ready == loading.end()) ready = loading.begin();
        Texture* t = *ready;
        loading.erase(ready);
        t->finishLoading();
        t->release();
    }
}

void TextureCache::setAlias(const std::string& name, const std::string& replacement) {
    if (name.empty()) return;
    aliases_[name] = replacement;
    // Only the replacement is wanted now: the name's own picture goes once no sprite holds it.
    if (const auto it = cache_.find(fullPathOf(name)); it != cache_.end()) {
        Texture* own = it->second;
        cache_.erase(it);
        own->release();
    }
}

void TextureCache::clearAlias(const std::string& name) { aliases_.erase(name); }

void TextureCache::clearAliases() { aliases_.clear(); }

void TextureCache::removeAll() {
    std::map<std::string, Texture*> all;
    all.swap(cache_);
    for (auto& [path, t] : all) t->release();
    // A texture nobody else holds is dropped unfinished: its decoding is called off.
    std::vector<Texture*> held;
    for (Texture* t : loading_) {
        // The cache's reference is already gone here, so a count of 1 is the list's own. With one
        // outside holder it is 2, and the texture is kept and finished below.
        if (t->referenceCount() > 1) held.push_back(t);
        else t->release();
    }
    loading_.swap(held);
    finishLoading();
}

}  // namespace engine
