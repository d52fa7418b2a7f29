#include <charconv>

#include "NumberText.h"

namespace zavok {

std::string PatternText(std::int16_t value, std::string_view pattern, char) {
  // Integers meet only the patterns without decimals ("##0", "#00").
  std::size_t minDigits = 0;
  for (char c : pattern) minDigits += c == '0';
  char digits[8];
  const int magnitude = value < 0 ? -value : value;
  const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
  std::string text(digits, end);
  if (text.size() < minDigits) text.insert(0, minDigits - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

}  // namespace zavok
