// File > Print Lisp File: rewrites "ZAVOK-PrintL.txt" in the current
// directory with the thirteen values that the CAD drawing routine reads, and
// confirms it with an information message.
#pragma once

#include "FootingDesign.h"
#include "IoWindow.h"

namespace zavok {

void PrintLispFile(const FootingDesign& record, IoWindow& window);

}  // namespace zavok
