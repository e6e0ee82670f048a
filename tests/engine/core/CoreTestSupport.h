#pragma once
// Shared pieces of the core tests: a renderer that records what is drawn, a texture loader that
// makes pictures of known sizes without touching a disk, and a fixture giving every test a fresh
// director with virtual time.
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Node.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Texture.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace coretest {

class RecordingRenderer : public engine::Renderer {
public:
    struct Batch {
        engine::Texture* texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        engine::Blend blend;
    };
    struct Fill {
        engine::Rect rect;
        engine::Color3B color;
        std::uint8_t opacity;
    };

    int frames = 0;
    std::vector<Batch> batches;
    std::vector<Fill> fills;

    void beginFrame(engine::Color3B) override {
        ++frames;
        batches.clear();
        fills.clear();
    }
    void drawTriangles(engine::Texture* texture, const engine::Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, engine::Blend blend) override {
        batches.push_back({texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}, blend});
    }
    void fillRect(const engine::Rect& r, engine::Color3B color, std::uint8_t opacity) override {
        fills.push_back({r, color, opacity});
    }
    void endFrame() override {}
    bool savePng(const std::string&) override { return true; }

    /// Paths of the textures drawn this frame, in order.
    std::vector<std::string> drawnPaths() const {
        std::vector<std::string> out;
        for (const Batch& b : batches) out.push_back(b.texture ? b.texture->path() : "");
        return out;
    }
};

/// Pictures known by absolute path with their pixel sizes; anything else fails to load.
class FakePictures {
public:
    void add(const std::string& path, int w, int h) { sizes_[path] = {w, h}; }
    int loads = 0;
    engine::TextureLoader loader() {
        return [this](const std::string& full) -> engine::Texture* {
            const auto it = sizes_.find(full);
            if (it == sizes_.end()) return nullptr;
            ++loads;
            return engine::Texture::createFromHandle(nullptr, it->second.first, it->second.second, full, {});
        };
    }

private:
    std::map<std::string, std::pair<int, int>> sizes_;
};

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        director().reset();
        engine::TextureCache::instance().removeAll();
        engine::forgetReportedMissing();
        engine::setLogSink([this](const std::string& line) { logs.push_back(line); });
        pictures.add("/pics/a.png", 64, 32);
        pictures.add("/pics/b.png", 40, 40);
        pictures.add("/pics/c.png", 20, 60);
        engine::TextureCache::instance().setLoader(pictures.loader());
    }
    void TearDown() override {
        director().reset();
        engine::TextureCache::instance().removeAll();
        engine::TextureCache::instance().clearAliases();
        engine::TextureCache::instance().setLoader(nullptr);
        engine::setLogSink(nullptr);
    }

    static engine::Director& director() { return engine::Director::instance(); }

    /// A fresh scene, already running.
    engine::Scene* runScene() {
        engine::Scene* s = engine::Scene::create();
        director().runWithScene(s);
        return s;
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) director().stepFrame();
    }

    /// Whether some log line contains `text`.
    bool logged(const std::string& text) const {
        for (const auto& l : logs)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> logs;
    FakePictures pictures;
    // Outlives every scene and node of a test: the director lets go of them in TearDown.
    std::vector<std::string> journal;
};

/// A node that writes its lifecycle calls and its destruction into a shared journal.
class JournalNode : public engine::Node {
public:
    static JournalNode* create(std::vector<std::string>& journal, std::string label) {
        auto* n = new JournalNode(journal, std::move(label));
        n->autorelease();
        return n;
    }
    void onEnter() override {
        journal_.push_back(label_ + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        journal_.push_back(label_ + ".entered");
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        journal_.push_back(label_ + ".exit");
        Node::onExit();
    }

protected:
    JournalNode(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    ~JournalNode() override { journal_.push_back(label_ + ".freed"); }

private:
    std::vector<std::string>& journal_;
    std::string label_;
};

/// The same for scenes.
class JournalScene : public engine::Scene {
public:
    static JournalScene* create(std::vector<std::string>& journal, std::string label) {
        auto* s = new JournalScene(journal, std::move(label));
        s->autorelease();
        return s;
    }
    void onEnter() override {
        journal_.push_back(label_ + ".enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        journal_.push_back(label_ + ".entered");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        journal_.push_back(label_ + ".exit");
        Scene::onExit();
    }

protected:
    JournalScene(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    ~JournalScene() override { journal_.push_back(label_ + ".freed"); }

private:
    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace coretest
