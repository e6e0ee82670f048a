#pragma once
// Reading the text of a settings file (docs/formats.md, "Settings file") forgivingly: one bad
// member costs only itself. The store reads its file with it; it touches no file and no state, so
// it can be fed any text.
//
//  - a UTF-8 byte-order mark at the start is read as nothing;
//  - a member whose value cannot be read (a number beyond a double, a text that is not UTF-8, a
//    misspelt word) or is of another type (a real number, null, an array, an object) is left out
//    with one log line naming its key; the other members stay;
//  - an integer beyond 32 bits saturates to the nearest int;
//  - a text that is not one object, breaks off, or goes on after its object is not whole: the
//    members read completely before the break are kept, and the caller sets the file aside.
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using SettingsValue = std::variant<bool, int, std::string>;

struct SettingsText {
    std::map<std::string, SettingsValue> values;
    /// false when the text as a whole is damaged (see above).
    bool whole = true;
};

/// `fileName` only names the file in the log lines.
SettingsText readSettingsText(std::string_view text, const std::string& fileName);

}  // namespace engine
