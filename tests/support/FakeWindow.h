// A window for the tests: input boxes holding the main window's default
// texts, output boxes that start empty, and a record of every message shown.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "IoWindow.h"

namespace zavok::test {

struct Message {
  MessageKind kind;
  std::string text;
  bool operator==(const Message&) const = default;
};

class FakeWindow : public IoWindow {
 public:
  std::map<std::string, std::string, std::less<>> boxes{
      {"txtfckMPa", "10"}, {"txtGmc", "1.4"},   {"txtfykMPa", "300"}, {"txtGms", "1.15"},
      {"txtP", "500"},     {"txtGmf", "1.5"},   {"txtqakPa", "200"},  {"txthc", "110"},
      {"txtB", "150"},     {"txtbc", "30"},     {"txtL", "200"},      {"txtlc", "40"},
      {"txth", "35"},      {"txtd", "30"},      {"txtfibmm", "10"},   {"txtfilmm", "10"},
      {"txtNb", ""},       {"txtsb", ""},       {"txtNl", ""},        {"txtsl", ""}};
  std::vector<Message> messages;
  char separator = '.';

  // Sets input boxes from pairs such as {"txtB", "100"}.
  FakeWindow& With(std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [box, text] : texts) boxes.at(box) = text;
    return *this;
  }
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
};

}  // namespace zavok::test
