// What must hold after every design run, whatever its sixteen texts: the way
// it ended, its messages, the fields it stored and the texts it wrote; and
// the shape of both reports of the record it left. A broken invariant is a
// Violation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "CheckingWindow.h"
#include "FootingDesign.h"

namespace zavok::fuzz {

struct RunInput {
  std::array<std::string, 16> texts;  // in the read order of the run
  char separator;
};

// The record and the output texts, and the window calls that led to them.
struct RunState {
  FootingDesign record;
  std::array<std::string, 4> outputs;
  std::vector<WindowCall> calls;
};

// One Calc on a copy of `start`'s record and output texts.
RunState Run(const RunInput& input, const RunState& start);

// The run that took `start` to `end`.
void CheckRun(const RunInput& input, const RunState& start, const RunState& end);

// Whatever the record holds, the memorial is 65 lines and the drawing data
// 13, each ended by CR LF.
void CheckReports(const FootingDesign& record, char separator);

}  // namespace zavok::fuzz
