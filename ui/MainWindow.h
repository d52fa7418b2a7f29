// The main window: the Input frame with the sixteen input boxes, the Output
// frame with the four result boxes, the notation drawing and the menu bar.
// It has no logic of its own: each command calls one procedure and returns
// when that returns. The design run and the report writers reach the boxes
// and show their messages through the IoWindow interface. Its object name is
// frmIO, and its boxes and menu items keep their names too (txtfckMPa,
// mnuCalc ...), by which the tests and the picture generator find them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <QMainWindow>

#include "ExampleWindows.h"
#include "FootingDesign.h"
#include "IoWindow.h"
#include "MessageBoxes.h"

class QLineEdit;

namespace zavok {

// The boxes by their names, txtfckMPa ... txtsl.
using BoxMap = std::map<std::string, QLineEdit*, std::less<>>;

class MainWindow : public QMainWindow, public IoWindow {
  Q_OBJECT

 public:
  // The design record belongs to the program and outlives the window.
  explicit MainWindow(FootingDesign& record);

  // Replaces the modal boxes that show the messages (the window tests
  // record them instead).
  void SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes);

  std::string BoxText(std::string_view box) const override;
  void SetBoxText(std::string_view box, std::string_view text) override;
  void ShowMessage(MessageKind kind, std::string_view text) override;
  char DecimalSeparator() const override;

 private:
  void BuildMenu();
  QLineEdit* Box(std::string_view name) const;

  // The menu commands.
  void Calc();
  void PrintMemory();
  void PrintLisp();
  void Exit();
  void QuickHelp();
  void About();
  void ExCalc();
  void ExLisp();

  FootingDesign& record_;
  BoxMap boxes_;
  std::unique_ptr<MessageBoxes> messages_ = std::make_unique<MessageBoxes>();
  ExampleWindows examples_;
};

}  // namespace zavok
