// File > Print Memory: appends one 65-line calculation memorial of the
// design record to "ZAVOK-Memorial.txt" in the current directory and
// confirms it with an information message.
#pragma once

#include "FootingDesign.h"
#include "IoWindow.h"

namespace zavok {

void PrintMemorial(const FootingDesign& record, IoWindow& window);

}  // namespace zavok
