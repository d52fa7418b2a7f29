// The bytes of one report line: items joined with nothing between them,
// code page 1252, CR LF.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "ReportLine.h"

namespace zavok {
namespace {

struct LineRow {
  const char* name;
  ReportLine line;
  char separator;
  std::string bytes;
};

void PrintTo(const LineRow& r, std::ostream* out) { *out << r.name; }

class ReportLineRows : public testing::TestWithParam<LineRow> {};

TEST_P(ReportLineRows, Bytes) {
  EXPECT_EQ(ReportLineBytes(GetParam().line, GetParam().separator), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReportLineRows,
    testing::Values(
        LineRow{"EmptyLine", {}, '.', "\r\n"},
        LineRow{"TextLine", {TextItem{" Input:"}}, '.', " Input:\r\n"},
        // The label's last space, then the number's sign position.
        LineRow{"LabelAndNumber", {TextItem{"  P(kN)= "}, PlainNumberItem{500.0f}}, '.',
                "  P(kN)=  500 \r\n"},
        LineRow{"NegativeNumber", {TextItem{"  d(cm)= "}, PlainNumberItem{-3.5f}}, '.',
                "  d(cm)= -3.5 \r\n"},
        LineRow{"NumberBelowOne", {TextItem{"  Gamma_c= "}, PlainNumberItem{0.8f}}, ',',
                "  Gamma_c=  ,8 \r\n"},
        // A pattern has no sign position and no trailing space.
        LineRow{"LabelAndPattern", {TextItem{"  Pd(kN)= "}, PatternItem{750.0f, "####0"}}, '.',
                "  Pd(kN)= 750\r\n"},
        LineRow{"IntegerPattern", {TextItem{"  sl(cm)= "}, PatternItem{std::int16_t{9}, "#00"}},
                '.', "  sl(cm)= 09\r\n"},
        LineRow{"PatternBelowOne", {TextItem{"  K = "}, PatternItem{0.8f, "#0.00"}}, ',',
                "  K = 0,80\r\n"},
        LineRow{"NumberAlone", {PlainNumberItem{std::int16_t{13}}}, '.', " 13 \r\n"},
        LineRow{"ZeroOfBothKinds", {PlainNumberItem{0.0f}, PlainNumberItem{std::int16_t{0}}},
                '.', " 0  0 \r\n"},
        // The three non-ASCII characters of the memorial, in code page 1252.
        LineRow{"SuperscriptTwo", {TextItem{"  Af(m²)= "}, PatternItem{3.0f, "#0.00"}}, '.',
                "  Af(m\xB2)= 3.00\r\n"},
        LineRow{"SlashedO", {TextItem{"  øb(mm)= "}, PlainNumberItem{10.0f}}, '.',
                "  \xF8" "b(mm)=  10 \r\n"},
        LineRow{"OrdinalIndicator", {TextItem{"Footing Nº"}}, '.', "Footing N\xBA\r\n"},
        LineRow{"OutsideTheCodePage", {TextItem{"γc ≤ 2"}}, '.', "?c ? 2\r\n"}));

}  // namespace
}  // namespace zavok
