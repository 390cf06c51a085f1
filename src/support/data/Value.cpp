/*
 * Converts a held value to a number, integer, Boolean or text. `toNumber` is the base: `toInt` and
 * `toBool` go through it for the types they don't settle themselves, and it leaves texts to
 * `parseNumber`. `toText` goes the other way, with `formatNumber` for reals.
 */
#include "support/data/Value.h"

#include <cmath>
#include <limits>

#include "platform/core/NumberText.h"
#include "platform/core/Numbers.h"

namespace velmorra {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kBlanks = " \t\n\r\f\v";

double parseNumber(const std::string& text) {
    const auto first = text.find_first_not_of(kBlanks);
    // Blank-only text counts as 0 like empty text; past this point there is at least one character
    // to read.
    if (first == std::string::npos) {
        return 0.0;
    }
    const auto last = text.find_last_not_of(kBlanks);
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // The sign is taken off here and put back at the end: " -3.5 " is read as 3.5 and returned as
    // -3.5.
    const bool minus = *begin == '-';
    if (*begin == '+' || minus) {
        ++begin;
    }
    if (std::string_view(begin, static_cast<std::size_t>(end - begin)) == "Infinity") {
        return minus ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    double number = 0.0;
    const auto [stop, error] = platform::readReal(begin, end, number);
    // It also reads "inf" and "nan", which spell no number here.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        return kNaN;
    }
    return minus ? -number : number;
}

// The infinities are spelled the way `parseNumber` accepts them, so they survive a trip through
// text.
std::string formatNumber(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return number > 0 ? "Infinity" : "-Infinity";
    }
    return platform::shortestText(number);
}

}  // namespace

double Value::toNumber() const {
    // `type()` is the variant's index, so the enum and the variant's alternatives must keep the
    // same order, or `std::get` throws.
    switch (type()) {
        case Type::None:
            return kNaN;
        case Type::Real:
            return std::get<double>(_held);
        case Type::Integer:
            return std::get<std::int32_t>(_held);
        case Type::Boolean:
            return std::get<bool>(_held) ? 1.0 : 0.0;
        case Type::Text:
            return parseNumber(std::get<std::string>(_held));
    }
    return kNaN;
}

std::int32_t Value::toInt() const {
    if (isInteger()) {
        return std::get<std::int32_t>(_held);
    }
    return platform::toInt32(toNumber());
}

bool Value::toBool() const {
    switch (type()) {
        case Type::None:
            return false;
        case Type::Text:
            // Only emptiness counts for a text, so "0" and "false" are both true.
            return !std::get<std::string>(_held).empty();
        default: {
            const double number = toNumber();
            // NaN compares unequal to 0, so without the second test it would come out true.
            return number != 0.0 && !std::isnan(number);
        }
    }
}

std::string Value::toText() const {
    switch (type()) {
        case Type::None:
            return "";
        case Type::Real:
            return formatNumber(std::get<double>(_held));
        case Type::Integer:
            return std::to_string(std::get<std::int32_t>(_held));
        case Type::Boolean:
            return std::get<bool>(_held) ? "true" : "false";
        case Type::Text:
            return std::get<std::string>(_held);
    }
    return "";
}

}  // namespace velmorra
