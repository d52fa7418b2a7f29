// The client area of the main window, built from the table of its boxes:
// the Input and Output frames with their boxes and labels, and the notation
// picture; the tab order starts at the picture.
#pragma once

#include "MainWindow.h"

#include <QColor>

class QWidget;

namespace zavok {

// The background of the window, of the Input frame and of the read-only
// material boxes.
QColor MenuColour();

// Builds the client area as a child of the window and returns it; fills
// boxes with the twenty boxes by name.
QWidget* BuildClientArea(QWidget* window, BoxMap& boxes);

}  // namespace zavok
