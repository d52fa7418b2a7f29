#include "ReportLine.h"

#include "NumberText.h"

namespace zavok {
namespace {

template <class... Ways>
struct Overloaded : Ways... {
  using Ways::operator()...;
};
template <class... Ways>
Overloaded(Ways...) -> Overloaded<Ways...>;

std::string ItemText(const ReportItem& item, char separator) {
  return std::visit(
      Overloaded{
          [](const TextItem& text) { return std::string(text.text); },
          [separator](const PlainNumberItem& number) {
            return std::visit([separator](auto value) { return PlainNumberText(value, separator); },
                              number.value);
          },
          [separator](const PatternItem& number) {
            return std::visit(
                [&](auto value) { return PatternText(value, number.pattern, separator); },
                number.value);
          },
      },
      item);
}

// Code page 1252 agrees with Unicode from U+00A0 to U+00FF, where the only
// non-ASCII characters of the reports lie (², º, ø); UTF-8 writes that range
// as C2 A0 to C3 BF. Any other character has no byte of its own here and is
// written as '?'.
std::string CodePage1252(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0u;
    if (lead < 0x80) {
      bytes += utf8[i];
    } else if ((lead == 0xC2 && next >= 0xA0 && next <= 0xBF) ||
               (lead == 0xC3 && next >= 0x80 && next <= 0xBF)) {
      bytes += static_cast<char>(((lead & 0x03u) << 6) | (next & 0x3Fu));
      ++i;
    } else if ((lead & 0xC0u) != 0x80) {
      bytes += '?';  // the first byte of any other character; the rest are skipped
    }
  }
  return bytes;
}

}  // namespace

std::string ReportLineBytes(const ReportLine& line, char separator) {
  std::string text;
  for (const ReportItem& item : line) text += ItemText(item, separator);
  return CodePage1252(text) + "\r\n";
}

std::string ReportBytes(const std::vector<ReportLine>& lines, char separator) {
  std::string bytes;
  for (const ReportLine& line : lines) bytes += ReportLineBytes(line, separator);
  return bytes;
}

}  // namespace zavok
