// Number texts for the output boxes and the reports. std::to_chars rounds
// from a value's exact binary value, as wanted, but sends an exact half to
// the even digit, while a reader of a report expects 754.5 to show as 755.
// An exact half is therefore first moved up by one double step, some 2^29
// times finer than the float's own last bit: it then lies just above the
// half and far below the next rounding boundary, and to_chars rounds it up.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <cstdlib>
#include <string>
#include <utility>

#include "NumberText.h"

namespace zavok {
namespace {

// The integer part of a float has at most 39 digits.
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
// 10^place. Written as q·2^e with q odd, it does when 2·magnitude/10^place,
// that is q·2^(e+1-place)·5^-place, is an odd integer: when e + 1 == place
// and, for a positive place, 5^place divides q.
bool IsHalfway(double magnitude, int place) {
  if (magnitude == 0) return false;
  int e = 0;
  const double fraction = std::frexp(magnitude, &e);  // in [0.5, 1)
  auto q = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  e -= 53;
  const int twos = std::countr_zero(q);
  q >>= twos;
  e += twos;
  if (e + 1 != place) return false;
  for (int fives = 0; fives < place; ++fives, q /= 5) {
    if (q % 5 != 0) return false;
  }
  return true;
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
  std::string rounded = Chars(magnitude, std::chars_format::scientific, kPlainDigits - 1);
  const double shown = HalfAwayFromZero(magnitude, ExponentOf(rounded) - (kPlainDigits - 1));
  if (shown != magnitude) rounded = Chars(shown, std::chars_format::scientific, kPlainDigits - 1);
  const int exponent = ExponentOf(rounded);
  if (exponent >= kPlainDigits) {
    // More integer digits than significant ones: the digits without the
    // point, then zeros.
    rounded.erase(1, 1);
    rounded.resize(kPlainDigits);
    rounded.append(static_cast<std::size_t>(exponent - (kPlainDigits - 1)), '0');
    return rounded;
  }
  std::string text = Chars(shown, std::chars_format::fixed, kPlainDigits - 1 - exponent);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (text.starts_with("0.")) text.erase(0, 1);
  return text;
}

struct DigitPattern {
  std::size_t leastIntegerDigits;
  int decimals;
};

// "#00.00": the '0' before the point are the least number of integer digits,
// those after it the decimals; the '#' add nothing, as integer digits are
// always written in full.
DigitPattern ShapeOf(std::string_view pattern) {
  const auto point = static_cast<std::ptrdiff_t>(std::min(pattern.find('.'), pattern.size()));
  return {static_cast<std::size_t>(std::count(pattern.begin(), pattern.begin() + point, '0')),
          static_cast<int>(std::count(pattern.begin() + point, pattern.end(), '0'))};
}

// Unsigned digits such as "9" or "26.09" as the pattern writes them: zeros
// in front up to the least number of integer digits, the locale's
// separator, and the minus sign of a negative value.
std::string Patterned(std::string digits, bool negative, std::size_t leastIntegerDigits,
                      char separator) {
  const std::size_t integerDigits = std::min(digits.find('.'), digits.size());
  if (integerDigits < leastIntegerDigits) {
    digits.insert(0, leastIntegerDigits - integerDigits, '0');
  }
  // A value shown as zero is zero: -0.001 with "#0.00" is 0.00, not -0.00.
  negative = negative && digits.find_first_not_of("0.") != std::string::npos;
  std::replace(digits.begin(), digits.end(), '.', separator);
  if (negative) digits.insert(0, 1, '-');
  return digits;
}

// A plain number item: the sign place (a minus or a space), the digits and
// a space after them.
std::string PlainItem(std::string digits, bool negative) {
  digits.insert(0, 1, negative ? '-' : ' ');
  digits += ' ';
  return digits;
}

}  // namespace

std::string PlainNumberText(float value, char separator) {
  const double magnitude = std::fabs(double{value});
  std::string digits = std::isfinite(magnitude) ? PlainDigits(magnitude)
                                                : Chars(magnitude, std::chars_format::general, 0);
  std::replace(digits.begin(), digits.end(), '.', separator);
  return PlainItem(std::move(digits), value < 0);
}

std::string PlainNumberText(std::int16_t value, char) {
  return PlainItem(std::to_string(std::abs(int{value})), value < 0);
}

std::string PatternText(float value, std::string_view pattern, char separator) {
  const DigitPattern shape = ShapeOf(pattern);
  const double magnitude = std::fabs(double{value});
  std::string digits = std::isfinite(magnitude)
                           ? Chars(HalfAwayFromZero(magnitude, -shape.decimals),
                                   std::chars_format::fixed, shape.decimals)
                           : Chars(magnitude, std::chars_format::general, 0);
  return Patterned(std::move(digits), value < 0, shape.leastIntegerDigits, separator);
}

// An integer needs no rounding: its digits, then the pattern's zero decimals.
std::string PatternText(std::int16_t value, std::string_view pattern, char separator) {
  const DigitPattern shape = ShapeOf(pattern);
  std::string digits = std::to_string(std::abs(int{value}));
  if (shape.decimals > 0) {
    digits += '.';
    digits.append(static_cast<std::size_t>(shape.decimals), '0');
  }
  return Patterned(std::move(digits), value < 0, shape.leastIntegerDigits, separator);
}

}  // namespace zavok
