// The two design stages that RunCalc runs after the soil-pressure check.
// Each reads and writes the record, shows its own messages, and either lets
// the run go on or stops it after its message. Arithmetic errors leave as
// DesignError for the run's error trap.
#pragma once

#include "FootingDesign.h"
#include "IoWindow.h"

namespace zavok::design {

enum class StageEnd { GoOn, Stop };

// Net soil pressure, moments at the column faces, steel of a singly
// reinforced section in both directions and its layout as bars.
StageEnd DesignFlexureAndBars(FootingDesign& record, IoWindow& window);

// One-way shear in both directions and punching, without shear reinforcement.
StageEnd CheckShearAndPunching(FootingDesign& record, IoWindow& window);

}  // namespace zavok::design
