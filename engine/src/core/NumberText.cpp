#include <engine/NumberText.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// The C library reads and writes numbers with the locale's decimal point; the game never sets a
// locale, but a host might, so the point is found and swapped rather than assumed.
char localePoint() {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%.1f", 0.5);
    return buf[1];
}

template <typename T>
T readBack(const char* text) {
    if constexpr (std::is_same_v<T, float>)
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

// Digits and decimal exponent of the fewest significant digits that read back as `v`.
template <typename T>
void shortestDigits(T v, std::string& digits, int& exponent) {
    constexpr int kMaxDigits = std::numeric_limits<T>::max_digits10;
    char buf[64];
    for (int precision = 1; precision <= kMaxDigits; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, double(v));
        if (readBack<T>(buf) == v || precision == kMaxDigits) break;
    }
    // buf is "d[.ddd]e[+-]xx", its sign already dropped by the caller.
    const char* e = std::strchr(buf, 'e');
    digits.clear();
    for (const char* p = buf; p < e; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    exponent = std::atoi(e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

template <typename T>
std::string shortest(T v) {
    if (v == 0) return std::signbit(v) ? "-0" : "0";
    std::string sign = std::signbit(v) ? "-" : "";
    std::string digits;
    int exponent = 0;
    shortestDigits(std::fabs(v), digits, exponent);
    const int count = int(digits.size());

    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += exp;

    std::string fixed;
    if (exponent < 0) {
        fixed = "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else if (exponent + 1 >= count) {
        // A whole number is written with all its digits, exactly (123456792, not 123456790).
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", double(std::fabs(v)));
        fixed = whole;
    } else {
        fixed = digits.substr(0, std::size_t(exponent + 1)) + "." + digits.substr(std::size_t(exponent + 1));
    }
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// How much of `text` from `i` is a run of digits.
std::size_t digitRun(std::string_view text, std::size_t i) {
    std::size_t n = 0;
    while (i + n < text.size() && isDigit(text[i + n])) ++n;
    return n;
}

bool startsWithNoCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if ((text[i] | 0x20) != word[i]) return false;
    return true;
}

template <typename T>
bool parse(std::string_view text, T& out, bool fixedOnly) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    const std::string_view rest = text.substr(i);
    {
        // The spellings from_chars takes, in either format, for the values that are not numbers.
        T special = 0;
        bool named = false;
        if (rest.size() == 3 && startsWithNoCase(rest, "inf")) named = true, special = std::numeric_limits<T>::infinity();
        if (rest.size() == 8 && startsWithNoCase(rest, "infinity")) named = true, special = std::numeric_limits<T>::infinity();
        if (rest.size() == 3 && startsWithNoCase(rest, "nan")) named = true, special = std::numeric_limits<T>::quiet_NaN();
        if (named) {
            out = negative ? -special : special;
            return true;
        }
    }
    const std::size_t whole = digitRun(text, i);
    i += whole;
    std::size_t fraction = 0;
    if (i < text.size() && text[i] == '.') fraction = digitRun(text, ++i), i += fraction;
    if (whole + fraction == 0) return false;
    if (!fixedOnly && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t exponentDigits = digitRun(text, j);
        if (exponentDigits == 0) return false;
        i = j + exponentDigits;
    }
    if (i != text.size()) return false;

    std::string copy(text);
    if (const char point = localePoint(); point != '.')
        for (char& c : copy)
            if (c == '.') c = point;
    errno = 0;
    const T v = readBack<T>(copy.c_str());
    // Out of range: too large for the type, or so small that it reads as zero.
    if (errno == ERANGE && (v == 0 || std::isinf(v))) return false;
    out = v;
    return true;
}

}  // namespace

std::string shortestText(float v) { return shortest(v); }
std::string shortestText(double v) { return shortest(v); }

bool parseNumberText(std::string_view text, double& out, bool fixedOnly) { return parse(text, out, fixedOnly); }
bool parseNumberText(std::string_view text, float& out, bool fixedOnly) { return parse(text, out, fixedOnly); }

}  // namespace engine
