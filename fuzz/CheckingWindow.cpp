/*
 * Maps each box name the design run passes to its slot in the input or output table by linear
 * search, and logs every read, write and message in call order. A name outside the table aborts
 * through Require before anything is logged. Reads return the stored input text; writes replace
 * the stored output text.
 */
#include "CheckingWindow.h"

#include <algorithm>

#include "Violation.h"
#include "WindowBoxes.h"

namespace zavok::fuzz {

namespace {

template <typename Box, std::size_t N>
std::size_t IndexOf(const std::array<Box, N>& boxes, std::string_view name) {
  const auto named = [name](const Box& box) { return box.name == name; };
  // Gives N, one past the last index, when no box has the name; the callers test the index against
  // the table size.
  return static_cast<std::size_t>(std::find_if(boxes.begin(), boxes.end(), named) - boxes.begin());
}

}  // namespace

CheckingWindow::CheckingWindow(const std::array<std::string, 16>& inputs,
                               const std::array<std::string, 4>& outputs, char separator)
    : inputs_(inputs), outputs_(outputs), separator_(separator) {}

std::string CheckingWindow::BoxText(std::string_view box) const {
  const std::size_t i = IndexOf(kInputBoxes, box);
  Require(i < kInputBoxes.size(), "the run read a box that is not an input box");
  // calls_ is mutable so this const read can still be logged; it comes after the name check, so a
  // rejected box never appears in the calls.
  calls_.push_back({WindowCall::What::Read, std::string(box), {}, {}});
  return inputs_[i];
}

void CheckingWindow::SetBoxText(std::string_view box, std::string_view text) {
  const std::size_t i = IndexOf(kOutputBoxes, box);
  Require(i < kOutputBoxes.size(), "the run set a box that is not an output box");
  calls_.push_back({WindowCall::What::Write, std::string(box), std::string(text), {}});
  outputs_[i] = std::string(text);
}

void CheckingWindow::ShowMessage(MessageKind kind, std::string_view text) {
  calls_.push_back({WindowCall::What::Message, {}, std::string(text), kind});
}

}  // namespace zavok::fuzz
