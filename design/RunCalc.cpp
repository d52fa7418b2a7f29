#include "RunCalc.h"

#include <array>
#include <string_view>

#include "DesignArithmetic.h"
#include "DesignStages.h"
#include "NumberText.h"

namespace zavok {
namespace {

using design::Div;
using design::Store;

struct InputBox {
  std::string_view name;
  float FootingDesign::*field;
};

// The order in which the run reads the boxes. It is not the tab order, and
// it decides which fields a run has already refreshed when a later box
// fails to convert.
constexpr std::array<InputBox, 16> kInputBoxes{{
    {"txtfckMPa", &FootingDesign::fck},
    {"txtfykMPa", &FootingDesign::fyk},
    {"txtGmc", &FootingDesign::Gamma_c},
    {"txtGms", &FootingDesign::Gamma_s},
    {"txtGmf", &FootingDesign::Gamma_f},
    {"txthc", &FootingDesign::hc},
    {"txtbc", &FootingDesign::bc},
    {"txtlc", &FootingDesign::lc},
    {"txtB", &FootingDesign::B},
    {"txtL", &FootingDesign::L},
    {"txth", &FootingDesign::h},
    {"txtd", &FootingDesign::d},
    {"txtfibmm", &FootingDesign::fibmm},
    {"txtfilmm", &FootingDesign::filmm},
    {"txtqakPa", &FootingDesign::qa},
    {"txtP", &FootingDesign::P},
}};

// Each box is stored before the next one is read.
void ReadInputs(FootingDesign& fd, const IoWindow& window) {
  const char separator = window.DecimalSeparator();
  for (const InputBox& box : kInputBoxes) {
    const auto value = Float32FromText(window.BoxText(box.name), separator);
    if (!value) throw design::DesignError{};
    fd.*box.field = *value;
  }
}

// Bars from 8 mm to 16 mm, both included, are accepted.
const char* BarDiameterFault(const FootingDesign& fd) {
  if (fd.fibmm < 8) return "øb < 8 mm -> increase øb";
  if (fd.fibmm > 16) return "øb > 16 mm -> decrease øb";
  if (fd.filmm < 8) return "øl < 8 mm -> increase øl";
  if (fd.filmm > 16) return "øl > 16 mm -> decrease øl";
  return nullptr;
}

// Design strengths, and the soil pressure under the column load and the
// self-weight of the footing (25 kN/m³ over its full depth h).
void ComputeSoilPressure(FootingDesign& fd) {
  fd.Pd = Store(double{fd.P} * fd.Gamma_f);
  fd.fcd = Store(Div(fd.fck, fd.Gamma_c) / 10);  // MPa -> kN/cm²
  fd.fyd = Store(Div(fd.fyk, fd.Gamma_s) / 10);
  fd.Af = Store(((double{fd.B} / 100) * fd.L) / 100);  // cm x cm -> m²
  fd.G = Store(((25 * double{fd.Af}) * fd.h) / 100);
  fd.Pt = Store(double{fd.P} + fd.G);
  fd.qt = Store(Div(fd.Pt, fd.Af));
}

void ShowResults(const FootingDesign& fd, IoWindow& window) {
  const char separator = window.DecimalSeparator();
  window.SetBoxText("txtNb", PatternText(fd.Nb, "##0", separator));
  window.SetBoxText("txtsb", PatternText(fd.sb, "##0", separator));
  window.SetBoxText("txtNl", PatternText(fd.Nl, "##0", separator));
  window.SetBoxText("txtsl", PatternText(fd.sl, "##0", separator));
}

void RunStages(FootingDesign& fd, IoWindow& window) {
  ReadInputs(fd, window);
  if (const char* fault = BarDiameterFault(fd)) {
    window.ShowMessage(MessageKind::Error, fault);
    return;
  }
  ComputeSoilPressure(fd);
  if (fd.qt > fd.qa) {
    window.ShowMessage(MessageKind::Plain, "q > qa -> increase B and/or L");
    return;
  }
  if (design::DesignFlexureAndBars(fd, window) == design::StageEnd::Stop) return;
  if (design::CheckShearAndPunching(fd, window) == design::StageEnd::Stop) return;
  ShowResults(fd, window);
}

}  // namespace

void RunCalc(FootingDesign& fd, IoWindow& window) {
  // The error trap: any conversion or arithmetic error of the run ends it
  // with one message that names neither the box nor the cause.
  try {
    RunStages(fd, window);
  } catch (const design::DesignError&) {
    window.ShowMessage(MessageKind::Error, "Fill all text boxes");
  }
}

}  // namespace zavok
