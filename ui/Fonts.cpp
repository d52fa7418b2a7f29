#include "Fonts.h"

#include <QFontDatabase>

namespace zavok {
namespace {

struct Face {
  const char* family;
  double points;
  QFont::StyleHint hint;
};

QFont Pick(const Face& named, const Face& standIn) {
  const Face& face = QFontDatabase::hasFamily(QString::fromLatin1(named.family)) ? named : standIn;
  QFont font(QString::fromLatin1(face.family));
  font.setPointSizeF(face.points);
  font.setStyleHint(face.hint);
  return font;
}

}  // namespace

QFont BoxFont() {
  // The label widths are cut to Consolas's character cell, 8 pixels at
  // 11.25 pt ("fck(MPa)" fills its 65-pixel label). DejaVu Sans Mono has a
  // wider cell (0.60 em against 0.55 em); at 10 pt its cell is the same
  // 8 pixels and its letters are about as high as Consolas's at 11.25.
  return Pick({"Consolas", 11.25, QFont::Monospace}, {"DejaVu Sans Mono", 10, QFont::Monospace});
}

QFont InputFrameFont() {
  return Pick({"Verdana", 8.25, QFont::SansSerif}, {"DejaVu Sans", 8.25, QFont::SansSerif});
}

QFont WindowFont() {
  // Liberation Mono has the metrics of Courier New.
  return Pick({"Courier New", 9.75, QFont::Monospace}, {"Liberation Mono", 9.75, QFont::Monospace});
}

QFont GammaFont() {
  // The γ stands in a label 9 pixels wide. A Times face draws it narrow
  // enough at 14.25 pt, as the Symbol font does; Liberation Serif has the
  // metrics of Times New Roman.
  return Pick({"Times New Roman", 14.25, QFont::Serif}, {"Liberation Serif", 14.25, QFont::Serif});
}

}  // namespace zavok
