// The frame (title bar and borders) that the window manager puts around a
// top-level window, known before the window is first shown.
#pragma once

#include <QMargins>

class QWidget;

namespace zavok {

// For a window not yet shown. Under X11 the window manager is asked what
// frame it will give the window (_NET_REQUEST_FRAME_EXTENTS) and its answer
// awaited for a moment; where none comes, and on other platforms, the
// margins the platform already knows, which are none on X11 before the
// window is mapped.
QMargins FrameExtentsBeforeShow(QWidget& window);

}  // namespace zavok
