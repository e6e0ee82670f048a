// The ink outline of a picture must hold every pixel linear filtering can draw from ink, or the
// fan over it would cut the picture; and it must be left out where it spares nothing.
#include "platform/InkOutline.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <functional>
#include <vector>

using engine::platform::inkOutline;

namespace {

using Ink = std::function<Uint8(int x, int y)>;  // alpha at a pixel

SDL_Surface* picture(int w, int h, const Ink& alpha, Uint32 format = SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint32*>(static_cast<void*>(static_cast<Uint8*>(s->pixels) + y * s->pitch));
        for (int x = 0; x < w; ++x) row[x] = SDL_MapRGBA(s->format, 200, 100, 50, alpha(x, y));
    }
    return s;
}

// Whether the point (in pixels) is inside the convex outline (in texture coordinates).
bool inside(const std::vector<SDL_FPoint>& outline, float x, float y, int w, int h) {
    int sign = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const SDL_FPoint a = outline[i], b = outline[(i + 1) % outline.size()];
        const float c = (b.x - a.x) * w * (y - a.y * h) - (b.y - a.y) * h * (x - a.x * w);
        if (std::abs(c) < 1e-3f) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

struct Case {
    const char* name;
    int w, h;
    Ink alpha;
    bool outlined;  // whether an outline is worth having
};

TEST(InkOutline, HoldsEveryInkedPixelWithItsFilterReach) {
    const Case cases[] = {
        {"disc", 120, 80, [](int x, int y) { return Uint8(std::hypot(x - 60.0, y - 40.0) < 30 ? 255 : 0); }, true},
        {"light beam (narrow top, wide bottom)", 110, 310,
         [](int x, int y) {
             const double half = 7 + (55 - 7) * y / 310.0;
             return Uint8(std::abs(x + 0.5 - 55) < half ? 40 : 0);
         },
         true},
        {"faint dot off centre", 64, 64, [](int x, int y) { return Uint8(x == 50 && y == 9 ? 1 : 0); }, true},
        {"diagonal stroke", 100, 100, [](int x, int y) { return Uint8(std::abs(x - y) < 3 ? 255 : 0); }, true},
        {"ink in the corners", 64, 64, [](int x, int y) { return Uint8((x == 0 || x == 63) && (y == 0 || y == 63) ? 9 : 0); }, false},
        {"opaque all over", 32, 32, [](int, int) { return Uint8(255); }, false},
        {"clear all over", 32, 32, [](int, int) { return Uint8(0); }, false},
    };
    for (const Case& c : cases) {
        for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) {
            SDL_Surface* s = picture(c.w, c.h, c.alpha, format);
            const std::vector<SDL_FPoint> outline = inkOutline(s);
            SDL_FreeSurface(s);
            EXPECT_EQ(!outline.empty(), c.outlined) << c.name;
            if (outline.empty()) continue;
            EXPECT_LE(outline.size(), 12u) << c.name;
            for (const SDL_FPoint& p : outline) {
                EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << c.name;
            }
            // Filtering reads a pixel up to one pixel around it: the inked pixel grown by one
            // on every side must lie within the outline (or beyond the picture's edge).
            for (int y = 0; y < c.h; ++y) {
                for (int x = 0; x < c.w; ++x) {
                    if (c.alpha(x, y) == 0) continue;
                    for (float cx : {float(x) - 1, float(x) + 2}) {
                        for (float cy : {float(y) - 1, float(y) + 2}) {
                            const float px = std::clamp(cx, 0.0f, float(c.w)), py = std::clamp(cy, 0.0f, float(c.h));
                            ASSERT_TRUE(inside(outline, px, py, c.w, c.h)) << c.name << " cuts pixel " << x << "," << y;
                        }
                    }
                }
            }
        }
    }
}

TEST(InkOutline, PicturesWithoutAlphaOrTooSmallHaveNone) {
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 24, SDL_PIXELFORMAT_RGB24);
    EXPECT_TRUE(inkOutline(rgb).empty());
    SDL_FreeSurface(rgb);
    SDL_Surface* tiny = picture(4, 4, [](int x, int y) { return Uint8(x == 1 && y == 1 ? 255 : 0); });
    EXPECT_TRUE(inkOutline(tiny).empty());
    SDL_FreeSurface(tiny);
    EXPECT_TRUE(inkOutline(nullptr).empty());
}

}  // namespace
