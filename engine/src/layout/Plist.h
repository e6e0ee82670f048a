#pragma once
// The slice of XML property lists that particle files use: one flat <dict> of <key>s, each
// followed by <real>, <integer>, <string>, <true/> or <false/>. Anything else is stepped over.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PlistValue {
    enum class Kind { Number, Text, Flag } kind = Kind::Number;
    double number = 0;  // numbers, and flags as 1 / 0
    std::string text;
};

using PlistDict = std::map<std::string, PlistValue, std::less<>>;

struct PlistResult {
    PlistDict values;
    /// Empty when the file read as a property list; else why it did not (nothing is usable).
    std::string error;
    /// Entries that were skipped (a number that does not read as one, or that no float holds:
    /// nan, inf, 1e300), one line each.
    std::vector<std::string> skipped;
};

PlistResult parsePlist(std::string_view text);

}  // namespace engine
