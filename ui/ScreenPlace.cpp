#include "ScreenPlace.h"

#include <algorithm>

#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "FrameExtents.h"

namespace zavok {

QPoint CentredTopLeft(QSize frame, const QRect& available) {
  const QPoint centred =
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame, available).topLeft();
  return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

void PlaceCentred(QWidget& window) {
  // The frame is the window manager's and is added when the window is
  // mapped; a window placed by its client area alone would stand half a
  // title bar too low. So the frame is asked for before the first show.
  const QMargins frame = FrameExtentsBeforeShow(window);
  const QPoint frameTopLeft =
      CentredTopLeft(window.size().grownBy(frame), window.screen()->availableGeometry());
  // The client area, where the window manager keeps it and builds the frame
  // around it.
  window.setGeometry({frameTopLeft + QPoint(frame.left(), frame.top()), window.size()});
}

}  // namespace zavok
