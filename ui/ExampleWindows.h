// The two example windows of the Help menu: FormExCalc shows the main window
// after Calc with the default inputs, FormExLisp the CAD drawing made from
// that example's drawing-data file. Both are fixed pictures; they are
// top-level windows of their own, with ordinary resizable frames, so that
// closing the main window leaves them open.
#pragma once

#include <QPointer>
#include <QWidget>

namespace zavok {

class FormExCalc : public QWidget {
  Q_OBJECT

 public:
  FormExCalc();
};

class FormExLisp : public QWidget {
  Q_OBJECT

 public:
  FormExLisp();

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
  QPointer<FormExCalc> calc_;
  QPointer<FormExLisp> lisp_;
};

}  // namespace zavok
