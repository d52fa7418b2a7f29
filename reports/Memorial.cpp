#include "Memorial.h"

#include <string_view>
#include <vector>

#include "ReportLine.h"

namespace zavok {
namespace {

ReportLine Text(std::string_view text) { return {TextItem{text}}; }

// An input, to seven significant digits, after its label's "= ".
ReportLine Input(std::string_view label, float value) {
  return {TextItem{label}, PlainNumberItem{value}};
}

// A result, with the decimals of its pattern, right after its label.
ReportLine Output(std::string_view label, ReportNumber value, std::string_view pattern) {
  return {TextItem{label}, PatternItem{value, pattern}};
}

// Labels, spacing and patterns are the memorial's own, kept exactly: the
// one-way shear resistances VRbdc, VRldc and Vmin are labelled kN but hold
// MPa·cm² (ten times the force), the input sides B and L are in cm though
// labelled m, and the two directions do not share every pattern.
std::vector<ReportLine> Lines(const FootingDesign& fd) {
  return {
      ReportLine{},
      Text("Program ZAVOK"),
      Text("Memorial File"),
      Text("Footing Nº"),
      Text(" Input:"),
      Input("  fck(MPa)= ", fd.fck),
      Input("  Gamma_c= ", fd.Gamma_c),
      Input("  fyk(MPa)= ", fd.fyk),
      Input("  Gamma_s= ", fd.Gamma_s),
      Input("  P(kN)= ", fd.P),
      Input("  Gamma_f= ", fd.Gamma_f),
      Input("  qa(kPa)= ", fd.qa),
      Input("  hc(cm)= ", fd.hc),
      Input("  B(m)= ", fd.B),
      Input("  bc(cm)= ", fd.bc),
      Input("  L(m)= ", fd.L),
      Input("  lc(cm)= ", fd.lc),
      Input("  h(cm)= ", fd.h),
      Input("  d(cm)= ", fd.d),
      Input("  øb(mm)= ", fd.fibmm),
      Input("  øl(mm)= ", fd.filmm),
      Text(" Output:"),
      Output("  Pd(kN)= ", fd.Pd, "####0"),
      Output("  fcd(kN/cm²)= ", fd.fcd, "#0.00"),
      Output("  fyd(kN/cm²)= ", fd.fyd, "#00.00"),
      Output("  Af(m²)= ", fd.Af, "#0.00"),
      Output("  G(kN)= ", fd.G, "#0.00"),
      Output("  Pt(kN)= ", fd.Pt, "####0"),
      Output("  qt(kPa)= ", fd.qt, "####0"),
      Output("  q(kPa)= ", fd.q, "####0"),
      Output("  q(kN/cm²)= ", fd.qkNcm2, "#0.0000"),
      Output("  Mb(kN.cm)= ", fd.Mb, "######0"),
      Output("  Mbd(kN.cm)= ", fd.Mbd, "#######0"),
      Output("  mib(kN.cm)= ", fd.mib, "#0.0000"),
      Output("  wb(kN.cm)= ", fd.wb, "#0.0000"),
      Output("  Asb(cm²)= ", fd.Asb, "#0.00"),
      Output("  A1b(cm²)= ", fd.A1b, "#0.00"),
      Output("  Nb = ", fd.Nb, "#00"),
      Output("  sb(cm)= ", fd.sb, "#00"),
      Output("  Ml(kN.cm)= ", fd.Ml, "######0"),
      Output("  Mld(kN.cm)= ", fd.Mld, "#######0"),
      Output("  mil(kN.cm)= ", fd.mil, "#0.0000"),
      Output("  wl(kN.cm)= ", fd.wl, "#0.0000"),
      Output("  Asl(cm²)= ", fd.Asl, "#00.00"),
      Output("  A1l(cm²)= ", fd.A1l, "#00.00"),
      Output("  Nl = ", fd.Nl, "#00"),
      Output("  sl(cm)= ", fd.sl, "#00"),
      Output("  lb(cm)= ", fd.lb, "###0"),
      Output("  Vb(kN)= ", fd.Vb, "###0"),
      Output("  Vbd(kN)= ", fd.Vbd, "####0"),
      Output("  Rob = ", fd.Rob, "#0.00"),
      Output("  VRbdc(kN)= ", fd.VRbdc, "#####0"),
      Output("  ll(cm)= ", fd.ll, "###0"),
      Output("  Vl(kN)= ", fd.Vl, "###0"),
      Output("  Vld(kN)= ", fd.Vld, "####0"),
      Output("  Rol = ", fd.Rol, "#0.00"),
      Output("  VRldc(kN)= ", fd.VRldc, "#0000"),
      Output("  K = ", fd.K, "#0.00"),
      Output("  Vmin(kN)= ", fd.Vmin, "#0000"),
      Output("  Ro = ", fd.Ro, "#0.00"),
      Output("  Ap(m²) = ", fd.Ap, "##0.00"),
      Output("  App(m²) = ", fd.App, "##0.00"),
      Output("  Pc(kN) = ", fd.Pc, "####0"),
      Output("  Taud(kPa)= ", fd.Taud, "####0"),
      Output("  TauRd(kPa)= ", fd.TauRd, "####0"),
  };
}

}  // namespace

std::string MemorialText(const FootingDesign& fd, char separator) {
  return ReportBytes(Lines(fd), separator);
}

}  // namespace zavok
