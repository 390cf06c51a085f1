#include "platform/core/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace platform {

namespace {

/// A double needs at most 17 significant digits to read back exactly.
constexpr int kMaxDigits = 17;
/// Room for "%.16e" of any double, and for "%.0f" of any double below 1e23, the largest that fixed
/// notation can win for.
constexpr std::size_t kPrintChars = 400;
/// Exponents beyond this say zero or infinity for any mantissa a text could hold.
constexpr long long kExponentLimit = 1'000'000'000;

/// A positive decimal: digits × 10^exponent, the digits without leading or trailing zeros.
struct Decimal {
    std::uint64_t digits = 0;
    int exponent = 0;
};

/// Reads digits and exponent text without a radix point, so that no locale has a say.
double readBack(const Decimal& decimal) {
    const std::string text = std::to_string(decimal.digits) + "e" + std::to_string(decimal.exponent);
    return std::strtod(text.c_str(), nullptr);
}

/// `magnitude` correctly rounded to `count` significant digits, through "%.*e": the digits are read
/// around whatever radix character the locale prints.
Decimal rounded(double magnitude, int count) {
    char text[kPrintChars];
    std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
    Decimal decimal;
    const char* at = text;
    for (; *at != 'e' && *at != '\0'; ++at) {
        if (std::isdigit(static_cast<unsigned char>(*at)) != 0) {
            decimal.digits = decimal.digits * 10 + static_cast<std::uint64_t>(*at - '0');
        }
    }
    const int power = *at == 'e' ? std::atoi(at + 1) : 0;
    decimal.exponent = power - (count - 1);
    return decimal;
}

Decimal withoutTrailingZeros(Decimal decimal) {
    while (decimal.digits != 0 && decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        ++decimal.exponent;
    }
    return decimal;
}

/// The fewest significant digits that read back as `magnitude` (finite, above zero). Of the two
/// decimals of a given length that enclose it, the nearer is tried first; the farther one matters at
/// a power of two, whose rounding interval is narrower below than above.
Decimal shortestDecimal(double magnitude) {
    for (int count = 1; count < kMaxDigits; ++count) {
        Decimal nearer = rounded(magnitude, count);
        if (readBack(nearer) == magnitude) {
            return withoutTrailingZeros(nearer);
        }
        Decimal farther = nearer;
        farther.digits = readBack(nearer) < magnitude ? farther.digits + 1 : farther.digits - 1;
        if (farther.digits != 0 && readBack(farther) == magnitude) {
            return withoutTrailingZeros(farther);
        }
    }
    return withoutTrailingZeros(rounded(magnitude, kMaxDigits));
}

int digitCount(std::uint64_t digits) {
    int count = 1;
    for (; digits >= 10; digits /= 10) {
        ++count;
    }
    return count;
}

std::string scientific(const Decimal& decimal) {
    const std::string digits = std::to_string(decimal.digits);
    const int power = decimal.exponent + static_cast<int>(digits.size()) - 1;
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) {
        text += "." + digits.substr(1);
    }
    const std::string powerDigits = std::to_string(std::abs(power));
    text += power < 0 ? "e-" : "e+";
    text += powerDigits.size() < 2 ? "0" + powerDigits : powerDigits;
    return text;
}

/// Fixed notation. A whole number is written with every digit of its exact value, as printf does.
std::string fixed(const Decimal& decimal, double magnitude) {
    if (decimal.exponent >= 0) {
        char text[kPrintChars];
        std::snprintf(text, sizeof text, "%.0f", magnitude);
        return text;
    }
    const std::string digits = std::to_string(decimal.digits);
    const auto fraction = static_cast<std::size_t>(-decimal.exponent);
    if (digits.size() > fraction) {
        return digits.substr(0, digits.size() - fraction) + "." + digits.substr(digits.size() - fraction);
    }
    return "0." + std::string(fraction - digits.size(), '0') + digits;
}

/// The length fixed notation would take, without writing it.
std::size_t fixedLength(const Decimal& decimal) {
    const int count = digitCount(decimal.digits);
    if (decimal.exponent >= 0) {
        return static_cast<std::size_t>(count + decimal.exponent);
    }
    const int fraction = -decimal.exponent;
    return static_cast<std::size_t>(count > fraction ? count + 1 : fraction + 2);
}

bool startsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// "inf", "infinity" or "nan" with an optional "(chars)"; null when the text is none of them.
const char* readWord(const char* first, const char* last, bool minus, double& value) {
    const std::string_view text(first, static_cast<std::size_t>(last - first));
    if (startsWithWord(text, "inf")) {
        value = minus ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return first + (startsWithWord(text, "infinity") ? 8 : 3);
    }
    if (!startsWithWord(text, "nan")) {
        return nullptr;
    }
    value = std::copysign(std::numeric_limits<double>::quiet_NaN(), minus ? -1.0 : 1.0);
    const char* end = first + 3;
    if (end == last || *end != '(') {
        return end;
    }
    const char* inside = end + 1;
    while (inside != last && (std::isalnum(static_cast<unsigned char>(*inside)) != 0 || *inside == '_')) {
        ++inside;
    }
    return inside != last && *inside == ')' ? inside + 1 : end;
}

/// The exponent after 'e' or 'E', if a whole one follows; `at` moves past it.
long long readExponent(const char*& at, const char* last) {
    const char* cursor = at + 1;
    const bool minus = cursor != last && *cursor == '-';
    if (cursor != last && (*cursor == '-' || *cursor == '+')) {
        ++cursor;
    }
    if (cursor == last || !isDigit(*cursor)) {
        return 0;
    }
    long long power = 0;
    for (; cursor != last && isDigit(*cursor); ++cursor) {
        power = std::min(power * 10 + (*cursor - '0'), kExponentLimit);
    }
    at = cursor;
    return minus ? -power : power;
}

}  // namespace

std::string shortestText(double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) {
        return sign + "nan";
    }
    if (std::isinf(value)) {
        return sign + "inf";
    }
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) {
        return sign + "0";
    }
    const Decimal decimal = shortestDecimal(magnitude);
    const std::string inScience = scientific(decimal);
    return sign + (fixedLength(decimal) <= inScience.size() ? fixed(decimal, magnitude) : inScience);
}

std::from_chars_result readReal(const char* first, const char* last, double& value) {
    const char* at = first;
    const bool minus = at != last && *at == '-';
    if (minus) {
        ++at;
    }
    if (const char* end = readWord(at, last, minus, value)) {
        return {end, std::errc()};
    }
    // The digits go to strtod without the point, and the exponent makes up for it.
    std::string digits;
    long long shift = 0;
    bool sawDigit = false;
    for (bool inFraction = false; at != last; ++at) {
        if (*at == '.' && !inFraction) {
            inFraction = true;
        } else if (isDigit(*at)) {
            sawDigit = true;
            if (!digits.empty() || *at != '0') {
                digits += *at;
            }
            shift -= inFraction ? 1 : 0;
        } else {
            break;
        }
    }
    if (!sawDigit) {
        return {first, std::errc::invalid_argument};
    }
    if (at != last && (*at == 'e' || *at == 'E')) {
        shift += readExponent(at, last);
    }
    if (digits.empty()) {
        value = minus ? -0.0 : 0.0;
        return {at, std::errc()};
    }
    const double magnitude = std::strtod((digits + "e" + std::to_string(shift)).c_str(), nullptr);
    if (magnitude == 0.0 || std::isinf(magnitude)) {
        return {at, std::errc::result_out_of_range};
    }
    value = minus ? -magnitude : magnitude;
    return {at, std::errc()};
}

}  // namespace platform
