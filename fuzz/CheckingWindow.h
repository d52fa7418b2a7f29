// The window of the fuzzer: it holds the sixteen input texts and the four
// output texts, records every call of the design run in order, and stops the
// fuzzer at once when the run reaches for a box that it must not read or set.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "IoWindow.h"

namespace zavok::fuzz {

struct WindowCall {
  enum class What { Read, Write, Message };
  What what;
  std::string box;         // Read, Write
  std::string text;        // Write, Message
  MessageKind kind{};      // Message
  bool operator==(const WindowCall&) const = default;
};

class CheckingWindow final : public IoWindow {
 public:
  CheckingWindow(const std::array<std::string, 16>& inputs,
                 const std::array<std::string, 4>& outputs, char separator);

  std::string BoxText(std::string_view box) const override;
  void SetBoxText(std::string_view box, std::string_view text) override;
  void ShowMessage(MessageKind kind, std::string_view text) override;
  char DecimalSeparator() const override { return separator_; }

  const std::vector<WindowCall>& Calls() const { return calls_; }
  const std::array<std::string, 4>& Outputs() const { return outputs_; }

 private:
  std::array<std::string, 16> inputs_;
  std::array<std::string, 4> outputs_;
  char separator_;
  mutable std::vector<WindowCall> calls_;  // reading a box is a call too
};

}  // namespace zavok::fuzz
