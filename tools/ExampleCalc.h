// The worked-example picture: the real main window after Calc with the
// default inputs, 651 x 472 pixels, 24-bit colour. A grab of a window holds
// its client area and menu bar only, so the title bar and the frame around
// them are drawn here.
#pragma once

#include <QImage>

namespace zavok::pictures {

// `icon` goes into the title bar and `notation` into the window's picture
// box, so that one run shows the pictures it has just drawn even before the
// build embeds them. Throws std::runtime_error when the default inputs no
// longer give the default example.
QImage DrawExampleCalc(const QImage& icon, const QImage& notation);

}  // namespace zavok::pictures
