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
                   (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

StillBackdrops::~StillBackdrops() {
    for (Copy& copy : copies_) {
        if (copy.pixels) SDL_DestroyTexture(copy.pixels);
    }
}

StillBackdrops::Copy* StillBackdrops::copyOf(const Key& key) {
    if (seenThisFrame_.size() < kMostSeen) seenThisFrame_.push_back(key);
    for (Copy& copy : copies_) {
        if (copy.key == key) {
            copy.usedThisFrame = true;
            return &copy;
        }
    }
    return nullptr;
}

bool StillBackdrops::worthACopy(const Key& key) const {
    // A picture that moved since the last frame may move again: drawing it straight is cheaper.
    return copies_.size() < kMostCopies &&
           std::find(seenLastFrame_.begin(), seenLastFrame_.end(), key) != seenLastFrame_.end();
}

void StillBackdrops::keepCopy(const Key& key) {
    float minX = key.quad[0].position.x, maxX = minX, minY = key.quad[0].position.y, maxY = minY;
    for (const SDL_Vertex& v : key.quad) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const int x0 = std::max(0, firstPixelFrom(minX)), x1 = std::min(outW, firstPixelFrom(maxX));
    const int y0 = std::max(0, firstPixelFrom(minY)), y1 = std::min(outH, firstPixelFrom(maxY));
    if (x1 <= x0 || y1 <= y0) return;

    const SDL_Rect where{x0, y0, x1 - x0, y1 - y0};
    std::vector<Uint32> pixels(std::size_t(where.w) * std::size_t(where.h));
    SDL_Texture* copy = nullptr;
    if (SDL_RenderReadPixels(renderer_, &where, SDL_PIXELFORMAT_ARGB8888, pixels.data(), where.w * 4) == 0) {
        copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, where.w, where.h);
    }
    if (!copy || SDL_UpdateTexture(copy, nullptr, pixels.data(), where.w * 4) != 0) {
        logLine("platform", "no copy of a still backdrop (%s); drawing it each frame", SDL_GetError());
        if (copy) SDL_DestroyTexture(copy);
        unavailable_ = true;
        return;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
    Copy kept;
    kept.key = key;
    kept.pixels = copy;
    kept.where = where;
    kept.usedThisFrame = true;
    copies_.push_back(kept);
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
