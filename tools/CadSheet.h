// A sheet for the project's line drawings: a black background, thin lines in
// the colours of a CAD drawing, dimensions with extension lines and arrows,
// and text. Coordinates are pixels; integer coordinates fall on pixel
// centres, so that upright and level lines stay one pixel wide and sharp.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QtGlobal>

namespace zavok::pictures {

// The colours of the drawings: the bright colours of a CAD program on black.
inline constexpr QRgb kConcrete = qRgb(255, 255, 0);   // outlines of concrete
inline constexpr QRgb kDimension = qRgb(255, 0, 0);    // dimension and extension lines
inline constexpr QRgb kBar = qRgb(0, 255, 255);        // reinforcing bars
inline constexpr QRgb kText = qRgb(0, 255, 0);         // marks, texts, load arrow

// How a dimension writes its text: always level (a legend of symbols), or
// along the dimension line, reading from below or from the left (a CAD drawing).
enum class TextRun { Level, Along };

class CadSheet {
 public:
  CadSheet(int width, int height, const QFont& font);

  void Line(QPointF from, QPointF to, QRgb colour);
  void Polyline(const QPolygonF& points, QRgb colour);
  void Rectangle(QPointF corner, QPointF opposite, QRgb colour);
  void Arrowhead(QPointF tip, QPointF from, QRgb colour);

  // Text beside the point `at` on the side `away` points to, turned by
  // `degrees` (counter-clockwise on the screen).
  void Text(QPointF at, QPointF away, const QString& text, QRgb colour, double degrees = 0);

  // An extension line from an object at `from` out to a dimension line at
  // `to`: it starts a little off the object and ends a little beyond the line.
  void ExtensionLine(QPointF from, QPointF to);

  // The dimension of the distance from a to b: the dimension line lies
  // `offset` pixels to the left of the way from a to b (on the screen, so a
  // left-to-right dimension with a positive offset lies above its points),
  // with its text beyond the line on that side.
  void Dimension(QPointF a, QPointF b, double offset, const QString& text, TextRun run);

  // The finished sheet in 24-bit colour, no alpha.
  QImage Image();

 private:
  QImage canvas_;
  QPainter painter_;
};

}  // namespace zavok::pictures
