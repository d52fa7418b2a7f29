// The design record: the sixteen inputs of the last design run, every
// quantity it derived from them and the four bar results. One instance lives
// as long as the program; it starts all zero and is never cleared, so a run
// that stops early leaves the later fields as the last run that reached them
// left them. Only the design run writes it; the two reports read it.
//
// Units: forces kN, input strengths MPa, design strengths kN/cm², soil
// pressures kPa, lengths cm, bar diameters mm (fibmm, filmm) or cm (fibcm,
// filcm), areas m² (Af, Ap, App) or cm² (steel), moments kN·cm. VRbdc, VRldc
// and Vmin come out of their formulas in MPa·cm² (ten times the force in kN).
#pragma once

#include <cstdint>

namespace zavok {

struct FootingDesign {
  float fck = 0;      // MPa, input
  float fyk = 0;      // MPa, input
  float fcd = 0;      // kN/cm²
  float fyd = 0;      // kN/cm²
  float Gamma_c = 0;  // input
  float Gamma_s = 0;  // input
  float G = 0;        // kN, self-weight of the footing
  float Pt = 0;       // kN, column load plus self-weight
  float P = 0;        // kN, input
  float Pd = 0;       // kN, factored column load (memorial only)
  float Gamma_f = 0;  // input
  float hc = 0;       // cm, input (reports only)
  float B = 0;        // cm, input
  float L = 0;        // cm, input
  float bc = 0;       // cm, input, column side parallel to B
  float lc = 0;       // cm, input, column side parallel to L
  float lb = 0;       // cm, footing beyond the one-way shear section, B
  float ll = 0;       // cm, the same, L
  float fibmm = 0;    // mm, input
  float fibcm = 0;    // cm
  float A1b = 0;      // cm², one bar of diameter øb
  float filmm = 0;    // mm, input
  float filcm = 0;    // cm
  float A1l = 0;      // cm², one bar of diameter øl
  float h = 0;        // cm, input
  float d = 0;        // cm, input
  std::int16_t Nb = 0;  // bars of the B direction (parallel to B, spaced along L)
  std::int16_t Nl = 0;  // bars of the L direction (parallel to L, spaced along B)
  std::int16_t sb = 0;  // cm
  std::int16_t sl = 0;  // cm
  float qkNcm2 = 0;   // kN/cm², q
  float q = 0;        // kPa, under the column load alone
  float qt = 0;       // kPa, under the column load and the self-weight
  float qa = 0;       // kPa, input
  float Af = 0;       // m², plan area of the footing
  float Mb = 0;       // kN·cm
  float Ml = 0;       // kN·cm
  float Mbd = 0;      // kN·cm
  float Mld = 0;      // kN·cm
  float mib = 0;
  float mil = 0;
  float wb = 0;
  float wl = 0;
  float Asb = 0;      // cm², at least Asmin
  float Asl = 0;      // cm², at least Asmin
  float Asmin = 0;    // cm²
  float Vb = 0;       // kN
  float Vbd = 0;      // kN
  float Vl = 0;       // kN
  float Vld = 0;      // kN
  float K = 0;        // size factor, at most 2
  float dmm = 0;      // mm
  float Rob = 0;      // at least 0.02
  float Rol = 0;      // at least 0.02
  float Ro = 0;
  float VRbdc = 0;    // MPa·cm², at least Vmin
  float VRldc = 0;    // MPa·cm², at least Vmin
  float Vmin = 0;     // MPa·cm²
  float TauRd = 0;    // kPa
  float Ap = 0;       // m², control perimeter times d
  float App = 0;      // m², column plan widened by d on every side
  float Taud = 0;     // kPa
  float Pc = 0;       // kN
};

}  // namespace zavok
