// The arithmetic of the design run. Every formula is evaluated in double
// precision from the stored 32-bit fields, in the grouping it is written
// with, and its result is rounded to a 32-bit float when stored. Whatever
// IEEE arithmetic would carry on with (a division by zero, the root of a
// negative number, a result beyond the float range) is an error here: it
// throws DesignError, which the run's error trap reports as
// "Fill all text boxes". A step that throws stores nothing.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace zavok::design {

struct DesignError {};

// Rounds a formula's result to the 32-bit float that its field keeps.
inline float Store(double value) {
  if (!(std::fabs(value) <= FLT_MAX)) throw DesignError{};
  return static_cast<float>(value);
}

inline double Div(double numerator, double denominator) {
  if (denominator == 0) throw DesignError{};
  return numerator / denominator;
}

inline double Square(double x) { return x * x; }

inline double Sqrt(double x) {
  if (x < 0) throw DesignError{};
  return std::sqrt(x);
}

// x^y for the fractional exponents of the shear formulas (1/3, 3/2, 1/2):
// a negative base has no real power.
inline double Pow(double x, double y) {
  if (x < 0) throw DesignError{};
  return std::pow(x, y);
}

// Bar counts and spacings: nearest integer, ties to even, within int16.
inline std::int16_t RoundToInt16(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= INT16_MIN && rounded <= INT16_MAX)) throw DesignError{};
  return static_cast<std::int16_t>(rounded);
}

// N − 1 for the spacing of N bars, formed in 16-bit arithmetic.
inline double BarGaps(std::int16_t bars) {
  if (bars == INT16_MIN) throw DesignError{};
  return static_cast<std::int16_t>(bars - 1);
}

}  // namespace zavok::design
