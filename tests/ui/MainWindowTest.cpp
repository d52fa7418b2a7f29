// The main window as it opens: its texts, its place and size, where its
// controls stand, the notation picture, the tab order, the read-only boxes
// and the labels.

#include <memory>
#include <utility>
#include <vector>

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "ScreenPlace.h"
#include "WindowTest.h"

namespace zavok::test {
namespace {

using MainWindowTest = WindowTest;

// The window's boxes as the user sees them, written out here rather than
// taken from the table the window is built from (WindowBoxes.h), so that a
// box under another's name, with another's text or out of the tab order
// shows.
const char* const kInputsInReadingOrder[] = {
    "txtfckMPa", "txtGmc", "txtfykMPa", "txtGms", "txtP", "txtGmf", "txtqakPa", "txthc",
    "txtB",      "txtbc",  "txtL",      "txtlc",  "txth", "txtd",   "txtfibmm", "txtfilmm"};
const char* const kReadOnly[] = {"txtfckMPa", "txtGmc", "txtfykMPa", "txtGms",
                                 "txtNb",     "txtsb",  "txtNl",     "txtsl"};

TEST_F(MainWindowTest, OpensWithTheDefaultTextsAndEmptyOutputs) {
  EXPECT_EQ(window.objectName(), "frmIO");
  EXPECT_EQ(window.windowTitle(), "ZAVOK");
  std::vector<std::string> texts;
  for (const char* box : kInputsInReadingOrder) texts.push_back(Box(box)->text().toStdString());
  EXPECT_EQ(texts, (std::vector<std::string>{"10", "1.4", "300", "1.15", "500", "1.5", "200", "110",
                                             "150", "30", "200", "40", "35", "30", "10", "10"}));
  EXPECT_EQ(Outputs(), std::vector<std::string>(4));
  for (const char* box : kInputsInReadingOrder) {
    EXPECT_EQ(window.BoxText(box), Box(box)->text().toStdString()) << box;
  }
}

TEST_F(MainWindowTest, OpensCentredWithAFixedSizeThatCannotBeMaximized) {
  ShowWindow();
  const QRect screen = window.screen()->availableGeometry();
  EXPECT_LE((window.frameGeometry().center() - screen.center()).manhattanLength(), 1);
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(window.windowIcon().isNull());

  // The client area below the menu bar.
  EXPECT_EQ(window.centralWidget()->geometry(), QRect(0, window.menuBar()->height(), 624, 402));
}

// A frame is centred in the available area; one larger than that area
// (the window at twice the scale on a small screen) starts at its top-left
// corner, so that the title bar and the menu bar stay on the screen.
TEST(ScreenPlace, CentresTheFrameButNeverAboveOrLeftOfTheAvailableArea) {
  struct Row {
    QSize frame;
    QRect available;
    QPoint topLeft;
  };
  const Row rows[] = {
      {{626, 442}, {0, 0, 1280, 1024}, {327, 291}},
      {{626, 442}, {0, 30, 1280, 994}, {327, 306}},     // below a panel at the top
      {{625, 433}, {0, 0, 512, 384}, {0, 0}},           // larger both ways
      {{625, 300}, {100, 0, 512, 384}, {100, 42}},      // wider only, a panel at the left
      {{2, 2}, {-1280, 0, 1280, 1024}, {-641, 511}},    // a screen left of the first
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CentredTopLeft(row.frame, row.available), row.topLeft)
        << row.frame.width() << "x" << row.frame.height();
  }
}

TEST_F(MainWindowTest, ControlsStandWhereTabled) {
  struct Place {
    const char* control;
    const char* parent;
    QRect geometry;
  };
  const Place places[] = {
      {"Frame2", nullptr, {8, 0, 321, 289}},       {"Frame3", nullptr, {8, 296, 321, 97}},
      {"Picture1", nullptr, {336, 0, 280, 393}},   {"txtfckMPa", "Frame2", {88, 24, 65, 26}},
      {"Label23", "Frame2", {16, 32, 65, 17}},     {"txtGmc", "Frame2", {232, 24, 65, 26}},
      {"Label8", "Frame2", {208, 24, 9, 25}},      {"Label2", "Frame2", {216, 32, 9, 17}},
      {"txtqakPa", "Frame2", {88, 120, 65, 26}},   {"Label17", "Frame2", {24, 128, 65, 17}},
      {"txtd", "Frame2", {232, 216, 65, 26}},      {"Label10", "Frame2", {184, 224, 49, 17}},
      {"txtfilmm", "Frame2", {232, 248, 65, 26}},  {"Label14", "Frame2", {176, 256, 49, 17}},
      {"txtNb", "Frame3", {88, 24, 65, 26}},       {"Label36", "Frame3", {64, 32, 25, 17}},
      {"txtsl", "Frame3", {232, 56, 65, 26}},      {"Label39", "Frame3", {176, 64, 49, 17}},
  };
  for (const Place& place : places) {
    auto* control = window.findChild<QWidget*>(QString::fromLatin1(place.control));
    ASSERT_NE(control, nullptr) << place.control;
    EXPECT_EQ(control->geometry(), place.geometry) << place.control;
    const QWidget* parent = control->parentWidget();
    if (place.parent) {
      EXPECT_EQ(parent->objectName(), place.parent) << place.control;
    } else {
      EXPECT_EQ(parent, window.centralWidget()) << place.control;
    }
  }
  EXPECT_EQ(window.findChild<QGroupBox*>("Frame2")->title(), "Input");
  EXPECT_EQ(window.findChild<QGroupBox*>("Frame3")->title(), "Output");
}

TEST_F(MainWindowTest, NotationPictureShowsUnscaledFromTheTopLeftAndClipped) {
  ShowWindow();
  auto* picture = window.findChild<QLabel*>("Picture1");
  ASSERT_NE(picture, nullptr);
  const QImage drawing(":/notation.png");
  ASSERT_EQ(drawing.size(), QSize(285, 393));

  // Inside the sunken border the box shows 276 × 389 pixels of the drawing:
  // its last 9 columns and 4 rows lie hidden.
  const QRect inside = picture->contentsRect();
  EXPECT_EQ(inside, QRect(2, 2, 276, 389));
  EXPECT_EQ(Pixels(picture->grab(inside).toImage()), Pixels(drawing.copy(0, 0, 276, 389)));
}

TEST_F(MainWindowTest, TabWalksFromThePictureThroughTheInputsAndOutputs) {
  ShowWindow();
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "Picture1");

  std::vector<std::string> stops;
  for (int i = 0; i < 21; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    stops.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  std::vector<std::string> expected(std::begin(kInputsInReadingOrder),
                                    std::end(kInputsInReadingOrder));
  expected.insert(expected.end(), {"txtNb", "txtsb", "txtNl", "txtsl", "Picture1"});
  EXPECT_EQ(stops, expected);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtsl");
}

// Types, deletes, cuts and pastes into the box as a user would.
void TryToChange(QLineEdit* box) {
  box->setFocus();
  QTest::keyClicks(box, "99");
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
  QApplication::clipboard()->setText("77");
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
}

// The captions of the box's context menu, without access-key marks.
QStringList ContextMenu(QLineEdit* box) {
  const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
  QStringList captions;
  for (const QAction* item : menu->actions()) {
    if (item->isSeparator() || !item->isEnabled()) continue;
    captions << item->text().remove('&').section('\t', 0, 0);
  }
  return captions;
}

TEST_F(MainWindowTest, ReadOnlyBoxesRefuseKeysAndPastesButCopy) {
  ShowWindow();
  const std::pair<const char*, const char*> results[] = {
      {"txtNb", "13"}, {"txtsb", "16"}, {"txtNl", "17"}, {"txtsl", "9"}};
  for (const auto& [box, text] : results) window.SetBoxText(box, text);
  for (const char* name : kReadOnly) {
    QLineEdit* box = Box(name);
    const QString before = box->text();
    TryToChange(box);
    EXPECT_EQ(box->text(), before) << name;

    box->setFocus();
    EXPECT_TRUE(box->hasFocus()) << name;
    box->selectAll();
    QApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), before) << name;

    const QStringList menu = ContextMenu(box);
    EXPECT_TRUE(menu.contains("Copy")) << name;
    for (const char* change : {"Undo", "Redo", "Cut", "Paste", "Delete"}) {
      EXPECT_FALSE(menu.contains(change)) << name << " " << change;
    }
  }

  // The same keys change an input box, so the refusals above are real.
  QLineEdit* load = Box("txtP");
  TryToChange(load);
  EXPECT_EQ(load->text(), "7777");
  EXPECT_TRUE(ContextMenu(load).contains("Paste"));
}

TEST_F(MainWindowTest, EveryLabelExplainsItsQuantityAndFitsItsText) {
  const QList<QLabel*> all = window.centralWidget()->findChildren<QLabel*>();
  std::vector<QLabel*> labels;
  for (QLabel* label : all) {
    if (label->objectName() != "Picture1") labels.push_back(label);
  }
  EXPECT_EQ(labels.size(), 23u);
  for (const QLabel* label : labels) {
    const QString name = label->objectName();
    EXPECT_FALSE(label->toolTip().isEmpty()) << name.toStdString();
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << name.toStdString();
    // The label widths are those of the named fonts; the stand-ins must
    // still show the whole text.
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
        << name.toStdString();
  }

  // The γ and its subscript letter share the tooltip of their factor.
  const char* const pairs[][2] = {{"Label8", "Label2"}, {"Label1", "Label6"}, {"Label4", "Label9"}};
  for (const auto& [gamma, letter] : pairs) {
    const auto* g = window.findChild<QLabel*>(gamma);
    const auto* l = window.findChild<QLabel*>(letter);
    EXPECT_EQ(g->text(), "γ");
    EXPECT_EQ(g->toolTip(), l->toolTip()) << gamma;
    EXPECT_TRUE(g->toolTip().startsWith("γ" + l->text())) << gamma;
  }
}

}  // namespace
}  // namespace zavok::test
