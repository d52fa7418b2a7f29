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

void PrintTo(const Reading& r, std::ostream* os) { *os << '"' << r.text << "\" with '" << r.separator << '\''; }

class Float32FromTextRows : public testing::TestWithParam<Reading> {};

TEST_P(Float32FromTextRows, ConvertsOrRefuses) {
  const Reading& r = GetParam();
  const std::optional<float> value = Float32FromText(r.text, r.separator);
  ASSERT_EQ(value.has_value(), r.value.has_value()) << '"' << r.text << '"';
  if (value) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*value), std::bit_cast<std::uint32_t>(*r.value))
        << '"' << r.text << "\" read as " << *value;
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
        // A comma locale reads its own separator and the point of the fixed texts.
        Reading{"1,4", ',', 1.39999998f}, Reading{"1.15", ',', 1.15f},
        Reading{"1,5e1", ',', 15.0f},
        // Refused.
        Reading{"", '.', {}}, Reading{"   ", '.', {}}, Reading{"abc", '.', {}},
        Reading{"12a", '.', {}}, Reading{"-", '.', {}}, Reading{"+-1", '.', {}},
        Reading{".", '.', {}}, Reading{"1,4", '.', {}}, Reading{"1,000.5", ',', {}},
        Reading{"1.2.3", '.', {}}, Reading{"1 000", '.', {}}, Reading{"1e", '.', {}},
        Reading{"1e5.5", '.', {}}, Reading{"e5", '.', {}}, Reading{"inf", '.', {}},
        Reading{"nan", '.', {}}, Reading{"-inf", '.', {}}, Reading{"0x10", '.', {}},
        Reading{"1e39", '.', {}}, Reading{"1e-50", '.', {}},
        Reading{"1000000000000000000000000000000000000000", '.', {}}));

}  // namespace
}  // namespace zavok
