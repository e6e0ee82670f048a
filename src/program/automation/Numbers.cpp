/*
 * Reads and writes numbers strictly for the command line and scripts. The readers build on one
 * another, and each sets its output only on success, so a caller's value survives bad text.
 */
#include "program/automation/Numbers.h"

#include <engine/NumberText.h>

#include <charconv>
#include <cmath>

namespace automation {

bool parseInt(std::string_view text, int& out) {
    // from_chars does not accept a leading plus, so it is dropped here; a lone "+" becomes empty
    // and fails below.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

bool parseNumber(std::string_view text, double& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0;
    if (!engine::parseNumberText(text, v, true) || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parseSeconds(std::string_view text, double& out) {
    double v = 0;
    // parseNumber has already refused NaN, which would pass both of these range comparisons.
    if (!parseNumber(text, v) || v < 0 || v > kMaxSeconds) return false;
    out = v;
    return true;
}

std::string secondsBound() {
    return std::to_string(static_cast<long long>(kMaxSeconds)) + " (three days)";
}

std::string writeSeconds(double seconds) {
    return std::isfinite(seconds) ? engine::shortestText(seconds) : std::string("0");
}

bool parseScreenSide(std::string_view text, int& out) {
    int v = 0;
    if (!parseInt(text, v) || v < kMinScreenPixels || v > kMaxScreenPixels) return false;
    out = v;
    return true;
}

}  // namespace automation
