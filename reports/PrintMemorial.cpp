#include "PrintMemorial.h"

namespace zavok {

void PrintMemorial(const FootingDesign&, IoWindow&) {}

}  // namespace zavok
