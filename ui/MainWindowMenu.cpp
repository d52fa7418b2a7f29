// The menu bar of the main window and its eight commands. Each command
// calls one procedure and returns when it returns.

#include <span>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "HelpTexts.h"
#include "PrintLispFile.h"
#include "PrintMemorial.h"
#include "RunCalc.h"
#include "MainWindow.h"

namespace zavok {

namespace {

struct MenuItem {
  const char* name;
  const char* caption;
  void (MainWindow::*command)();
};

}  // namespace

void MainWindow::BuildMenu() {
  // No shortcut keys, no access-key letters, no separators.
  static constexpr MenuItem kFile[] = {
      {"mnuMemFile", "Print Memory", &MainWindow::PrintMemory},
      {"mnuLispFile", "Print Lisp File", &MainWindow::PrintLisp},
      {"mnuExit", "Exit", &MainWindow::Exit},
  };
  static constexpr MenuItem kHelp[] = {
      {"mnuQuickHelp", "Help", &MainWindow::QuickHelp},
      {"mnuAbout", "About", &MainWindow::About},
      {"mnuEx1", "Ex Calc", &MainWindow::ExCalc},
      {"mnuEx2", "Ex Lisp", &MainWindow::ExLisp},
  };
  static constexpr MenuItem kCalc{"mnuCalc", "Calc", &MainWindow::Calc};

  const auto addItem = [this](QWidget* menu, const MenuItem& item) {
    auto* action = new QAction(QString::fromLatin1(item.caption), menu);
    action->setObjectName(QString::fromLatin1(item.name));
    connect(action, &QAction::triggered, this, item.command);
    menu->addAction(action);
  };
  const auto addMenu = [&](const char* name, const char* caption, std::span<const MenuItem> items) {
    QMenu* menu = menuBar()->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    for (const MenuItem& item : items) addItem(menu, item);
  };

  // The menu bar stays in the window on every desktop, as the fixed layout
  // needs.
  menuBar()->setNativeMenuBar(false);
  addMenu("mnuFile", "File", kFile);
  // Calc is a command in the menu bar itself: it runs when chosen.
  addItem(menuBar(), kCalc);
  addMenu("mnuHelp", "Help", kHelp);
}

void MainWindow::Calc() { RunCalc(record_, *this); }
void MainWindow::PrintMemory() { PrintMemorial(record_, *this); }
void MainWindow::PrintLisp() { PrintLispFile(record_, *this); }
void MainWindow::Exit() { close(); }
void MainWindow::QuickHelp() { ShowMessage(MessageKind::Plain, HelpText()); }
void MainWindow::About() { ShowMessage(MessageKind::Plain, AboutText()); }
void MainWindow::ExCalc() { examples_.ShowExCalc(); }
void MainWindow::ExLisp() { examples_.ShowExLisp(); }

}  // namespace zavok
