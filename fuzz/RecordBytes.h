// The design record field by field, for comparisons that see every bit:
// -0.0 against 0.0 and NaN against itself differ here, as they would in the
// reports, where == would hide them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "FootingDesign.h"

namespace zavok::fuzz {

using FD = FootingDesign;

constexpr std::array<float FD::*, 59> kFloatFields{
    &FD::fck,    &FD::fyk,    &FD::fcd,   &FD::fyd,   &FD::Gamma_c, &FD::Gamma_s, &FD::G,
    &FD::Pt,     &FD::P,      &FD::Pd,    &FD::Gamma_f, &FD::hc,    &FD::B,       &FD::L,
    &FD::bc,     &FD::lc,     &FD::lb,    &FD::ll,    &FD::fibmm,   &FD::fibcm,   &FD::A1b,
    &FD::filmm,  &FD::filcm,  &FD::A1l,   &FD::h,     &FD::d,       &FD::qkNcm2,  &FD::q,
    &FD::qt,     &FD::qa,     &FD::Af,    &FD::Mb,    &FD::Ml,      &FD::Mbd,     &FD::Mld,
    &FD::mib,    &FD::mil,    &FD::wb,    &FD::wl,    &FD::Asb,     &FD::Asl,     &FD::Asmin,
    &FD::Vb,     &FD::Vbd,    &FD::Vl,    &FD::Vld,   &FD::K,       &FD::dmm,     &FD::Rob,
    &FD::Rol,    &FD::Ro,     &FD::VRbdc, &FD::VRldc, &FD::Vmin,    &FD::TauRd,   &FD::Ap,
    &FD::App,    &FD::Taud,   &FD::Pc};

constexpr std::array<std::int16_t FD::*, 4> kBarFields{&FD::Nb, &FD::sb, &FD::Nl, &FD::sl};

// A field added to the record without being added here fails the build.
static_assert(sizeof(FD) == kFloatFields.size() * sizeof(float) +
                                kBarFields.size() * sizeof(std::int16_t));

inline bool SameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

inline bool SameRecord(const FD& a, const FD& b) {
  for (auto field : kFloatFields) {
    if (!SameBits(a.*field, b.*field)) return false;
  }
  for (auto field : kBarFields) {
    if (a.*field != b.*field) return false;
  }
  return true;
}

// Every field of `after` either equals its counterpart in `other` or is
// still what it held in `before`, and the same field of `other` is still
// what it held in `otherBefore`.
inline bool SameWhereWritten(const FD& before, const FD& after, const FD& otherBefore,
                             const FD& other) {
  for (auto field : kFloatFields) {
    const bool same = SameBits(after.*field, other.*field);
    const bool untouched =
        SameBits(after.*field, before.*field) && SameBits(other.*field, otherBefore.*field);
    if (!same && !untouched) return false;
  }
  for (auto field : kBarFields) {
    const bool same = after.*field == other.*field;
    const bool untouched = after.*field == before.*field && other.*field == otherBefore.*field;
    if (!same && !untouched) return false;
  }
  return true;
}

}  // namespace zavok::fuzz
