#include "frmIOLayout.h"

#include <limits>
#include <span>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>

#include "Fonts.h"
#include "Pictures.h"
#include "Twips.h"

namespace zavok {
namespace {

enum class Column { Left, Right };

// Input: edited by the user. Material: an input shown as a fixed value,
// read-only. Output: a result, read-only for the user, written by Calc.
enum class Use { Input, Material, Output };

// A label at the left of its box; left and width in twips, in the frame.
struct LabelSpec {
  const char* name;
  const char* text;
  int left;
  int width;
};

struct BoxSpec {
  const char* box;
  int row;  // from 1 at the top of the frame
  Column column;
  Use use;
  const char* defaultText;
  LabelSpec label;  // for a partial factor, the subscript letter
  const char* gamma;  // the label of a partial factor's γ, else nullptr
  const char* tooltip;  // shown by the label, and by the γ
};

// The Input frame in reading order, row by row with the left box first,
// which is also the tab order.
const BoxSpec kInputBoxes[] = {
    {"txtfckMPa", 1, Column::Left, Use::Material, "10", {"Label23", "fck(MPa)", 240, 975}, nullptr,
     "fck: characteristic compressive strength of the concrete, MPa"},
    {"txtGmc", 1, Column::Right, Use::Material, "1.4", {"Label2", "c", 3240, 135}, "Label8",
     "γc: partial safety factor of the concrete"},
    {"txtfykMPa", 2, Column::Left, Use::Material, "300", {"Label5", "fyk(MPa)", 240, 975}, nullptr,
     "fyk: characteristic yield strength of the reinforcing steel, MPa"},
    {"txtGms", 2, Column::Right, Use::Material, "1.15", {"Label6", "s", 3240, 135}, "Label1",
     "γs: partial safety factor of the reinforcing steel"},
    {"txtP", 3, Column::Left, Use::Input, "500", {"Label11", "P(kN)", 600, 615}, nullptr,
     "P: axial load of the column, kN"},
    {"txtGmf", 3, Column::Right, Use::Input, "1.5", {"Label9", "f", 3240, 135}, "Label4",
     "γf: load factor, applied to the column load P"},
    {"txtqakPa", 4, Column::Left, Use::Input, "200", {"Label17", "qa(kPa)", 360, 975}, nullptr,
     "qa: allowable soil pressure, kPa"},
    {"txthc", 4, Column::Right, Use::Input, "110", {"Label16", "hc(cm)", 2640, 735}, nullptr,
     "hc: height of the column above the footing, cm"},
    {"txtB", 5, Column::Left, Use::Input, "150", {"Label3", "B(cm)", 600, 615}, nullptr,
     "B: side B of the footing, cm"},
    {"txtbc", 5, Column::Right, Use::Input, "30", {"f", "bc(cm)", 2640, 735}, nullptr,
     "bc: side of the column parallel to B, cm"},
    {"txtL", 6, Column::Left, Use::Input, "200", {"Label7", "L(cm)", 600, 615}, nullptr,
     "L: side L of the footing, cm"},
    {"txtlc", 6, Column::Right, Use::Input, "40", {"Label13", "lc(cm)", 2640, 735}, nullptr,
     "lc: side of the column parallel to L, cm"},
    {"txth", 7, Column::Left, Use::Input, "35", {"Label12", "h(cm)", 600, 615}, nullptr,
     "h: depth of the footing, cm"},
    {"txtd", 7, Column::Right, Use::Input, "30", {"Label10", "d(cm)", 2760, 735}, nullptr,
     "d: effective depth, from the top of the footing to the bottom bars, cm"},
    {"txtfibmm", 8, Column::Left, Use::Input, "10", {"Label15", "øb(mm)", 480, 735}, nullptr,
     "øb: diameter of the bars of the B direction, mm"},
    {"txtfilmm", 8, Column::Right, Use::Input, "10", {"Label14", "øl(mm)", 2640, 735}, nullptr,
     "øl: diameter of the bars of the L direction, mm"},
};

const BoxSpec kOutputBoxes[] = {
    {"txtNb", 1, Column::Left, Use::Output, "", {"Label36", "Nb", 960, 375}, nullptr,
     "Nb: number of bars of the B direction, parallel to side B"},
    {"txtsb", 1, Column::Right, Use::Output, "", {"Label37", "sb(cm)", 2640, 735}, nullptr,
     "sb: spacing of the bars of the B direction, cm"},
    {"txtNl", 2, Column::Left, Use::Output, "", {"Label38", "Nl", 960, 375}, nullptr,
     "Nl: number of bars of the L direction, parallel to side L"},
    {"txtsl", 2, Column::Right, Use::Output, "", {"Label39", "sl(cm)", 2640, 735}, nullptr,
     "sl: spacing of the bars of the L direction, cm"},
};

// Twips, within the frame. Each label stands lower than its box by the
// same amount, so that a label's text sits level with the box's text.
constexpr int kBoxWidth = 975;
constexpr int kBoxHeight = 390;
constexpr int kLeftColumn = 1320;
constexpr int kRightColumn = 3480;
constexpr int kFirstRowTop = 360;
constexpr int kRowPitch = 480;
constexpr int kLabelDrop = 120;
constexpr int kLabelHeight = 255;
// The γ stands level with its box, and ends at the foot of the subscript.
constexpr int kGammaLeft = 3120;
constexpr int kGammaWidth = 135;
constexpr int kGammaHeight = 375;

struct Colours {
  QColor menu;    // the system's menu colour
  QColor frame;   // the ordinary background of a frame
  QColor window;  // the ordinary background of an edit box
  QColor line;    // the border of a box
};

int BoxTop(const BoxSpec& spec) { return kFirstRowTop + (spec.row - 1) * kRowPitch; }

QLabel* NewLabel(QWidget* frame, const char* name, const char* text, const QRect& twips,
                 const QFont& font, const char* tooltip) {
  auto* label = new QLabel(QString::fromUtf8(text), frame);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
  label->setFont(font);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setToolTip(QString::fromUtf8(tooltip));
  return label;
}

QLineEdit* NewBox(QWidget* frame, const BoxSpec& spec, const Colours& colours) {
  const int left = spec.column == Column::Left ? kLeftColumn : kRightColumn;
  auto* box = new QLineEdit(QString::fromUtf8(spec.defaultText), frame);
  box->setObjectName(QString::fromLatin1(spec.box));
  box->setGeometry(Px(left), Px(BoxTop(spec)), Px(kBoxWidth), Px(kBoxHeight));
  box->setFont(BoxFont());
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // An input box has no length limit of its own: Qt's default of 32767
  // characters would cut a longer paste silently, and the cut text can be
  // another number ("100.000…01e1" without its exponent).
  if (spec.use != Use::Output) box->setMaxLength(std::numeric_limits<int>::max());
  // Read-only boxes still take the focus and let their text be selected
  // and copied; no key and no paste changes it.
  box->setReadOnly(spec.use != Use::Input);
  const QColor& background = spec.use == Use::Material ? colours.menu : colours.window;
  // A flat border of one line, with no sunken edge.
  box->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; background: %2; }")
                         .arg(colours.line.name(), background.name()));
  return box;
}

// Adds the boxes with their labels to the frame and to the tab order after
// previous, which ends at the last box added.
void AddBoxes(QWidget* frame, std::span<const BoxSpec> specs, const Colours& colours,
              BoxMap& boxes, QWidget*& previous) {
  const QFont font = BoxFont();
  for (const BoxSpec& spec : specs) {
    const int top = BoxTop(spec);
    const LabelSpec& label = spec.label;
    NewLabel(frame, label.name, label.text,
             {label.left, top + kLabelDrop, label.width, kLabelHeight}, font, spec.tooltip);
    if (spec.gamma) {
      NewLabel(frame, spec.gamma, "γ", {kGammaLeft, top, kGammaWidth, kGammaHeight}, GammaFont(),
               spec.tooltip);
    }
    QLineEdit* box = NewBox(frame, spec, colours);
    boxes.emplace(spec.box, box);
    QWidget::setTabOrder(previous, box);
    previous = box;
  }
}

QGroupBox* NewFrame(QWidget* client, QStyle* style, const char* name, const char* caption,
                    const QRect& twips, const QFont& font, const QColor& background) {
  auto* frame = new QGroupBox(QString::fromLatin1(caption), client);
  frame->setStyle(style);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setGeometry(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
  frame->setFont(font);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, background);
  frame->setPalette(palette);
  frame->setAutoFillBackground(true);
  return frame;
}

}  // namespace

QColor MenuColour() { return QApplication::palette("QMenu").color(QPalette::Window); }

QWidget* BuildClientArea(QWidget* window, BoxMap& boxes) {
  const Colours colours{MenuColour(), QApplication::palette("QGroupBox").color(QPalette::Window),
                        QApplication::palette("QLineEdit").color(QPalette::Base),
                        QApplication::palette().color(QPalette::Shadow)};

  auto* client = new QWidget(window);
  client->setFixedSize(Px(9360), Px(6030));

  // The frames have an etched border with the caption set into its top
  // edge, as the classic Windows style draws a group box on every platform
  // (a Qt built without that style leaves them in the application's style);
  // their boxes and labels keep the application's style.
  QStyle* frameStyle = QStyleFactory::create(QStringLiteral("Windows"));
  if (frameStyle) frameStyle->setParent(client);
  QGroupBox* input = NewFrame(client, frameStyle, "Frame2", "Input", {120, 0, 4815, 4335},
                              InputFrameFont(), colours.menu);
  QGroupBox* output = NewFrame(client, frameStyle, "Frame3", "Output", {120, 4440, 4815, 1455},
                               WindowFont(), colours.frame);

  QLabel* picture =
      NewPictureBox(client, "Picture1", ":/notation.png", {Px(5040), 0, Px(4200), Px(5895)});
  // The picture is the first stop of the tab order and holds the focus at
  // start; it shows no sign of having it.
  picture->setFocusPolicy(Qt::StrongFocus);
  picture->setFocus();

  QWidget* previous = picture;
  AddBoxes(input, kInputBoxes, colours, boxes, previous);
  AddBoxes(output, kOutputBoxes, colours, boxes, previous);
  return client;
}

}  // namespace zavok
