/*
 * Lets the engine run on arbitrary bytes without a display, real assets or lasting files. An
 * input's bytes go to a file in one temporary folder, which can also be the asset root, so the
 * engine's own readers open them by name. `freshScene` then gives the input a scene, `stepAndDraw`
 * runs it against a renderer that only checks geometry, and `cleanUp` clears the shared engine
 * state before the next input.
 */
#include "FuzzSupport.h"

#include <engine/Director.h>
#include <engine/Files.h>
#include <engine/Log.h>
#include <engine/Ref.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Texture.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace {

std::string folder;

void removeScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

class DiscardingRenderer : public engine::Renderer {
public:
    void beginFrame(engine::Color3B) override {}
    void drawTriangles(engine::Texture*, const engine::Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, engine::Blend) override {
        // Touch every vertex and index so the sanitizers see any that lie outside what was built.
        for (int i = 0; i < indexCount; ++i)
            if (indices[i] < 0 || indices[i] >= vertexCount) std::abort();
        // The sum ends in a volatile member, so the compiler cannot drop the vertex reads as
        // having no effect.
        float sum = 0;
        for (int i = 0; i < vertexCount; ++i) sum += vertices[i].x + vertices[i].y;
        sink_ = sum;
    }
    void fillRect(const engine::Rect&, engine::Color3B, std::uint8_t) override {}
    void endFrame() override {}
    bool savePng(const std::string&) override { return false; }

private:
    volatile float sink_ = 0;
};

}  // namespace

const std::string& scratchFolder() {
    if (folder.empty()) {
        // Memory-backed where there is one: the settings store syncs every write to disk, and
        // on a real disk those syncs, not the readers, would set the pace.
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "moonvale-fuzz-XXXXXX").string();
        // `mkdtemp` writes the chosen name over the Xs in `pattern` itself, hence the writable
        // `data()`.
        if (!::mkdtemp(pattern.data())) {
            std::perror("fuzz: cannot make a scratch folder");
            std::abort();
        }
        folder = pattern + "/";
        // Registered once, since `folder` is no longer empty on later calls.
        std::atexit(removeScratchFolder);
    }
    return folder;
}

std::string writeScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const std::string path = scratchFolder() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // `out` closes before the caller has the path, so a reader does not meet a half-flushed file.
    return path;
}

void quietLogs() {
    engine::setLogSink([](const std::string&) {});
}

void useScratchAssets() {
    auto& files = engine::Files::instance();
    files.setAssetRoot(scratchFolder());
    files.clearSearchPaths();
    // The loader never opens the path, so a picture the input names need not exist.
    engine::TextureCache::instance().setLoader([](const std::string& fullPath) {
        return engine::Texture::createFromHandle(nullptr, 8, 8, fullPath, {});
    });
}

void freshScene() {
    engine::forgetReportedMissing();
    engine::Director::instance().reset();
    engine::Director::instance().runWithScene(engine::Scene::create());
}

void stepAndDraw(int frames) {
    DiscardingRenderer renderer;
    for (int i = 0; i < frames; ++i) {
        engine::Director::instance().stepFrame();
        engine::Director::instance().draw(renderer);
    }
}

void cleanUp() {
    // The scene goes first, then the pool, then the cache: objects leave before the textures they
    // may use.
    engine::Director::instance().reset();
    engine::autoreleasePool::drain();
    engine::TextureCache::instance().removeAll();
}

}  // namespace fuzz
