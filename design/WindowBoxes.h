// The boxes of the main window that the design run reads and writes: the
// names the window gives them, the record field behind each, and the texts
// the input boxes hold when the window opens. The window builds its boxes
// from this table; the run, the benchmarks, the fuzzer and the tests' stand-in
// window find the boxes through it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "FootingDesign.h"

namespace zavok {

struct InputBox {
  std::string_view name;
  float FootingDesign::*field;
  std::string_view startText;  // the worked example, which gives Nb 13, sb 16, Nl 17, sl 9
};

// The order in which the run reads the boxes. It is not the tab order, and
// it decides which fields a run has already refreshed when a later box
// fails to convert.
inline constexpr std::array<InputBox, 16> kInputBoxes{{
    {"txtfckMPa", &FootingDesign::fck, "10"},
    {"txtfykMPa", &FootingDesign::fyk, "300"},
    {"txtGmc", &FootingDesign::Gamma_c, "1.4"},
    {"txtGms", &FootingDesign::Gamma_s, "1.15"},
    {"txtGmf", &FootingDesign::Gamma_f, "1.5"},
    {"txthc", &FootingDesign::hc, "110"},
    {"txtbc", &FootingDesign::bc, "30"},
    {"txtlc", &FootingDesign::lc, "40"},
    {"txtB", &FootingDesign::B, "150"},
    {"txtL", &FootingDesign::L, "200"},
    {"txth", &FootingDesign::h, "35"},
    {"txtd", &FootingDesign::d, "30"},
    {"txtfibmm", &FootingDesign::fibmm, "10"},
    {"txtfilmm", &FootingDesign::filmm, "10"},
    {"txtqakPa", &FootingDesign::qa, "200"},
    {"txtP", &FootingDesign::P, "500"},
}};

// The result boxes, empty when the window opens, in the order in which a
// run that reaches its end writes them.
struct OutputBox {
  std::string_view name;
  std::int16_t FootingDesign::*field;
};

inline constexpr std::array<OutputBox, 4> kOutputBoxes{{
    {"txtNb", &FootingDesign::Nb},
    {"txtsb", &FootingDesign::sb},
    {"txtNl", &FootingDesign::Nl},
    {"txtsl", &FootingDesign::sl},
}};

// The name of the box behind a field, for a table that lists the boxes in
// another order (the window's, row by row). A field without a box does not
// compile.
template <typename Boxes, typename Field>
consteval std::string_view BoxNameIn(const Boxes& boxes, Field field) {
  for (const auto& box : boxes) {
    if (box.field == field) return box.name;
  }
  throw "no box shows this field";
}
consteval std::string_view BoxName(float FootingDesign::*field) {
  return BoxNameIn(kInputBoxes, field);
}
consteval std::string_view BoxName(std::int16_t FootingDesign::*field) {
  return BoxNameIn(kOutputBoxes, field);
}

}  // namespace zavok
