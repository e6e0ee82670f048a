#include "SdlRenderer.h"

#include "OpaquePictures.h"
#include "PngWriter.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Threading.h>
#include <engine/WholeFile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace engine::platform {

namespace {

// An opaque picture (or a plain colour) with every vertex at full alpha hides what is under it:
// blending would hand back the source pixel itself, so the driver is spared reading the screen.
// A tint only scales the colour; any opacity below 255 still blends, exactly as before.
SDL_BlendMode sdlBlend(Blend blend, SDL_Texture* texture, const Vertex* vertices, int vertexCount) {
    // Decided before opacity is looked at: an opaque picture drawn additively must still add to
    // what is below.
    if (blend == Blend::Additive) return SDL_BLENDMODE_ADD;
    if (texture && !isOpaque(texture)) return SDL_BLENDMODE_BLEND;
    for (int i = 0; i < vertexCount; ++i) {
        if (vertices[i].a != 255) return SDL_BLENDMODE_BLEND;
    }
    return SDL_BLENDMODE_NONE;
}

// SDL refuses a whole geometry call when one texture coordinate is outside 0-1; rounding in a
// transform must not cost the picture.
float unit(float f) { return std::clamp(f, 0.0f, 1.0f); }


}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::shared_ptr<SdlTextures> textures, bool presents)
    : renderer_(renderer), textures_(std::move(textures)), presents_(presents), stillPrefix_(renderer) {
    // SDL's software renderer fills the triangles of a fan a little differently from those of the
    // quad it stands for; it blends on the processor anyway, where clear margins cost little.
    SDL_RendererInfo info;
    drawsOutlines_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

SdlRenderer::~SdlRenderer() {
    if (keptFrame_) SDL_FreeSurface(keptFrame_);
}

Size SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

void SdlRenderer::beginFrame(Color3B clear) {
    batchVertices_.clear();
    batchIndices_.clear();
    firstPart_ = true;
    checkedTexture_ = nullptr;
    const Size design = Director::instance().getDesignSize();
    SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
    scaleX_ = design.width > 0 ? float(outputW_) / design.width : 1;
    scaleY_ = design.height > 0 ? float(outputH_) / design.height : 1;
    designHeight_ = design.height;
    held_.begin(outputW_, outputH_, clear);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
}

SDL_Vertex SdlRenderer::outputVertex(const Vertex& v) const {
    SDL_Vertex out;
    // Design y grows upward and SDL's downward: with a design height of 640 and a scale of 2, y
    // 600 lands on row 80.
    out.position = {v.x * scaleX_, (designHeight_ - v.y) * scaleY_};
    out.color = {v.r, v.g, v.b, v.a};
    out.tex_coord = {unit(v.u), unit(v.v)};
    return out;
}

// Null means either no picture or one that is not live here; drawTriangles tells the two apart by
// asking for the handle again. Only a successful lookup is remembered.
SDL_Texture* SdlRenderer::usableTexture(Texture* texture) {
    if (!texture || !texture->handle()) return nullptr;
    if (texture != checkedTexture_) {
        if (!textures_->owns(texture)) return nullptr;
        checkedTexture_ = texture;
    }
    return static_cast<SDL_Texture*>(texture->handle());
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, Blend blend) {
    if (!vertices || vertexCount <= 0) return;
    SDL_Texture* sdlTexture = usableTexture(texture);
    if (texture && texture->handle() && !sdlTexture) {
        if (!toldStale_) {
            logLine("platform", "picture %s belongs to another view (a closed one?); not drawn",
                    texture->path().c_str());
            toldStale_ = true;
        }
        return;
    }
    const bool indexed = indices && indexCount > 0;
    if (indexed) {
        for (int i = 0; i < indexCount; ++i) {
            if (indices[i] < 0 || indices[i] >= vertexCount) {
                logLine("platform", "triangle index %d outside %d vertices; not drawn", indices[i], vertexCount);
                return;
            }
        }
    }
    outputVertices_.clear();
    for (int i = 0; i < vertexCount; ++i) outputVertices_.push_back(outputVertex(vertices[i]));
    held_.add(sdlTexture, texture, sdlBlend(blend, sdlTexture, vertices, vertexCount), outputVertices_.data(),
              vertexCount, indexed ? indices : nullptr, indexCount,
              sdlTexture ? textures_->plainColourOf(texture) : nullptr);
}

void SdlRenderer::submit() {
    // Only what is drawn before anything is read back mid-frame is the whole frame so far: a veil
    // drawn later cannot reach pixels sent before, nor can a beginning be one.
    if (firstPart_) held_.foldVeils();
    const std::vector<HeldDrawing>& drawings = held_.drawings();
    std::size_t from = 0;
    if (firstPart_ && stillPrefix_.available()) {
        held_.keys(textures_->freedCount(), steps_);
        const int covered = stillPrefix_.covered(steps_);
        if (covered > 0) stillPrefix_.putDown();
        from = std::size_t(covered);
        if (const int copied = stillPrefix_.worthCopying(steps_, covered)) {
            for (; from < std::size_t(copied); ++from) gather(drawings[from]);
            flush();
            stillPrefix_.keep(steps_, copied);
        }
    }
    firstPart_ = false;
    for (; from < drawings.size(); ++from) gather(drawings[from]);
    flush();
    held_.clear();
}

void SdlRenderer::gather(const HeldDrawing& d) {
    if (d.hidden) return;
    const SDL_Vertex* v = held_.verticesOf(d);
    if (drawsOutlines_ && d.mode != SDL_BLENDMODE_NONE && d.texture && d.vertexCount == 4 && d.indexCount == 6) {
        const std::vector<SDL_FPoint>* outline = textures_->outlineOf(d.picture);
        if (outline && drawnAlongOutline(d.texture, d.mode, v, *outline)) return;
    }
    gatherFor(d.texture, d.mode);
    const int base = int(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), v, v + d.vertexCount);
    const int* indices = held_.indicesOf(d);
    for (int i = 0; i < d.indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

void SdlRenderer::gatherFor(SDL_Texture* texture, SDL_BlendMode mode) {
    if (texture != batchTexture_ || mode != batchBlend_) {
        // Must run before the new pair is stored, since flush draws the old triangles with the
        // texture and blend held here.
        flush();
        batchTexture_ = texture;
        batchBlend_ = mode;
    }
}

bool SdlRenderer::drawnAlongOutline(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Vertex* quad,
                                    const std::vector<SDL_FPoint>& outline) {
    // The quad's corners by where they are in the picture: the whole picture, turned or flipped
    // any way, on a parallelogram, in one colour.
    const SDL_Vertex* corner[2][2] = {};
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint t = quad[i].tex_coord;
        if ((t.x != 0 && t.x != 1) || (t.y != 0 && t.y != 1)) return false;
        if (std::memcmp(&quad[i].color, &quad[0].color, sizeof quad[i].color) != 0) return false;
        corner[int(t.x)][int(t.y)] = &quad[i];
    }
    if (!corner[0][0] || !corner[1][0] || !corner[0][1] || !corner[1][1]) return false;
    const SDL_FPoint o = corner[0][0]->position, across = corner[1][0]->position, down = corner[0][1]->position;
    const SDL_FPoint ax{across.x - o.x, across.y - o.y}, dn{down.x - o.x, down.y - o.y};
    const SDL_FPoint far = corner[1][1]->position;
    if (std::abs(o.x + ax.x + dn.x - far.x) > 0.01f || std::abs(o.y + ax.y + dn.y - far.y) > 0.01f) return false;

    gatherFor(texture, mode);
    const int base = int(batchVertices_.size());
    for (const SDL_FPoint& t : outline) {
        SDL_Vertex v;
        v.position = {o.x + t.x * ax.x + t.y * dn.x, o.y + t.x * ax.y + t.y * dn.y};
        v.color = quad[0].color;
        v.tex_coord = t;
        batchVertices_.push_back(v);
    }
    for (int i = 1; i + 1 < int(outline.size()); ++i) batchIndices_.insert(batchIndices_.end(), {base, base + i, base + i + 1});
    return true;
}

void SdlRenderer::flush() {
    // Vertices can be left without triangles, as after an unindexed call with fewer than three.
    if (batchIndices_.empty()) {
        batchVertices_.clear();
        return;
    }
    // SDL takes the blend mode from the texture when there is one and from the renderer otherwise.
    // It is set for each batch, since the same texture may be drawn with different modes.
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    }
    if (SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), int(batchVertices_.size()),
                           batchIndices_.data(), int(batchIndices_.size())) != 0) {
        logLine("platform", "drawing failed: %s", SDL_GetError());
    }
    // Cleared after a failure too, so a refused batch is not sent again with the next one.
    batchVertices_.clear();
    batchIndices_.clear();
}

void SdlRenderer::fillRect(const Rect& r, Color3B color, std::uint8_t opacity) {
    const float x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
    const Vertex quad[4] = {
        {x0, y0, color.r, color.g, color.b, opacity, 0, 0},
        {x1, y0, color.r, color.g, color.b, opacity, 0, 0},
        {x1, y1, color.r, color.g, color.b, opacity, 0, 0},
        {x0, y1, color.r, color.g, color.b, opacity, 0, 0},
    };
    static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    // Going through the batch keeps the rectangle in order with the pictures around it. At opacity
    // 255 it is drawn without blending.
    drawTriangles(nullptr, quad, 4, kQuadIndices, 6, Blend::Alpha);
}

void SdlRenderer::endFrame() {
    submit();
    if (stillPrefix_.available()) stillPrefix_.endFrame(steps_);
    if (frameSink_) recordFrame();
    if (!presents_) {
        SDL_RenderFlush(renderer_);
        return;
    }
    // After a present the back buffer holds nothing reliable, so a frame someone asked a picture
    // of is read back first.
    if (Director::instance().wantsDraw() && !keptFrame_ && !photo_) keptFrame_ = readFrame();
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::keepFrame() {
    submit();
    if (keptFrame_) SDL_FreeSurface(keptFrame_);
    keptFrame_ = readFrame();
}

void SdlRenderer::recordFrames(FrameSink sink) { frameSink_ = std::move(sink); }

void SdlRenderer::recordFrame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Rows are packed without padding, so 640x360 takes 691200 bytes. At an unchanged size resize
    // leaves the old pixels in place, which is what a repeated frame relies on.
    recorded_.resize(std::size_t(w) * std::size_t(h) * 3);
    // A frame that cannot be read repeats the one before, so the recording keeps its timing.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, recorded_.data(), w * 3) != 0 &&
        !toldUnreadable_) {
        logLine("platform", "cannot read a frame back for the recording: %s", SDL_GetError());
        toldUnreadable_ = true;
    }
    // The sink gets a pointer into the reused buffer, whose pixels last only until the next
    // recorded frame.
    frameSink_(recorded_.data(), w, h);
}

// The caller owns the surface and must flush first, since triangles still in the batch are not in
// the pixels. Null on failure, with the reason in SDL_GetError().
SDL_Surface* SdlRenderer::readFrame() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!frame) return nullptr;
    // The surface's own pitch is passed because SDL may pad its rows beyond three bytes a pixel.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch) != 0) {
        SDL_FreeSurface(frame);
        return nullptr;
    }
    return frame;
}

bool SdlRenderer::savePng(const std::string& path) {
    submit();
    SDL_Surface* frame = keptFrame_ ? std::exchange(keptFrame_, nullptr) : readFrame();
    if (!frame) {
        logLine("platform", "cannot read the frame back for %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    // A frame of a run's record, not a photo: whole after a kill is enough, without the disk's wait.
    const bool saved = writePngFile(frame, path, Flush::ToSystem);
    if (!saved) logLine("platform", "cannot write %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(frame);
    return saved;
}

SDL_Surface* SdlRenderer::photoFrame(const std::string& path, int width, int height) {
    SDL_Surface* frame = keptFrame_ ? std::exchange(keptFrame_, nullptr) : readFrame();
    if (!frame) {
        logLine("platform", "cannot read the frame back for %s: %s", path.c_str(), SDL_GetError());
        return nullptr;
    }
    if (frame->w == width && frame->h == height) return frame;
    // Bilinear stretching works on 32-bit pixels only.
    SDL_Surface* source = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(frame);
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    const bool stretched = source && scaled && SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) == 0;
    if (source) SDL_FreeSurface(source);
    if (!stretched) {
        logLine("platform", "cannot write %s: %s", path.c_str(), SDL_GetError());
        if (scaled) SDL_FreeSurface(scaled);
        return nullptr;
    }
    return scaled;
}

bool SdlRenderer::savePngScaled(const std::string& path, int width, int height) {
    submit();
    SDL_Surface* frame = photoFrame(path, width, height);
    if (!frame) return false;
    const bool saved = writePngFile(frame, path, Flush::ToDisk);
    if (!saved) logLine("platform", "cannot write %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(frame);
    return saved;
}

SdlRenderer::PhotoInSteps::~PhotoInSteps() {
    png.reset();
    if (pixels) SDL_FreeSurface(pixels);
}

Renderer::Writing SdlRenderer::writePhoto(const std::string& path, int width, int height) {
    if (kHasThreads) return Renderer::writePhoto(path, width, height);
    // Without threads a photo's file is deflated on this one: the frame it is taken in only
    // reads it back and stretches it, and the frames after each deflate about a sixth of it.
    constexpr std::size_t kBytesAFrame = std::size_t(1) << 21;
    if (!photo_) {
        submit();
        SDL_Surface* frame = photoFrame(path, width, height);
        if (!frame) return Writing::Failed;
        photo_ = std::make_unique<PhotoInSteps>();
        photo_->path = path;
        photo_->pixels = frame;
        photo_->png = std::make_unique<PngInSteps>(PixelRows{static_cast<const std::uint8_t*>(frame->pixels), frame->w,
                                                             frame->h, frame->pitch, frame->format->BytesPerPixel});
        return Writing::Going;
    }
    if (!photo_->png->advance(kBytesAFrame)) return Writing::Going;
    std::string why = photo_->png->why();
    const bool saved = photo_->png->ok() && replaceWholeFile(photo_->path, photo_->png->file(), why, Flush::ToDisk);
    if (!saved) logLine("platform", "cannot write %s: %s", photo_->path.c_str(), why.c_str());
    photo_.reset();
    return saved ? Writing::Done : Writing::Failed;
}

}  // namespace engine::platform
