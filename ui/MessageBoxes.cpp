#include "MessageBoxes.h"

#include <QMessageBox>

namespace zavok {
namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Plain: return QMessageBox::NoIcon;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void MessageBoxes::Show(QWidget* parent, MessageKind kind, const QString& text) {
  QMessageBox box(IconOf(kind), QStringLiteral("ZAVOK"), text, QMessageBox::Ok, parent);
  // Texts such as "sb < 5 cm, increase øb" are never markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace zavok
