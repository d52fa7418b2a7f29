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
std::vector<ReportLine> Lines(const FootingDesign& record) {
  return {
      ReportLine{},
      Text("Program ZAVOK"),
      Text("Memorial File"),
      Text("Footing Nº"),
      Text(" Input:"),
      Input("  fck(MPa)= ", record.fck),
      Input("  Gamma_c= ", record.Gamma_c),
      Input("  fyk(MPa)= ", record.fyk),
      Input("  Gamma_s= ", record.Gamma_s),
      Input("  P(kN)= ", record.P),
      Input("  Gamma_f= ", record.Gamma_f),
      Input("  qa(kPa)= ", record.qa),
      Input("  hc(cm)= ", record.hc),
      Input("  B(m)= ", record.B),
      Input("  bc(cm)= ", record.bc),
      Input("  L(m)= ", record.L),
      Input("  lc(cm)= ", record.lc),
      Input("  h(cm)= ", record.h),
      Input("  d(cm)= ", record.d),
      Input("  øb(mm)= ", record.fibmm),
      Input("  øl(mm)= ", record.filmm),
      Text(" Output:"),
      Output("  Pd(kN)= ", record.Pd, "####0"),
      Output("  fcd(kN/cm²)= ", record.fcd, "#0.00"),
      Output("  fyd(kN/cm²)= ", record.fyd, "#00.00"),
      Output("  Af(m²)= ", record.Af, "#0.00"),
      Output("  G(kN)= ", record.G, "#0.00"),
      Output("  Pt(kN)= ", record.Pt, "####0"),
      Output("  qt(kPa)= ", record.qt, "####0"),
      Output("  q(kPa)= ", record.q, "####0"),
      Output("  q(kN/cm²)= ", record.qkNcm2, "#0.0000"),
      Output("  Mb(kN.cm)= ", record.Mb, "######0"),
      Output("  Mbd(kN.cm)= ", record.Mbd, "#######0"),
      Output("  mib(kN.cm)= ", record.mib, "#0.0000"),
      Output("  wb(kN.cm)= ", record.wb, "#0.0000"),
      Output("  Asb(cm²)= ", record.Asb, "#0.00"),
      Output("  A1b(cm²)= ", record.A1b, "#0.00"),
      Output("  Nb = ", record.Nb, "#00"),
      Output("  sb(cm)= ", record.sb, "#00"),
      Output("  Ml(kN.cm)= ", record.Ml, "######0"),
      Output("  Mld(kN.cm)= ", record.Mld, "#######0"),
      Output("  mil(kN.cm)= ", record.mil, "#0.0000"),
      Output("  wl(kN.cm)= ", record.wl, "#0.0000"),
      Output("  Asl(cm²)= ", record.Asl, "#00.00"),
      Output("  A1l(cm²)= ", record.A1l, "#00.00"),
      Output("  Nl = ", record.Nl, "#00"),
      Output("  sl(cm)= ", record.sl, "#00"),
      Output("  lb(cm)= ", record.lb, "###0"),
      Output("  Vb(kN)= ", record.Vb, "###0"),
      Output("  Vbd(kN)= ", record.Vbd, "####0"),
      Output("  Rob = ", record.Rob, "#0.00"),
      Output("  VRbdc(kN)= ", record.VRbdc, "#####0"),
      Output("  ll(cm)= ", record.ll, "###0"),
      Output("  Vl(kN)= ", record.Vl, "###0"),
      Output("  Vld(kN)= ", record.Vld, "####0"),
      Output("  Rol = ", record.Rol, "#0.00"),
      Output("  VRldc(kN)= ", record.VRldc, "#0000"),
      Output("  K = ", record.K, "#0.00"),
      Output("  Vmin(kN)= ", record.Vmin, "#0000"),
      Output("  Ro = ", record.Ro, "#0.00"),
      Output("  Ap(m²) = ", record.Ap, "##0.00"),
      Output("  App(m²) = ", record.App, "##0.00"),
      Output("  Pc(kN) = ", record.Pc, "####0"),
      Output("  Taud(kPa)= ", record.Taud, "####0"),
      Output("  TauRd(kPa)= ", record.TauRd, "####0"),
  };
}

}  // namespace

std::string MemorialText(const FootingDesign& record, char separator) {
  return ReportBytes(Lines(record), separator);
}

}  // namespace zavok
