#include "RunCalc.h"

#include "DesignArithmetic.h"
#include "DesignStages.h"
#include "NumberText.h"
#include "WindowBoxes.h"

namespace zavok {
namespace {

using design::Div;
using design::Store;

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
  for (const OutputBox& box : kOutputBoxes) {
    window.SetBoxText(box.name, PatternText(fd.*box.field, "##0", separator));
  }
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
