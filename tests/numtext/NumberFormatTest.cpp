// Writing a number as a plain number item or with a digit pattern.

#include <cstdint>
#include <iomanip>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "NumberText.h"

namespace zavok {
namespace {

// 44 zeros after the separator, then the 7 digits of 2^-149.
const std::string kSmallestFloat = " ." + std::string(44, '0') + "1401298 ";

// One row: the float, the separator character to write in place of a decimal point, and the exact
// text expected back, including the sign position and the trailing space.
struct PlainFloat {
  float value;
  char separator;
  std::string text;
};

// Nine significant digits are enough to tell any two floats apart, so a failing row names the
// exact float it holds.
void PrintTo(const PlainFloat& r, std::ostream* out) {
  *out << std::setprecision(9) << r.value << ' ' << r.separator;
}

class PlainFloatRows : public testing::TestWithParam<PlainFloat> {};

TEST_P(PlainFloatRows, Writes) {
  const PlainFloat& r = GetParam();
  // The whole string is compared, so the leading space or minus sign and the trailing space are
  // checked as well as the digits.
  EXPECT_EQ(PlainNumberText(r.value, r.separator), r.text) << "value " << r.value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, PlainFloatRows,
    testing::Values(
        // The examples of the text forms.
        PlainFloat{150, '.', " 150 "}, PlainFloat{1.4f, '.', " 1.4 "},
        PlainFloat{0.5f, '.', " .5 "}, PlainFloat{0.8f, '.', " .8 "},
        PlainFloat{0.01666667f, '.', " .01666667 "}, PlainFloat{1234567, '.', " 1234567 "},
        PlainFloat{0, '.', " 0 "}, PlainFloat{-3.5f, '.', "-3.5 "},
        PlainFloat{1.2f, ',', " 1,2 "}, PlainFloat{0.8f, ',', " ,8 "},
        // Seven significant digits, from the float's exact value.
        PlainFloat{0.7142857f, '.', " .7142857 "}, PlainFloat{26.08696f, '.', " 26.08696 "},
        PlainFloat{1.15f, '.', " 1.15 "}, PlainFloat{9000.001f, '.', " 9000.001 "},
        PlainFloat{12345678, '.', " 12345680 "}, PlainFloat{16777217.0f, '.', " 16777220 "},
        PlainFloat{999999.96875f, '.', " 1000000 "}, PlainFloat{999999.9375f, '.', " 999999.9 "},
        // An exact half at the eighth digit rounds away from zero.
        PlainFloat{1234566.5f, '.', " 1234567 "}, PlainFloat{123456.25f, '.', " 123456.3 "},
        PlainFloat{12345665, '.', " 12345670 "}, PlainFloat{-123456.25f, '.', "-123456.3 "},
        PlainFloat{0.00048828125f, '.', " .0004882813 "},
        // Positional however large or small; -0 is plain zero.
        PlainFloat{3.4028235e38f, '.', " 3402823" + std::string(32, '0') + " "},
        PlainFloat{-1e30f, '.', "-1" + std::string(30, '0') + " "},
        PlainFloat{1e-45f, '.', kSmallestFloat}, PlainFloat{-0.0f, '.', " 0 "},
        PlainFloat{-0.001f, '.', "-.001 "}, PlainFloat{-16.5f, ',', "-16,5 "}));

// No separator is stored, because an integer is expected to come out with no separator at all.
struct PlainInteger {
  std::int16_t value;
  std::string text;
};

// Both int16 extremes are included. The sign slot is a space for zero and positive values, and a
// minus sign for negative ones.
TEST(PlainNumberText, WritesIntegersWithTheirSignPosition) {
  const PlainInteger rows[] = {{13, " 13 "},         {-5, "-5 "},          {0, " 0 "},
                               {32767, " 32767 "}, {-32768, "-32768 "}, {100, " 100 "}};
  // A plain loop, not a parameterised suite, so the value is streamed into each failure to say
  // which row failed.
  for (const PlainInteger& r : rows) {
    EXPECT_EQ(PlainNumberText(r.value, ','), r.text) << r.value;
  }
}

// In the pattern, '#' places print nothing when unused and '0' places always print a digit. The
// digits after '.' fix how many decimals are written, with the separator written in place of the
// '.'.
struct Patterned {
  float value;
  const char* pattern;
  char separator;
  std::string text;
};

// The pattern is printed with the value, because the same value appears under several patterns.
void PrintTo(const Patterned& r, std::ostream* out) {
  *out << std::setprecision(9) << r.value << ' ' << r.pattern << ' ' << r.separator;
}

class PatternRows : public testing::TestWithParam<Patterned> {};

TEST_P(PatternRows, Writes) {
  const Patterned& r = GetParam();
  // Unlike PlainNumberText, PatternText adds no surrounding spaces and writes a sign only for
  // negatives.
  EXPECT_EQ(PatternText(r.value, r.pattern, r.separator), r.text)
      << r.value << " with " << r.pattern;
}

// Rounding uses the float's exact binary value, so 2.675f, which is stored just below 2.675, gives
// "2.67". A negative value is written without its minus sign once it rounds to zero.
INSTANTIATE_TEST_SUITE_P(
    Values, PatternRows,
    testing::Values(
        // The examples of the text forms.
        Patterned{0.7142857f, "#0.00", '.', "0.71"}, Patterned{26.08696f, "#00.00", '.', "26.09"},
        Patterned{750, "####0", '.', "750"}, Patterned{0, "##0.00", '.', "0.00"},
        Patterned{0.01666667f, "#0.0000", '.', "0.0167"}, Patterned{812.9076f, "#0000", '.', "0813"},
        Patterned{9000.001f, "#######0", '.', "9000"}, Patterned{-20, "###0", '.', "-20"},
        Patterned{0.8f, "#0.00", '.', "0.80"}, Patterned{0, "#0000", '.', "0000"},
        Patterned{0, "#0.0000", '.', "0.0000"}, Patterned{0, "#00.00", '.', "00.00"},
        Patterned{0.7854f, "#00.00", '.', "00.79"}, Patterned{0.7142857f, "#0.00", ',', "0,71"},
        Patterned{13.69336f, "#00.00", ',', "13,69"},
        // A value wider than its pattern keeps every digit.
        Patterned{120000, "####0", '.', "120000"}, Patterned{3.4028235e38f, "#0.00", '.',
                                                          "340282346638528859811704183484516925440.00"},
        // An exact half rounds away from zero, on both sides of zero.
        Patterned{751.5f, "####0", '.', "752"}, Patterned{754.5f, "####0", '.', "755"},
        Patterned{0.125f, "#0.00", '.', "0.13"}, Patterned{0.625f, "#0.00", '.', "0.63"},
        Patterned{0.03125f, "#0.0000", '.', "0.0313"}, Patterned{2.5f, "###0", '.', "3"},
        Patterned{-2.5f, "###0", '.', "-3"}, Patterned{-0.125f, "##0.00", '.', "-0.13"},
        Patterned{0.5f, "#0000", '.', "0001"},
        // Rounded from the exact binary value: these floats lie just off the half.
        Patterned{0.145f, "#0.00", '.', "0.14"}, Patterned{2.675f, "#0.00", '.', "2.67"},
        Patterned{1.005f, "#0.00", '.', "1.00"}, Patterned{0.155f, "#0.00", '.', "0.16"},
        // Shown as zero, written without a sign.
        Patterned{-0.001f, "#0.00", '.', "0.00"}, Patterned{-0.0f, "##0.00", '.', "0.00"},
        Patterned{-0.4f, "####0", '.', "0"}, Patterned{-0.00005f, "#0.0000", '.', "0.0000"},
        Patterned{-0.00005001f, "#0.0000", '.', "-0.0001"}, Patterned{1e-45f, "#0.00", '.', "0.00"}));

// The integer overload only pads to the '0' places: 9 with "#00" gives "09", and -7 gives "-07",
// with the sign ahead of the padding. A value wider than its pattern keeps every digit.
TEST(PatternText, WritesIntegersUnrounded) {
  struct Row {
    std::int16_t value;
    const char* pattern;
    const char* text;
  };
  const Row rows[] = {{13, "##0", "13"},   {9, "#00", "09"},   {0, "##0", "0"},
                      {0, "#00", "00"},    {-7, "#00", "-07"}, {32767, "##0", "32767"},
                      {-32768, "#00", "-32768"}};
  for (const Row& r : rows) {
    // The ',' separator never appears, because none of these patterns has a decimal point.
    EXPECT_EQ(PatternText(r.value, r.pattern, ','), r.text) << r.value << " with " << r.pattern;
  }
}

}  // namespace
}  // namespace zavok
