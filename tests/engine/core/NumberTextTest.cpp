// The game's own number text must read and write exactly as the standard library's <charconv>
// does here, since the web build has no floating-point <charconv> and traces must match.
#include <engine/NumberText.h>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The reference text: without a precision, to_chars writes the shortest text that reads back as
// the same value. It adds no terminating zero, so the string is built from the start and end
// pointers. The buffer is far longer than any double needs in this form, so the error code is not
// looked at.
template <typename T>
std::string standardShortest(T v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Bits must be an unsigned integer as wide as T so that the copied bit pattern fills the value
// exactly. The list starts with zeros, limits and values around the switch to exponent form, and a
// fixed seed makes it repeatable.
template <typename T, typename Bits>
std::vector<T> sampleValues(std::uint64_t seed) {
    std::vector<T> values = {T(0), T(-0.0), T(0.3), T(1), T(-2.5), T(100), T(1e20), T(123456789),
                             T(0.0001), T(1e-5), T(1e-30), T(1.5e-7),
                             std::numeric_limits<T>::max(), std::numeric_limits<T>::min(),
                             std::numeric_limits<T>::denorm_min(), std::numeric_limits<T>::lowest()};
    std::mt19937_64 random(seed);
    // Random bit patterns cover every exponent; values of the game's own sizes cover the common case.
    for (int i = 0; i < 10000; ++i) {
        const Bits bits = Bits(random());
        T v;
        std::memcpy(&v, &bits, sizeof v);
        // Some patterns spell infinity or NaN and are dropped. The read-back test needs this,
        // since NaN never equals itself.
        if (std::isfinite(v)) values.push_back(v);
    }
    std::uniform_real_distribution<double> everyday(-2000, 2000);
    for (int i = 0; i < 5000; ++i) {
        values.push_back(T(everyday(random)));
        // Rounds to two decimals, so 12.3456 becomes 12.35.
        values.push_back(T(std::round(everyday(random) * 100) / 100));
    }
    return values;
}

TEST(NumberText, ShortestTextMatchesTheStandardLibraryForFloatsAndDoubles) {
    // Floats are tested as floats because the shortest text depends on the type: 0.3f gives 0.3,
    // but widened to double it would need many more digits.
    for (float v : sampleValues<float, std::uint32_t>(14)) {
        ASSERT_EQ(engine::shortestText(v), standardShortest(v)) << v;
    }
    for (double v : sampleValues<double, std::uint64_t>(41)) {
        ASSERT_EQ(engine::shortestText(v), standardShortest(v)) << v;
    }
}

TEST(NumberText, ShortestTextReadsBackAsTheSameValue) {
    for (double v : sampleValues<double, std::uint64_t>(7)) {
        double back = 0;
        // The false allows exponents, which the shortest text of values such as 1e-30 contains.
        ASSERT_TRUE(engine::parseNumberText(engine::shortestText(v), back, false)) << v;
        ASSERT_EQ(back, v);
    }
}

TEST(NumberText, ParsingTakesWhatFromCharsTakesAndNothingElse) {
    const char* texts[] = {"0", "-0", "1", "1.5", "-2.25", ".5", "5.", ".", "-", "", "+1", " 1", "1 ",
                           "1e3", "1E-3", "1e", "1e+", "2e+5", "1.5e-2x", "0x10", "inf", "-inf", "INF",
                           "infinity", "infin", "nan", "NaN", "1e400", "-1e400", "1e-400", "1e-40",
                           "3.4028235e38", "3.5e38", "00012.50", "1..2", "1.2.3", "--1", "1,5", "12abc",
                           "123456789012345678901234567890", "0.30000000000000004"};
    for (const bool fixedOnly : {false, true}) {
        // In fixed format an exponent is not read: from_chars stops after the 1 of "1e3", so that
        // text counts as refused.
        const auto format = fixedOnly ? std::chars_format::fixed : std::chars_format::general;
        for (const char* text : texts) {
            const std::string s = text;
            // None of the texts means -7, so a result that was never written stands out.
            double expected = -7, got = -7;
            const auto r = std::from_chars(s.data(), s.data() + s.size(), expected, format);
            // from_chars accepts a valid beginning, such as the 12 of "12abc". A text counts as
            // taken only if reading succeeded and reached the end.
            const bool standardTakes = r.ec == std::errc() && r.ptr == s.data() + s.size();
            EXPECT_EQ(engine::parseNumberText(s, got, fixedOnly), standardTakes) << '"' << s << "\" fixed " << fixedOnly;
            // NaN is unequal to itself, so for such texts only the acceptance is compared.
            if (standardTakes && !std::isnan(expected)) {
                EXPECT_EQ(got, expected) << s;
            }

            // Floats get their own run because the range differs: "3.5e38" fits a double but lies
            // above the largest float.
            float expectedF = -7, gotF = -7;
            const auto rf = std::from_chars(s.data(), s.data() + s.size(), expectedF, format);
            const bool standardTakesF = rf.ec == std::errc() && rf.ptr == s.data() + s.size();
            EXPECT_EQ(engine::parseNumberText(s, gotF, fixedOnly), standardTakesF) << '"' << s << "\" float fixed " << fixedOnly;
            if (standardTakesF && !std::isnan(expectedF)) {
                EXPECT_EQ(gotF, expectedF) << s;
            }
            if (!standardTakesF) {
                EXPECT_EQ(gotF, -7) << "a refused text leaves the value as it was: " << s;
            }
        }
    }
}

}  // namespace
