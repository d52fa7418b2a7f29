/*
 * Runs the design once against a CheckingWindow seeded from a previous state, then checks the
 * recorded calls and the resulting record against rules derived from the input texts alone.
 * Messages must come from a fixed table with the right icon and in an allowed order. Boxes must be
 * read in read order up to the first text that fails to convert, and an early end may store only
 * the converted inputs. Output boxes may change only with results and must then hold the "##0"
 * text of their bar fields, and every float field must stay finite. Every broken rule goes through
 * Require, which aborts.
 */
#include "RunInvariants.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "DrawingData.h"
#include "Memorial.h"
#include "NumberText.h"
#include "RecordBytes.h"
#include "RunCalc.h"
#include "Violation.h"
#include "WindowBoxes.h"

namespace zavok::fuzz {
namespace {

using What = WindowCall::What;

struct KnownMessage {
  std::string_view text;
  MessageKind kind;
  bool endsRun;  // false only for the spacing warnings of the B direction
};

// A message must match a row's text exactly and carry that row's kind; only the two sb rows may be
// followed by another message.
constexpr KnownMessage kMessages[] = {
    {"øb < 8 mm -> increase øb", MessageKind::Error, true},
    {"øb > 16 mm -> decrease øb", MessageKind::Error, true},
    {"øl < 8 mm -> increase øl", MessageKind::Error, true},
    {"øl > 16 mm -> decrease øl", MessageKind::Error, true},
    {"q > qa -> increase B and/or L", MessageKind::Plain, true},
    {"No singly reinforcement, increase d", MessageKind::Error, true},
    {"sb > 25 cm, decrease øb", MessageKind::Error, false},
    {"sb < 5 cm, increase øb", MessageKind::Error, false},
    {"sl > 25 cm, decrease øl", MessageKind::Error, true},
    {"sl < 5 cm, increase øl", MessageKind::Error, true},
    {"One way shear in B direction needs reinforcement, increase d", MessageKind::Error, true},
    {"One way shear in L direction needs reinforcement, increase d", MessageKind::Error, true},
    {"Two way shear needs reinforcement, increase d", MessageKind::Error, true},
    {"Fill all text boxes", MessageKind::Error, true},
};
// Same text as the table's last row; CheckInputs compares the final call against it when an input
// does not convert.
constexpr const char* kFillAll = "Fill all text boxes";

// Aborts on an unknown text or a wrong kind, so every caller can rely on the endsRun of the row it
// gets back.
const KnownMessage& Known(const WindowCall& message) {
  const auto it = std::find_if(std::begin(kMessages), std::end(kMessages),
                               [&](const KnownMessage& m) { return m.text == message.text; });
  Require(it != std::end(kMessages), "a message outside the message table");
  Require(it->kind == message.kind, "a message with the wrong icon");
  return *it;
}

// Results, or a stopping message (a check's or the error trap's), after at
// most one B-direction spacing warning; nothing of the run after its end.
void CheckEnd(const std::vector<WindowCall>& calls) {
  // Pointers into calls, so the stopping message can be compared by address with calls.back().
  std::vector<const WindowCall*> messages;
  std::vector<const WindowCall*> writes;
  for (const WindowCall& call : calls) {
    if (call.what == What::Message) messages.push_back(&call);
    if (call.what == What::Write) writes.push_back(&call);
  }
  Require(messages.size() <= 2, "more than two messages");
  for (const WindowCall* message : messages) Known(*message);
  // Example: "sb > 25 cm" then "Two way shear…" gives stopped with one warning; "sb < 5 cm" alone
  // gives no stop, one warning, and the four results must still follow.
  const bool stopped = !messages.empty() && Known(*messages.back()).endsRun;
  const std::size_t warnings = stopped ? messages.size() - 1 : messages.size();
  Require(warnings <= 1, "two spacing warnings");
  for (std::size_t i = 0; i < warnings; ++i) {
    Require(!Known(*messages[i]).endsRun, "a message after the message that ended the run");
  }
  if (stopped) {
    Require(writes.empty(), "a run that stopped wrote an output box");
    // The stopping message must be the very last call: no read, write or message after it.
    Require(&calls.back() == messages.back(), "the run went on after its stopping message");
    return;
  }
  // A run that goes on, with or without a spacing warning, writes all four boxes in kOutputBoxes
  // order.
  Require(writes.size() == kOutputBoxes.size(), "a run without a stopping message did not "
                                                "write its four results");
  for (std::size_t i = 0; i < writes.size(); ++i) {
    Require(writes[i]->box == kOutputBoxes[i].name, "results written out of order");
  }
  // Also keeps a spacing warning ahead of the results.
  Require(calls.back().what == What::Write, "a message after the results");
}

// Each box converts as Float32FromText says; the first that does not stops
// the reading there. Gives how many boxes converted (16 when all did).
std::size_t ConvertedInputs(const RunInput& input, std::array<float, 16>& values) {
  for (std::size_t i = 0; i < input.texts.size(); ++i) {
    const std::optional<float> value = Float32FromText(input.texts[i], input.separator);
    // Entries from the failed index on keep whatever the caller put there; only the first i are
    // set.
    if (!value) return i;
    values[i] = *value;
  }
  return input.texts.size();
}

const char* BarDiameterFault(float fibmm, float filmm) {
  if (fibmm < 8) return "øb < 8 mm -> increase øb";
  if (fibmm > 16) return "øb > 16 mm -> decrease øb";
  if (filmm < 8) return "øl < 8 mm -> increase øl";
  if (filmm > 16) return "øl > 16 mm -> decrease øl";
  return nullptr;
}

// The reading of the boxes, and the two early ends that follow from the
// texts alone: an input that does not convert, a bar diameter out of range.
// Neither writes anything beyond the inputs read before it.
void CheckInputs(const RunInput& input, const RunState& start, const RunState& end) {
  std::array<float, 16> values{};
  const std::size_t converted = ConvertedInputs(input, values);
  // The box whose text fails is read too, so read is converted + 1, capped at 16: fck "x" gives
  // converted 0 and read 1; all sixteen converting gives 16.
  const std::size_t read = std::min(converted + 1, kInputBoxes.size());

  Require(end.calls.size() >= read, "the run did not read the boxes it needs");
  for (std::size_t i = 0; i < read; ++i) {
    Require(end.calls[i].what == What::Read && end.calls[i].box == kInputBoxes[i].name,
            "the boxes were not read first, once each, in the read order");
  }
  // Covers both a read past the failed box and a second read of any box.
  for (std::size_t i = read; i < end.calls.size(); ++i) {
    Require(end.calls[i].what != What::Read, "a box read after a failed conversion or twice");
  }

  // The record an early end must leave: the start record with each converted value stored in its
  // box's field.
  FootingDesign withInputs = start.record;
  for (std::size_t i = 0; i < converted; ++i) withInputs.*kInputBoxes[i].field = values[i];

  const char* earlyEnd = nullptr;
  // A conversion failure wins; the bar diameters are judged only when all sixteen convert, øb
  // before øl, low before high.
  if (converted < kInputBoxes.size()) {
    earlyEnd = kFillAll;
  } else {
    earlyEnd = BarDiameterFault(withInputs.fibmm, withInputs.filmm);
  }
  if (earlyEnd) {
    // The stopping message must directly follow the reads: exactly read + 1 calls.
    Require(end.calls.size() == read + 1 && end.calls.back().text == earlyEnd,
            "an input error or a bar diameter out of range did not end the run at once");
    Require(SameRecord(end.record, withInputs),
            "an early end stored more than the converted inputs");
  } else {
    // A run that goes on may change other fields, but each input field must still hold its
    // converted value, compared bit for bit.
    for (const InputBox& box : kInputBoxes) {
      Require(SameBits(end.record.*box.field, withInputs.*box.field),
              "an input field does not hold its converted text");
    }
  }
}

// The output boxes change only with results, and then hold "##0" of the bars.
void CheckOutputs(const RunInput& input, const RunState& start, const RunState& end) {
  // CheckEnd has already shown that a final write means a complete set of four results.
  const bool results = !end.calls.empty() && end.calls.back().what == What::Write;
  for (std::size_t i = 0; i < kOutputBoxes.size(); ++i) {
    if (!results) {
      Require(end.outputs[i] == start.outputs[i], "an output box changed without results");
      continue;
    }
    const std::int16_t bars = end.record.*kOutputBoxes[i].field;
    const std::string text = PatternText(bars, "##0", input.separator);
    Require(end.outputs[i] == text, "an output box does not hold the ##0 form of its field");
    // With "##0" the least integer digit count is 1 and no decimals, so 0 gives "0" and -3 gives
    // "-3", matching std::to_string.
    Require(text == std::to_string(bars), "##0 of a whole number is not its plain digits");
  }
}

void CheckFinite(const FootingDesign& record) {
  for (auto field : kFloatFields) {
    // Applies to every field, including those the run left as they were in the start record.
    Require(std::isfinite(record.*field), "a float field is not finite");
  }
}

// A report is its fixed number of lines, each ended by CR LF, with no other
// CR or LF in it.
bool IsLines(const std::string& text, std::size_t lines) {
  std::size_t crlf = 0;
  // Counts CR LF pairs; the separate CR and LF counts must equal that number, so no lone CR or LF
  // exists, and ends_with rules out text after the last line.
  for (std::size_t at = text.find("\r\n"); at != text.npos; at = text.find("\r\n", at + 2)) ++crlf;
  return crlf == lines && text.ends_with("\r\n") &&
         static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r')) == lines &&
         static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) == lines;
}

}  // namespace

RunState Run(const RunInput& input, const RunState& start) {
  // The window starts with the start state's output texts, so boxes the run does not write carry
  // them over.
  CheckingWindow window(input.texts, start.outputs, input.separator);
  RunState end{start.record, {}, {}};
  RunCalc(end.record, window);
  end.outputs = window.Outputs();
  end.calls = window.Calls();
  return end;
}

void CheckRun(const RunInput& input, const RunState& start, const RunState& end) {
  // CheckEnd goes first: CheckInputs and CheckOutputs read the last call and assume the end shape
  // it validates.
  CheckEnd(end.calls);
  CheckInputs(input, start, end);
  CheckOutputs(input, start, end);
  CheckFinite(end.record);
}

void CheckReports(const FootingDesign& record, char separator) {
  Require(IsLines(MemorialText(record, separator), 65),
          "the memorial is not 65 lines ended by CR LF");
  Require(IsLines(DrawingDataText(record, separator), 13),
          "the drawing data are not 13 lines ended by CR LF");
}

}  // namespace zavok::fuzz
