// Reading a number typed into an input box.

#include <bit>
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "NumberText.h"

namespace zavok {
namespace {

struct Reading {
  const char* text;
  char separator;
  std::optional<float> value;
};

// Line ends and tabs are shown escaped, so that each row prints on one line.
void PrintTo(const Reading& r, std::ostream* os) {
  *os << '"';
  for (const char* c = r.text; *c; ++c) {
    switch (*c) {
      case '\n': *os << "\\n"; break;
      case '\r': *os << "\\r"; break;
      case '\t': *os << "\\t"; break;
      default: *os << *c;
    }
  }
  *os << "\" with '" << r.separator << '\'';
}

class Float32FromTextRows : public testing::TestWithParam<Reading> {};

TEST_P(Float32FromTextRows, ConvertsOrRefuses) {
  const Reading& r = GetParam();
  const std::optional<float> value = Float32FromText(r.text, r.separator);
  ASSERT_EQ(value.has_value(), r.value.has_value()) << testing::PrintToString(r);
  if (value) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*value), std::bit_cast<std::uint32_t>(*r.value))
        << testing::PrintToString(r) << " read as " << *value;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Float32FromTextRows,
    testing::Values(
        // The decimal text is rounded once, straight to the nearest float.
        Reading{"1.4", '.', 1.39999998f}, Reading{"1.15", '.', 1.15f},
        Reading{"991.07141", '.', 991.07141f}, Reading{"16777217", '.', 16777216.0f},
        Reading{" \t500 ", '.', 500.0f}, Reading{"+7.5", '.', 7.5f}, Reading{"-3", '.', -3.0f},
        Reading{"5.", '.', 5.0f}, Reading{".5", '.', 0.5f}, Reading{"2.5e2", '.', 250.0f},
        Reading{"1E-3", '.', 0.001f}, Reading{"-0", '.', -0.0f},
        Reading{"3.4028235e38", '.', 3.4028235e38f},
        // Below the normal range a text reads as the nearest subnormal; one
        // nearer to zero than to the smallest subnormal (half of it is about
        // 7.006e-46) is refused, further down.
        Reading{"1e-40", '.', 1e-40f}, Reading{"7.01e-46", '.', 1e-45f},
        // A comma locale reads its own separator and the point of the fixed texts.
        Reading{"1,4", ',', 1.39999998f}, Reading{"1.15", ',', 1.15f},
        Reading{"1,5e1", ',', 15.0f}, Reading{"1,500", ',', 1.5f},
        // There a point that could be digit grouping is refused, not read as
        // a decimal; every other point still reads.
        Reading{"1.500", ',', {}}, Reading{"12.345", ',', {}}, Reading{"999.999", ',', {}},
        Reading{"-1.500", ',', {}}, Reading{" +100.000\r\n", ',', {}},
        Reading{"0.500", ',', 0.5f}, Reading{".500", ',', 0.5f}, Reading{"1.5000", ',', 1.5f},
        Reading{"1.500e0", ',', 1.5f}, Reading{"1.50", ',', 1.5f},
        Reading{"1234.567", ',', 1234.567f}, Reading{"1.5001", ',', 1.5001f},
        // Under a point locale the same texts are plain decimals.
        Reading{"1.500", '.', 1.5f}, Reading{"12.345", '.', 12.345f},
        Reading{"-999.999", '.', -999.999f},
        // A value pasted from a spreadsheet cell brings its line end.
        Reading{"150\n", '.', 150.0f}, Reading{"150\r\n", '.', 150.0f},
        Reading{"\r\n\t150 \r\n", '.', 150.0f}, Reading{"1,5\r\n", ',', 1.5f},
        Reading{"-7.5\n", '.', -7.5f},
        // Refused.
        Reading{"", '.', {}}, Reading{"   ", '.', {}}, Reading{"abc", '.', {}},
        Reading{"12a", '.', {}}, Reading{"-", '.', {}}, Reading{"+-1", '.', {}},
        Reading{".", '.', {}}, Reading{"1,4", '.', {}}, Reading{"1,000.5", ',', {}},
        Reading{"1.2.3", '.', {}}, Reading{"1 000", '.', {}}, Reading{"1e", '.', {}},
        Reading{"1e5.5", '.', {}}, Reading{"1\n50", '.', {}}, Reading{"15\r\n0", '.', {}},
        Reading{"\r\n", '.', {}}, Reading{"-\n5", '.', {}}, Reading{"1e\n5", '.', {}}, Reading{"e5", '.', {}}, Reading{"inf", '.', {}},
        Reading{"nan", '.', {}}, Reading{"-inf", '.', {}}, Reading{"0x10", '.', {}},
        Reading{"1e39", '.', {}}, Reading{"1e-50", '.', {}}, Reading{"7e-46", '.', {}},
        Reading{"1000000000000000000000000000000000000000", '.', {}}));

}  // namespace
}  // namespace zavok
