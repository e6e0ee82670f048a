/*
 * Turns single jansson values into floats, ints, pairs, colours, texts and flags, testing the
 * shape first and writing the result only once the whole value has passed. The whole-number, pair
 * and colour readers go through readNumber, so its range check holds for their parts too.
 */
#include "JsonValues.h"

#include <cmath>
#include <limits>

namespace engine::layout {

bool readNumber(const json_t* v, float& out) {
    if (!json_is_number(v)) return false;
    const double d = json_number_value(v);
    // Beyond float's range the value would turn infinite, and an infinite frame rate makes the
    // timeline's frame NaN: such a number is as unusable as a text.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool readInteger(const json_t* v, int& out) {
    float f = 0;
    // The 1e9 bound keeps the cast below inside int's range, where a larger float would be
    // undefined behaviour.
    if (!readNumber(v, f) || f != std::floor(f) || std::fabs(f) > 1e9f) return false;
    out = static_cast<int>(f);
    return true;
}

bool readPair(const json_t* v, Vec2& out) {
    float x = 0, y = 0;
    if (!json_is_array(v) || json_array_size(v) != 2 || !readNumber(json_array_get(v, 0), x) ||
        !readNumber(json_array_get(v, 1), y))
        return false;
    out = {x, y};
    return true;
}

bool readColor(const json_t* v, Color3B& out) {
    float c[3];
    if (!json_is_array(v) || json_array_size(v) != 3) return false;
    for (std::size_t i = 0; i < 3; ++i)
        if (!readNumber(json_array_get(v, i), c[i])) return false;
    out = {toByte(c[0]), toByte(c[1]), toByte(c[2])};
    return true;
}

bool readText(const json_t* v, std::string& out) {
    if (!json_is_string(v)) return false;
    out.assign(json_string_value(v), json_string_length(v));
    return true;
}

bool readBool(const json_t* v, bool& out) {
    if (!json_is_boolean(v)) return false;
    out = json_is_true(v);
    return true;
}

std::uint8_t toByte(float v) {
    // Negated so that NaN, which fails every comparison, also gives 0 and never reaches lround;
    // 254.5 rounds to 255.
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return static_cast<std::uint8_t>(std::lround(v));
}

}  // namespace engine::layout
