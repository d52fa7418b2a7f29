// The drawing-data file of the default example, the thirteen values that the
// CAD drawing routine reads (lengths in cm): what the default inputs give.
#pragma once

#include <cstdint>

namespace zavok::pictures {

struct DrawingData {
  float B, L, bc, lc, hc, h, d, fibcm, filcm;
  std::int16_t Nb, Nl, sb, sl;
};

inline constexpr DrawingData kDefaultExample{150, 200, 30, 40, 110, 35, 30, 1, 1, 13, 17, 16, 9};

}  // namespace zavok::pictures
