// A line of a report file: the texts of its items one directly after the
// other, nothing between or around them, then CR LF. The files are in the
// 8-bit code page 1252 on every system, so that they are byte-identical
// wherever they are made and the CAD drawing routine reads them alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zavok {

using ReportNumber = std::variant<float, std::int16_t>;

// A fixed text of the program (UTF-8, a literal), written character for
// character.
struct TextItem {
  std::string_view text;
};

// PlainNumberText of the value: sign position, digits, one space.
struct PlainNumberItem {
  ReportNumber value;
};

// PatternText of the value with a digit pattern such as "#0.00".
struct PatternItem {
  ReportNumber value;
  std::string_view pattern;
};

using ReportItem = std::variant<TextItem, PlainNumberItem, PatternItem>;
using ReportLine = std::vector<ReportItem>;

// The bytes of one line, its line end included, numbers written with the
// locale's decimal separator.
std::string ReportLineBytes(const ReportLine& line, char separator);

// The bytes of a whole report, line after line.
std::string ReportBytes(const std::vector<ReportLine>& lines, char separator);

}  // namespace zavok
