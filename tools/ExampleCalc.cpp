#include "ExampleCalc.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QStringList>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "DefaultExample.h"
#include "FootingDesign.h"
#include "MessageBoxes.h"
#include "RunCalc.h"
#include "MainWindow.h"

namespace zavok::pictures {
namespace {

constexpr int kWidth = 651;
constexpr int kHeight = 472;

// The frame around the grab.
constexpr int kBorder = 4;
constexpr int kTitleBar = 26;  // below the top border
constexpr int kIconSize = 16;
constexpr int kButtonWidth = 28;
// The frame's shadow on the background around it, fading outwards and
// dropped a little, as from a light above the screen.
constexpr int kShadow = 6;
constexpr int kShadowDrop = 2;
constexpr int kShadowAlpha = 60;

const QColor kTitleColour(58, 110, 165);
const QColor kFrameEdge(35, 66, 99);
const QColor kCaptionColour(Qt::white);
const QColor kGreyedColour(255, 255, 255, 110);

// The messages of the example's Calc, kept instead of shown: a modal box
// would hang the generator.
class KeptMessages : public MessageBoxes {
 public:
  void Show(QWidget*, MessageKind, const QString& text) override { texts << text; }
  QStringList texts;
};

void RequireDefaultExample(const FootingDesign& record) {
  const DrawingData& e = kDefaultExample;
  const bool same = record.B == e.B && record.L == e.L && record.bc == e.bc && record.lc == e.lc && record.hc == e.hc &&
                    record.h == e.h && record.d == e.d && record.fibcm == e.fibcm && record.filcm == e.filcm &&
                    record.Nb == e.Nb && record.Nl == e.Nl && record.sb == e.sb && record.sl == e.sl;
  if (!same) {
    throw std::runtime_error(
        "Calc with the default inputs no longer gives the example of DefaultExample.h");
  }
}

// The main window after Calc with its default inputs: client area and menu bar.
QImage GrabMainWindow(const QImage& notation) {
  FootingDesign record;
  MainWindow window(record);
  auto messages = std::make_unique<KeptMessages>();
  const KeptMessages& kept = *messages;
  window.SetMessageBoxes(std::move(messages));
  auto* picture = window.findChild<QLabel*>("Picture1");
  if (picture == nullptr) throw std::runtime_error("The main window has no picture box Picture1");
  picture->setPixmap(QPixmap::fromImage(notation));
  RunCalc(record, window);
  // Any message means that the default inputs no longer give the example.
  if (!kept.texts.isEmpty()) {
    throw std::runtime_error("Calc with the default inputs showed: " + kept.texts.join('\n').toStdString());
  }
  RequireDefaultExample(record);
  window.show();
  return window.grab().toImage();
}

void DrawShadow(QPainter& painter, const QRect& frame) {
  painter.setBrush(Qt::NoBrush);
  for (int ring = 1; ring <= kShadow; ++ring) {
    painter.setPen(QColor(0, 0, 0, kShadowAlpha * (kShadow + 1 - ring) / (kShadow + 1) / ring));
    painter.drawRect(frame.adjusted(-ring, -ring, ring - 1, ring - 1).translated(0, kShadowDrop));
  }
}

// The three buttons at the right end of the title bar, right to left:
// close, maximize (greyed: the window cannot be maximized) and minimize.
void DrawButtons(QPainter& painter, const QRect& titleBar) {
  painter.setRenderHint(QPainter::Antialiasing);
  const int glyph = 9;
  const int middleY = titleBar.center().y();
  const auto glyphBox = [&](int fromRight) {
    const int centreX = titleBar.right() - kButtonWidth * fromRight - kButtonWidth / 2;
    return QRectF(centreX - glyph / 2.0, middleY - glyph / 2.0, glyph, glyph);
  };
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kCaptionColour, 1.5));
  const QRectF close = glyphBox(0);
  painter.drawLine(close.topLeft(), close.bottomRight());
  painter.drawLine(close.bottomLeft(), close.topRight());
  painter.setPen(QPen(kGreyedColour, 1));
  painter.drawRect(glyphBox(1).adjusted(0.5, 0.5, -0.5, -0.5));
  painter.setPen(QPen(kCaptionColour, 1.5));
  const QRectF minimize = glyphBox(2);
  painter.drawLine(QPointF(minimize.left(), minimize.bottom()), minimize.bottomRight());
}

}  // namespace

QImage DrawExampleCalc(const QImage& icon, const QImage& notation) {
  const QImage client = GrabMainWindow(notation);
  const QSize frameSize(client.width() + 2 * kBorder, client.height() + 2 * kBorder + kTitleBar);
  if (frameSize.width() > kWidth || frameSize.height() > kHeight) {
    throw std::runtime_error("The main window no longer fits the worked-example picture");
  }

  // The background around the window is that of the example window that shows the picture.
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  picture.fill(QApplication::palette().color(QPalette::Window));
  const QRect frame(QPoint((kWidth - frameSize.width()) / 2, (kHeight - frameSize.height()) / 2), frameSize);

  QPainter painter(&picture);
  DrawShadow(painter, frame);
  painter.setPen(kFrameEdge);
  painter.setBrush(kTitleColour);
  painter.drawRect(frame.adjusted(0, 0, -1, -1));

  const QRect titleBar(frame.left() + kBorder, frame.top() + kBorder, frame.width() - 2 * kBorder, kTitleBar);
  // The 32 x 32 icon at the size of a title bar's icon.
  const QImage smallIcon = icon.convertToFormat(QImage::Format_RGB32)
                               .scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  painter.drawImage(QPoint(titleBar.left() + 4, titleBar.center().y() - kIconSize / 2 + 1), smallIcon);
  QFont caption("DejaVu Sans");
  caption.setPixelSize(12);
  caption.setBold(true);
  painter.setFont(caption);
  painter.setPen(kCaptionColour);
  painter.drawText(titleBar.adjusted(kIconSize + 10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, "ZAVOK");
  DrawButtons(painter, titleBar);

  painter.drawImage(QPoint(titleBar.left(), titleBar.bottom() + 1), client);
  painter.end();
  return picture.convertToFormat(QImage::Format_RGB888);
}

}  // namespace zavok::pictures
