// Where the main window opens: centred on its screen with its frame (title
// bar and borders) included, and never with any part of the frame above or
// left of the screen's available area, however large the window is.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace zavok {

// The top-left corner of a frame of that size, centred in the available
// area and pushed right and down into it where it is larger.
QPoint CentredTopLeft(QSize frame, const QRect& available);

// Places a window that is created but not yet shown, so that it appears
// where it belongs and does not move after it is shown.
void PlaceCentred(QWidget& window);

}  // namespace zavok
