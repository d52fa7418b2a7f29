// The design run behind Calc: reads the sixteen input boxes, stores every
// input and result in the record, and ends either with Nb, sb, Nl and sl in
// the four output boxes or with the message of the first failed check.
// Every conversion or arithmetic error of the run ends in "Fill all text
// boxes" and goes no further; only what the window itself throws, and a
// failed allocation, reach the caller.
#pragma once

#include "FootingDesign.h"
#include "IoWindow.h"

namespace zavok {

void RunCalc(FootingDesign& record, IoWindow& window);

}  // namespace zavok
