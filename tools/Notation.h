// The notation drawing of the main window: the symbols of the input labels
// on a plan and an elevation of a footing, 285 x 393 pixels, 24-bit colour.
#pragma once

#include <QImage>

namespace zavok::pictures {

QImage DrawNotation();

}  // namespace zavok::pictures
