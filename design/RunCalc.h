// The design run behind Calc: reads the sixteen input boxes, stores every
// input and result in the record, and ends either with Nb, sb, Nl and sl in
// the four output boxes or with the message of the first failed check.
// Never throws; every conversion or arithmetic error ends in
// "Fill all text boxes".
#pragma once

#include "FootingDesign.h"
#include "IoWindow.h"

namespace zavok {

void RunCalc(FootingDesign& fd, IoWindow& window);

}  // namespace zavok
