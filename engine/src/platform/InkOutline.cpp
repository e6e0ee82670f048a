#include "InkOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::platform {

namespace {

struct P {
    double x, y;
};

double cross(P o, P a, P b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Positive one way round, negative the other.
double signedArea(const std::vector<P>& polygon) {
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const P a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Convex hull without collinear corners, going the way of a positive signed area.
std::vector<P> convexHull(std::vector<P> points) {
    std::sort(points.begin(), points.end(), [](P a, P b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    if (points.size() < 3) return points;
    std::vector<P> hull(2 * points.size());
    std::size_t k = 0;
    for (const P& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

// Where the line through a and b meets the line through c and d; false when parallel.
bool meet(P a, P b, P c, P d, P& at) {
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double denominator = rx * sy - ry * sx;
    if (std::abs(denominator) < 1e-12) return false;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denominator;
    at = {a.x + t * rx, a.y + t * ry};
    return true;
}

// Fewer corners, never less area: an edge goes when its two neighbours, carried on, meet beyond
// it; the edge whose removal adds least is taken first.
void reduce(std::vector<P>& polygon, std::size_t most) {
    const double way = signedArea(polygon) > 0 ? 1 : -1;
    while (polygon.size() > most) {
        const std::size_t n = polygon.size();
        double bestAdded = INFINITY;
        std::size_t best = n;
        P bestAt{};
        for (std::size_t i = 0; i < n; ++i) {
            const P before = polygon[(i + n - 1) % n], a = polygon[i], b = polygon[(i + 1) % n],
                    after = polygon[(i + 2) % n];
            // The neighbours must turn towards each other for their lines to meet outside.
            const double turn = (a.x - before.x) * (after.y - b.y) - (a.y - before.y) * (after.x - b.x);
            if (turn * way <= 0) continue;
            P at;
            if (!meet(before, a, b, after, at)) continue;
            const double added = std::abs(cross(a, at, b)) / 2;
            if (added < bestAdded) bestAdded = added, best = i, bestAt = at;
        }
        if (best == n) return;
        polygon[best] = bestAt;
        polygon.erase(polygon.begin() + std::ptrdiff_t((best + 1) % n));
    }
}

// Every edge of a convex polygon moved out by `by`.
std::vector<P> grown(const std::vector<P>& polygon, double by) {
    const std::size_t n = polygon.size();
    const double way = signedArea(polygon) > 0 ? 1 : -1;
    std::vector<P> moved(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const P a = polygon[i], b = polygon[(i + 1) % n];
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        // Outward is to the right of travel going the positive way round, to the left the other.
        const double ox = way * dy / length * by, oy = -way * dx / length * by;
        moved[2 * i] = {a.x + ox, a.y + oy};
        moved[2 * i + 1] = {b.x + ox, b.y + oy};
    }
    std::vector<P> out;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        P at;
        if (meet(moved[2 * i], moved[2 * i + 1], moved[2 * j], moved[2 * j + 1], at)) out.push_back(at);
    }
    return out;
}

// The part of `polygon` inside x in [0, w] and y in [0, h].
std::vector<P> clipped(std::vector<P> polygon, double w, double h) {
    auto clipBy = [&](auto inside, auto cut) {
        std::vector<P> out;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const P a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) out.push_back(cut(a, b));
        }
        polygon = out;
    };
    auto atX = [](double x) { return [x](P a, P b) { return P{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }; };
    auto atY = [](double y) { return [y](P a, P b) { return P{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }; };
    clipBy([](P p) { return p.x >= 0; }, atX(0));
    clipBy([w](P p) { return p.x <= w; }, atX(w));
    clipBy([](P p) { return p.y >= 0; }, atY(0));
    clipBy([h](P p) { return p.y <= h; }, atY(h));
    return polygon;
}

// Corners kept: a fan of these many costs nothing next to the pixels it spares.
constexpr std::size_t kMostCorners = 8;
// Linear filtering reads a pixel's neighbours up to one pixel away; the outline keeps clear of
// that with room to spare.
constexpr double kFilterReach = 1.5;
// Below this saving the plain quad is drawn.
constexpr double kWorthwhileShare = 0.9;

}  // namespace

std::vector<SDL_FPoint> inkOutline(SDL_Surface* surface) {
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4 || surface->format->Amask == 0) return {};
    const int w = surface->w, h = surface->h;
    if (w < 8 || h < 8) return {};
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return {};
    const int alphaByte = surface->format->Ashift / 8;
    std::vector<P> edges;  // the outer corners of each row's inked stretch
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x) {
            if (row[x * 4 + alphaByte] != 0) {
                first = x;
                break;
            }
        }
        if (first < 0) continue;
        for (int x = w - 1; x >= first; --x) {
            if (row[x * 4 + alphaByte] != 0) {
                last = x;
                break;
            }
        }
        edges.insert(edges.end(), {{double(first), double(y)},
                                   {double(first), double(y + 1)},
                                   {double(last + 1), double(y)},
                                   {double(last + 1), double(y + 1)}});
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (edges.empty()) return {};

    std::vector<P> outline = convexHull(std::move(edges));
    if (outline.size() < 3) return {};
    reduce(outline, kMostCorners);
    outline = clipped(grown(outline, kFilterReach), w, h);
    if (outline.size() < 3 || std::abs(signedArea(outline)) > kWorthwhileShare * w * h) return {};

    std::vector<SDL_FPoint> inTexture;
    inTexture.reserve(outline.size());
    for (const P& p : outline) inTexture.push_back({float(p.x / w), float(p.y / h)});
    return inTexture;
}

}  // namespace engine::platform
