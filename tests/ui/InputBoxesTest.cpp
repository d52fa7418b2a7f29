// What reaches the design run from the boxes: a value pasted from a
// spreadsheet cell with its line end, a paste longer than Qt's default
// length limit, and a box name the window lacks.

#include <limits>

#include <QClipboard>

#include "WindowBoxes.h"
#include "WindowTest.h"

namespace zavok::test {
namespace {

using InputBoxes = WindowTest;

// Pastes the text into the box with the keyboard, as a user would.
void Paste(QLineEdit* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

TEST_F(InputBoxes, ACellPastedWithItsLineEndConverts) {
  ShowWindow();
  QLineEdit* b = Box("txtB");
  Paste(b, "150\r\n");
  // The box keeps the line end (it shows it as blanks); the run reads past it.
  EXPECT_EQ(b->text(), "150\r\n");
  Choose("mnuCalc");
  EXPECT_EQ(messages, std::vector<Message>{});
  EXPECT_EQ(record.B, 150.0f);
  EXPECT_EQ(Outputs(), (std::vector<std::string>{"13", "16", "17", "9"}));
}

TEST_F(InputBoxes, APasteLongerThanQtsDefaultLimitArrivesWhole) {
  ShowWindow();
  // "20.000…01e1" with 40000 zeros reads as 200; cut at 32767 characters,
  // before its exponent, it would read as 20 and fail the soil pressure.
  const QString qa = "20." + QString(40000, '0') + "1e1";
  Paste(Box("txtqakPa"), qa);
  EXPECT_EQ(Box("txtqakPa")->text(), qa);
  Choose("mnuCalc");
  EXPECT_EQ(messages, std::vector<Message>{});
  EXPECT_EQ(record.qa, 200.0f);
  EXPECT_EQ(Outputs(), (std::vector<std::string>{"13", "16", "17", "9"}));
}

TEST_F(InputBoxes, EveryInputBoxTakesAnyLength) {
  for (const InputBox& input : kInputBoxes) {
    const std::string name(input.name);
    EXPECT_EQ(Box(name.c_str())->maxLength(), std::numeric_limits<int>::max()) << name;
  }
}

// A name the window lacks is a fault of the program: it must stop it in
// every build, not read past the end of the boxes.
TEST_F(InputBoxes, ABoxNameTheWindowLacksStopsTheProgramNamingIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(window.BoxText("txtQ"), "no box named txtQ");
  EXPECT_DEATH(window.SetBoxText("txtNx", "1"), "no box named txtNx");
}

}  // namespace
}  // namespace zavok::test
