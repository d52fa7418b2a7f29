#include "Notation.h"

#include <QFont>
#include <QPolygonF>

#include "CadSheet.h"

namespace zavok::pictures {
namespace {

// The picture box hides the last 9 columns and 4 rows, so everything drawn
// stays inside 276 x 389.
constexpr int kWidth = 285;
constexpr int kHeight = 393;

// Pixel positions. The plan and the elevation share their x: the footing's
// side L runs across both, the column stands at the middle.
constexpr int kFootingLeft = 46;
constexpr int kFootingRight = 206;
constexpr int kColumnLeft = 106;
constexpr int kColumnRight = 146;
constexpr int kAxis = (kColumnLeft + kColumnRight) / 2;
constexpr int kLeftDimension = 24;    // bc, a and h
constexpr int kRightDimension = 228;  // B and d
constexpr int kHookBar = 262;         // the separate bar at the far right of the plan
constexpr int kHook = 6;              // length of a hook
constexpr int kCover = 8;             // bar ends and bottom bar from the concrete's edge

// Plan: side B upright, bc upright.
constexpr int kPlanTop = 16;
constexpr int kPlanBottom = 136;
constexpr int kColumnTop = 61;
constexpr int kColumnBottom = 91;
constexpr int kPlanMiddle = (kColumnTop + kColumnBottom) / 2;
constexpr int kBarB = 180;  // the upright bar line, øb
constexpr int kBarL = 112;  // the bar line across, øl

// Elevation.
constexpr int kStubTop = 196;
constexpr int kFootingTop = 290;
constexpr int kFootingBottom = 334;
constexpr int kBottomBar = kFootingBottom - kCover;
constexpr int kLooseBar = 360;  // the separate bar under the footing

// A bar with a hook at each end, the hooks bent towards `hookSide`.
QPolygonF HookedBar(QPointF from, QPointF to, QPointF hookSide) {
  return {from + hookSide * kHook, from, to, to + hookSide * kHook};
}

void DrawPlan(CadSheet& sheet) {
  sheet.Rectangle({kFootingLeft, kPlanTop}, {kFootingRight, kPlanBottom}, kConcrete);
  sheet.Rectangle({kColumnLeft, kColumnTop}, {kColumnRight, kColumnBottom}, kConcrete);

  sheet.Line({kBarB, kPlanTop + kCover}, {kBarB, kPlanBottom - kCover}, kBar);
  sheet.Text({kBarB + 3, kPlanTop + kCover + 2}, {1, 0.2}, "øb", kText);
  sheet.Line({kFootingLeft + kCover, kBarL}, {kFootingRight - kCover, kBarL}, kBar);
  sheet.Text({kFootingLeft + kCover + 4, kBarL - 2}, {0.2, -1}, "øl", kText);

  sheet.Dimension({kColumnLeft, kColumnTop}, {kColumnRight, kColumnTop}, 10, "lc", TextRun::Level);
  sheet.Dimension({kColumnLeft, kColumnBottom}, {kColumnLeft, kColumnTop},
                  kColumnLeft - kLeftDimension, "bc", TextRun::Level);
  sheet.Dimension({kFootingRight, kPlanTop}, {kFootingRight, kPlanBottom},
                  kRightDimension - kFootingRight, "B", TextRun::Level);
  sheet.Dimension({kFootingRight, kPlanBottom}, {kFootingLeft, kPlanBottom}, 14, "L", TextRun::Level);
  sheet.Dimension({kLeftDimension, kPlanMiddle}, {kFootingLeft, kPlanMiddle}, 0, "b", TextRun::Level);
  sheet.Dimension({kFootingRight, kPlanTop + 24}, {kRightDimension, kPlanTop + 24}, 0, "b",
                  TextRun::Level);

  // The bar of the B direction drawn apart, with its hooks, at c from the
  // dimension line of B.
  sheet.Polyline(HookedBar({kHookBar, kPlanTop + kCover}, {kHookBar, kPlanBottom - kCover}, {-1, 0}),
                 kBar);
  sheet.Dimension({kRightDimension, kBarL}, {kHookBar, kBarL}, 0, "c", TextRun::Level);
}

void DrawElevation(CadSheet& sheet) {
  // a chains on to the dimension of B, from the plan down to the top of the column.
  sheet.Dimension({kRightDimension, kPlanBottom}, {kRightDimension, kStubTop}, 0, "a", TextRun::Level);
  sheet.ExtensionLine({kColumnRight, kStubTop}, {kRightDimension, kStubTop});

  sheet.Polyline(QPolygonF{{kColumnLeft, kFootingTop},
                           {kColumnLeft, kStubTop},
                           {kColumnRight, kStubTop},
                           {kColumnRight, kFootingTop}},
                 kConcrete);
  sheet.Rectangle({kFootingLeft, kFootingTop}, {kFootingRight, kFootingBottom}, kConcrete);

  // The column load, pointing down inside the column.
  const QPointF loadTip(kAxis, kFootingTop - 16);
  sheet.Line({kAxis, kStubTop + 12}, loadTip, kText);
  sheet.Arrowhead(loadTip, {kAxis, kStubTop}, kText);
  sheet.Text({kAxis + 3, kStubTop + 26}, {1, 0}, "P", kText);

  sheet.Polyline(HookedBar({kFootingLeft + kCover, kBottomBar}, {kFootingRight - kCover, kBottomBar},
                           {0, -1}),
                 kBar);
  sheet.Polyline(HookedBar({kFootingLeft + kCover, kLooseBar}, {kFootingRight - kCover, kLooseBar},
                           {0, -1}),
                 kBar);

  sheet.Dimension({kColumnRight, kStubTop}, {kColumnRight, kFootingTop}, 24, "hc", TextRun::Level);
  sheet.Dimension({kFootingLeft, kFootingBottom}, {kFootingLeft, kFootingTop},
                  kFootingLeft - kLeftDimension, "h", TextRun::Level);
  sheet.Dimension({kFootingRight, kFootingTop}, {kFootingRight, kBottomBar},
                  kRightDimension - kFootingRight, "d", TextRun::Level);
  sheet.Dimension({kAxis, kFootingBottom}, {kAxis, kLooseBar}, 0, "c", TextRun::Level);
}

}  // namespace

QImage DrawNotation() {
  QFont font("DejaVu Sans");
  font.setPixelSize(12);
  CadSheet sheet(kWidth, kHeight, font);
  DrawPlan(sheet);
  DrawElevation(sheet);
  return sheet.Image();
}

}  // namespace zavok::pictures
