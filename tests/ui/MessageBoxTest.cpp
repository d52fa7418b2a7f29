// The one test that goes through real message boxes: each kind of message
// opens a modal box titled ZAVOK, with its text as plain text, the icon of
// its kind and one OK button. The test closes each box itself.

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "FootingDesign.h"
#include "MainWindow.h"

namespace zavok::test {
namespace {

struct SeenBox {
  QString title;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> buttons;
  bool modal = false;
};

// Arranged before the command: as soon as a modal box is open, records it
// and presses its OK button.
void CloseNextModalBox(SeenBox& seen) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll->deleteLater();
    poll->stop();
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.format = box->textFormat();
    seen.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) seen.buttons.push_back(box->standardButton(button));
    seen.modal = box->isModal();
    box->button(QMessageBox::Ok)->click();
  });
  poll->start(10);
}

TEST(MessageBox, IsModalTitledZavokWithOneOkAndTheIconOfItsKind) {
  FootingDesign record;
  MainWindow window(record);
  window.show();

  struct Row {
    MessageKind kind;
    const char* text;
    QMessageBox::Icon icon;
  };
  const Row rows[] = {
      {MessageKind::Plain, "q > qa -> increase B and/or L", QMessageBox::NoIcon},
      {MessageKind::Error, "sb < 5 cm, increase øb", QMessageBox::Critical},
      {MessageKind::Information, "The ZAVOK-PrintL.txt file was wrote in output mode",
       QMessageBox::Information},
  };
  for (const Row& row : rows) {
    SeenBox seen;
    CloseNextModalBox(seen);
    window.ShowMessage(row.kind, row.text);
    EXPECT_EQ(seen.title, "ZAVOK") << row.text;
    EXPECT_EQ(seen.text, QString::fromUtf8(row.text));
    EXPECT_EQ(seen.format, Qt::PlainText) << row.text;
    EXPECT_EQ(seen.icon, row.icon) << row.text;
    EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok}) << row.text;
    EXPECT_TRUE(seen.modal) << row.text;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << row.text;
  }
}

}  // namespace
}  // namespace zavok::test
