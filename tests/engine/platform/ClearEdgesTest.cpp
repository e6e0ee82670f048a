// Colouring the clear pixels at a picture's edge must change nothing that shows: every alpha and
// every inked pixel stay as they were, and a clear pixel takes exactly the alpha-weighted colour
// of its inked neighbours, or keeps its own when it has none.
#include "platform/ClearEdges.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

using engine::platform::colourClearEdges;

namespace {

std::uint32_t& at(SDL_Surface* s, int x, int y) {
    return static_cast<std::uint32_t*>(static_cast<void*>(static_cast<Uint8*>(s->pixels) + y * s->pitch))[x];
}

// Blobs of ink in many colours and alphas on clear black, touching the picture's sides.
SDL_Surface* blobs(int w, int h, Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float d = std::hypot(x - w * 0.3f, y - h * 0.4f), e = std::hypot(x - w * 0.9f, y - 0.0f);
            const int alpha = d < 9 ? 255 : d < 11 ? 90 : e < 5 ? 40 + x : (x * 7 + y * 3) % 97 == 0 ? 3 : 0;
            at(s, x, y) = alpha ? SDL_MapRGBA(s->format, Uint8(x * 9), Uint8(y * 5), Uint8(x + y), Uint8(alpha)) : 0;
        }
    return s;
}

// What the pixel at (x, y) must be after the pass, from the picture before it.
std::uint32_t expected(const std::vector<std::uint32_t>& before, int w, int h, int x, int y) {
    const std::uint32_t own = before[y * w + x];
    if (own >> 24) return own;
    std::uint64_t sum[3] = {0, 0, 0}, weight = 0;
    for (int ny = y - 1; ny <= y + 1; ++ny)
        for (int nx = x - 1; nx <= x + 1; ++nx) {
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            const std::uint32_t p = before[ny * w + nx], a = p >> 24;
            for (int c = 0; c < 3; ++c) sum[c] += ((p >> (8 * c)) & 0xff) * a;
            weight += a;
        }
    if (weight == 0) return own;
    std::uint32_t colour = 0;
    for (int c = 0; c < 3; ++c) colour |= std::uint32_t((sum[c] + weight / 2) / weight) << (8 * c);
    return colour;
}

TEST(ClearEdges, OnlyClearPixelsBesideInkTakeItsColourAndStayClear) {
    for (Uint32 format : {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}) {
        for (auto [w, h] : {std::pair{40, 30}, std::pair{1, 1}, std::pair{1, 17}, std::pair{23, 1}}) {
            SDL_Surface* s = blobs(w, h, format);
            std::vector<std::uint32_t> before;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) before.push_back(at(s, x, y));
            colourClearEdges(s);
            int coloured = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    ASSERT_EQ(at(s, x, y), expected(before, w, h, x, y))
                        << SDL_GetPixelFormatName(format) << " " << w << "x" << h << " at " << x << "," << y;
                    coloured += at(s, x, y) != before[y * w + x];
                }
            if (w * h > 100) {
                EXPECT_GT(coloured, 50) << SDL_GetPixelFormatName(format);
            }
            SDL_FreeSurface(s);
        }
    }
}

TEST(ClearEdges, PicturesWithoutAlphaAreLeftAsTheyAre) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888);
    SDL_FillRect(s, nullptr, 0);
    at(s, 4, 4) = 0x00ffffff;
    colourClearEdges(s);
    EXPECT_EQ(at(s, 3, 3), 0u);
    SDL_FreeSurface(s);
}

}  // namespace
