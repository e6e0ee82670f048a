#include <engine/SettingsText.h>
#include <engine/Log.h>

#include <jansson.h>

#include <climits>

namespace engine {
namespace {

// jansson refuses a whole document for one bad value, so the object is split into its members
// here and each member's key and value are handed to jansson on their own.
class MemberScanner {
public:
    explicit MemberScanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void skip() { ++pos_; }

    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++pos_;
    }

    // A quoted text starting here, quotes included; false when the text breaks off first.
    bool quoted(std::string_view& out) {
        const std::size_t start = pos_;
        if (!skipQuoted()) return false;
        out = text_.substr(start, pos_ - start);
        return true;
    }

    // One JSON value starting here, as written: a quoted text, a bracketed array or object (its
    // brackets only counted; jansson judges the inside), or a bare word up to the next delimiter.
    bool value(std::string_view& out) {
        const std::size_t start = pos_;
        const char c = peek();
        if (c == '"') {
            if (!skipQuoted()) return false;
        } else if (c == '{' || c == '[') {
            if (!skipBracketed()) return false;
        } else {
            while (!atEnd() && !isDelimiter(peek())) ++pos_;
            if (pos_ == start) return false;
        }
        out = text_.substr(start, pos_ - start);
        return true;
    }

private:
    static bool isDelimiter(char c) {
        return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
    }

    bool skipQuoted() {
        ++pos_;  // the opening quote
        while (!atEnd()) {
            const char c = text_[pos_++];
            if (c == '"') return true;
            if (c == '\\') ++pos_;
        }
        return false;
    }

    bool skipBracketed() {
        std::size_t depth = 0;
        while (!atEnd()) {
            const char c = peek();
            if (c == '"') {
                if (!skipQuoted()) return false;
                continue;
            }
            ++pos_;
            if (c == '{' || c == '[') ++depth;
            else if ((c == '}' || c == ']') && --depth == 0) return true;
        }
        return false;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

int saturate(json_int_t v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

bool isIntegerWord(std::string_view word) {
    if (!word.empty() && word.front() == '-') word.remove_prefix(1);
    if (word.empty()) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    return true;
}

const char* jsonTypeName(const json_t* v) {
    switch (json_typeof(v)) {
        case JSON_REAL: return "a real number";
        case JSON_NULL: return "null";
        case JSON_ARRAY: return "an array";
        case JSON_OBJECT: return "an object";
        default: return "of an unknown type";
    }
}

// What a log line shows of a written value: enough to find it in the file.
// What the file holds, short and escaped: it may go into a log line.
std::string shown(std::string_view written) { return escapedForLog(written, 40); }

// The key of a member, or nothing (logged) when it cannot be one.
bool readKey(std::string_view written, const std::string& file, std::string& key) {
    json_error_t error;
    json_t* decoded = json_loadb(written.data(), written.size(), JSON_DECODE_ANY | JSON_ALLOW_NUL, &error);
    const bool ok = json_is_string(decoded);
    if (ok) key.assign(json_string_value(decoded), json_string_length(decoded));
    json_decref(decoded);
    if (!ok) {
        logLine("settings", "%s: the key %s cannot be read (%s); its member is ignored", file.c_str(),
                shown(written).c_str(), error.text);
        return false;
    }
    // The store cannot write such a key back, so it never stood for a setting.
    if (key.find('\0') != std::string::npos) {
        logLine("settings", "%s: the key %s holds a NUL character; its member is ignored", file.c_str(),
                shown(written).c_str());
        return false;
    }
    return true;
}

// One member's value into `values`; anything but a bool, an integer or a text is left out.
void readValue(const std::string& key, std::string_view written, const std::string& file,
               std::map<std::string, SettingsValue>& values) {
    json_error_t error;
    json_t* v = json_loadb(written.data(), written.size(), JSON_DECODE_ANY | JSON_ALLOW_NUL, &error);
    if (!v) {
        if (json_error_code(&error) == json_error_numeric_overflow && isIntegerWord(written)) {
            // An integer too long even for 64 bits saturates like any other big one.
            values[key] = written.front() == '-' ? INT_MIN : INT_MAX;
            return;
        }
        logLine("settings", "%s: \"%s\" holds %s, which cannot be read (%s); ignored", file.c_str(),
                shown(key).c_str(), shown(written).c_str(), error.text);
        return;
    }
    if (json_is_boolean(v)) {
        values[key] = json_is_true(v);
    } else if (json_is_integer(v)) {
        values[key] = saturate(json_integer_value(v));
    } else if (json_is_string(v)) {
        values[key] = std::string(json_string_value(v), json_string_length(v));
    } else {
        logLine("settings", "%s: \"%s\" is %s, not a bool, an integer or a text; ignored", file.c_str(),
                shown(key).c_str(), jsonTypeName(v));
    }
    json_decref(v);
}

}  // namespace

SettingsText readSettingsText(std::string_view text, const std::string& fileName) {
    SettingsText read;
    // Some editors start a UTF-8 file with a byte-order mark; it says nothing about the settings.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());

    MemberScanner scan(text);
    scan.skipSpace();
    if (scan.peek() != '{') {
        read.whole = false;
        return read;
    }
    scan.skip();
    for (;;) {
        scan.skipSpace();
        if (scan.peek() == '}') break;  // an empty object, or a comma before the end
        std::string_view key, value;
        if (scan.peek() != '"' || !scan.quoted(key)) break;
        scan.skipSpace();
        if (scan.peek() != ':') break;
        scan.skip();
        scan.skipSpace();
        if (!scan.value(value)) break;
        scan.skipSpace();
        // Only a member followed by its separator is known to be whole: a file cut inside a
        // number ("12" of "1250") must not pass for one that says 12.
        const char next = scan.peek();
        if (next != ',' && next != '}') break;
        std::string name;
        if (readKey(key, fileName, name)) readValue(name, value, fileName, read.values);
        if (next == ',') scan.skip();
    }
    if (scan.peek() != '}') {
        read.whole = false;
        return read;
    }
    scan.skip();
    scan.skipSpace();
    read.whole = scan.atEnd();
    return read;
}

}  // namespace engine
