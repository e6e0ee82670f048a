#include "ClearEdges.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::platform {

namespace {

constexpr std::uint32_t kAlpha = 0xff000000u;

std::uint32_t* rowOf(SDL_Surface* s, int y) {
    return static_cast<std::uint32_t*>(static_cast<void*>(static_cast<Uint8*>(s->pixels) + y * s->pitch));
}

// The alpha-weighted colour of the inked pixels around (x, y), or nothing (false) when none is.
bool colourAround(SDL_Surface* s, int x, int y, std::uint32_t& colour) {
    std::uint32_t sum[3] = {0, 0, 0}, weight = 0;
    for (int ny = y - 1; ny <= y + 1; ++ny) {
        if (ny < 0 || ny >= s->h) continue;
        const std::uint32_t* row = rowOf(s, ny);
        for (int nx = x - 1; nx <= x + 1; ++nx) {
            if (nx < 0 || nx >= s->w) continue;
            const std::uint32_t p = row[nx], a = p >> 24;
            for (int c = 0; c < 3; ++c) sum[c] += ((p >> (8 * c)) & 0xff) * a;
            weight += a;
        }
    }
    if (weight == 0) return false;
    colour = 0;
    for (int c = 0; c < 3; ++c) colour |= ((sum[c] + weight / 2) / weight) << (8 * c);
    return true;
}

}  // namespace

void colourClearEdges(SDL_Surface* surface) {
    if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Amask != kAlpha) return;
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    const int w = surface->w, h = surface->h;
    // Per row, which columns have ink in the row or the rows above and below it: a clear pixel
    // needs looking at only when its column or a neighbouring one has. Only inked pixels are read
    // for colour and only clear ones written (alpha stays 0), so the pass works in place; the
    // masks are of the alphas, which nothing changes. The masks have a clear column either side,
    // so no test of the picture's own edges is needed, and each row's work keeps to the columns
    // between its rows' first and last ink: a character part's clear margins cost one read.
    const int padded = w + 2;
    std::vector<std::uint8_t> inked(static_cast<std::size_t>(padded) * 3, 0);
    std::vector<std::uint8_t> near(static_cast<std::size_t>(padded), 0), touches(near);
    struct Span {
        int first, last;  // padded columns; first > last when the row has no ink
    };
    auto inkOfRow = [&](int y, std::uint8_t* out) {
        const std::uint32_t* row = rowOf(surface, y);
        for (int x = 0; x < w; ++x) out[x + 1] = (row[x] & kAlpha) != 0;
        Span span{1, w};
        while (span.first <= w && !out[span.first]) ++span.first;
        while (span.last >= span.first && !out[span.last]) --span.last;
        return span;
    };
    constexpr Span kNoInk{1, 0};
    std::uint8_t* above = inked.data();
    std::uint8_t* here = above + padded;
    std::uint8_t* below = here + padded;
    Span spanAbove = kNoInk, spanHere = inkOfRow(0, here), spanBelow = kNoInk;
    for (int y = 0; y < h; ++y) {
        if (y + 1 < h) {
            spanBelow = inkOfRow(y + 1, below);
        } else {
            std::fill(below, below + padded, 0);
            spanBelow = kNoInk;
        }
        int first = padded, last = -1;
        for (const Span& s : {spanAbove, spanHere, spanBelow}) {
            if (s.first > s.last) continue;
            first = std::min(first, s.first);
            last = std::max(last, s.last);
        }
        if (first <= last) {
            // Clear pixels one column either side of that ink can touch it.
            const int lo = std::max(1, first - 1), hi = std::min(w, last + 1);
            for (int i = lo - 1; i <= hi + 1; ++i) near[i] = above[i] | here[i] | below[i];
            for (int i = lo; i <= hi; ++i) touches[i] = (near[i - 1] | near[i] | near[i + 1]) & (here[i] ^ 1);
            std::uint32_t* row = rowOf(surface, y);
            for (int i = lo; i <= hi; ++i) {
                std::uint32_t colour;
                if (touches[i] && colourAround(surface, i - 1, y, colour)) row[i - 1] = colour;  // alpha 0
            }
        }
        std::uint8_t* oldAbove = above;
        above = here;
        here = below;
        below = oldAbove;
        spanAbove = spanHere;
        spanHere = spanBelow;
    }
    if (locked) SDL_UnlockSurface(surface);
}

}  // namespace engine::platform
