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
bool DesignMoment(FootingDesign& fd, const Direction& dir) {
  dir.Md = Store(double{dir.M} * fd.Gamma_f);
  dir.mi = Store(Div(Div(Div(double{dir.Md} / 100, fd.d), fd.d), fd.fcd));
  return !(dir.mi > kMuLimit);
}

// Steel area of the singly reinforced 100 cm strip. Below the limit of
// DesignMoment the root's argument is positive.
void SteelArea(FootingDesign& fd, const Direction& dir) {
  dir.w = Store(1 - Sqrt(1 - (2 * double{dir.mi})));
  dir.As = Store(Div((((double{dir.w} * 0.8) * fd.fcd) * 100) * fd.d, fd.fyd));
}

// Raises the area to the minimum and lays it out as bars; a spacing is the
// side less 2 x 5 cm of cover, shared among the gaps between the bars.
void LayOutBars(const FootingDesign& fd, const Direction& dir) {
  if (dir.As < fd.Asmin) dir.As = fd.Asmin;
  dir.ficm = Store(double{dir.fimm} / 10);
  dir.A1 = Store((3.1416 * Square(dir.ficm)) / 4);
  dir.N = RoundToInt16(Div(dir.As, dir.A1));
  dir.s = RoundToInt16(Div(double{dir.spread} - 10, BarGaps(dir.N)));
}

}  // namespace

StageEnd DesignFlexureAndBars(FootingDesign& fd, IoWindow& window) {
  // Net soil pressure: the self-weight of the footing bends nothing.
  fd.q = Store(Div(fd.P, fd.Af));
  fd.qkNcm2 = Store(double{fd.q} / 10000);  // kN/m² -> kN/cm²
  // Cantilever moments of the overhangs at the column faces, whole width.
  fd.Mb = Store(((double{fd.qkNcm2} * fd.L) * Square(double{fd.B} - fd.bc)) / 8);
  fd.Ml = Store(((double{fd.qkNcm2} * fd.B) * Square(double{fd.L} - fd.lc)) / 8);

  const Direction b{fd.Mb,  fd.Mbd, fd.mib, fd.wb, fd.Asb, fd.fibmm,
                    fd.fibcm, fd.A1b, fd.Nb, fd.sb,  fd.L};
  if (!DesignMoment(fd, b)) {
    window.ShowMessage(MessageKind::Error, kNoSinglyReinforcement);
    return StageEnd::Stop;
  }
  SteelArea(fd, b);
  fd.Asmin = Store((0.0013 * 100) * fd.d);  // 0.13 % of the 100 cm strip
  LayOutBars(fd, b);
  // A B-direction spacing out of its limits is only a warning.
  if (fd.sb > kMaxSpacing) window.ShowMessage(MessageKind::Error, "sb > 25 cm, decrease øb");
  if (fd.sb < kMinSpacing) window.ShowMessage(MessageKind::Error, "sb < 5 cm, increase øb");

  const Direction l{fd.Ml,  fd.Mld, fd.mil, fd.wl, fd.Asl, fd.filmm,
                    fd.filcm, fd.A1l, fd.Nl, fd.sl,  fd.B};
  if (!DesignMoment(fd, l)) {
    window.ShowMessage(MessageKind::Error, kNoSinglyReinforcement);
    return StageEnd::Stop;
  }
  SteelArea(fd, l);
  LayOutBars(fd, l);
  if (fd.sl > kMaxSpacing) {
    window.ShowMessage(MessageKind::Error, "sl > 25 cm, decrease øl");
    return StageEnd::Stop;
  }
  if (fd.sl < kMinSpacing) {
    window.ShowMessage(MessageKind::Error, "sl < 5 cm, increase øl");
    return StageEnd::Stop;
  }
  return StageEnd::GoOn;
}

}  // namespace zavok::design
