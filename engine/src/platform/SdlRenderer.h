#pragma once
// The renderer over an SDL_Renderer. Design points are mapped to output pixels with x and y
// stretched independently and y flipped. Opaque pictures at full opacity are drawn without
// blending. Consecutive triangles with the same picture and blend are gathered and sent to SDL
// as one geometry call: SDL makes one GL draw per call, and a scene is mostly runs of the same
// texture (particles, item grids), so this keeps draw order and cuts the calls.
#include "SdlTextures.h"

#include <engine/Renderer.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace engine::platform {

class SdlRenderer : public Renderer {
public:
    /// `presents`: a window's renderer shows each frame; a headless one only finishes it.
    SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<SdlTextures> textures, bool presents);
    ~SdlRenderer() override;

    void beginFrame(Color3B clear) override;
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, Blend blend) override;
    void fillRect(const Rect& r, Color3B color, std::uint8_t opacity) override;
    void endFrame() override;
    bool savePng(const std::string& path) override;
    bool savePngScaled(const std::string& path, int width, int height) override;
    void keepFrame() override;

    /// Output size in pixels.
    Size outputSize() const;
    /// Sends the gathered triangles to SDL.
    void flush();

private:
    SDL_Texture* usableTexture(Texture* texture);
    SDL_Surface* readFrame() const;

    SDL_Renderer* renderer_;
    std::shared_ptr<SdlTextures> textures_;
    bool presents_;
    float scaleX_ = 1, scaleY_ = 1, designHeight_ = 640;

    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;

    // The last texture found live, to skip the lookup; pictures are not freed while a frame draws.
    const Texture* checkedTexture_ = nullptr;
    bool toldStale_ = false;
    SDL_Surface* keptFrame_ = nullptr;     // a window's frame kept for a capture before present
};

}  // namespace engine::platform
