#pragma once
// The floor the benchmarks compare against: the triangles one frame of a scene asks for,
// recorded once (already in pixels), then sent by hand with direct SDL_RenderGeometry calls, as a
// hand-written SDL program would.
#include <engine/Director.h>
#include <engine/Renderer.h>
#include <engine/Texture.h>

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

namespace benchfloor {

using namespace engine;

/// Keeps what one frame asks to draw, already in pixels, one entry per call.
class RecordingRenderer : public Renderer {
public:
    struct Call {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Call> calls;
    std::size_t triangles() const {
        std::size_t n = 0;
        for (const Call& c : calls) n += c.indices.size() / 3;
        return n;
    }

    explicit RecordingRenderer(Size pixels) {
        const Size design = Director::instance().getDesignSize();
        sx_ = pixels.width / design.width;
        sy_ = pixels.height / design.height;
        height_ = design.height;
    }
    void beginFrame(Color3B) override { calls.clear(); }
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, Blend blend) override {
        Call call{texture ? static_cast<SDL_Texture*>(texture->handle()) : nullptr,
                  blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, {}, {}};
        call.indices.assign(indices, indices + indexCount);
        for (int i = 0; i < vertexCount; ++i) {
            const Vertex& v = vertices[i];
            call.vertices.push_back({{v.x * sx_, (height_ - v.y) * sy_}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
        }
        calls.push_back(std::move(call));
    }
    void fillRect(const Rect&, Color3B, std::uint8_t) override {}
    void endFrame() override {}
    bool savePng(const std::string&) override { return false; }

private:
    float sx_ = 1, sy_ = 1, height_ = 640;
};

inline void drawByHand(SDL_Renderer* sdl, const std::vector<RecordingRenderer::Call>& calls) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (const auto& c : calls) {
        if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
        else SDL_SetRenderDrawBlendMode(sdl, c.blend);
        SDL_RenderGeometry(sdl, c.texture, c.vertices.data(), int(c.vertices.size()), c.indices.data(),
                           int(c.indices.size()));
    }
}

/// The same calls merged where texture and blend repeat: the best SDL can be asked to do.
inline std::vector<RecordingRenderer::Call> merged(const std::vector<RecordingRenderer::Call>& calls) {
    std::vector<RecordingRenderer::Call> out;
    for (const auto& c : calls) {
        if (out.empty() || out.back().texture != c.texture || out.back().blend != c.blend) {
            out.push_back({c.texture, c.blend, {}, {}});
        }
        auto& m = out.back();
        const int base = int(m.vertices.size());
        m.vertices.insert(m.vertices.end(), c.vertices.begin(), c.vertices.end());
        for (int i : c.indices) m.indices.push_back(base + i);
    }
    return out;
}

/// Waits for the GPU: reading a pixel back cannot happen before every queued draw is done.
inline void finishDrawing(SDL_Renderer* sdl) {
    Uint32 pixel;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA8888, &pixel, 4);
}

}  // namespace benchfloor
