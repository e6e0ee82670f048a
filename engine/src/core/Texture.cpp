#include <engine/Files.h>
#include <engine/Log.h>
#include <engine/Texture.h>

#include <utility>

namespace engine {

Texture* Texture::createFromHandle(void* handle, int w, int h, std::string path,
                                   std::function<void(void*)> freeHandle) {
    Texture* t = makeAutoreleased<Texture>();
    t->handle_ = handle;
    t->w_ = w;
    t->h_ = h;
    t->path_ = std::move(path);
    t->free_ = std::move(freeHandle);
    return t;
}

Texture::~Texture() {
    if (handle_ && free_) free_(handle_);
}

TextureCache& TextureCache::instance() {
    // Never destroyed: freeing GPU textures after the renderer is gone would crash at exit.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

void TextureCache::setLoader(TextureLoader loader) { loader_ = std::move(loader); }

Texture* TextureCache::get(const std::string& file) {
    if (file.empty()) return nullptr;
    const std::string full = file.front() == '/' ? file : Files::instance().resolve(file);
    if (!full.empty()) {
        if (const auto it = cache_.find(full); it != cache_.end()) return it->second;
        if (Texture* t = loader_ ? loader_(full) : nullptr) {
            t->retain();
            cache_.emplace(full, t);
            return t;
        }
    }
    reportMissing("file", file, "texture");
    return nullptr;
}

void TextureCache::removeAll() {
    std::map<std::string, Texture*> all;
    all.swap(cache_);
    for (auto& [path, t] : all) t->release();
}

}  // namespace engine
