// The boxes of the main window that the design run may touch, with the
// record fields behind them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "FootingDesign.h"

namespace zavok::fuzz {

struct InputBox {
  std::string_view name;
  float FootingDesign::*field;
};

// In the order in which the design run reads them (not the tab order): a
// text that does not convert stops the reading at its own box.
constexpr std::array<InputBox, 16> kInputBoxes{{
    {"txtfckMPa", &FootingDesign::fck},  {"txtfykMPa", &FootingDesign::fyk},
    {"txtGmc", &FootingDesign::Gamma_c}, {"txtGms", &FootingDesign::Gamma_s},
    {"txtGmf", &FootingDesign::Gamma_f}, {"txthc", &FootingDesign::hc},
    {"txtbc", &FootingDesign::bc},       {"txtlc", &FootingDesign::lc},
    {"txtB", &FootingDesign::B},         {"txtL", &FootingDesign::L},
    {"txth", &FootingDesign::h},         {"txtd", &FootingDesign::d},
    {"txtfibmm", &FootingDesign::fibmm}, {"txtfilmm", &FootingDesign::filmm},
    {"txtqakPa", &FootingDesign::qa},    {"txtP", &FootingDesign::P},
}};

struct OutputBox {
  std::string_view name;
  std::int16_t FootingDesign::*field;
};

// In the order in which the run writes its results.
constexpr std::array<OutputBox, 4> kOutputBoxes{{
    {"txtNb", &FootingDesign::Nb},
    {"txtsb", &FootingDesign::sb},
    {"txtNl", &FootingDesign::Nl},
    {"txtsl", &FootingDesign::sl},
}};

}  // namespace zavok::fuzz
