// Shear checks of a footing without shear reinforcement: one-way shear on a
// strip 100 cm wide in each direction, then punching around the column.
//
// The model's own rules, which the worked example depends on: the steel
// ratios are raised to at least 0.02 (a lower bound, not the usual cap);
// the one-way resistances come out of their formulas in MPa·cm² (fck in MPa,
// lengths in cm) and are compared with the design forces in kN as they
// stand; the punching resistance is not divided by Gamma_c.

#include "DesignArithmetic.h"
#include "DesignStages.h"

namespace zavok::design {
namespace {

// 0.02 as a 32-bit float, both where it is compared and where it is stored.
constexpr float kRhoMin = 0.02f;

// The fields of one direction.
struct Direction {
  const float& side;        // cm, footing side of the strip
  const float& columnSide;  // cm, column side parallel to it
  const float& As;          // cm² per 100 cm
  float& l;                 // cm, strip length beyond the section at d
  float& V;                 // kN
  float& Vd;                // kN
  float& Ro;                // steel ratio
  float& VRdc;              // MPa·cm²
  const char* failure;
};

// Soil pressure on the strip beyond the section at d from the column face,
// and the steel ratio of the strip.
void ShearForce(FootingDesign& record, const Direction& dir) {
  dir.l = Store(double{dir.side} / 2 - double{dir.columnSide} / 2 - record.d);
  dir.V = Store(double{record.qkNcm2} * dir.l * 100);
  dir.Vd = Store(double{record.Gamma_f} * dir.V);
  dir.Ro = Store(Div(double{dir.As} / 100, record.d));
  if (dir.Ro < kRhoMin) dir.Ro = kRhoMin;
}

// One-way shear resistance of the 100 cm strip, in MPa·cm².
void ShearResistance(FootingDesign& record, const Direction& dir) {
  const double concrete = Pow(100 * double{dir.Ro} * record.fck, 1.0 / 3);
  dir.VRdc = Store(Div(0.18 * record.K, record.Gamma_c) * concrete * 100 * record.d);
}

// Raises the resistance to Vmin; true when the strip needs no shear bars.
bool ShearPasses(const FootingDesign& record, const Direction& dir) {
  if (dir.VRdc < record.Vmin) dir.VRdc = record.Vmin;
  return !(dir.Vd > dir.VRdc);
}

}  // namespace

StageEnd CheckShearAndPunching(FootingDesign& record, IoWindow& window) {
  const Direction b{record.B,  record.bc,  record.Asb,    record.lb, record.Vb,
                    record.Vbd, record.Rob, record.VRbdc,
                    "One way shear in B direction needs reinforcement, increase d"};
  ShearForce(record, b);
  // Size factor, at most 2; it serves both directions and punching.
  record.dmm = Store(double{record.d} * 10);
  record.K = Store(1 + Sqrt(Div(200, record.dmm)));
  if (record.K > 2) record.K = 2;
  ShearResistance(record, b);
  record.Vmin = Store(0.035 * Pow(record.K, 3.0 / 2) * Pow(record.fck, 1.0 / 2) * 100 * record.d);
  if (!ShearPasses(record, b)) {
    window.ShowMessage(MessageKind::Error, b.failure);
    return StageEnd::Stop;
  }

  const Direction l{record.L,  record.lc,  record.Asl,    record.ll, record.Vl,
                    record.Vld, record.Rol, record.VRldc,
                    "One way shear in L direction needs reinforcement, increase d"};
  ShearForce(record, l);
  ShearResistance(record, l);
  if (!ShearPasses(record, l)) {
    window.ShowMessage(MessageKind::Error, l.failure);
    return StageEnd::Stop;
  }

  // Punching: the mean ratio of the two directions; the control perimeter
  // lies d/2 outside the column faces, the load relieved by the soil
  // pressure under the column widened by d on every side.
  record.Ro = Store(Sqrt(double{record.Rob} * record.Rol));
  record.TauRd = Store(0.18 * record.K * Pow(100 * double{record.Ro} * record.fck, 1.0 / 3) * 1000);
  record.Ap = Store(double{record.d} * 2 * (record.lc + 2 * double{record.d} + record.bc) / 10000);
  record.App = Store((record.lc + 2 * double{record.d}) * (record.bc + 2 * double{record.d}) / 10000);
  record.Pc = Store(record.P - double{record.q} * record.App);
  record.Taud = Store(Div(double{record.Gamma_f} * record.Pc, record.Ap));
  if (record.Taud > record.TauRd) {
    window.ShowMessage(MessageKind::Error, "Two way shear needs reinforcement, increase d");
    return StageEnd::Stop;
  }
  return StageEnd::GoOn;
}

}  // namespace zavok::design
