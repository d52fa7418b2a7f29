// Expected values of record fields, compared bit for bit.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FootingDesign.h"

namespace zavok::test {

struct FloatField {
  const char* name;
  float FootingDesign::*field;
  float value;  // written in the shortest decimal that reads back to it
};

// F(fcd, 0.71428573f) names a float field and its expected value.
#define F(field, value) ::zavok::test::FloatField{#field, &::zavok::FootingDesign::field, value}

struct Bars {
  std::int16_t Nb, sb, Nl, sl;
};

inline void ExpectFields(const FootingDesign& fd, const std::vector<FloatField>& expected) {
  for (const FloatField& f : expected) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(fd.*f.field), std::bit_cast<std::uint32_t>(f.value))
        << f.name << " is " << fd.*f.field << ", expected " << f.value;
  }
}

inline void ExpectBars(const FootingDesign& fd, const Bars& bars) {
  EXPECT_EQ(fd.Nb, bars.Nb);
  EXPECT_EQ(fd.sb, bars.sb);
  EXPECT_EQ(fd.Nl, bars.Nl);
  EXPECT_EQ(fd.sl, bars.sl);
}

}  // namespace zavok::test
