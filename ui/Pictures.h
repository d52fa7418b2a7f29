// The program's pictures, compiled in from resources/: the window icon, the
// notation drawing and the two pictures of the worked example.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRect>

class QLabel;
class QWidget;

namespace zavok {

// The 32 × 32 icon that every window of the program shows.
QIcon ProgramIcon();

// A picture by its resource path, such as ":/notation.png".
QPixmap Picture(const char* path);

// A picture box: a sunken border two pixels wide around the picture, which
// is shown at its own size from the top-left corner inside the border,
// neither scaled nor centred, and cut off where the box ends.
QLabel* NewPictureBox(QWidget* parent, const char* name, const char* path, const QRect& geometry);

}  // namespace zavok
