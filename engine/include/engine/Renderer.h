#pragma once
// What nodes draw into. Vertices are in design points (origin bottom left); the renderer maps the
// design area onto the screen, x and y stretched independently.
#include <engine/Geometry.h>

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Texture;

struct Vertex {
    float x = 0, y = 0;        // design points
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;        // texture coordinates 0-1, v = 0 at the picture's top
};

enum class Blend { Alpha, Additive };

class Renderer {
public:
    virtual ~Renderer() = default;
    /// Starts a frame cleared to `clear`.
    virtual void beginFrame(Color3B clear) = 0;
    /// Textured (or, with a null texture, plain coloured) triangles.
    virtual void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, Blend blend) = 0;
    /// A solid rectangle in design points with opacity 0-255 (fade veils, host cards).
    virtual void fillRect(const Rect& r, Color3B color, std::uint8_t opacity) = 0;
    /// Reads back what is drawn so far; the next `savePng` writes that picture (a screen capture
    /// keeps the host's overlay, drawn after this, out of the photo).
    virtual void keepFrame() {}
    /// Ends the frame (presents it on a window).
    virtual void endFrame() = 0;
    /// Writes the last drawn frame as a PNG file; false when that fails.
    virtual bool savePng(const std::string& path) = 0;
    /// The same picture stretched to `width` x `height` pixels (back ends that cannot scale
    /// write it as it is).
    virtual bool savePngScaled(const std::string& path, int width, int height) {
        (void)width;
        (void)height;
        return savePng(path);
    }
    /// How far writing a photo has come.
    enum class Writing { Done, Failed, Going };
    /// Writes the picture `savePngScaled` would, over as many frames as the back end likes: it
    /// is called again after each frame while it says `Going`. The kept frame is taken at the
    /// first call.
    virtual Writing writePhoto(const std::string& path, int width, int height) {
        return savePngScaled(path, width, height) ? Writing::Done : Writing::Failed;
    }
    /// From now on every frame, as it ends, goes to `sink` whole (host overlay included): RGB,
    /// 3 bytes a pixel, rows top first and packed. A video of a run is made of these. nullptr
    /// stops it; back ends that cannot read their frames back never call it.
    using FrameSink = std::function<void(const std::uint8_t* rgb, int width, int height)>;
    virtual void recordFrames(FrameSink sink) { (void)sink; }
};

/// Helper for sprites and particles: the quad of a picture of `size` points, mapped by `world`.
void drawQuad(Renderer& renderer, Texture* texture, const AffineTransform& world, Size size,
              float u0, float v0, float u1, float v1, Color3B color, std::uint8_t opacity,
              Blend blend);

}  // namespace engine
