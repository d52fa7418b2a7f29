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
#include "frmIO.h"

namespace zavok {

namespace {

struct MenuItem {
  const char* name;
  const char* caption;
  void (frmIO::*command)();
};

}  // namespace

void frmIO::BuildMenu() {
  // No shortcut keys, no access-key letters, no separators.
  static constexpr MenuItem kFile[] = {
      {"mnuMemFile", "Print Memory", &frmIO::PrintMemory},
      {"mnuLispFile", "Print Lisp File", &frmIO::PrintLisp},
      {"mnuExit", "Exit", &frmIO::Exit},
  };
  static constexpr MenuItem kHelp[] = {
      {"mnuQuickHelp", "Help", &frmIO::QuickHelp},
      {"mnuAbout", "About", &frmIO::About},
      {"mnuEx1", "Ex Calc", &frmIO::ExCalc},
      {"mnuEx2", "Ex Lisp", &frmIO::ExLisp},
  };
  static constexpr MenuItem kCalc{"mnuCalc", "Calc", &frmIO::Calc};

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

void frmIO::Calc() { RunCalc(record_, *this); }
void frmIO::PrintMemory() { PrintMemorial(record_, *this); }
void frmIO::PrintLisp() { PrintLispFile(record_, *this); }
void frmIO::Exit() { close(); }
void frmIO::QuickHelp() { ShowMessage(MessageKind::Plain, HelpText()); }
void frmIO::About() { ShowMessage(MessageKind::Plain, AboutText()); }
void frmIO::ExCalc() { examples_.ShowExCalc(); }
void frmIO::ExLisp() { examples_.ShowExLisp(); }

}  // namespace zavok
