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
  // The frame is the window manager's, added when the window is mapped; a
  // window centred by its client area alone has its frame stand half a
  // title bar too high. So the frame is asked for before the first show,
  // and the window appears in its place instead of moving there.
  const QMargins frame = FrameExtentsBeforeShow(window);
  const QPoint frameTopLeft =
      CentredTopLeft(window.size().grownBy(frame), window.screen()->availableGeometry());
  // Placed by its client area, a window has static gravity under X11: the
  // window manager leaves the client area where it is asked to stand and
  // builds the frame around it.
  window.setGeometry({frameTopLeft + QPoint(frame.left(), frame.top()), window.size()});
}

}  // namespace zavok
