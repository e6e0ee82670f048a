#pragma once
// Strict number reading for the command line and scripts: the whole text must be the number.
#include <string>
#include <string_view>

namespace automation {

/// A decimal integer (optional sign); false on anything else or out of the int range.
bool parseInt(std::string_view text, int& out);
/// A finite decimal number.
bool parseNumber(std::string_view text, double& out);
/// The longest stretch of game time a run or a single wait may ask for: three days. At 30 frames
/// a second that is under eight million frames, so frame counts stay far inside their types.
inline constexpr double kMaxSeconds = 3 * 24 * 3600;

/// A number of seconds from 0 to kMaxSeconds; false on anything else (negative, NaN, inf, more).
bool parseSeconds(std::string_view text, double& out);
/// The bound as error messages give it: "259200 (three days)".
std::string secondsBound();
/// The shortest decimals that read back as the very same `seconds` (a command line's time).
std::string writeSeconds(double seconds);

/// A screen side in pixels (--size, a script's resize): big enough to hold the banner strip and
/// a card's close box, small enough for memory.
inline constexpr int kMinScreenPixels = 64;
inline constexpr int kMaxScreenPixels = 8192;
/// A whole number of pixels from kMinScreenPixels to kMaxScreenPixels.
bool parseScreenSide(std::string_view text, int& out);

}  // namespace automation
