/*
 * Draws onto an RGB32 canvas through one painter that stays open from the constructor until
 * Image() ends it, so Image() must be the last call on a sheet. Line and Rectangle go through
 * Polyline's one-pixel pen. Dimension combines ExtensionLine, Line, Arrowhead and Text. Text drops
 * the sheet's half-pixel shift and places its own corner on whole pixels.
 */
#include "CadSheet.h"

#include <QFontMetricsF>
#include <QPen>
#include <QRectF>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace zavok::pictures {
namespace {

constexpr double kArrowLength = 6;
constexpr double kArrowHalfWidth = 2;
constexpr double kExtensionGap = 2;        // between the object and its extension line
constexpr double kExtensionOvershoot = 3;  // extension line beyond the dimension line
constexpr double kTextGap = 2;             // between a line and its text
// Below this length the arrows of a dimension go outside its line.
constexpr double kShortestInsideArrows = 2 * kArrowLength + 3;

double Dot(QPointF p, QPointF q) { return p.x() * q.x() + p.y() * q.y(); }

// Needs a nonzero vector, since its length is the divisor.
QPointF Unit(QPointF v) { return v / std::hypot(v.x(), v.y()); }

// The turn, counter-clockwise on the screen, that makes a text along the
// direction `along` readable: from the left, or from below when upright.
double ReadableDegrees(QPointF along) {
  // Screen y grows downwards, hence -y. For example, along (0, 1) gives -90, which the next lines
  // turn into 90, so the text reads from below.
  double degrees = std::atan2(-along.y(), along.x()) * 180 / std::numbers::pi;
  if (degrees > 90) degrees -= 180;
  if (degrees <= -90) degrees += 180;
  return degrees;
}

}  // namespace

CadSheet::CadSheet(int width, int height, const QFont& font)
    : canvas_(width, height, QImage::Format_RGB32) {
  canvas_.fill(Qt::black);
  painter_.begin(&canvas_);
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  painter_.setFont(font);
  // Integer coordinates on pixel centres.
  painter_.translate(0.5, 0.5);
}

void CadSheet::Line(QPointF from, QPointF to, QRgb colour) {
  Polyline(QPolygonF{from, to}, colour);
}

void CadSheet::Polyline(const QPolygonF& points, QRgb colour) {
  // Square caps reach half a pixel past each end, so a line covers both of its end pixels.
  painter_.setPen(QPen(QColor(colour), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPolyline(points);
}

void CadSheet::Rectangle(QPointF corner, QPointF opposite, QRgb colour) {
  Polyline(QPolygonF{corner, {opposite.x(), corner.y()}, opposite, {corner.x(), opposite.y()}, corner},
           colour);
}

void CadSheet::Arrowhead(QPointF tip, QPointF from, QRgb colour) {
  const QPointF u = Unit(tip - from);
  // The left normal of u on the screen: u = (1, 0) gives n = (0, -1), which points up.
  const QPointF n(u.y(), -u.x());
  const QPointF base = tip - u * kArrowLength;
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(QColor(colour));
  // The tip is pushed half a pixel forward to meet the end of a square-capped line.
  painter_.drawPolygon(QPolygonF{tip + u * 0.5, base + n * kArrowHalfWidth, base - n * kArrowHalfWidth});
}

void CadSheet::Text(QPointF at, QPointF away, const QString& text, QRgb colour, double degrees) {
  const QFontMetricsF metrics(painter_.font());
  const double width = metrics.horizontalAdvance(text);
  const double height = metrics.height();
  const double turn = degrees * std::numbers::pi / 180;
  // Screen directions of the turned text's x and y axes; 0 degrees gives (1, 0) and (0, -1).
  const QPointF textRight(std::cos(turn), -std::sin(turn));
  const QPointF textUp(-std::sin(turn), -std::cos(turn));
  const double right = Dot(away, textRight);
  const double up = Dot(away, textUp);

  // The text's box, in its own turned frame with `at` at the origin.
  QRectF box(-width / 2, -height / 2, width, height);
  // The larger component of `away` picks the side. At 0 degrees, away = (0, -1) gives up = 1, so
  // the box spans from -height to 0 and the text sits above `at`.
  if (std::abs(up) >= std::abs(right)) {
    box.moveTop(up > 0 ? -height : 0);
  } else {
    box.moveLeft(right > 0 ? 0 : -width);
  }

  painter_.save();
  // Without the shift, the half pixel is added back by hand just below.
  painter_.resetTransform();
  // Whole pixels for the text's corner keep its glyphs sharp.
  const QPointF corner = at + QPointF(0.5, 0.5) + textRight * box.left() - textUp * box.top();
  painter_.translate(std::round(corner.x()), std::round(corner.y()));
  painter_.rotate(-degrees);
  painter_.setPen(QColor(colour));
  painter_.drawText(QRectF(0, 0, width, height), Qt::AlignCenter, text);
  painter_.restore();
}

void CadSheet::ExtensionLine(QPointF from, QPointF to) {
  const QPointF u = Unit(to - from);
  Line(from + u * kExtensionGap, to + u * kExtensionOvershoot, kDimension);
}

void CadSheet::Dimension(QPointF a, QPointF b, double offset, const QString& text, TextRun run) {
  const QPointF u = Unit(b - a);
  // Positive offset gives the left of the way from a to b: u = (1, 0) gives side = (0, -1), which
  // is above.
  const QPointF side = QPointF(u.y(), -u.x()) * (offset < 0 ? -1 : 1);
  const double distance = std::abs(offset);
  const QPointF lineA = a + side * distance;
  const QPointF lineB = b + side * distance;

  // Extension lines are drawn only when the dimension line lies beyond their starting gap.
  if (distance > kExtensionGap) {
    ExtensionLine(a, lineA);
    ExtensionLine(b, lineB);
  }
  // Short dimensions draw their arrows outside, pointing in. For points 10 pixels apart, the line
  // runs 10 pixels past each end.
  if (std::hypot(b.x() - a.x(), b.y() - a.y()) >= kShortestInsideArrows) {
    Line(lineA, lineB, kDimension);
    Arrowhead(lineA, lineB, kDimension);
    Arrowhead(lineB, lineA, kDimension);
  } else {
    const QPointF outside = u * (kArrowLength + 4);
    Line(lineA - outside, lineB + outside, kDimension);
    Arrowhead(lineA, lineA - outside, kDimension);
    Arrowhead(lineB, lineB + outside, kDimension);
  }

  const double degrees = run == TextRun::Level ? 0 : ReadableDegrees(u);
  Text((lineA + lineB) / 2 + side * kTextGap, side, text, kText, degrees);
}

QImage CadSheet::Image() {
  // Ends the painter, so nothing can be drawn afterwards; the result is 24-bit with no alpha.
  painter_.end();
  return canvas_.convertToFormat(QImage::Format_RGB888);
}

}  // namespace zavok::pictures
