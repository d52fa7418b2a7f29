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
void ReadInputs(FootingDesign& record, const IoWindow& window) {
  const char separator = window.DecimalSeparator();
  for (const InputBox& box : kInputBoxes) {
    const auto value = Float32FromText(window.BoxText(box.name), separator);
    if (!value) throw design::DesignError{};
    record.*box.field = *value;
  }
}

// Bars from 8 mm to 16 mm, both included, are accepted.
const char* BarDiameterFault(const FootingDesign& record) {
  if (record.fibmm < 8) return "øb < 8 mm -> increase øb";
  if (record.fibmm > 16) return "øb > 16 mm -> decrease øb";
  if (record.filmm < 8) return "øl < 8 mm -> increase øl";
  if (record.filmm > 16) return "øl > 16 mm -> decrease øl";
  return nullptr;
}

// Design strengths, and the soil pressure under the column load and the
// self-weight of the footing (25 kN/m³ over its full depth h).
void ComputeSoilPressure(FootingDesign& record) {
  record.Pd = Store(double{record.P} * record.Gamma_f);
  record.fcd = Store(Div(record.fck, record.Gamma_c) / 10);  // MPa -> kN/cm²
  record.fyd = Store(Div(record.fyk, record.Gamma_s) / 10);
  record.Af = Store(((double{record.B} / 100) * record.L) / 100);  // cm x cm -> m²
  record.G = Store(((25 * double{record.Af}) * record.h) / 100);
  record.Pt = Store(double{record.P} + record.G);
  record.qt = Store(Div(record.Pt, record.Af));
}

void ShowResults(const FootingDesign& record, IoWindow& window) {
  const char separator = window.DecimalSeparator();
  for (const OutputBox& box : kOutputBoxes) {
    window.SetBoxText(box.name, PatternText(record.*box.field, "##0", separator));
  }
}

void RunStages(FootingDesign& record, IoWindow& window) {
  ReadInputs(record, window);
  if (const char* fault = BarDiameterFault(record)) {
    window.ShowMessage(MessageKind::Error, fault);
    return;
  }
  ComputeSoilPressure(record);
  if (record.qt > record.qa) {
    window.ShowMessage(MessageKind::Plain, "q > qa -> increase B and/or L");
    return;
  }
  if (design::DesignFlexureAndBars(record, window) == design::StageEnd::Stop) return;
  if (design::CheckShearAndPunching(record, window) == design::StageEnd::Stop) return;
  ShowResults(record, window);
}

}  // namespace

void RunCalc(FootingDesign& record, IoWindow& window) {
  // The error trap: any conversion or arithmetic error of the run ends it
  // with one message that names neither the box nor the cause.
  try {
    RunStages(record, window);
  } catch (const design::DesignError&) {
    window.ShowMessage(MessageKind::Error, "Fill all text boxes");
  }
}

}  // namespace zavok
