#include "Pictures.h"

#include <QLabel>

// The pictures are compiled into this static library, where nothing refers
// to the object that registers them; register them before the first use.
static void RegisterPictures() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(resources);
    return true;
  }();
  static_cast<void>(registered);
}

namespace zavok {

QIcon ProgramIcon() { return QIcon(Picture(":/icon.png")); }

QPixmap Picture(const char* path) {
  RegisterPictures();
  return QPixmap(QString::fromLatin1(path));
}

QLabel* NewPictureBox(QWidget* parent, const char* name, const char* path, const QRect& geometry) {
  auto* box = new QLabel(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(geometry);
  box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  box->setPixmap(Picture(path));
  return box;
}

}  // namespace zavok
