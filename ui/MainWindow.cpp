#include "MainWindow.h"

#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>

#include "Pictures.h"
#include "ScreenPlace.h"
#include "MainWindowLayout.h"

namespace zavok {

MainWindow::MainWindow(FootingDesign& record) : record_(record) {
  setObjectName(QStringLiteral("frmIO"));
  setWindowTitle(QStringLiteral("ZAVOK"));
  setWindowIcon(ProgramIcon());
  QPalette background = palette();
  background.setColor(QPalette::Window, MenuColour());
  setPalette(background);

  setCentralWidget(BuildClientArea(this, boxes_));
  BuildMenu();

  // The layout is fixed. A fixed size is what every window manager honours;
  // dropping the maximize button is only a hint that some ignore.
  setFixedSize(centralWidget()->width(),
               menuBar()->sizeHint().height() + centralWidget()->height());
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);

  PlaceCentred(*this);
}

void MainWindow::SetMessageBoxes(std::unique_ptr<MessageBoxes> boxes) { messages_ = std::move(boxes); }

QLineEdit* MainWindow::Box(std::string_view name) const {
  const auto box = boxes_.find(name);
  // A name the window lacks is a fault of the program, not of the input:
  // it stops the program in every build, naming the box.
  if (box == boxes_.end()) {
    qFatal("The main window has no box named %.*s", static_cast<int>(name.size()), name.data());
  }
  return box->second;
}

std::string MainWindow::BoxText(std::string_view box) const { return Box(box)->text().toStdString(); }

void MainWindow::SetBoxText(std::string_view box, std::string_view text) {
  Box(box)->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void MainWindow::ShowMessage(MessageKind kind, std::string_view text) {
  messages_->Show(this, kind, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

char MainWindow::DecimalSeparator() const {
  // The numbers are read and written with this one character; a locale
  // whose separator is not a single ASCII character falls back to '.'.
  const QString point = QLocale::system().decimalPoint();
  if (point.size() == 1 && point.front().unicode() < 0x80) {
    return static_cast<char>(point.front().unicode());
  }
  return '.';
}

}  // namespace zavok
