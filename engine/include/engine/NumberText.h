#pragma once
// Numbers to and from text the same way everywhere: the shortest text that reads back as the same
// float or double, and strict parsing that takes the whole text or nothing. Independent of the
// C library's locale and of whether the standard library has floating-point <charconv>.
#include <string>
#include <string_view>

namespace engine {

/// The shortest decimal text that reads back as exactly `v` ("0.3", "1e+20", "-2.5"): fixed
/// notation unless scientific is shorter, as std::to_chars writes it. Only for finite values.
std::string shortestText(float v);
std::string shortestText(double v);

/// The whole of `text` as a number: an optional '-', digits with an optional decimal point and
/// (unless `fixedOnly`) an exponent, or "inf", "infinity", "nan", as std::from_chars reads them.
/// No spaces, no '+'. false (and `out` untouched) for anything else or a value out of the type's range.
bool parseNumberText(std::string_view text, double& out, bool fixedOnly);
bool parseNumberText(std::string_view text, float& out, bool fixedOnly);

}  // namespace engine
