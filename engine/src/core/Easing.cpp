/*
 * Maps a progress t from 0 to 1 to an eased progress. The functions keep no state and depend on t
 * alone. Those with an early return clamp t outside the range, while linear and the cubic curves
 * simply compute on. byName picks a curve by its text name.
 */
#include <engine/Easing.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace engine::ease {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

// Every curve returns its end points exactly: an eased action must land on its target value.

float linear(float t) { return t; }

float sineIn(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return -(std::cos(kPi * t) - 1) / 2;
}

float cubicIn(float t) { return t * t * t; }

float cubicOut(float t) {
    const float u = 1 - t;
    return 1 - u * u * u;
}

float cubicInOut(float t) {
    if (t < 0.5f) return 4 * t * t * t;
    const float u = -2 * t + 2;
    return 1 - u * u * u / 2;
}

float exponentialInOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Without the guards above, t = 0 would give 2^-10 / 2, about 0.0005, and not 0.
    if (t < 0.5f) return std::exp2(20 * t - 10) / 2;
    return (2 - std::exp2(-20 * t + 10)) / 2;
}

float bounceOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Four parabolas of equal steepness, each reaching 1 at its end. That works because n is d
    // squared, so n * (1 / d)^2 = 1.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Centres the parabola on its lowest point: t = 0.5 becomes about -0.045, and the result
        // is 0.0156 + 0.75 = 0.7656.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float bounceInOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // The first half is bounceOut mirrored in time and value: t = 0.25 gives (1 - 0.7656) / 2,
    // about 0.117.
    if (t < 0.5f) return (1 - bounceOut(1 - 2 * t)) / 2;
    return (1 + bounceOut(2 * t - 1)) / 2;
}

float backOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    const float u = t - 1;
    // Overshoots before it settles: t = 0.5 already gives about 1.088, so callers must cope with
    // values above 1.
    return 1 + c3 * u * u * u + c1 * u * u;
}

float byName(const char* name, float t) {
    struct Named {
        const char* name;
        float (*curve)(float);
    };
    static constexpr Named curves[] = {
        {"linear", linear},       {"sineIn", sineIn},
        {"sineOut", sineOut},     {"sineInOut", sineInOut},
        {"cubicIn", cubicIn},     {"cubicOut", cubicOut},
        {"cubicInOut", cubicInOut}, {"exponentialInOut", exponentialInOut},
        {"bounceOut", bounceOut}, {"bounceInOut", bounceInOut},
        {"backOut", backOut},
    };
    if (name)
        for (const Named& c : curves)
            if (std::strcmp(c.name, name) == 0) return c.curve(t);
    // A null or unknown name falls back to linear without a log line.
    return linear(t);
}

}  // namespace engine::ease
