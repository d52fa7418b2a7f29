// A window for the tests: input boxes holding the main window's default
// texts, output boxes that start empty, and a record of every message shown.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "IoWindow.h"
#include "WindowBoxes.h"

namespace zavok::test {

struct Message {
  MessageKind kind;
  std::string text;
  bool operator==(const Message&) const = default;
};

class FakeWindow : public IoWindow {
 public:
  std::map<std::string, std::string, std::less<>> boxes = StartTexts();
  std::vector<Message> messages;
  char separator = '.';

  // Sets input boxes from pairs such as {"txtB", "100"}.
  FakeWindow& With(std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [box, text] : texts) boxes.at(box) = text;
    return *this;
  }
  // The results by the names the window shows them under, not through the
  // table the run writes by, so that a result written to another's box shows.
  std::vector<std::string> Outputs() const {
    return {boxes.at("txtNb"), boxes.at("txtsb"), boxes.at("txtNl"), boxes.at("txtsl")};
  }

  std::string BoxText(std::string_view box) const override {
    return boxes.find(box)->second;
  }
  void SetBoxText(std::string_view box, std::string_view text) override {
    boxes.find(box)->second = std::string(text);
  }
  void ShowMessage(MessageKind kind, std::string_view text) override {
    messages.push_back({kind, std::string(text)});
  }
  char DecimalSeparator() const override { return separator; }

 private:
  static std::map<std::string, std::string, std::less<>> StartTexts() {
    std::map<std::string, std::string, std::less<>> texts;
    for (const InputBox& box : kInputBoxes) texts.emplace(box.name, box.startText);
    for (const OutputBox& box : kOutputBoxes) texts.emplace(box.name, "");
    return texts;
  }
};

}  // namespace zavok::test
