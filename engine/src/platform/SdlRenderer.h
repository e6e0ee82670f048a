#pragma once
// The renderer over an SDL_Renderer. Design points are mapped to output pixels with x and y
// stretched independently and y flipped. A frame's drawings are held until it is shown (or read
// back), so that a beginning the frame shares with the last one can be put down from a copy
// (StillPrefix.h). Opaque pictures at full opacity are drawn without blending; a picture with
// clear margins is drawn over its ink outline only (InkOutline.h). Consecutive triangles with the
// same picture and blend are gathered and sent to SDL as one geometry call: SDL makes one GL draw
// per call, and a scene is mostly runs of the same texture (particles, item grids), so this keeps
// draw order and cuts the calls.
#include "HeldFrame.h"
#include "PngWriter.h"
#include "SdlTextures.h"
#include "StillPrefix.h"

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
    Writing writePhoto(const std::string& path, int width, int height) override;
    void keepFrame() override;
    void recordFrames(FrameSink sink) override;

    /// Output size in pixels.
    Size outputSize() const;
    /// Sends everything drawn so far to SDL.
    void submit();

private:
    SDL_Texture* usableTexture(Texture* texture);
    /// A vertex in design points as SDL draws it, in output pixels.
    SDL_Vertex outputVertex(const Vertex& v) const;
    SDL_Surface* readFrame() const;
    /// The kept frame (or, with none, the frame as it is) at `width` x `height`, stretched if it
    /// is not (RGB, 24 or 32 bits a pixel); nullptr (reported) when it cannot be had.
    SDL_Surface* photoFrame(const std::string& path, int width, int height);
    /// Hands the frame drawn so far to the recording sink.
    void recordFrame();
    /// Gathers one held drawing.
    void gather(const HeldDrawing& drawing);
    /// Sends the gathered triangles to SDL.
    void flush();
    /// The gathered triangles go first unless they share `texture` and `mode`.
    void gatherFor(SDL_Texture* texture, SDL_BlendMode mode);
    /// Gathers a quad of a whole picture as a fan over its ink outline; whether it could.
    bool drawnAlongOutline(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Vertex* quad,
                           const std::vector<SDL_FPoint>& outline);

    SDL_Renderer* renderer_;
    std::shared_ptr<SdlTextures> textures_;
    bool presents_;
    bool drawsOutlines_ = false;
    float scaleX_ = 1, scaleY_ = 1, designHeight_ = 640;
    int outputW_ = 0, outputH_ = 0;
    StillPrefix stillPrefix_;
    bool firstPart_ = true;             // nothing of the frame has been sent yet

    HeldFrame held_;
    std::vector<SDL_Vertex> outputVertices_;  // one drawing's, reused
    std::vector<StillPrefix::Step> steps_;

    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;

    // The last texture found live, to skip the lookup; pictures are not freed while a frame draws.
    const Texture* checkedTexture_ = nullptr;
    bool toldStale_ = false;
    SDL_Surface* keptFrame_ = nullptr;     // a window's frame kept for a capture before present
    // A photo being written a few rows a frame, where there are no threads to deflate it at once.
    struct PhotoInSteps {
        std::string path;
        SDL_Surface* pixels = nullptr;
        std::unique_ptr<PngInSteps> png;
        ~PhotoInSteps();
    };
    std::unique_ptr<PhotoInSteps> photo_;
    FrameSink frameSink_;
    bool toldUnreadable_ = false;
    std::vector<std::uint8_t> recorded_;   // one frame's pixels, reused
};

}  // namespace engine::platform
