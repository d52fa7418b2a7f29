// Number texts for the output boxes and the reports. std::to_chars rounds
// from a value's exact binary value, as wanted, but sends an exact half to
// the even digit, while a reader of a report expects 754.5 to show as 755.
// An exact half is therefore first moved up by one double step, some 2^29
// times finer than the float's own last bit: it then lies just above the
// half and far below the next rounding boundary, and to_chars rounds it up.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "NumberText.h"

namespace zavok {
namespace {

// The exact decimal expansion of any float ends within 149 decimals (its
// smallest step is 2^-149); its integer part has at most 39 digits.
constexpr int kExactDecimals = 149;
constexpr int kMaxIntegerDigits = 39;

// Significant digits of a plain number item.
constexpr int kPlainDigits = 7;

std::string Chars(double magnitude, std::chars_format format, int precision) {
  std::string text(static_cast<std::size_t>(kMaxIntegerDigits + precision + 8), '\0');
  const char* end = std::to_chars(text.data(), text.data() + text.size(), magnitude, format,
                                  precision).ptr;
  text.resize(static_cast<std::size_t>(end - text.data()));
  return text;
}

// Whether the magnitude lies exactly halfway between two multiples of
// 10^place: its exact expansion has a 5 in the place below and nothing after.
bool IsHalfway(double magnitude, int place) {
  const std::string exact = Chars(magnitude, std::chars_format::fixed, kExactDecimals);
  const auto point = static_cast<std::ptrdiff_t>(exact.find('.'));
  const std::ptrdiff_t below = place > 0 ? point - place : point + 1 - place;
  if (below < 0 || below >= static_cast<std::ptrdiff_t>(exact.size())) return false;
  const auto half = static_cast<std::size_t>(below);
  return exact[half] == '5' && exact.find_first_not_of("0.", half + 1) == std::string::npos;
}

// The magnitude to hand to to_chars so that rounding at 10^place takes an
// exact half away from zero.
double HalfAwayFromZero(double magnitude, int place) {
  if (!IsHalfway(magnitude, place)) return magnitude;
  return std::nextafter(magnitude, std::numeric_limits<double>::infinity());
}

// The power of ten of the leading digit in to_chars' "d.dddddde±xx".
int ExponentOf(const std::string& scientific) {
  std::size_t digits = scientific.find('e') + 1;
  if (scientific[digits] == '+') ++digits;
  int exponent = 0;
  std::from_chars(scientific.data() + digits, scientific.data() + scientific.size(), exponent);
  return exponent;
}

// The magnitude to 7 significant digits, always positional: trailing
// fraction zeros and a bare point dropped, no zero before the point.
std::string PlainDigits(double magnitude) {
  if (magnitude == 0) return "0";
  const int place =
      ExponentOf(Chars(magnitude, std::chars_format::scientific, kPlainDigits - 1)) -
      (kPlainDigits - 1);
  magnitude = HalfAwayFromZero(magnitude, place);
  const std::string rounded = Chars(magnitude, std::chars_format::scientific, kPlainDigits - 1);
  const int exponent = ExponentOf(rounded);
  if (exponent >= kPlainDigits) {
    // More integer digits than significant ones: the digits, then zeros.
    return rounded.substr(0, 1) + rounded.substr(2, kPlainDigits - 1) +
           std::string(static_cast<std::size_t>(exponent - (kPlainDigits - 1)), '0');
  }
  std::string text = Chars(magnitude, std::chars_format::fixed, kPlainDigits - 1 - exponent);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (text.starts_with("0.")) text.erase(0, 1);
  return text;
}

}  // namespace

std::string PlainNumberText(float value, char separator) {
  const double magnitude = std::fabs(double{value});
  std::string digits = std::isfinite(magnitude) ? PlainDigits(magnitude)
                                                : Chars(magnitude, std::chars_format::general, 0);
  std::replace(digits.begin(), digits.end(), '.', separator);
  return (value < 0 ? "-" : " ") + digits + " ";
}

std::string PlainNumberText(std::int16_t value, char separator) {
  return PlainNumberText(static_cast<float>(value), separator);
}

std::string PatternText(float value, std::string_view pattern, char separator) {
  const std::size_t point = std::min(pattern.find('.'), pattern.size());
  const auto leastIntegerDigits =
      static_cast<std::size_t>(std::count(pattern.begin(), pattern.begin() + point, '0'));
  const auto decimals = static_cast<int>(std::count(pattern.begin() + point, pattern.end(), '0'));

  const double magnitude = std::fabs(double{value});
  std::string text = std::isfinite(magnitude)
                         ? Chars(HalfAwayFromZero(magnitude, -decimals),
                                 std::chars_format::fixed, decimals)
                         : Chars(magnitude, std::chars_format::general, 0);
  const std::size_t integerDigits = std::min(text.find('.'), text.size());
  if (integerDigits < leastIntegerDigits) {
    text.insert(0, leastIntegerDigits - integerDigits, '0');
  }
  // A value shown as zero is zero: -0.001 with "#0.00" is 0.00, not -0.00.
  const bool negative = value < 0 && text.find_first_not_of("0.") != std::string::npos;
  std::replace(text.begin(), text.end(), '.', separator);
  return negative ? "-" + text : text;
}

// The integers meet only patterns without decimals, and every int16 is
// exactly a float, so they are written unrounded.
std::string PatternText(std::int16_t value, std::string_view pattern, char separator) {
  return PatternText(static_cast<float>(value), pattern, separator);
}

}  // namespace zavok
