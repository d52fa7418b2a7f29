// The two example windows of the Help menu: ExampleCalcWindow (object name
// FormExCalc) shows the main window after Calc with the default inputs,
// ExampleLispWindow (FormExLisp) the CAD drawing made from that example's
// drawing-data file. Both are fixed pictures; they are top-level windows of
// their own, with ordinary resizable frames, so that closing the main window
// leaves them open.
#pragma once

#include <QPointer>
#include <QWidget>

namespace zavok {

class ExampleCalcWindow : public QWidget {
  Q_OBJECT

 public:
  ExampleCalcWindow();
};

class ExampleLispWindow : public QWidget {
  Q_OBJECT

 public:
  ExampleLispWindow();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap drawing_;
};

// At most one of each window. A command opens its window, or brings the
// open one to the front; a closed window is deleted and the next command
// opens a new one.
class ExampleWindows {
 public:
  ExampleWindows() = default;
  ExampleWindows(const ExampleWindows&) = delete;
  ExampleWindows& operator=(const ExampleWindows&) = delete;
  // Deletes the windows that are still open or closed but not yet deleted.
  ~ExampleWindows();

  void ShowExCalc();
  void ShowExLisp();

 private:
  QPointer<ExampleCalcWindow> calc_;
  QPointer<ExampleLispWindow> lisp_;
};

}  // namespace zavok
