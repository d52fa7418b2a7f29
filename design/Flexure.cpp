// Bottom reinforcement: the moments at the column faces, the steel of a
// singly reinforced section 100 cm wide and d deep in each direction, and
// its layout as bars of the chosen diameter.
//
// The bars of the B direction run parallel to B and are spread along L; the
// bars of the L direction run parallel to L and are spread along B.

#include <cstdint>

#include "DesignArithmetic.h"
#include "DesignStages.h"

namespace zavok::design {
namespace {

// Above this relative moment the section would need compression bars. It is
// the 32-bit value of 0.37, since mib and mil are compared as stored.
constexpr float kMuLimit = 0.37f;

// Spacings from 5 cm to 25 cm, both included, pass.
constexpr std::int16_t kMinSpacing = 5;
constexpr std::int16_t kMaxSpacing = 25;

constexpr const char* kNoSinglyReinforcement = "No singly reinforcement, increase d";

// The fields of one direction.
struct Direction {
  const float& M;       // kN·cm, moment at the column face
  float& Md;            // kN·cm
  float& mi;            // relative design moment
  float& w;             // mechanical reinforcement ratio
  float& As;            // cm²
  const float& fimm;    // bar diameter, mm
  float& ficm;          // bar diameter, cm
  float& A1;            // cm², one bar
  std::int16_t& N;      // bars
  std::int16_t& s;      // cm
  const float& spread;  // cm, the footing side along which the bars are spread
};

// Design moment and relative moment on the 100 cm strip; false when the
// section needs more than tension bars.
bool DesignMoment(FootingDesign& record, const Direction& dir) {
  dir.Md = Store(double{dir.M} * record.Gamma_f);
  dir.mi = Store(Div(Div(Div(double{dir.Md} / 100, record.d), record.d), record.fcd));
  return !(dir.mi > kMuLimit);
}

// Steel area of the singly reinforced 100 cm strip. Below the limit of
// DesignMoment the root's argument is positive.
void SteelArea(FootingDesign& record, const Direction& dir) {
  dir.w = Store(1 - Sqrt(1 - (2 * double{dir.mi})));
  dir.As = Store(Div((((double{dir.w} * 0.8) * record.fcd) * 100) * record.d, record.fyd));
}

// Raises the area to the minimum and lays it out as bars; a spacing is the
// side less 2 x 5 cm of cover, shared among the gaps between the bars.
void LayOutBars(const FootingDesign& record, const Direction& dir) {
  if (dir.As < record.Asmin) dir.As = record.Asmin;
  dir.ficm = Store(double{dir.fimm} / 10);
  dir.A1 = Store((3.1416 * Square(dir.ficm)) / 4);
  dir.N = RoundToInt16(Div(dir.As, dir.A1));
  dir.s = RoundToInt16(Div(double{dir.spread} - 10, BarGaps(dir.N)));
}

}  // namespace

StageEnd DesignFlexureAndBars(FootingDesign& record, IoWindow& window) {
  // Net soil pressure: the self-weight of the footing bends nothing.
  record.q = Store(Div(record.P, record.Af));
  record.qkNcm2 = Store(double{record.q} / 10000);  // kN/m² -> kN/cm²
  // Cantilever moments of the overhangs at the column faces, whole width.
  record.Mb = Store(((double{record.qkNcm2} * record.L) * Square(double{record.B} - record.bc)) / 8);
  record.Ml = Store(((double{record.qkNcm2} * record.B) * Square(double{record.L} - record.lc)) / 8);

  const Direction b{record.Mb,  record.Mbd, record.mib, record.wb, record.Asb, record.fibmm,
                    record.fibcm, record.A1b, record.Nb, record.sb,  record.L};
  if (!DesignMoment(record, b)) {
    window.ShowMessage(MessageKind::Error, kNoSinglyReinforcement);
    return StageEnd::Stop;
  }
  SteelArea(record, b);
  record.Asmin = Store((0.0013 * 100) * record.d);  // 0.13 % of the 100 cm strip
  LayOutBars(record, b);
  // A B-direction spacing out of its limits is only a warning.
  if (record.sb > kMaxSpacing) window.ShowMessage(MessageKind::Error, "sb > 25 cm, decrease øb");
  if (record.sb < kMinSpacing) window.ShowMessage(MessageKind::Error, "sb < 5 cm, increase øb");

  const Direction l{record.Ml,  record.Mld, record.mil, record.wl, record.Asl, record.filmm,
                    record.filcm, record.A1l, record.Nl, record.sl,  record.B};
  if (!DesignMoment(record, l)) {
    window.ShowMessage(MessageKind::Error, kNoSinglyReinforcement);
    return StageEnd::Stop;
  }
  SteelArea(record, l);
  LayOutBars(record, l);
  if (record.sl > kMaxSpacing) {
    window.ShowMessage(MessageKind::Error, "sl > 25 cm, decrease øl");
    return StageEnd::Stop;
  }
  if (record.sl < kMinSpacing) {
    window.ShowMessage(MessageKind::Error, "sl < 5 cm, increase øl");
    return StageEnd::Stop;
  }
  return StageEnd::GoOn;
}

}  // namespace zavok::design
