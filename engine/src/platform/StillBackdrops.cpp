#include "StillBackdrops.h"

#include <engine/Log.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::platform {

namespace {

// Two backdrops at most are worth a copy at once (a scene's own and, for a moment, a popup's
// card); each copy costs a screen of pixels.
constexpr std::size_t kMostCopies = 2;
// Keys remembered per frame; a frame draws few opaque pictures this large.
constexpr std::size_t kMostSeen = 8;

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && std::memcmp(&a.color, &b.color, sizeof a.color) == 0;
}

// The first pixel whose centre lies at or past `edge` (a pixel is filled when its centre is
// inside the shape, so a copy of exactly these pixels is what drawing would have filled).
int firstPixelFrom(float edge) { return int(std::ceil(edge - 0.5f)); }

}  // namespace

bool StillBackdrops::Key::operator==(const Key& other) const {
    if (texture != other.texture || generation != other.generation) return false;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        if (!sameVertex(quad[i], other.quad[i])) return false;
    }
    return true;
}

bool isUprightRectangle(const StillBackdrops::Quad& quad, float minimumArea) {
    float minX = quad[0].position.x, maxX = minX, minY = quad[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : quad) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    if ((maxX - minX) * (maxY - minY) < minimumArea) return false;
    int corners = 0;  // one bit per corner of the box, each to be met once
    for (const SDL_Vertex& v : quad) {
        const bool left = v.position.x == minX, right = v.position.x == maxX;
        const bool bottom = v.position.y == minY, top = v.position.y == maxY;
        if (left == right || bottom == top) return false;
        corners |= 1 << ((left ? 0 : 1) + (bottom ? 0 : 2));
        if (std::memcmp(&v.color, &quad[0].color, sizeof v.color) != 0) return false;
        // Unturned: corners on one side share that side's texture coordinate.
        for (const SDL_Vertex& w : quad) {
            if (w.position.x == v.position.x && w.tex_coord.x != v.tex_coord.x) return false;
            if (w.position.y == v.position.y && w.tex_coord.y != v.tex_coord.y) return false;
        }
    }
    return corners == 0b1111;
}

StillBackdrops::StillBackdrops(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    unavailable_ = !renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
                   (info.flags & SDL_RENDERER_SOFTWARE) != 0 || (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0;
}

StillBackdrops::~StillBackdrops() {
    for (Copy& copy : copies_) {
        if (copy.pixels) SDL_DestroyTexture(copy.pixels);
    }
}

StillBackdrops::Copy* StillBackdrops::still(SDL_Texture* texture, const Quad& quad, std::uint64_t generation) {
    if (unavailable_) return nullptr;
    const Key key{texture, quad, generation};
    if (seenThisFrame_.size() < kMostSeen) seenThisFrame_.push_back(key);
    for (Copy& copy : copies_) {
        if (copy.key == key) {
            copy.usedThisFrame = true;
            return &copy;
        }
    }
    // A picture that moved since the last frame may move again: drawing it straight is cheaper.
    if (std::find(seenLastFrame_.begin(), seenLastFrame_.end(), key) == seenLastFrame_.end()) return nullptr;
    if (copies_.size() >= kMostCopies) return nullptr;
    Copy copy;
    copy.key = key;
    if (!make(copy)) return nullptr;
    copy.usedThisFrame = true;
    copies_.push_back(copy);
    return &copies_.back();
}

bool StillBackdrops::make(Copy& copy) {
    const Quad& quad = copy.key.quad;
    float minX = quad[0].position.x, maxX = minX, minY = quad[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : quad) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const int x0 = std::max(0, firstPixelFrom(minX)), x1 = std::min(outW, firstPixelFrom(maxX));
    const int y0 = std::max(0, firstPixelFrom(minY)), y1 = std::min(outH, firstPixelFrom(maxY));
    if (x1 <= x0 || y1 <= y0) return false;

    SDL_Texture* pixels =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, x1 - x0, y1 - y0);
    if (!pixels) {
        logLine("platform", "no copy of a still backdrop (%s); drawing it each frame", SDL_GetError());
        unavailable_ = true;
        return false;
    }
    SDL_SetTextureBlendMode(pixels, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(pixels, SDL_ScaleModeNearest);

    // The picture drawn as it would be, moved by whole pixels so the copy starts at its corner.
    Quad moved = quad;
    for (SDL_Vertex& v : moved) v.position.x -= float(x0), v.position.y -= float(y0);
    static constexpr int kTwoTriangles[6] = {0, 1, 2, 1, 2, 3};
    // The corners in an order whose two triangles cover the rectangle: sorted by y, then x.
    std::sort(moved.begin(), moved.end(), [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.y != b.position.y ? a.position.y < b.position.y : a.position.x < b.position.x;
    });
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    bool made = SDL_SetRenderTarget(renderer_, pixels) == 0;
    if (made) {
        SDL_SetTextureBlendMode(copy.key.texture, SDL_BLENDMODE_NONE);
        made = SDL_RenderGeometry(renderer_, copy.key.texture, moved.data(), 4, kTwoTriangles, 6) == 0;
    }
    SDL_SetRenderTarget(renderer_, before);
    if (!made) {
        logLine("platform", "no copy of a still backdrop (%s); drawing it each frame", SDL_GetError());
        SDL_DestroyTexture(pixels);
        unavailable_ = true;
        return false;
    }
    copy.pixels = pixels;
    copy.where = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

bool StillBackdrops::putDown(Copy& copy) { return SDL_RenderCopy(renderer_, copy.pixels, nullptr, &copy.where) == 0; }

void StillBackdrops::endFrame() {
    seenLastFrame_.swap(seenThisFrame_);
    seenThisFrame_.clear();
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (!it->usedThisFrame) {
            SDL_DestroyTexture(it->pixels);
            it = copies_.erase(it);
        } else {
            it->usedThisFrame = false;
            ++it;
        }
    }
}

}  // namespace engine::platform
