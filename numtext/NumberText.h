// Number texts: how the program reads a number typed into a box and how it
// writes a number into a box or a report. The decimal separator is always
// passed in (the user's locale, as the window reports it at each call), so
// nothing here depends on the C library's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zavok {

// An input text as a 32-bit float: blanks (space, tab, line feed, carriage
// return) around an optional sign, digits with at most one decimal separator
// (the locale's, or '.'), an optional exponent. Where the locale's separator
// is not '.', a number that reads like digit grouping ("1.500": one to three
// digits, the first not 0, '.', three digits, no exponent) is refused. The
// decimal text is rounded straight to the nearest float, a subnormal one
// included: "1e-40" reads as the subnormal nearest to it. Empty texts,
// anything else, values beyond the float range ("1e39") and values other
// than zero that round to zero (below about 7e-46, as "1e-50") give no
// value.
std::optional<float> Float32FromText(std::string_view text, char separator);

// Both forms below round from the value's exact binary value to the
// nearest text with the digits shown; an exact half rounds away from zero,
// and a value whose shown digits are all zero carries no minus sign.

// The plain number item of a report: a sign position (space or '-'), the
// digits, one trailing space. A float is rounded to 7 significant digits and
// written positionally however large or small, with trailing fraction zeros
// and a bare separator dropped and no zero before the separator below 1.
std::string PlainNumberText(float value, char separator);
std::string PlainNumberText(std::int16_t value, char separator);

// A value written with a digit pattern such as "##0", "#00", "#0000",
// "#0.00" or "#0.0000": at least as many integer digits as the pattern has
// '0' before the point, exactly as many decimals as it has '0' after it, a
// minus sign in front of a negative value, no sign position, no spaces.
std::string PatternText(float value, std::string_view pattern, char separator);
std::string PatternText(std::int16_t value, std::string_view pattern, char separator);

}  // namespace zavok
