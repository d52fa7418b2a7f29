// The commands of the menu bar: Calc with its results and its messages, the
// two File commands, Exit, Help and About.

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include "WindowTest.h"

namespace zavok::test {
namespace {

using Commands = WindowTest;

// Builds the error entry that the window's message record is compared against.
Message Error(const char* text) { return {MessageKind::Error, text}; }

// Calc sits on the bar itself rather than in a drop-down, so a click on its place on the bar runs
// it and leaves no popup open. The default inputs give 13, 16, 17 and 9.
TEST_F(Commands, CalcInTheMenuBarRunsAtOnceAndFillsTheResults) {
  ShowWindow();
  QMenuBar* bar = window.menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(Item("mnuCalc")).center());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(messages, std::vector<Message>{});
  EXPECT_EQ(Outputs(), (std::vector<std::string>{"13", "16", "17", "9"}));
  EXPECT_EQ(record.Nb, 13);
  EXPECT_EQ(record.sl, 9);
}

// The first Calc fills the outputs from the defaults. The second, with txtP emptied, must add only
// its error and leave those four texts as they stand.
TEST_F(Commands, FailingCalcShowsItsMessageAndLeavesTheOutputs) {
  Choose("mnuCalc");
  Box("txtP")->clear();
  Choose("mnuCalc");
  EXPECT_EQ(messages, std::vector<Message>{Error("Fill all text boxes")});
  EXPECT_EQ(Outputs(), (std::vector<std::string>{"13", "16", "17", "9"}));
}

// A load of 20 pushes both spacings past 25 cm, so one Calc records the b warning before the l
// one. The outputs stay at their empty start texts.
TEST_F(Commands, OneCalcShowsTheSpacingWarningOfBThenTheStopOfL) {
  Box("txtP")->setText("20");
  Choose("mnuCalc");
  EXPECT_EQ(messages, (std::vector<Message>{Error("sb > 25 cm, decrease øb"),
                                            Error("sl > 25 cm, decrease øl")}));
  EXPECT_EQ(Outputs(), std::vector<std::string>(4));
}

// The File commands write into the current directory: each case runs in a
// fresh one. The files' contents are the report writers' own tests.
struct PrintCase {
  const char* item;
  const char* file;
  const char* message;
  // When true, a second write doubles the file's size; when false, the size stays that of one
  // write.
  bool appends;  // else rewrites
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.item; }

class PrintCommands : public WindowTest, public testing::WithParamInterface<PrintCase> {
 protected:
  // The base fixture has built the window before this body moves the process into the temporary
  // folder.
  PrintCommands() { QDir::setCurrent(directory.path()); }
  ~PrintCommands() override { QDir::setCurrent(previous); }

  // previous is declared before directory, so it reads the old folder before the constructor body
  // changes it. The destructor body runs before members are destroyed, so the process leaves the
  // folder before QTemporaryDir removes it.
  const QString previous = QDir::currentPath();
  QTemporaryDir directory;
};

TEST_P(PrintCommands, WriteTheirFileInTheCurrentDirectoryAndConfirmIt) {
  const PrintCase& c = GetParam();
  const QFileInfo file(directory.filePath(c.file));
  Choose(c.item);  // before any Calc, from the all-zero record
  ASSERT_TRUE(file.exists());
  // A fresh QFileInfo each time, since a QFileInfo caches what it has read about the file.
  const qint64 once = QFileInfo(file.filePath()).size();
  EXPECT_GT(once, 0);

  Choose(c.item);
  const Message confirmation{MessageKind::Information, c.message};
  EXPECT_EQ(messages, (std::vector<Message>{confirmation, confirmation}));
  // A first write of, say, 100 bytes leaves 200 after appending and 100 after rewriting.
  EXPECT_EQ(QFileInfo(file.filePath()).size(), c.appends ? 2 * once : once);
  // Only the one file remains, so no other file is left in the folder.
  EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files), QStringList{c.file});
}

INSTANTIATE_TEST_SUITE_P(
    File, PrintCommands,
    testing::Values(PrintCase{"mnuMemFile", "ZAVOK-Memorial.txt",
                              "The ZAVOK-Memorial.txt file was wrote in append mode", true},
                    PrintCase{"mnuLispFile", "ZAVOK-PrintL.txt",
                              "The ZAVOK-PrintL.txt file was wrote in output mode", false}),
    [](const testing::TestParamInfo<PrintCase>& row) {
      // Test names come from the appends flag, giving File/PrintCommands.Memory and
      // File/PrintCommands.LispFile.
      return std::string(row.param.appends ? "Memory" : "LispFile");
    });

TEST_F(Commands, ExitClosesTheWindowAtOnce) {
  ShowWindow();
  Choose("mnuExit");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(messages, std::vector<Message>{});
}

// The lines of the Help and About messages, joined by one line feed each.
const char* const kHelp =
    "Fill textboxes as indicated\n"
    "See notations with mouse over labels\n"
    "Use decimal separator of your system\n"
    "Use TAB to jump textboxes\n"
    "Click Calc to start calculations\n"
    "Click File Print Memory to print the calculus memorial\n"
    "Click File Print Lisp File to print a text file to draw the footing\n"
    "Click Exit to close the program\n"
    "Open your CAD software with Autolisp tool\n"
    "Open the ZAVOK-PrintL.txt file\n"
    "Follow the instructions\n"
    "Start with our example\n"
    "Write us for help: " ZAVOK_SUPPORT_ADDRESS;
const char* const kAbout =
    "Program ZAVOK\n"
    "Constant depth h\n"
    "Only axial force P\n"
    "Calculus by Eurocode 2\n"
    "fck <= 35 MPa\n"
    "Singly reinforced beam in flexural calculus\n"
    "No shear reinforcement for one-way or two-way calculus\n"
    "Reinforcement spacement 5 cm < s < 25 cm\n"
    "Reinforcement bars dameter 8 mm <= ø <= 16 mm\n"
    "Uniform soil pressure\n"
    "Revision 0 of 11/05/2025";

// Help has 13 lines and About 11, joined without a trailing line feed.
TEST_F(Commands, HelpAndAboutShowTheirTextsExactlyWhateverTheState) {
  const std::vector<Message> both{{MessageKind::Plain, kHelp}, {MessageKind::Plain, kAbout}};
  Choose("mnuQuickHelp");
  Choose("mnuAbout");
  EXPECT_EQ(messages, both);

  // After a failed Calc with other inputs nothing has changed.
  Box("txtfibmm")->setText("20");
  // With a bar diameter of 20 this Calc fails. Clearing afterwards leaves only the Help and About
  // messages to compare, and the box keeps its 20.
  Choose("mnuCalc");
  messages.clear();
  Choose("mnuQuickHelp");
  Choose("mnuAbout");
  EXPECT_EQ(messages, both);
  EXPECT_EQ(Box("txtfibmm")->text(), "20");

  // The shown texts: lines joined by a line feed alone, none after the last.
  ASSERT_EQ(messages.size(), 2u);
  // Both texts equal the constants above and are non-empty, so back() reads a real character.
  for (const Message& shown : messages) {
    EXPECT_EQ(shown.text.find('\r'), std::string::npos);
    EXPECT_NE(shown.text.back(), '\n');
  }
  // Help's 13 lines need 12 line feeds and About's 11 lines need 10.
  EXPECT_EQ(std::count(messages[0].text.begin(), messages[0].text.end(), '\n'), 12);
  EXPECT_EQ(std::count(messages[1].text.begin(), messages[1].text.end(), '\n'), 10);
}

// Help is a drop-down: its bar entry is clicked, the popup is awaited until exposed, then About is
// clicked inside it. The popup closes and only About's text is recorded.
TEST_F(Commands, DropDownItemsRunWhenClicked) {
  ShowWindow();
  QMenuBar* bar = window.menuBar();
  auto* help = window.findChild<QMenu*>("mnuHelp");
  ASSERT_NE(help, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(help->menuAction()).center());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(Item("mnuAbout")).center());
  EXPECT_FALSE(help->isVisible());
  EXPECT_EQ(messages, (std::vector<Message>{{MessageKind::Plain, kAbout}}));
}

TEST_F(Commands, MenusHoldTheirItemsInOrderWithoutShortcutsOrSeparators) {
  // Collects a menu's captions in order while checking that each item is enabled, is not a
  // separator and has no shortcut.
  const auto captions = [&](const char* menu) {
    std::vector<std::string> texts;
    for (const QAction* item : window.findChild<QMenu*>(menu)->actions()) {
      EXPECT_FALSE(item->isSeparator());
      EXPECT_TRUE(item->shortcut().isEmpty());
      EXPECT_TRUE(item->isEnabled());
      texts.push_back(item->text().toStdString());
    }
    return texts;
  };
  EXPECT_EQ(captions("mnuFile"),
            (std::vector<std::string>{"Print Memory", "Print Lisp File", "Exit"}));
  EXPECT_EQ(captions("mnuHelp"), (std::vector<std::string>{"Help", "About", "Ex Calc", "Ex Lisp"}));
  std::vector<std::string> bar;
  for (const QAction* entry : window.menuBar()->actions()) bar.push_back(entry->text().toStdString());
  EXPECT_EQ(bar, (std::vector<std::string>{"File", "Calc", "Help"}));
  // Calc has no submenu, which is what lets a single click on the bar run it.
  EXPECT_EQ(Item("mnuCalc")->menu(), nullptr);
}

}  // namespace
}  // namespace zavok::test
