#pragma once
// Easing curves: time fraction in [0, 1] to progress (0 at 0, 1 at 1; bounce and back may
// overshoot in between).
namespace engine::ease {

float linear(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float cubicIn(float t);
float cubicOut(float t);
float cubicInOut(float t);
float exponentialInOut(float t);
float bounceOut(float t);
float bounceInOut(float t);
float backOut(float t);
/// Curve by name as layout files spell it ("linear", "cubicInOut", ...); unknown names are linear.
float byName(const char* name, float t);

}  // namespace engine::ease
