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

// RECORD_FIELD(fcd, 0.71428573f) names a float field and its expected value.
#define RECORD_FIELD(field, value) \
  ::zavok::test::FloatField{#field, &::zavok::FootingDesign::field, value}

struct Bars {
  std::int16_t Nb, sb, Nl, sl;
};

inline void ExpectFields(const FootingDesign& record, const std::vector<FloatField>& expected) {
  for (const FloatField& f : expected) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(record.*f.field), std::bit_cast<std::uint32_t>(f.value))
        << f.name << " is " << record.*f.field << ", expected " << f.value;
  }
}

inline void ExpectBars(const FootingDesign& record, const Bars& bars) {
  EXPECT_EQ(record.Nb, bars.Nb);
  EXPECT_EQ(record.sb, bars.sb);
  EXPECT_EQ(record.Nl, bars.Nl);
  EXPECT_EQ(record.sl, bars.sl);
}

}  // namespace zavok::test
