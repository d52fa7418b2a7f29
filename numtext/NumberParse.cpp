#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <system_error>

#include "NumberText.h"

namespace zavok {
namespace {

// A value copied from a spreadsheet cell arrives with its line end.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "1.500" is how a user of a comma locale writes fifteen hundred: one to
// three digits, the first not 0, the point, exactly three digits, no
// exponent. Read with the point as a decimal it would be 1.5, a thousand
// times too small and without a word, so under such a locale it is no
// number. "1.4", "0.500", "1.5000" and "1.500e0" do not look like grouping.
bool LooksLikeDigitGrouping(std::string_view number) {
  const std::size_t point = number.find('.');  // npos when there is none
  return point >= 1 && point <= 3 && number.size() == point + 4 && number.front() != '0' &&
         std::count_if(number.begin(), number.end(), IsDigit) ==
             static_cast<std::ptrdiff_t>(number.size() - 1);
}

}  // namespace

std::optional<float> Float32FromText(std::string_view text, char separator) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (separator != '.' && LooksLikeDigitGrouping(text)) return std::nullopt;
  // The locale's separator and the point both become the point that
  // from_chars reads; a second one is no number. Only a text with another
  // separator than the point needs a copy.
  std::string copy;
  std::string_view number = text;
  if (separator != '.' && number.find(separator) != std::string_view::npos) {
    copy.assign(text);
    std::replace(copy.begin(), copy.end(), separator, '.');
    number = copy;
  }
  // The number proper starts with a digit or the point: this keeps out
  // "inf", "nan", a second sign and an empty text.
  if (number.empty() || !(IsDigit(number.front()) || number.front() == '.') ||
      std::count(number.begin(), number.end(), '.') > 1) {
    return std::nullopt;
  }
  // from_chars rounds the decimal text straight to the nearest float, a
  // subnormal one included, and reports a value beyond the float range, or
  // one other than zero that rounds to zero, as out of range. Only the
  // mantissa may carry the separator: a '.' in the exponent stops it short
  // of the end.
  float value = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value, std::chars_format::general);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace zavok
