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
void ShearForce(FootingDesign& fd, const Direction& dir) {
  dir.l = Store(double{dir.side} / 2 - double{dir.columnSide} / 2 - fd.d);
  dir.V = Store(double{fd.qkNcm2} * dir.l * 100);
  dir.Vd = Store(double{fd.Gamma_f} * dir.V);
  dir.Ro = Store(Div(double{dir.As} / 100, fd.d));
  if (dir.Ro < kRhoMin) dir.Ro = kRhoMin;
}

// One-way shear resistance of the 100 cm strip, in MPa·cm².
void ShearResistance(FootingDesign& fd, const Direction& dir) {
  const double concrete = Pow(100 * double{dir.Ro} * fd.fck, 1.0 / 3);
  dir.VRdc = Store(Div(0.18 * fd.K, fd.Gamma_c) * concrete * 100 * fd.d);
}

// Raises the resistance to Vmin; true when the strip needs no shear bars.
bool ShearPasses(const FootingDesign& fd, const Direction& dir) {
  if (dir.VRdc < fd.Vmin) dir.VRdc = fd.Vmin;
  return !(dir.Vd > dir.VRdc);
}

}  // namespace

StageEnd CheckShearAndPunching(FootingDesign& fd, IoWindow& window) {
  const Direction b{fd.B,  fd.bc,  fd.Asb,    fd.lb, fd.Vb,
                    fd.Vbd, fd.Rob, fd.VRbdc,
                    "One way shear in B direction needs reinforcement, increase d"};
  ShearForce(fd, b);
  // Size factor, at most 2; it serves both directions and punching.
  fd.dmm = Store(double{fd.d} * 10);
  fd.K = Store(1 + Sqrt(Div(200, fd.dmm)));
  if (fd.K > 2) fd.K = 2;
  ShearResistance(fd, b);
  fd.Vmin = Store(0.035 * Pow(fd.K, 3.0 / 2) * Pow(fd.fck, 1.0 / 2) * 100 * fd.d);
  if (!ShearPasses(fd, b)) {
    window.ShowMessage(MessageKind::Error, b.failure);
    return StageEnd::Stop;
  }

  const Direction l{fd.L,  fd.lc,  fd.Asl,    fd.ll, fd.Vl,
                    fd.Vld, fd.Rol, fd.VRldc,
                    "One way shear in L direction needs reinforcement, increase d"};
  ShearForce(fd, l);
  ShearResistance(fd, l);
  if (!ShearPasses(fd, l)) {
    window.ShowMessage(MessageKind::Error, l.failure);
    return StageEnd::Stop;
  }

  // Punching: the mean ratio of the two directions; the control perimeter
  // lies d/2 outside the column faces, the load relieved by the soil
  // pressure under the column widened by d on every side.
  fd.Ro = Store(Sqrt(double{fd.Rob} * fd.Rol));
  fd.TauRd = Store(0.18 * fd.K * Pow(100 * double{fd.Ro} * fd.fck, 1.0 / 3) * 1000);
  fd.Ap = Store(double{fd.d} * 2 * (fd.lc + 2 * double{fd.d} + fd.bc) / 10000);
  fd.App = Store((fd.lc + 2 * double{fd.d}) * (fd.bc + 2 * double{fd.d}) / 10000);
  fd.Pc = Store(fd.P - double{fd.q} * fd.App);
  fd.Taud = Store(Div(double{fd.Gamma_f} * fd.Pc, fd.Ap));
  if (fd.Taud > fd.TauRd) {
    window.ShowMessage(MessageKind::Error, "Two way shear needs reinforcement, increase d");
    return StageEnd::Stop;
  }
  return StageEnd::GoOn;
}

}  // namespace zavok::design
