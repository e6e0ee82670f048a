#include "StillPrefix.h"

#include <engine/Log.h>

#include <algorithm>

namespace engine::platform {

namespace {

// A copy is put down without filtering, about half the price of drawing filtered pixels, and
// reading one back stalls the driver once: the beginning it stands for must draw at least a
// quarter of the output, and at least as many pixels as the copy holds.
constexpr double kLeastShareOfOutput = 0.25;
// A copy in use is made again for a longer beginning only when that adds this share of the output.
constexpr double kLeastShareAdded = 0.25;

double area(const SDL_Rect& r) { return double(r.w) * double(r.h); }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

}  // namespace

StillPrefix::StillPrefix(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    unavailable_ = !renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
                   (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

StillPrefix::~StillPrefix() { drop(); }

void StillPrefix::drop() {
    if (copy_) SDL_DestroyTexture(copy_);
    copy_ = nullptr;
    count_ = 0;
}

int StillPrefix::covered(const std::vector<Step>& steps) {
    if (!copy_) return 0;
    if (count_ > int(steps.size()) || steps[std::size_t(count_ - 1)].key != key_) {
        drop();
        return 0;
    }
    usedThisFrame_ = true;
    return count_;
}

void StillPrefix::putDown() {
    if (copy_) SDL_RenderCopy(renderer_, copy_, nullptr, &where_);
}

int StillPrefix::worthCopying(const std::vector<Step>& steps, int covered) const {
    if (unavailable_) return 0;
    // The keys sum up everything before them: the shared beginning ends at the last equal one.
    const std::size_t most = std::min(steps.size(), lastFrame_.size());
    std::size_t shared = 0;
    while (shared < most && steps[shared].key == lastFrame_[shared].key) ++shared;
    if (int(shared) <= covered) return 0;

    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const double output = double(outW) * double(outH);
    double drawn = 0, added = 0;
    SDL_Rect box{};
    for (std::size_t i = 0; i < shared; ++i) {
        drawn += area(steps[i].box);
        if (int(i) >= covered) added += area(steps[i].box);
        box = unite(box, steps[i].box);
    }
    if (drawn < kLeastShareOfOutput * output || drawn < area(box)) return 0;
    if (covered > 0 && added < kLeastShareAdded * output) return 0;
    return int(shared);
}

void StillPrefix::keep(const std::vector<Step>& steps, int count) {
    SDL_Rect box{};
    for (int i = 0; i < count; ++i) box = unite(box, steps[std::size_t(i)].box);
    drop();
    if (box.w <= 0 || box.h <= 0) return;

    std::vector<Uint32> pixels(std::size_t(box.w) * std::size_t(box.h));
    SDL_Texture* copy = nullptr;
    if (SDL_RenderReadPixels(renderer_, &box, SDL_PIXELFORMAT_ARGB8888, pixels.data(), box.w * 4) == 0) {
        copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, box.w, box.h);
    }
    if (!copy || SDL_UpdateTexture(copy, nullptr, pixels.data(), box.w * 4) != 0) {
        logLine("platform", "no copy of the frame's still beginning (%s); drawing it each frame", SDL_GetError());
        if (copy) SDL_DestroyTexture(copy);
        unavailable_ = true;
        return;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
    copy_ = copy;
    where_ = box;
    count_ = count;
    key_ = steps[std::size_t(count - 1)].key;
    usedThisFrame_ = true;
}

void StillPrefix::endFrame(std::vector<Step>& steps) {
    if (!usedThisFrame_) drop();
    usedThisFrame_ = false;
    lastFrame_.swap(steps);
    steps.clear();
}

}  // namespace engine::platform
