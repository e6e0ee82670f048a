// The passes every decoded picture goes through, on pixels the fuzzer picks itself (decoded PNG
// pixels change little from one input to the next): whether it is opaque, its clear edges coloured,
// its ink outlined. The input is a width and a height (1 to 256 each), a pixel format, whether a
// colour key is set, then the pixels, repeated to fill the picture.
//
// What each pass promises is checked against the pixels: opaque means every pixel is fully
// opaque; colouring changes only the colour of clear pixels next to ink, never an alpha or an
// inked pixel; the outline lies on the picture and holds every pixel with ink.
#include "ClearEdges.h"
#include "InkOutline.h"
#include "OpaquePictures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void fail(const char* why, int x = -1, int y = -1) {
    std::fprintf(stderr, "fuzz_picture_pixels: %s (at %d, %d)\n", why, x, y);
    std::abort();
}

// The formats pictures decode to, those the passes leave alone, and those judged by conversion.
constexpr Uint32 kFormats[] = {
    SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_BGRA8888,
    SDL_PIXELFORMAT_RGB24,    SDL_PIXELFORMAT_INDEX8,   SDL_PIXELFORMAT_RGB565,
};

Uint32 pixelAt(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 v = 0;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    return v;
}

Uint8 alphaAt(const SDL_Surface* s, int x, int y) {
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixelAt(s, x, y), s->format, &r, &g, &b, &a);
    return a;
}

bool everyPixelOpaque(SDL_Surface* s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    bool full = true;
    for (int y = 0; y < rgba->h && full; ++y)
        for (int x = 0; x < rgba->w && full; ++x) full = alphaAt(rgba, x, y) == 255;
    SDL_FreeSurface(rgba);
    return full;
}

// Whether the point lies in the convex polygon (corners in pixels), edges included.
bool holds(const std::vector<SDL_FPoint>& polygon, double x, double y) {
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SDL_FPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    const double way = area > 0 ? 1 : -1;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const SDL_FPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const double side = (double(b.x) - a.x) * (y - a.y) - (double(b.y) - a.y) * (x - a.x);
        const double length = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
        if (side * way < -1e-3 * length) return false;
    }
    return true;
}

void checkOutline(SDL_Surface* s) {
    const std::vector<SDL_FPoint> outline = engine::platform::inkOutline(s);
    if (outline.empty()) return;
    if (outline.size() < 3) fail("an outline of fewer than three corners");
    std::vector<SDL_FPoint> inPixels;
    for (const SDL_FPoint& p : outline) {
        if (!(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1)) fail("an outline corner off the picture");
        inPixels.push_back({p.x * s->w, p.y * s->h});
    }
    // The outline is convex, so holding the first and the last inked pixel of a row holds the
    // whole row between them.
    for (int y = 0; y < s->h; ++y) {
        int first = s->w, last = -1;
        for (int x = 0; x < s->w; ++x) {
            if (alphaAt(s, x, y) == 0) continue;
            first = std::min(first, x);
            last = x;
        }
        if (last < 0) continue;
        for (const auto& [cx, cy] : {std::pair{first, y}, {first, y + 1}, {last + 1, y}, {last + 1, y + 1}})
            if (!holds(inPixels, cx, cy)) fail("a pixel with ink outside the outline", cx, cy);
    }
}

void checkClearEdges(SDL_Surface* s) {
    const bool colours = s->format->BytesPerPixel == 4 && s->format->Amask == 0xff000000u;
    std::vector<Uint32> before;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) before.push_back(pixelAt(s, x, y));
    engine::platform::colourClearEdges(s);
    auto inkedBefore = [&](int x, int y) { return (before[std::size_t(y) * s->w + x] >> 24) != 0; };
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const Uint32 was = before[std::size_t(y) * s->w + x], now = pixelAt(s, x, y);
            if (was == now) continue;
            if (!colours) fail("a picture the pass leaves alone was changed", x, y);
            if ((now >> 24) != (was >> 24)) fail("an alpha changed", x, y);
            if (inkedBefore(x, y)) fail("a pixel with ink changed", x, y);
            bool besideInk = false;
            for (int ny = y - 1; ny <= y + 1; ++ny)
                for (int nx = x - 1; nx <= x + 1; ++nx)
                    besideInk = besideInk || (nx >= 0 && ny >= 0 && nx < s->w && ny < s->h && inkedBefore(nx, ny));
            if (!besideInk) fail("a clear pixel away from any ink changed", x, y);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const int w = 1 + data[0], h = 1 + data[1];
    const Uint32 format = kFormats[data[2] % std::size(kFormats)];
    const bool keyed = (data[3] & 1) != 0;
    data += 4;
    size -= 4;

    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format);
    if (!s) return 0;
    if (s->format->palette) {
        std::vector<SDL_Color> colours(256);
        for (int i = 0; i < 256; ++i) {
            const std::size_t at = std::size_t(i) * 4;
            colours[std::size_t(i)] = at + 3 < size ? SDL_Color{data[at], data[at + 1], data[at + 2], data[at + 3]}
                                                    : SDL_Color{Uint8(i), Uint8(i), Uint8(i), Uint8(i)};
        }
        SDL_SetPaletteColors(s->format->palette, colours.data(), 0, 256);
    }
    auto* pixels = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int i = 0; i < w * s->format->BytesPerPixel; ++i)
            pixels[y * s->pitch + i] = size ? data[(std::size_t(y) * w * 4 + std::size_t(i)) % size] : 0;
    if (keyed) SDL_SetColorKey(s, SDL_TRUE, pixelAt(s, 0, 0));

    if (engine::platform::surfaceIsOpaque(s) != everyPixelOpaque(s)) fail("opaque is not every pixel opaque");
    checkOutline(s);
    checkClearEdges(s);
    checkOutline(s);  // colouring leaves every alpha, so the outline it drew from still holds
    SDL_FreeSurface(s);
    return 0;
}
