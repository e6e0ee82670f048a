#pragma once
// Strict number reading for the command line and scripts: the whole text must be the number.
#include <string_view>

namespace automation {

/// A decimal integer (optional sign); false on anything else or out of the int range.
bool parseInt(std::string_view text, int& out);
/// A finite decimal number.
bool parseNumber(std::string_view text, double& out);
/// A finite, non-negative number of seconds.
bool parseSeconds(std::string_view text, double& out);

}  // namespace automation
