#pragma once
// The number a host reply carries in its "bundleid" text.
#include <string_view>

namespace bridge {

/// Leading decimal digits with an optional sign ("42px" is 42, "-7" is -7); no digits is 0.
/// Digits beyond the int range saturate to INT_MAX or INT_MIN.
int parseBundleId(std::string_view text);

}  // namespace bridge
