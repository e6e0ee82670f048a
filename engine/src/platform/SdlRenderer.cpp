#include "SdlRenderer.h"

#include "OpaquePictures.h"
#include "PngWriter.h"

#include <engine/Director.h>
#include <engine/Log.h>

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

// One 8-bit colour channel times another, as drawing multiplies them.
Uint8 scaled(Uint8 a, Uint8 b) { return Uint8((unsigned(a) * b + 127) / 255); }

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
    held_.clear();
    heldVertices_.clear();
    heldIndices_.clear();
    firstPart_ = true;
    checkedTexture_ = nullptr;
    const Size design = Director::instance().getDesignSize();
    SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_);
    scaleX_ = design.width > 0 ? float(outputW_) / design.width : 1;
    scaleY_ = design.height > 0 ? float(outputH_) / design.height : 1;
    designHeight_ = design.height;
    clear_ = clear;
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
}

SDL_Vertex SdlRenderer::outputVertex(const Vertex& v) const {
    SDL_Vertex out;
    out.position = {v.x * scaleX_, (designHeight_ - v.y) * scaleY_};
    out.color = {v.r, v.g, v.b, v.a};
    out.tex_coord = {unit(v.u), unit(v.v)};
    return out;
}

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
    Drawing drawing;
    drawing.texture = sdlTexture;
    drawing.picture = texture;
    drawing.mode = sdlBlend(blend, sdlTexture, vertices, vertexCount);
    drawing.firstVertex = int(heldVertices_.size());
    drawing.vertexCount = vertexCount;
    drawing.firstIndex = int(heldIndices_.size());
    for (int i = 0; i < vertexCount; ++i) heldVertices_.push_back(outputVertex(vertices[i]));
    if (const SDL_Color* plain = sdlTexture ? textures_->plainColourOf(texture) : nullptr) {
        // A picture of one colour is that colour: drawn without sampling it.
        drawing.texture = nullptr;
        for (int i = 0; i < vertexCount; ++i) {
            SDL_Color& c = heldVertices_[heldVertices_.size() - std::size_t(vertexCount - i)].color;
            c.r = scaled(c.r, plain->r), c.g = scaled(c.g, plain->g), c.b = scaled(c.b, plain->b);
        }
    }
    if (indexed) {
        heldIndices_.insert(heldIndices_.end(), indices, indices + indexCount);
    } else {
        for (int i = 0; i + 2 < vertexCount; i += 3) heldIndices_.insert(heldIndices_.end(), {i, i + 1, i + 2});
    }
    drawing.indexCount = int(heldIndices_.size()) - drawing.firstIndex;
    held_.push_back(drawing);
}

void SdlRenderer::submit() {
    if (firstPart_) foldVeils();
    std::size_t from = 0;
    if (firstPart_ && stillPrefix_.available()) {
        stepsOfHeld();
        const int covered = stillPrefix_.covered(steps_);
        if (covered > 0) stillPrefix_.putDown();
        from = std::size_t(covered);
        if (const int copied = stillPrefix_.worthCopying(steps_, covered)) {
            for (; from < std::size_t(copied); ++from) gather(held_[from]);
            flush();
            stillPrefix_.keep(steps_, copied);
        }
    }
    firstPart_ = false;
    for (; from < held_.size(); ++from) gather(held_[from]);
    flush();
    held_.clear();
    heldVertices_.clear();
    heldIndices_.clear();
}

void SdlRenderer::stepsOfHeld() {
    // FNV-1a over everything that decides a drawing's pixels, carried from one drawing to the
    // next, so a step's key stands for the whole frame up to it. Pictures are known by their
    // address, which a new picture may take once the old one is freed: the count of freed
    // pictures goes in first.
    std::uint64_t key = 14695981039346656037ull;
    auto mix = [&key](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) key = (key ^ bytes[i]) * 1099511628211ull;
    };
    const std::uint64_t freed = textures_->freedCount();
    mix(&freed, sizeof freed);
    mix(&clear_, sizeof clear_);
    mix(&outputW_, sizeof outputW_);
    mix(&outputH_, sizeof outputH_);
    steps_.clear();
    for (const Drawing& d : held_) {
        if (d.hidden) {
            steps_.push_back({key, SDL_Rect{}});
            continue;
        }
        mix(&d.texture, sizeof d.texture);
        mix(&d.mode, sizeof d.mode);
        mix(&d.vertexCount, sizeof d.vertexCount);
        mix(&d.indexCount, sizeof d.indexCount);
        const SDL_Vertex* v = &heldVertices_[std::size_t(d.firstVertex)];
        float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
        for (int i = 0; i < d.vertexCount; ++i) {
            mix(&v[i].position, sizeof v[i].position);
            mix(&v[i].color, sizeof v[i].color);
            mix(&v[i].tex_coord, sizeof v[i].tex_coord);
            minX = std::min(minX, v[i].position.x), maxX = std::max(maxX, v[i].position.x);
            minY = std::min(minY, v[i].position.y), maxY = std::max(maxY, v[i].position.y);
        }
        if (d.indexCount > 0) mix(&heldIndices_[std::size_t(d.firstIndex)], sizeof(int) * std::size_t(d.indexCount));
        // Every pixel whose centre the triangles can reach, clipped to the output.
        const int x0 = std::max(0, int(std::floor(minX))), y0 = std::max(0, int(std::floor(minY)));
        const int x1 = std::min(outputW_, int(std::ceil(maxX))), y1 = std::min(outputH_, int(std::ceil(maxY)));
        StillPrefix::Step step;
        step.key = key;
        if (x1 > x0 && y1 > y0) step.box = {x0, y0, x1 - x0, y1 - y0};
        steps_.push_back(step);
    }
}

bool SdlRenderer::isBlack(const Drawing& d) const {
    if (d.texture) return false;
    for (int i = 0; i < d.vertexCount; ++i) {
        const SDL_Color c = heldVertices_[std::size_t(d.firstVertex + i)].color;
        if (c.r || c.g || c.b) return false;
    }
    return true;
}

bool SdlRenderer::uprightBox(const Drawing& d, Box& box) const {
    if (d.vertexCount != 4 || d.indexCount != 6) return false;
    const SDL_Vertex* v = &heldVertices_[std::size_t(d.firstVertex)];
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, v[i].position.x), maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y), maxY = std::max(maxY, v[i].position.y);
    }
    // Every corner on two of its sides, and its two triangles covering it once.
    for (int i = 0; i < 4; ++i) {
        if ((v[i].position.x != minX && v[i].position.x != maxX) || (v[i].position.y != minY && v[i].position.y != maxY)) {
            return false;
        }
    }
    const int* t = &heldIndices_[std::size_t(d.firstIndex)];
    auto area = [&](const int* c) {
        const SDL_FPoint p = v[c[0]].position, q = v[c[1]].position, r = v[c[2]].position;
        return std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    };
    const float half = (maxX - minX) * (maxY - minY) / 2;
    if (half <= 0 || std::abs(area(t) - half) > 0.5f || std::abs(area(t + 3) - half) > 0.5f) return false;
    // Beyond the output nothing shows: a side that reaches an edge stands for everything past it.
    constexpr float kFar = 1e30f;
    box = {minX <= 0 ? -kFar : minX, minY <= 0 ? -kFar : minY, maxX >= float(outputW_) ? kFar : maxX,
           maxY >= float(outputH_) ? kFar : maxY};
    return true;
}

bool SdlRenderer::liesWithin(const Drawing& d, const Box& box) const {
    for (int i = 0; i < d.vertexCount; ++i) {
        const SDL_FPoint p = heldVertices_[std::size_t(d.firstVertex + i)].position;
        if (p.x < box.x0 || p.x > box.x1 || p.y < box.y0 || p.y > box.y1) return false;
    }
    return true;
}

namespace {

// Rectangles inside the union of two boxes: the one as wide as both share where their heights
// meet, and the one as high as both share where their widths meet.
std::vector<SdlRenderer::Box> withinBoth(const SdlRenderer::Box& a, const SdlRenderer::Box& b) {
    std::vector<SdlRenderer::Box> out;
    if (a.y0 <= b.y1 && b.y0 <= a.y1) {
        out.push_back({std::max(a.x0, b.x0), std::min(a.y0, b.y0), std::min(a.x1, b.x1), std::max(a.y1, b.y1)});
    }
    if (a.x0 <= b.x1 && b.x0 <= a.x1) {
        out.push_back({std::min(a.x0, b.x0), std::max(a.y0, b.y0), std::max(a.x1, b.x1), std::min(a.y1, b.y1)});
    }
    return out;
}

}  // namespace

bool SdlRenderer::veiledWhole(std::size_t veil, const Box& box, const std::vector<std::pair<std::size_t, Box>>& covers) const {
    // Every drawing before the veil must show only where the veil lies: it lies within the veil,
    // or within the veil and an opaque rectangle drawn over it later, or it is black.
    for (std::size_t j = 0; j < veil; ++j) {
        const Drawing& d = held_[j];
        // Adding saturates: under a veil the sum of two dimmed colours is not the dimmed sum.
        if (d.mode == SDL_BLENDMODE_ADD) return false;
        if (d.hidden || isBlack(d) || liesWithin(d, box)) continue;
        bool within = false;
        for (const auto& [at, cover] : covers) {
            if (at <= j) continue;
            for (const Box& both : withinBoth(box, cover)) within = within || liesWithin(d, both);
            if (within) break;
        }
        if (!within) return false;
    }
    return true;
}

void SdlRenderer::foldVeils() {
    // A black veil of opacity a over everything drawn before it leaves each of their pixels at
    // (1 - a) of its colour, which is what drawing each of them with its colour scaled by (1 - a)
    // gives too, for every blended picture: so the veil need not be drawn at all, and a software
    // driver is spared a screen of blended pixels. That holds where every pixel drawn before it
    // that shows is under the veil, on a black clear (black stays black), and nothing before it
    // was added.
    if (clear_.r || clear_.g || clear_.b) return;
    std::vector<std::pair<std::size_t, Box>> covers;  // opaque rectangles, by where they are drawn
    std::vector<std::size_t> veils;
    for (std::size_t i = 0; i < held_.size(); ++i) {
        const Drawing& d = held_[i];
        Box box;
        if (d.mode == SDL_BLENDMODE_NONE && uprightBox(d, box)) covers.push_back({i, box});
        if (d.mode == SDL_BLENDMODE_BLEND && d.vertexCount == 4 && isBlack(d)) veils.push_back(i);
    }
    if (veils.empty()) return;
    int keep = 255 * 256;  // what is left of the colours below, in 1/(255 * 256)
    for (std::size_t i = held_.size(); i-- > 0;) {
        Drawing& d = held_[i];
        const SDL_Vertex* corners = heldVertices_.data() + d.firstVertex;
        const Uint8 alpha = corners[0].color.a;
        Box box;
        if (std::find(veils.begin(), veils.end(), i) != veils.end() && uprightBox(d, box) &&
            std::all_of(corners, corners + 4, [alpha](const SDL_Vertex& v) { return v.color.a == alpha; }) &&
            veiledWhole(i, box, covers)) {
            d.hidden = true;
            keep = keep * (255 - alpha) / 255;
            continue;
        }
        if (keep == 255 * 256 || d.hidden) continue;
        for (int k = 0; k < d.vertexCount; ++k) {
            SDL_Color& c = heldVertices_[std::size_t(d.firstVertex + k)].color;
            c.r = Uint8((c.r * keep + 255 * 128) / (255 * 256));
            c.g = Uint8((c.g * keep + 255 * 128) / (255 * 256));
            c.b = Uint8((c.b * keep + 255 * 128) / (255 * 256));
        }
    }
}

void SdlRenderer::gather(const Drawing& d) {
    if (d.hidden) return;
    const SDL_Vertex* v = &heldVertices_[std::size_t(d.firstVertex)];
    if (drawsOutlines_ && d.mode != SDL_BLENDMODE_NONE && d.texture && d.vertexCount == 4 && d.indexCount == 6) {
        const std::vector<SDL_FPoint>* outline = textures_->outlineOf(d.picture);
        if (outline && drawnAlongOutline(d.texture, d.mode, v, *outline)) return;
    }
    gatherFor(d.texture, d.mode);
    const int base = int(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), v, v + d.vertexCount);
    for (int i = 0; i < d.indexCount; ++i) batchIndices_.push_back(base + heldIndices_[std::size_t(d.firstIndex + i)]);
}

void SdlRenderer::gatherFor(SDL_Texture* texture, SDL_BlendMode mode) {
    if (texture != batchTexture_ || mode != batchBlend_) {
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
    if (batchIndices_.empty()) {
        batchVertices_.clear();
        return;
    }
    if (batchTexture_) {
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    }
    if (SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), int(batchVertices_.size()),
                           batchIndices_.data(), int(batchIndices_.size())) != 0) {
        logLine("platform", "drawing failed: %s", SDL_GetError());
    }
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
    if (Director::instance().wantsDraw() && !keptFrame_) keptFrame_ = readFrame();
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
    recorded_.resize(std::size_t(w) * std::size_t(h) * 3);
    // A frame that cannot be read repeats the one before, so the recording keeps its timing.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, recorded_.data(), w * 3) != 0 &&
        !toldUnreadable_) {
        logLine("platform", "cannot read a frame back for the recording: %s", SDL_GetError());
        toldUnreadable_ = true;
    }
    frameSink_(recorded_.data(), w, h);
}

SDL_Surface* SdlRenderer::readFrame() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!frame) return nullptr;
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

bool SdlRenderer::savePngScaled(const std::string& path, int width, int height) {
    submit();
    SDL_Surface* frame = keptFrame_ ? std::exchange(keptFrame_, nullptr) : readFrame();
    if (!frame) {
        logLine("platform", "cannot read the frame back for %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    if (frame->w == width && frame->h == height) {
        const bool saved = writePngFile(frame, path, Flush::ToDisk);
        if (!saved) logLine("platform", "cannot write %s: %s", path.c_str(), SDL_GetError());
        SDL_FreeSurface(frame);
        return saved;
    }
    // Bilinear stretching works on 32-bit pixels only.
    SDL_Surface* source = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(frame);
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    bool saved = source && scaled && SDL_SoftStretchLinear(source, nullptr, scaled, nullptr) == 0;
    if (saved) saved = writePngFile(scaled, path, Flush::ToDisk);
    if (!saved) logLine("platform", "cannot write %s: %s", path.c_str(), SDL_GetError());
    if (source) SDL_FreeSurface(source);
    if (scaled) SDL_FreeSurface(scaled);
    return saved;
}

}  // namespace engine::platform
