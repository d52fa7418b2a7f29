#include "ExampleLisp.h"

#include <QFont>
#include <QPolygonF>
#include <QString>
#include <QtMath>
#include <cmath>

#include "CadSheet.h"
#include "DefaultExample.h"

namespace zavok::pictures {
namespace {

constexpr int kWidth = 486;
constexpr int kHeight = 447;
constexpr double kScale = 1;  // pixels per cm

// The drawing routine's bar shape: a straight length of the footing side
// less twice the cover, between two end legs bent up.
constexpr double kCover = 5;  // cm
constexpr double kLeg = 10;   // cm

// How far a bar schedule lies below the footing, and a dimension off its object.
constexpr double kScheduleBelow = 25;  // cm
constexpr double kDimensionOffset = 14;        // pixels
constexpr double kColumnDimensionOffset = 10;  // pixels, inside the footing

QString Number(double value) { return QString::number(value, 'g', 6); }

// One view of the drawing: u and v, its axes in cm, land on the sheet
// along the unit directions `across` and `up` from `origin`.
struct View {
  QPointF origin, across, up;
  QPointF At(double u, double v) const { return origin + across * (kScale * u) + up * (kScale * v); }
  // Texts of the view run along its u axis.
  double TextDegrees() const { return std::round(qRadiansToDegrees(std::atan2(-across.y(), across.x()))); }
};

// What sets one section apart from the other: the footing side it cuts
// along, the column side in that plane and the bars of that direction.
struct Cut {
  double side, columnSide;
  int count;
  const char* mark;
  double barDiameterCm;
};

void DrawPlan(CadSheet& sheet, const View& plan, const DrawingData& data) {
  const double columnLeft = (data.L - data.lc) / 2;
  const double columnTop = (data.B - data.bc) / 2;
  const QPointF columnCorner = plan.At(columnLeft, columnTop);
  const QPointF columnOpposite = plan.At(columnLeft + data.lc, columnTop + data.bc);
  sheet.Rectangle(plan.At(0, 0), plan.At(data.L, data.B), kConcrete);
  sheet.Rectangle(columnCorner, columnOpposite, kConcrete);

  sheet.Dimension(plan.At(0, 0), plan.At(data.L, 0), kDimensionOffset, Number(data.L), TextRun::Along);
  sheet.Dimension(plan.At(0, data.B), plan.At(0, 0), kDimensionOffset, Number(data.B), TextRun::Along);
  sheet.Dimension(columnCorner, plan.At(columnLeft + data.lc, columnTop), kColumnDimensionOffset,
                  Number(data.lc), TextRun::Along);
  sheet.Dimension(plan.At(columnLeft, columnTop + data.bc), columnCorner, kColumnDimensionOffset,
                  Number(data.bc), TextRun::Along);

  // One bar of each direction, between the column and the footing's edge,
  // marked with the count, the mark and the spacing.
  const double barL = (columnTop + data.bc + data.B) / 2;
  sheet.Line(plan.At(kCover, barL), plan.At(data.L - kCover, barL), kBar);
  sheet.Text(plan.At(columnLeft / 2, barL) + QPointF(0, -2), {0, -1},
             QString("%1N1-c/%2").arg(data.Nl).arg(data.sl), kText);
  const double barB = (columnLeft + data.lc + data.L) / 2;
  sheet.Line(plan.At(barB, kCover), plan.At(barB, data.B - kCover), kBar);
  sheet.Text(plan.At(barB, data.B / 2) + QPointF(2, 0), {1, 0},
             QString("%1N2-c/%2").arg(data.Nb).arg(data.sb), kText, 90);
}

// A section through the footing and the column stub, u along the cut, v up
// from the footing's underside, with its bars and, under it, the schedule of
// its bottom bar.
void DrawSection(CadSheet& sheet, const View& view, const Cut& cut, const DrawingData& data) {
  const double columnLeft = (cut.side - cut.columnSide) / 2;
  const double columnRight = columnLeft + cut.columnSide;
  const double top = data.h + data.hc;
  sheet.Rectangle(view.At(0, 0), view.At(cut.side, data.h), kConcrete);
  sheet.Polyline(QPolygonF{view.At(columnLeft, data.h), view.At(columnLeft, top), view.At(columnRight, top),
                           view.At(columnRight, data.h)},
                 kConcrete);

  // The bottom bar at the effective depth, and the column's bar on its axis
  // down to the bottom bar.
  const double barLevel = data.h - data.d;
  const auto bentBar = [&](double level) {
    return QPolygonF{view.At(kCover, level + kLeg), view.At(kCover, level), view.At(cut.side - kCover, level),
                     view.At(cut.side - kCover, level + kLeg)};
  };
  sheet.Polyline(bentBar(barLevel), kBar);
  sheet.Line(view.At(cut.side / 2, top - kCover), view.At(cut.side / 2, barLevel + cut.barDiameterCm), kBar);

  // The schedule: the bar's shape with its lengths, and its count, mark,
  // diameter in mm and whole length.
  const double level = -kScheduleBelow;
  const double straight = cut.side - 2 * kCover;
  sheet.Polyline(bentBar(level), kBar);
  const QPointF across = view.across;
  const QPointF up = view.up;
  const double degrees = view.TextDegrees();
  sheet.Text(view.At(cut.side / 2, level) + up * 2, up, Number(straight), kText, degrees);
  sheet.Text(view.At(kCover, level + kLeg / 2) - across * 3, -across, Number(kLeg), kText, degrees);
  sheet.Text(view.At(cut.side - kCover, level + kLeg / 2) + across * 3, across, Number(kLeg), kText,
             degrees);
  sheet.Text(view.At(cut.side / 2, level) - up * 2, -up,
             QString("%1%2-ø%3-c=%4")
                 .arg(cut.count)
                 .arg(cut.mark)
                 .arg(Number(cut.barDiameterCm * 10))
                 .arg(Number(straight + 2 * kLeg)),
             kText, degrees);
}

}  // namespace

QImage DrawExampleLisp() {
  const DrawingData& data = kDefaultExample;
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  CadSheet sheet(kWidth, kHeight, font);

  // The plan at the upper left, side L across; the section along L under
  // it, the section along B at the right turned a quarter to stand beside
  // the plan's side B.
  const QPointF planCorner(52, 40);
  const View plan{planCorner, {1, 0}, {0, 1}};
  const View alongL{planCorner + QPointF(0, kScale * data.B + 40 + kScale * (data.h + data.hc)), {1, 0}, {0, -1}};
  const View alongB{planCorner + QPointF(kScale * data.L + 33 + kScale * (data.h + data.hc), kScale * data.B),
                    {0, -1},
                    {-1, 0}};

  DrawPlan(sheet, plan, data);

  DrawSection(sheet, alongL, {data.L, data.lc, data.Nl, "N1", data.filcm}, data);
  const QPointF footingTop = alongL.At(0, data.h);
  const QPointF stubTop = alongL.At((data.L - data.lc) / 2, data.h + data.hc);
  sheet.Dimension(alongL.At(0, 0), footingTop, kDimensionOffset, Number(data.h), TextRun::Along);
  sheet.Dimension(footingTop, alongL.At(0, data.h + data.hc), kDimensionOffset, Number(data.hc),
                  TextRun::Along);
  sheet.ExtensionLine(stubTop, alongL.At(0, data.h + data.hc) - QPointF(kDimensionOffset, 0));

  DrawSection(sheet, alongB, {data.B, data.bc, data.Nb, "N2", data.fibcm}, data);
  // The label stands above the turned section, its leader reaching down to
  // the column's bar inside the stub.
  const QPointF columnBar = alongB.At(data.B / 2, data.h + data.hc * 0.6);
  const QPointF labelAt = columnBar + QPointF(-24, -kScale * data.B / 2 - 5);
  sheet.Line(labelAt, columnBar, kText);
  sheet.Arrowhead(columnBar, labelAt, kText);
  sheet.Text(labelAt + QPointF(0, -1), {0, -1}, "Column bar", kText);

  return sheet.Image();
}

}  // namespace zavok::pictures
