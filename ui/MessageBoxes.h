// How the windows show a message: a modal box titled ZAVOK with one OK
// button and the icon of the message's kind. The main window hands every
// message to one of these, so that the window tests can record messages in
// place of opening boxes.
#pragma once

#include <QString>

#include "IoWindow.h"

class QWidget;

namespace zavok {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;

  // Returns when the user has closed the box; its answer is not used.
  virtual void Show(QWidget* parent, MessageKind kind, const QString& text);
};

}  // namespace zavok
