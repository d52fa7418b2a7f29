#include "Icon.h"

#include <QList>
#include <QRgb>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zavok::pictures {
namespace {

// The classic 16-colour palette; the icon uses black, light grey, red and yellow.
enum Colour : uchar {
  Black, Maroon, Green, Olive, Navy, Purple, Teal, LightGrey,
  Grey, Red, Lime, Yellow, Blue, Fuchsia, Aqua, White
};
const QList<QRgb> kPalette{
    qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

constexpr int kSize = 32;

// The square rings from the edge inwards, each as wide as its count of pixels.
struct Ring {
  int width;
  Colour colour;
};
constexpr Ring kRings[] = {
    {1, Black},      // thin outer edge
    {5, Yellow},     // broad frame
    {1, Black},      // line
    {2, LightGrey},  // inner frame
};

// The disc in the black square: centre between the middle pixels.
constexpr double kDiscCentre = kSize / 2.0;
constexpr double kDiscRadius = 5.2;
// The notch: a wedge cut from the disc towards its upper left.
constexpr double kNotchDegrees = 135;  // up-left
constexpr double kNotchHalfDegrees = 24;
constexpr double kNotchDepth = 2.5;    // from the centre, the wedge's tip
// The red square in the black square's upper-left corner.
constexpr int kRedFrom = 10;
constexpr int kRedTo = 11;

bool InDisc(int x, int y) {
  const double dx = x + 0.5 - kDiscCentre;
  const double dy = y + 0.5 - kDiscCentre;
  const double radius = std::hypot(dx, dy);
  if (radius > kDiscRadius) return false;
  // Angle counter-clockwise from the right, with the screen's y downwards.
  double degrees = std::atan2(-dy, dx) * 180 / std::numbers::pi;
  if (degrees < 0) degrees += 360;
  const bool inWedge = std::abs(degrees - kNotchDegrees) <= kNotchHalfDegrees;
  return !(inWedge && radius >= kNotchDepth);
}

}  // namespace

QImage DrawIcon() {
  QImage icon(kSize, kSize, QImage::Format_Indexed8);
  icon.setColorTable(kPalette);
  icon.fill(Black);

  int inset = 0;
  for (const Ring& ring : kRings) {
    for (int y = inset; y < kSize - inset; ++y) {
      for (int x = inset; x < kSize - inset; ++x) {
        const int fromEdge = std::min({x - inset, y - inset, kSize - 1 - inset - x, kSize - 1 - inset - y});
        if (fromEdge < ring.width) icon.setPixel(x, y, ring.colour);
      }
    }
    inset += ring.width;
  }
  // What remains inside the rings is the black square.
  for (int y = inset; y < kSize - inset; ++y) {
    for (int x = inset; x < kSize - inset; ++x) {
      icon.setPixel(x, y, InDisc(x, y) ? LightGrey : Black);
    }
  }
  for (int y = kRedFrom; y <= kRedTo; ++y) {
    for (int x = kRedFrom; x <= kRedTo; ++x) icon.setPixel(x, y, Red);
  }
  return icon;
}

}  // namespace zavok::pictures
