#include "HeldFrame.h"

#include <algorithm>
#include <cmath>

namespace engine::platform {

namespace {

// One 8-bit colour channel times another, as drawing multiplies them.
Uint8 scaled(Uint8 a, Uint8 b) { return Uint8((unsigned(a) * b + 127) / 255); }

}  // namespace

void HeldFrame::begin(int width, int height, Color3B clearColour) {
    width_ = width;
    height_ = height;
    clear_ = clearColour;
    clear();
}

void HeldFrame::clear() {
    drawings_.clear();
    vertices_.clear();
    indices_.clear();
}

void HeldFrame::add(SDL_Texture* texture, const Texture* picture, SDL_BlendMode mode, const SDL_Vertex* vertices,
                    int vertexCount, const int* indices, int indexCount, const SDL_Color* plain) {
    HeldDrawing d;
    d.texture = plain ? nullptr : texture;
    d.picture = picture;
    d.mode = mode;
    d.firstVertex = int(vertices_.size());
    d.vertexCount = vertexCount;
    d.firstIndex = int(indices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    if (plain) {
        // A picture of one colour is that colour: drawn without sampling it.
        for (auto v = vertices_.begin() + d.firstVertex; v != vertices_.end(); ++v) {
            v->color.r = scaled(v->color.r, plain->r), v->color.g = scaled(v->color.g, plain->g);
            v->color.b = scaled(v->color.b, plain->b);
        }
    }
    if (indices && indexCount > 0) {
        indices_.insert(indices_.end(), indices, indices + indexCount);
    } else {
        for (int i = 0; i + 2 < vertexCount; i += 3) indices_.insert(indices_.end(), {i, i + 1, i + 2});
    }
    d.indexCount = int(indices_.size()) - d.firstIndex;
    drawings_.push_back(d);
}

void HeldFrame::keys(std::uint64_t freedCount, std::vector<StillPrefix::Step>& steps) const {
    // FNV-1a over everything that decides a drawing's pixels, carried from one drawing to the
    // next, so a step's key stands for the whole frame up to it. Pictures are known by their
    // address, which a new picture may take once the old one is freed: the count of freed
    // pictures goes in first.
    std::uint64_t key = 14695981039346656037ull;
    auto mix = [&key](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) key = (key ^ bytes[i]) * 1099511628211ull;
    };
    mix(&freedCount, sizeof freedCount);
    mix(&clear_, sizeof clear_);
    mix(&width_, sizeof width_);
    mix(&height_, sizeof height_);
    steps.clear();
    for (const HeldDrawing& d : drawings_) {
        if (d.hidden) {
            steps.push_back({key, SDL_Rect{}});
            continue;
        }
        mix(&d.texture, sizeof d.texture);
        mix(&d.mode, sizeof d.mode);
        mix(&d.vertexCount, sizeof d.vertexCount);
        mix(&d.indexCount, sizeof d.indexCount);
        const SDL_Vertex* v = &vertices_[std::size_t(d.firstVertex)];
        float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
        for (int i = 0; i < d.vertexCount; ++i) {
            mix(&v[i].position, sizeof v[i].position);
            mix(&v[i].color, sizeof v[i].color);
            mix(&v[i].tex_coord, sizeof v[i].tex_coord);
            minX = std::min(minX, v[i].position.x), maxX = std::max(maxX, v[i].position.x);
            minY = std::min(minY, v[i].position.y), maxY = std::max(maxY, v[i].position.y);
        }
        if (d.indexCount > 0) mix(&indices_[std::size_t(d.firstIndex)], sizeof(int) * std::size_t(d.indexCount));
        // Every pixel whose centre the triangles can reach, clipped to the output.
        const int x0 = std::max(0, int(std::floor(minX))), y0 = std::max(0, int(std::floor(minY)));
        const int x1 = std::min(width_, int(std::ceil(maxX))), y1 = std::min(height_, int(std::ceil(maxY)));
        StillPrefix::Step step;
        step.key = key;
        if (x1 > x0 && y1 > y0) step.box = {x0, y0, x1 - x0, y1 - y0};
        steps.push_back(step);
    }
}

bool HeldFrame::isBlack(const HeldDrawing& d) const {
    if (d.texture) return false;
    for (int i = 0; i < d.vertexCount; ++i) {
        const SDL_Color c = vertices_[std::size_t(d.firstVertex + i)].color;
        if (c.r || c.g || c.b) return false;
    }
    return true;
}

bool HeldFrame::uprightBox(const HeldDrawing& d, Box& box) const {
    if (d.vertexCount != 4 || d.indexCount != 6) return false;
    const SDL_Vertex* v = &vertices_[std::size_t(d.firstVertex)];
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
    const int* t = &indices_[std::size_t(d.firstIndex)];
    auto area = [&](const int* c) {
        const SDL_FPoint p = v[c[0]].position, q = v[c[1]].position, r = v[c[2]].position;
        return std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    };
    const float half = (maxX - minX) * (maxY - minY) / 2;
    if (half <= 0 || std::abs(area(t) - half) > 0.5f || std::abs(area(t + 3) - half) > 0.5f) return false;
    // Beyond the output nothing shows: a side that reaches an edge stands for everything past it.
    constexpr float kFar = 1e30f;
    box = {minX <= 0 ? -kFar : minX, minY <= 0 ? -kFar : minY, maxX >= float(width_) ? kFar : maxX,
           maxY >= float(height_) ? kFar : maxY};
    return true;
}

bool HeldFrame::liesWithin(const HeldDrawing& d, const Box& box) const {
    for (int i = 0; i < d.vertexCount; ++i) {
        const SDL_FPoint p = vertices_[std::size_t(d.firstVertex + i)].position;
        if (p.x < box.x0 || p.x > box.x1 || p.y < box.y0 || p.y > box.y1) return false;
    }
    return true;
}

namespace {

// Rectangles inside the union of two boxes: the one as wide as both share where their heights
// meet, and the one as high as both share where their widths meet.
std::vector<HeldFrame::Box> withinBoth(const HeldFrame::Box& a, const HeldFrame::Box& b) {
    std::vector<HeldFrame::Box> out;
    if (a.y0 <= b.y1 && b.y0 <= a.y1) {
        out.push_back({std::max(a.x0, b.x0), std::min(a.y0, b.y0), std::min(a.x1, b.x1), std::max(a.y1, b.y1)});
    }
    if (a.x0 <= b.x1 && b.x0 <= a.x1) {
        out.push_back({std::min(a.x0, b.x0), std::max(a.y0, b.y0), std::max(a.x1, b.x1), std::min(a.y1, b.y1)});
    }
    return out;
}

}  // namespace

bool HeldFrame::veiledWhole(std::size_t veil, const Box& box, const std::vector<std::pair<std::size_t, Box>>& covers) const {
    // Every drawing before the veil must show only where the veil lies: it lies within the veil,
    // or within the veil and an opaque rectangle drawn over it later, or it is black.
    for (std::size_t j = 0; j < veil; ++j) {
        const HeldDrawing& d = drawings_[j];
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

void HeldFrame::foldVeils() {
    // A black veil of opacity a over everything drawn before it leaves each of their pixels at
    // (1 - a) of its colour, which is what drawing each of them with its colour scaled by (1 - a)
    // gives too, for every blended picture: so the veil need not be drawn at all, and a software
    // driver is spared a screen of blended pixels. That holds where every pixel drawn before it
    // that shows is under the veil, on a black clear (black stays black), and nothing before it
    // was added.
    if (clear_.r || clear_.g || clear_.b) return;
    auto mayBeVeil = [this](const HeldDrawing& d) {
        return d.mode == SDL_BLENDMODE_BLEND && d.vertexCount == 4 && isBlack(d);
    };
    if (std::none_of(drawings_.begin(), drawings_.end(), mayBeVeil)) return;
    std::vector<std::pair<std::size_t, Box>> covers;  // opaque rectangles, by where they are drawn
    for (std::size_t i = 0; i < drawings_.size(); ++i) {
        Box box;
        if (drawings_[i].mode == SDL_BLENDMODE_NONE && uprightBox(drawings_[i], box)) covers.push_back({i, box});
    }
    int keep = 255 * 256;  // what is left of the colours below, in 1/(255 * 256)
    for (std::size_t i = drawings_.size(); i-- > 0;) {
        HeldDrawing& d = drawings_[i];
        const SDL_Vertex* corners = vertices_.data() + d.firstVertex;
        const Uint8 alpha = corners[0].color.a;
        Box box;
        if (mayBeVeil(d) && uprightBox(d, box) &&
            std::all_of(corners, corners + 4, [alpha](const SDL_Vertex& v) { return v.color.a == alpha; }) &&
            veiledWhole(i, box, covers)) {
            d.hidden = true;
            keep = keep * (255 - alpha) / 255;
            continue;
        }
        if (keep == 255 * 256 || d.hidden) continue;
        for (int k = 0; k < d.vertexCount; ++k) {
            SDL_Color& c = vertices_[std::size_t(d.firstVertex + k)].color;
            c.r = Uint8((c.r * keep + 255 * 128) / (255 * 256));
            c.g = Uint8((c.g * keep + 255 * 128) / (255 * 256));
            c.b = Uint8((c.b * keep + 255 * 128) / (255 * 256));
        }
    }
}

}  // namespace engine::platform
