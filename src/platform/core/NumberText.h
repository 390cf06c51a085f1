#pragma once

#include <charconv>
#include <string>

namespace platform {

/// Reals as text, the same in every build and every locale. The save format, the clip expressions and
/// the labels built from numbers all go through these two, so a number written by one build reads back
/// bit for bit in another.

/// The shortest text that reads back as exactly `value`: fixed or scientific notation, whichever is
/// shorter (fixed on a tie), always with '.'. 0.1 gives "0.1", 1.0 gives "1", 1e21 gives "1e+21",
/// 0.0001 gives "1e-04", -0.0 gives "-0"; a whole number in fixed notation is written with all its
/// digits. Infinities give "inf" and "-inf", NaN gives "nan" (or "-nan" with its sign bit set).
std::string shortestText(double value);

/// Reads a real from the start of [first, last): '-' or nothing, digits with an optional '.' and an
/// optional exponent, or "inf", "infinity", "nan" in any case. No blanks and no '+' before it, '.' in
/// every locale, no hexadecimal. Returns where the reading stopped; `invalid_argument` when there is no
/// number there, and `result_out_of_range` when it is too large or too small for a double other than
/// zero (then `value` keeps what it held).
std::from_chars_result readReal(const char* first, const char* last, double& value);

}  // namespace platform
