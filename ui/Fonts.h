// The fonts that the windows name, each with the face that stands in for it
// on a machine that lacks it.
#pragma once

#include <QFont>

namespace zavok {

// "Consolas" 11.25: the boxes and their labels.
QFont BoxFont();
// "Verdana" 8.25: the caption of the Input frame.
QFont InputFrameFont();
// "Courier New" 9.75: the main window's own font, which only the caption of
// the Output frame shows.
QFont WindowFont();
// The Greek letter γ of the partial-factor labels, at 14.25.
QFont GammaFont();

}  // namespace zavok
