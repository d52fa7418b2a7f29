// The drawing-data file that the CAD drawing routine reads: thirteen
// numbers, one a line, all lengths in cm: the footing B and L, the column
// bc, lc and its stub height hc, the depths h and d, the bar diameters, then
// both bar counts and both spacings.
#pragma once

#include <string>

#include "FootingDesign.h"

namespace zavok {

// The bytes that File > Print Lisp File writes into the drawing-data file.
std::string DrawingDataText(const FootingDesign& record, char separator);

}  // namespace zavok
