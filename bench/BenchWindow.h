// A window for the benchmarks that costs next to nothing, so that the
// figures are those of the design run: its boxes are a fixed table of short
// texts (no allocation on reading), looked up from the box after the last
// one named, so that a run reading in table order finds each box at the
// first comparison; setting an output box reuses its text's buffer, and a
// message is only remembered.
#pragma once

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "IoWindow.h"
#include "WindowBoxes.h"

namespace zavok::bench {

class BenchWindow final : public IoWindow {
  struct Box {
    std::string_view name;
    std::string text;  // short enough to stay inside the string object
  };
  template <typename Boxes>
  static auto& Find(Boxes& boxes, std::size_t& next, std::string_view name) {
    for (std::size_t n = 0; n < boxes.size(); ++n) {
      const std::size_t i = (next + n) % boxes.size();
      if (boxes[i].name == name) {
        next = i + 1;
        return boxes[i];
      }
    }
    std::abort();  // the run names only the boxes of the main window
  }

  // In the run's order of reading and writing, filled by the constructor.
  std::array<Box, kInputBoxes.size() + kOutputBoxes.size()> boxes_;
  mutable std::size_t next_ = 0;

 public:
  // The main window's default texts, then the changes to them.
  using Changes = std::initializer_list<std::pair<std::string_view, std::string_view>>;
  explicit BenchWindow(Changes changes = {}) {
    auto box = boxes_.begin();
    for (const InputBox& input : kInputBoxes) *box++ = {input.name, std::string(input.startText)};
    for (const OutputBox& output : kOutputBoxes) *box++ = {output.name, {}};
    for (const auto& [name, text] : changes) Find(boxes_, next_, name).text = text;
  }

  std::string BoxText(std::string_view box) const override { return Find(boxes_, next_, box).text; }
  void SetBoxText(std::string_view box, std::string_view text) override {
    Find(boxes_, next_, box).text = text;
  }
  void ShowMessage(MessageKind kind, std::string_view text) override {
    lastKind = kind;
    lastMessage = text;
  }
  char DecimalSeparator() const override { return '.'; }

  MessageKind lastKind = MessageKind::Plain;
  std::string_view lastMessage;  // the run's messages are literals
};

}  // namespace zavok::bench
