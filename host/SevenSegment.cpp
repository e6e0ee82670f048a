/*
 * Turns a number into decimal text and paints each character as a set of filled rectangles, chosen
 * by a bit mask per digit. Measuring and drawing share the same height ratios, so a caller can
 * place the number by its width before drawing it. Changing a ratio moves both together.
 */
#include "SevenSegment.h"

#include <string>

namespace host {
namespace {

// Segments a (top) to g (middle) as bits 0 to 6, for the digits 0 to 9.
constexpr std::uint8_t kDigitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                             0x6D, 0x7D, 0x07, 0x7F, 0x6F};

constexpr float kWidthPerHeight = 0.56f;
constexpr float kStrokePerHeight = 0.16f;
constexpr float kGapPerHeight = 0.22f;

// The digit indexes the mask table unchecked, so it must be 0 to 9.
void drawDigit(engine::Renderer& r, int digit, engine::Vec2 o, float h, engine::Color3B c,
               std::uint8_t opacity) {
    const float w = h * kWidthPerHeight, t = h * kStrokePerHeight, half = h * 0.5f;
    const engine::Rect segments[7] = {
        {o.x, o.y + h - t, w, t},               // a
        {o.x + w - t, o.y + half, t, half},     // b
        {o.x + w - t, o.y, t, half},            // c
        {o.x, o.y, w, t},                       // d
        {o.x, o.y, t, half},                    // e
        {o.x, o.y + half, t, half},             // f
        {o.x, o.y + half - t * 0.5f, w, t},     // g
    };
    // Bit s picks rectangle s, so both orders must match: 1 is 0x06, bits 1 and 2, the two
    // right-hand bars.
    for (int s = 0; s < 7; ++s)
        if (kDigitSegments[digit] & (1u << s)) r.fillRect(segments[s], c, opacity);
}

}  // namespace

float sevenSegmentWidth(unsigned value, float digitHeight) {
    const auto digits = static_cast<float>(std::to_string(value).size());
    // Gaps lie only between digits: 42 at height 100 is 2 * 56 + 1 * 22 = 134.
    return digits * digitHeight * kWidthPerHeight + (digits - 1) * digitHeight * kGapPerHeight;
}

void drawSevenSegment(engine::Renderer& renderer, unsigned value, engine::Vec2 origin,
                      float digitHeight, engine::Color3B color, std::uint8_t opacity) {
    const float advance = digitHeight * (kWidthPerHeight + kGapPerHeight);
    for (char ch : std::to_string(value)) {
        drawDigit(renderer, ch - '0', origin, digitHeight, color, opacity);
        origin.x += advance;
    }
}

}  // namespace host
