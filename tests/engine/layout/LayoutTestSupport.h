#pragma once
// Shared set-up for the layout tests: a temporary asset folder, pictures that need no SDL (a
// file named "arm_40x20.png" loads as a 40 x 20 pixel texture), captured log lines and a running
// scene to put nodes in.
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace moonvale::test {

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Writes an asset file under the temporary root.
    void write(const std::string& name, const std::string& text) const;
    /// `base` made unique in this run ("3-dancer.csb"): parsed timelines are shared per file and
    /// misses are reported once per file, so cases that share a name could mask each other.
    static std::string unique(const std::string& base);
    /// Log lines that contain every one of `parts`.
    std::vector<std::string> logsWith(std::initializer_list<std::string> parts) const;
    /// Steps the director `frames` frames of virtual time.
    static void stepFrames(int frames);

    std::string assetRoot_;
    std::vector<std::string> logs_;
    engine::Scene* scene_ = nullptr;
};

/// A renderer that keeps what it was asked to draw.
class RecordingRenderer : public engine::Renderer {
public:
    struct Batch {
        engine::Texture* texture;
        std::vector<engine::Vertex> vertices;
        std::vector<int> indices;
        engine::Blend blend;
    };
    std::vector<Batch> batches;

    void beginFrame(engine::Color3B) override {}
    void drawTriangles(engine::Texture* texture, const engine::Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount, engine::Blend blend) override {
        batches.push_back({texture, {vertices, vertices + vertexCount}, {indices, indices + indexCount}, blend});
    }
    void fillRect(const engine::Rect&, engine::Color3B, std::uint8_t) override {}
    void endFrame() override {}
    bool savePng(const std::string&) override { return false; }
};

}  // namespace moonvale::test
