#include "ExampleWindows.h"

#include <QPainter>

#include "Pictures.h"
#include "Twips.h"

namespace zavok {
namespace {

void SetUpExampleWindow(QWidget* window, const char* name, QSize client) {
  window->setObjectName(QString::fromLatin1(name));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowIcon(ProgramIcon());
  // An empty title would make Qt and the window managers show the
  // application's name; a single blank shows nothing.
  window->setWindowTitle(QStringLiteral(" "));
  window->resize(client);
}

template <class Form>
void ShowOnce(QPointer<Form>& form) {
  if (!form) {
    form = new Form;
    form->show();
    return;
  }
  form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
  form->raise();
  form->activateWindow();
}

}  // namespace

// The picture box reaches past the client area: its right part and lower
// edge lie hidden, while the 651 × 472 picture inside its border shows whole.
ExampleCalcWindow::ExampleCalcWindow() {
  SetUpExampleWindow(this, "FormExCalc", {Px(9840), Px(7140)});
  NewPictureBox(this, "Picture1", ":/example-calc.png", {0, 0, Px(15015), Px(7215)});
}

// The drawing is the window's background, drawn once from the top-left
// corner, not tiled; a larger window shows plain background beyond it.
ExampleLispWindow::ExampleLispWindow() : drawing_(Picture(":/example-lisp.png")) {
  SetUpExampleWindow(this, "FormExLisp", {Px(7245), Px(6720)});
}

void ExampleLispWindow::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, drawing_); }

ExampleWindows::~ExampleWindows() {
  delete calc_.data();
  delete lisp_.data();
}

void ExampleWindows::ShowExCalc() { ShowOnce(calc_); }
void ExampleWindows::ShowExLisp() { ShowOnce(lisp_); }

}  // namespace zavok
