// The calculation memorial: the sixteen inputs and forty-three results of
// the design record, one labelled value a line, 65 lines that begin with an
// empty line, which is all that divides one memorial from the next.
#pragma once

#include <string>

#include "FootingDesign.h"

namespace zavok {

// The bytes that one File > Print Memory appends to the memorial file.
std::string MemorialText(const FootingDesign& record, char separator);

}  // namespace zavok
