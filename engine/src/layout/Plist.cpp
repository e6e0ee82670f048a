/*
 * Reads the top dictionary of an XML property list into a flat table of numbers, texts and flags.
 * The reader walks the text once from tag to tag, with pos_ as the shared cursor; each helper
 * leaves it just past what it consumed. Broken markup sets error_ and ends the reading, while a
 * bad number is only noted as skipped.
 */
#include "Plist.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

struct Tag {
    std::string name;
    bool closing = false, selfClosing = false;
};

class PlistReader {
public:
    explicit PlistReader(std::string_view text) : text_(text) {}

    PlistResult read() {
        PlistResult result;
        if (!findTopDict()) {
            result.error = error_.empty() ? "no <dict>" : error_;
            return result;
        }
        readDict(result);
        // A structural error throws away the values read before it, so a caller never sees half a
        // table together with an error.
        if (!error_.empty()) result = PlistResult{{}, error_, {}};
        return result;
    }

private:
    bool findTopDict() {
        Tag tag;
        // Tags ahead of the first opening dict, such as the plist element around it, are passed
        // over. A self-closing dict has no contents to read and does not count.
        while (nextTag(tag))
            if (tag.name == "dict" && !tag.closing && !tag.selfClosing) return true;
        return false;
    }

    // Pairs each key with the value after it. haveKey is true only between the two, and every kind
    // of value clears it, so a key whose value is unusable cannot attach itself to a later one.
    void readDict(PlistResult& result) {
        Tag tag;
        std::string key;
        bool haveKey = false;
        while (nextTag(tag)) {
            if (tag.closing && tag.name == "dict") return;
            // Closing tags of keys, numbers and texts are consumed by textUntilClose and those of
            // containers by skipElement, so one seen here is a stray and is ignored.
            if (tag.closing) continue;
            if (tag.selfClosing) {
                if (tag.name == "true" || tag.name == "false")
                    store(result, key, haveKey, {PlistValue::Kind::Flag, tag.name == "true" ? 1.0 : 0.0, {}});
                else
                    haveKey = false;  // an empty value of a kind we do not read
                continue;
            }
            if (tag.name == "key") {
                if (!textUntilClose("key", key)) return;
                key = decode(key);
                haveKey = true;
            } else if (tag.name == "real" || tag.name == "integer") {
                std::string text;
                if (!textUntilClose(tag.name, text)) return;
                storeNumber(result, key, haveKey, text);
            } else if (tag.name == "string") {
                std::string text;
                if (!textUntilClose("string", text)) return;
                store(result, key, haveKey, {PlistValue::Kind::Text, 0, decode(text)});
            } else {
                // A nested container or an unknown element: its key has no value we read.
                if (!skipElement(tag.name)) return;
                haveKey = false;
            }
        }
        // The text ran out before the closing tag. If nextTag failed for a reason of its own, that
        // reason is kept.
        if (error_.empty()) error_ = "missing </dict>";
    }

    static void store(PlistResult& result, const std::string& key, bool& haveKey, PlistValue value) {
        if (!haveKey) return;  // a value without a key before it
        // A key that appears twice keeps its last value.
        result.values[key] = std::move(value);
        haveKey = false;
    }

    static void storeNumber(PlistResult& result, const std::string& key, bool& haveKey, const std::string& text) {
        const char* begin = text.c_str();
        char* end = nullptr;
        const double number = std::strtod(begin, &end);
        while (end && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) ++end;
        // strtod also reads "nan" and "inf", and the readers keep floats: none of those is a
        // number an emitter can use.
        const bool usable = std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
        // Empty text leaves end at begin, and "12px" leaves it at the p; both are refused. The
        // note goes to skipped rather than error_, so the remaining keys are still read.
        if (end == begin || !end || *end != '\0' || !usable) {
            if (haveKey) result.skipped.push_back("\"" + key + "\": \"" + text + "\" is not a number");
            haveKey = false;
            return;
        }
        store(result, key, haveKey, {PlistValue::Kind::Number, number, {}});
    }

    /// Moves past the next tag, skipping declarations and comments. False at the end of the text
    /// or on a tag that never closes (then error_ says so).
    bool nextTag(Tag& tag) {
        for (;;) {
            const std::size_t open = text_.find('<', pos_);
            if (open == std::string_view::npos) return false;
            if (text_.compare(open, 4, "<!--") == 0) {
                const std::size_t end = text_.find("-->", open + 4);
                if (end == std::string_view::npos) return fail("unterminated comment");
                pos_ = end + 3;
                continue;
            }
            const std::size_t close = text_.find('>', open);
            if (close == std::string_view::npos) return fail("unterminated tag");
            pos_ = close + 1;
            std::string_view inside = text_.substr(open + 1, close - open - 1);
            if (inside.empty() || inside[0] == '?' || inside[0] == '!') continue;
            tag = Tag{};
            if (inside[0] == '/') {
                tag.closing = true;
                inside.remove_prefix(1);
            }
            if (!inside.empty() && inside.back() == '/') {
                tag.selfClosing = true;
                inside.remove_suffix(1);
            }
            // Attributes are cut off: plist version="1.0" is named plist. With no blank inside,
            // the whole tag is the name.
            const std::size_t nameEnd = inside.find_first_of(" \t\r\n");
            tag.name = std::string(inside.substr(0, nameEnd));
            return true;
        }
    }

    // Takes the raw text up to the next matching closer without looking at tags in between, trims
    // it, and moves past the closer. Entities stay as they are, since only keys and texts are
    // decoded.
    bool textUntilClose(const std::string& name, std::string& out) {
        const std::string closer = "</" + name + ">";
        const std::size_t end = text_.find(closer, pos_);
        if (end == std::string_view::npos) return fail("unterminated <" + name + ">");
        out = trim(text_.substr(pos_, end - pos_));
        pos_ = end + closer.size();
        return true;
    }

    bool skipElement(const std::string& name) {
        // Only tags of the same name change the depth. For an array inside an array it runs 1, 2,
        // 1, 0, while a dict within them is passed over uncounted.
        int depth = 1;
        Tag tag;
        while (depth > 0 && nextTag(tag)) {
            if (tag.name != name || tag.selfClosing) continue;
            depth += tag.closing ? -1 : 1;
        }
        return depth == 0 || fail("unterminated <" + name + ">");
    }

    bool fail(const std::string& why) {
        // The first reason wins, and moving to the end makes later nextTag calls find nothing. The
        // constant false lets callers return the call directly.
        if (error_.empty()) error_ = why;
        pos_ = text_.size();
        return false;
    }

    static std::string trim(std::string_view s) {
        const std::size_t first = s.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return {};
        const std::size_t last = s.find_last_not_of(" \t\r\n");
        return std::string(s.substr(first, last - first + 1));
    }

    // Works in one pass and does not look at its own output again, so "&amp;lt;" becomes "&lt;"
    // and not "<". An ampersand that starts none of the five entities is copied as it is.
    static std::string decode(const std::string& s) {
        static constexpr std::pair<std::string_view, char> kEntities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        std::string out;
        for (std::size_t i = 0; i < s.size();) {
            bool replaced = false;
            if (s[i] == '&')
                for (auto [entity, ch] : kEntities)
                    if (s.compare(i, entity.size(), entity) == 0) {
                        out += ch;
                        i += entity.size();
                        replaced = true;
                        break;
                    }
            if (!replaced) out += s[i++];
        }
        return out;
    }

    // A view, not a copy: the text must outlive the reader, which parsePlist keeps within one
    // call.
    std::string_view text_;
    std::size_t pos_ = 0;
    std::string error_;
};

}  // namespace

PlistResult parsePlist(std::string_view text) { return PlistReader(text).read(); }

}  // namespace engine
