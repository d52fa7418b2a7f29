// The example drawing: what the CAD drawing routine draws from the
// drawing-data file of the default example, 486 x 447 pixels, 24-bit colour.
#pragma once

#include <QImage>

namespace zavok::pictures {

QImage DrawExampleLisp();

}  // namespace zavok::pictures
