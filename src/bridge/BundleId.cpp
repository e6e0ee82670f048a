/*
 * Reads the signed number at the start of a text, stopping at the first other character and
 * clamping before an int can overflow.
 */
#include "bridge/BundleId.h"

#include <climits>
#include <cstddef>

namespace bridge {

int parseBundleId(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulated as a negative number: INT_MIN has no positive twin.
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Tests before multiplying. From -214748364 a digit 8 still fits and gives INT_MIN; for a
        // 9 the limit is -214748363, so the value is clamped.
        if (value < (INT_MIN + digit) / 10) return negative ? INT_MIN : INT_MAX;
        value = value * 10 - digit;
    }
    if (negative) return value;
    // INT_MIN stands for +2147483648 here, one more than an int holds, so it cannot be negated.
    return value == INT_MIN ? INT_MAX : -value;
}

}  // namespace bridge
