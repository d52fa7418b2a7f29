// The example windows of the Help menu: one of each at most, brought to the
// front by their command, opened afresh after a close, separate from the
// main window, with their form names, the program's icon, a blank title and
// fixed pictures.

#include <utility>

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "ExampleWindows.h"
#include "Pictures.h"
#include "WindowTest.h"

namespace zavok::test {
namespace {

class ExampleWindowsTest : public WindowTest {
 protected:
  // The visible top-level windows of one kind.
  template <class Form>
  static QList<Form*> Open() {
    QList<Form*> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* form = qobject_cast<Form*>(widget); form && form->isVisible()) open.push_back(form);
    }
    return open;
  }

  template <class Form>
  Form* OpenOnly() {
    const QList<Form*> open = Open<Form>();
    EXPECT_EQ(open.size(), 1);
    return open.empty() ? nullptr : open.front();
  }

  static void DeleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

};

TEST_F(ExampleWindowsTest, EachCommandKeepsOneWindowAndBringsItToTheFront) {
  ShowWindow();
  Choose("mnuEx1");
  Choose("mnuEx2");
  ExampleLispWindow* lisp = OpenOnly<ExampleLispWindow>();
  ASSERT_TRUE(QTest::qWaitForWindowActive(lisp));

  Choose("mnuEx1");
  ExampleCalcWindow* calc = OpenOnly<ExampleCalcWindow>();
  EXPECT_TRUE(QTest::qWaitForWindowActive(calc));

  lisp->showMinimized();
  Choose("mnuEx2");
  EXPECT_EQ(OpenOnly<ExampleLispWindow>(), lisp);
  EXPECT_FALSE(lisp->isMinimized());
  EXPECT_TRUE(QTest::qWaitForWindowActive(lisp));
  EXPECT_EQ(OpenOnly<ExampleCalcWindow>(), calc);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(ExampleWindowsTest, ClosedWindowIsDeletedAndItsCommandOpensItAgain) {
  Choose("mnuEx1");
  QPointer<ExampleCalcWindow> first = OpenOnly<ExampleCalcWindow>();
  ASSERT_TRUE(first);
  first->close();
  DeleteClosedWindows();
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(Open<ExampleCalcWindow>().empty());

  Choose("mnuEx1");
  EXPECT_NE(OpenOnly<ExampleCalcWindow>(), nullptr);
}

TEST_F(ExampleWindowsTest, AreSeparateResizableWindowsWithTheirFormNamesTheIconAndABlankTitle) {
  Choose("mnuEx1");
  Choose("mnuEx2");
  const QImage icon = Pixels(QImage(":/icon.png"));
  const std::pair<QWidget*, const char*> forms[] = {{OpenOnly<ExampleCalcWindow>(), "FormExCalc"},
                                                    {OpenOnly<ExampleLispWindow>(), "FormExLisp"}};
  for (const auto& [form, name] : forms) {
    ASSERT_NE(form, nullptr) << name;
    EXPECT_EQ(form->objectName(), name);
    EXPECT_EQ(form->parentWidget(), nullptr) << name;
    // An empty title would let the window system show the application's
    // name instead.
    EXPECT_FALSE(form->windowTitle().isEmpty()) << name;
    EXPECT_TRUE(form->windowTitle().trimmed().isEmpty()) << name;
    EXPECT_EQ(form->windowHandle()->title(), form->windowTitle()) << name;
    EXPECT_EQ(Pixels(form->windowIcon().pixmap(32, 32).toImage()), icon) << name;
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint) << name;
    EXPECT_NE(form->minimumSize(), form->maximumSize()) << name;
  }
}

TEST_F(ExampleWindowsTest, ShowTheirPicturesAtTheirOwnSizeWhateverTheInputs) {
  Box("txtB")->setText("170");
  Choose("mnuCalc");
  Choose("mnuEx1");
  Choose("mnuEx2");

  // The picture box reaches past the client area; the picture inside its
  // border shows whole.
  ExampleCalcWindow* calc = OpenOnly<ExampleCalcWindow>();
  ASSERT_NE(calc, nullptr);
  EXPECT_EQ(calc->size(), QSize(656, 476));
  auto* box = calc->findChild<QLabel*>("Picture1");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->geometry(), QRect(0, 0, 1001, 481));
  EXPECT_EQ(box->contentsRect().topLeft(), QPoint(2, 2));
  const QImage worked(":/example-calc.png");
  ASSERT_EQ(worked.size(), QSize(651, 472));
  EXPECT_EQ(Pixels(calc->grab(QRect(2, 2, 651, 472)).toImage()), Pixels(worked));

  // The drawing is the background from the top-left corner; the client
  // area leaves its last 3 columns hidden and one row of background below.
  ExampleLispWindow* lisp = OpenOnly<ExampleLispWindow>();
  ASSERT_NE(lisp, nullptr);
  EXPECT_EQ(lisp->size(), QSize(483, 448));
  const QImage drawing(":/example-lisp.png");
  ASSERT_EQ(drawing.size(), QSize(486, 447));
  EXPECT_EQ(Pixels(lisp->grab(QRect(0, 0, 483, 447)).toImage()), Pixels(drawing.copy(0, 0, 483, 447)));

  // Enlarged, the window shows plain background beyond the drawing.
  lisp->resize(600, 500);
  const QImage enlarged = Pixels(lisp->grab().toImage());
  EXPECT_EQ(enlarged.copy(0, 0, 486, 447), Pixels(drawing));
  EXPECT_EQ(enlarged.pixel(550, 480), lisp->palette().color(QPalette::Window).rgb());
}

TEST_F(ExampleWindowsTest, ClosingTheMainWindowLeavesTheProgramRunningUntilTheLastCloses) {
  ShowWindow();
  Choose("mnuEx2");
  QPointer<ExampleLispWindow> lisp = OpenOnly<ExampleLispWindow>();
  ASSERT_TRUE(lisp);

  bool runningAfterMainClosed = false;
  QTimer::singleShot(0, [&] {
    Choose("mnuExit");
    QTimer::singleShot(50, [&] {
      runningAfterMainClosed = !window.isVisible() && lisp && lisp->isVisible();
      lisp->close();
    });
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  watchdog.start(10000);

  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(runningAfterMainClosed);
}

}  // namespace
}  // namespace zavok::test
