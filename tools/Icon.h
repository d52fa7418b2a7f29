// The program's window icon: 32 x 32 pixels in the 16 colours of the
// classic palette, no transparent pixel.
#pragma once

#include <QImage>

namespace zavok::pictures {

QImage DrawIcon();

}  // namespace zavok::pictures
