#include "PrintLispFile.h"

namespace zavok {

void PrintLispFile(const FootingDesign&, IoWindow&) {}

}  // namespace zavok
