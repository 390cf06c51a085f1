#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

struct Printed {
    double value;
    const char* text;
};

// Shortest text that reads back exactly; fixed unless scientific is shorter; whole numbers in fixed
// notation carry every digit of their exact value.
const Printed kPrinted[] = {
    {0.1, "0.1"},
    {1.0, "1"},
    {-0.0, "-0"},
    {0.0, "0"},
    {0.3, "0.3"},
    {2.0 / 3.0, "0.6666666666666666"},
    {100.0, "100"},
    {10000.0, "10000"},   // "1e+04" is as long: fixed wins the tie
    {100000.0, "1e+05"},  // one shorter than "100000"
    {0.001, "0.001"},
    {0.0001, "1e-04"},
    {1.5e-05, "1.5e-05"},
    {123456.0, "123456"},
    {2762.5, "2762.5"},
    {-12.25, "-12.25"},
    {1e21, "1e+21"},
    {1e23, "1e+23"},     // the double is 99999999999999991611392; "1e+23" still reads back to it
    {5e-324, "5e-324"},  // the smallest subnormal
    {2.2250738585072014e-308, "2.2250738585072014e-308"},
    {1.7976931348623157e308, "1.7976931348623157e+308"},
    {9007199254740992.0, "9007199254740992"},  // 2^53: 16 digits, shorter than 9.007199254740992e+15
    {1e16, "1e+16"},
    {1.2345678901234568e21, "1234567890123456774144"},  // 22 digits beat "1.2345678901234568e+21"
    {8.0, "8"},
    {std::ldexp(1.0, -1022), "2.2250738585072014e-308"},
    {std::ldexp(1.0, 100), "1.2676506002282294e+30"},
    {std::numeric_limits<double>::infinity(), "inf"},
    {-std::numeric_limits<double>::infinity(), "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), "nan"},
};

struct Read {
    const char* text;
    std::size_t used;
    std::errc error;
    double value;  // what the reading gives, or what it leaves in place (-7) when it fails
};

constexpr double kUntouched = -7.0;

const Read kRead[] = {
    {"0.1", 3, std::errc(), 0.1},
    {"-.5", 3, std::errc(), -0.5},
    {"1.", 2, std::errc(), 1.0},
    {"00012.500e-2", 12, std::errc(), 0.125},
    {"1e5x", 3, std::errc(), 100000.0},
    {"1e", 1, std::errc(), 1.0},  // an exponent with no digits is not part of the number
    {"1e+", 1, std::errc(), 1.0},
    {"12abc", 2, std::errc(), 12.0},
    {"1,5", 1, std::errc(), 1.0},   // a comma is never a decimal point
    {"0x10", 1, std::errc(), 0.0},  // no hexadecimal
    {"-0", 2, std::errc(), -0.0},
    {"5e-324", 6, std::errc(), 5e-324},
    {"3e-324", 6, std::errc(), 5e-324},  // rounds up to the smallest subnormal
    {"1e-320", 6, std::errc(), 1e-320},
    {"123456789012345678901234567890e-10", 34, std::errc(), 12345678901234567890.0},
    {"1e99999999999999999999", 22, std::errc::result_out_of_range, kUntouched},
    {"1e400", 5, std::errc::result_out_of_range, kUntouched},
    {"-1e400", 6, std::errc::result_out_of_range, kUntouched},
    {"2e-324", 6, std::errc::result_out_of_range, kUntouched},  // below half the smallest subnormal
    {"0e999999999", 11, std::errc(), 0.0},
    {" 1", 0, std::errc::invalid_argument, kUntouched},
    {"+1", 0, std::errc::invalid_argument, kUntouched},
    {".", 0, std::errc::invalid_argument, kUntouched},
    {"-", 0, std::errc::invalid_argument, kUntouched},
    {"", 0, std::errc::invalid_argument, kUntouched},
    {"inf", 3, std::errc(), std::numeric_limits<double>::infinity()},
    {"-Infinity", 9, std::errc(), -std::numeric_limits<double>::infinity()},
    {"infinit", 3, std::errc(), std::numeric_limits<double>::infinity()},
};

void expectSameBits(double got, double want, const std::string& what) {
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << what << ": got " << got << ", want " << want;
}

TEST(NumberText, PrintsTheShortestTextThatReadsBack) {
    for (const Printed& c : kPrinted) {
        EXPECT_EQ(platform::shortestText(c.value), c.text);
    }
}

TEST(NumberText, ReadsOnlyWhatIsANumberAndSaysWhyNot) {
    for (const Read& c : kRead) {
        double value = kUntouched;
        const auto [end, error] = platform::readReal(c.text, c.text + std::strlen(c.text), value);
        EXPECT_EQ(static_cast<std::size_t>(end - c.text), c.used) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        expectSameBits(value, c.value, c.text);
    }
    double value = kUntouched;
    const std::string nan = "nan(payload)x";
    const auto [end, error] = platform::readReal(nan.data(), nan.data() + nan.size(), value);
    EXPECT_EQ(end - nan.data(), 12);
    EXPECT_EQ(error, std::errc());
    EXPECT_TRUE(std::isnan(value));
}

TEST(NumberText, EveryPrintedNumberReadsBackToTheSameBits) {
    // Neighbours of awkward values: powers of two (whose rounding interval is lopsided), the ends of
    // the range and numbers just around a change of notation.
    const double seeds[] = {1.0, 0.1, 1e-5, 1e21, 1e22, 5e-324, 2.2250738585072014e-308, 1e308, 9.5, 1e15};
    for (double seed : seeds) {
        double value = seed;
        for (int step = 0; step < 50; ++step, value = std::nextafter(value, 0.0)) {
            const std::string text = platform::shortestText(value);
            double back = 0.0;
            const auto [end, error] = platform::readReal(text.data(), text.data() + text.size(), back);
            EXPECT_EQ(error, std::errc()) << text;
            EXPECT_EQ(end, text.data() + text.size()) << text;
            expectSameBits(back, value, text);
        }
    }
}

}  // namespace
