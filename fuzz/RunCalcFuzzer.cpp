// libFuzzer target: sixteen arbitrary texts and a decimal separator through
// the design run, twice in a row on one record, and once more on a record
// that holds other values, with the invariants of RunInvariants (the run's
// end, messages, fields and output texts) checked after each run, and the
// shape of the memorial and the drawing data built from the record that
// the first run left (the second leaves the same bytes).
//
// Input layout, one text a line, so that a seed is a readable file: the
// first line chooses the separator ("," for a comma, anything else for a
// point); the next sixteen lines are the texts of the input boxes in the
// read order of the run (fck, fyk, γc, γs, γf, hc, bc, lc, B, L, h, d, øb,
// øl, qa, P). Missing lines are empty texts; anything after the sixteenth
// is left unused. A text may end in a carriage return, as a value pasted
// from a spreadsheet does; a line feed, which a paste can bring too, ends
// the text here, and the conversion's own tests read it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "RecordBytes.h"
#include "RunInvariants.h"
#include "Violation.h"
#include "WindowBoxes.h"

namespace zavok::fuzz {
namespace {

std::string_view NextLine(std::string_view& data) {
  const std::size_t end = std::min(data.find('\n'), data.size());
  const std::string_view line = data.substr(0, end);
  data.remove_prefix(std::min(end + 1, data.size()));
  return line;
}

RunInput SplitInput(std::string_view data) {
  RunInput input{{}, NextLine(data).starts_with(',') ? ',' : '.'};
  for (std::string& text : input.texts) text = NextLine(data);
  return input;
}

// The window and the record after a Calc with the default texts: the state
// in which the user most often chooses Calc again.
const RunState& AfterDefaultRun() {
  static const RunState state = [] {
    RunInput defaults{{}, '.'};
    for (std::size_t i = 0; i < kInputBoxes.size(); ++i) {
      defaults.texts[i] = kInputBoxes[i].startText;
    }
    return Run(defaults, RunState{});
  }();
  return state;
}

// A record in which every field holds a value that no run writes from the
// default texts, so that a field the run reads before writing it shows.
RunState Unusual() {
  RunState state;
  for (auto field : kFloatFields) state.record.*field = -7.125e-3f;
  for (auto field : kBarFields) state.record.*field = -12345;
  state.outputs = {"a", "b", "c", "d"};
  return state;
}

void FuzzOne(std::string_view data) {
  const RunInput input = SplitInput(data);
  const RunState& start = AfterDefaultRun();

  const RunState first = Run(input, start);
  CheckRun(input, start, first);
  CheckReports(first.record, input.separator);

  const RunState second = Run(input, first);
  CheckRun(input, first, second);
  Require(second.calls == first.calls, "the same texts gave other messages or output texts");
  Require(SameRecord(second.record, first.record), "the same texts left another record");

  // The run reads only what it has written itself: from another record it
  // takes the same course and writes the same values.
  const RunState other = Unusual();
  const RunState fromOther = Run(input, other);
  CheckRun(input, other, fromOther);
  Require(fromOther.calls == first.calls, "a previous record changed the course of the run");
  Require(SameWhereWritten(start.record, first.record, other.record, fromOther.record),
          "a previous record changed a value that the run wrote");
}

}  // namespace
}  // namespace zavok::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zavok::fuzz::FuzzOne({reinterpret_cast<const char*>(data), size});
  return 0;
}
