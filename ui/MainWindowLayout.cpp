#include "MainWindowLayout.h"

#include <limits>
#include <span>
#include <string>
#include <string_view>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>

#include "Fonts.h"
#include "Pictures.h"
#include "Twips.h"
#include "WindowBoxes.h"

namespace zavok {
namespace {

using FD = FootingDesign;

enum class Column { Left, Right };

// Input: edited by the user. Material: an input shown as a fixed value,
// read-only. Output: a result, read-only for the user, written by Calc.
enum class Use { Input, Material, Output };

// A label at the left of its box; left and width in twips, in the frame.
struct LabelPlace {
  const char* name;
  const char* text;
  int left;
  int width;
};

// A box of the window, where it stands and how it is labelled.
struct BoxPlace {
  std::string_view box;
  int row;  // from 1 at the top of the frame
  Column column;
  Use use;
  LabelPlace label;  // for a partial factor, the subscript letter
  const char* gamma;  // the label of a partial factor's γ, else nullptr
  const char* tooltip;  // shown by the label, and by the γ
};

// The Input frame in reading order, row by row with the left box first,
// which is also the tab order.
const BoxPlace kInputPlaces[] = {
    {BoxName(&FD::fck), 1, Column::Left, Use::Material, {"Label23", "fck(MPa)", 240, 975}, nullptr,
     "fck: characteristic compressive strength of the concrete, MPa"},
    {BoxName(&FD::Gamma_c), 1, Column::Right, Use::Material, {"Label2", "c", 3240, 135}, "Label8",
     "γc: partial safety factor of the concrete"},
    {BoxName(&FD::fyk), 2, Column::Left, Use::Material, {"Label5", "fyk(MPa)", 240, 975}, nullptr,
     "fyk: characteristic yield strength of the reinforcing steel, MPa"},
    {BoxName(&FD::Gamma_s), 2, Column::Right, Use::Material, {"Label6", "s", 3240, 135}, "Label1",
     "γs: partial safety factor of the reinforcing steel"},
    {BoxName(&FD::P), 3, Column::Left, Use::Input, {"Label11", "P(kN)", 600, 615}, nullptr,
     "P: axial load of the column, kN"},
    {BoxName(&FD::Gamma_f), 3, Column::Right, Use::Input, {"Label9", "f", 3240, 135}, "Label4",
     "γf: load factor, applied to the column load P"},
    {BoxName(&FD::qa), 4, Column::Left, Use::Input, {"Label17", "qa(kPa)", 360, 975}, nullptr,
     "qa: allowable soil pressure, kPa"},
    {BoxName(&FD::hc), 4, Column::Right, Use::Input, {"Label16", "hc(cm)", 2640, 735}, nullptr,
     "hc: height of the column above the footing, cm"},
    {BoxName(&FD::B), 5, Column::Left, Use::Input, {"Label3", "B(cm)", 600, 615}, nullptr,
     "B: side B of the footing, cm"},
    {BoxName(&FD::bc), 5, Column::Right, Use::Input, {"f", "bc(cm)", 2640, 735}, nullptr,
     "bc: side of the column parallel to B, cm"},
    {BoxName(&FD::L), 6, Column::Left, Use::Input, {"Label7", "L(cm)", 600, 615}, nullptr,
     "L: side L of the footing, cm"},
    {BoxName(&FD::lc), 6, Column::Right, Use::Input, {"Label13", "lc(cm)", 2640, 735}, nullptr,
     "lc: side of the column parallel to L, cm"},
    {BoxName(&FD::h), 7, Column::Left, Use::Input, {"Label12", "h(cm)", 600, 615}, nullptr,
     "h: depth of the footing, cm"},
    {BoxName(&FD::d), 7, Column::Right, Use::Input, {"Label10", "d(cm)", 2760, 735}, nullptr,
     "d: effective depth, from the top of the footing to the bottom bars, cm"},
    {BoxName(&FD::fibmm), 8, Column::Left, Use::Input, {"Label15", "øb(mm)", 480, 735}, nullptr,
     "øb: diameter of the bars of the B direction, mm"},
    {BoxName(&FD::filmm), 8, Column::Right, Use::Input, {"Label14", "øl(mm)", 2640, 735}, nullptr,
     "øl: diameter of the bars of the L direction, mm"},
};

const BoxPlace kOutputPlaces[] = {
    {BoxName(&FD::Nb), 1, Column::Left, Use::Output, {"Label36", "Nb", 960, 375}, nullptr,
     "Nb: number of bars of the B direction, parallel to side B"},
    {BoxName(&FD::sb), 1, Column::Right, Use::Output, {"Label37", "sb(cm)", 2640, 735}, nullptr,
     "sb: spacing of the bars of the B direction, cm"},
    {BoxName(&FD::Nl), 2, Column::Left, Use::Output, {"Label38", "Nl", 960, 375}, nullptr,
     "Nl: number of bars of the L direction, parallel to side L"},
    {BoxName(&FD::sl), 2, Column::Right, Use::Output, {"Label39", "sl(cm)", 2640, 735}, nullptr,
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

int BoxTop(const BoxPlace& place) { return kFirstRowTop + (place.row - 1) * kRowPitch; }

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

QLineEdit* NewBox(QWidget* frame, const BoxPlace& place, const Colours& colours) {
  const int left = place.column == Column::Left ? kLeftColumn : kRightColumn;
  auto* box = new QLineEdit(frame);
  box->setObjectName(QString::fromLatin1(place.box));
  box->setGeometry(Px(left), Px(BoxTop(place)), Px(kBoxWidth), Px(kBoxHeight));
  box->setFont(BoxFont());
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // An input box has no length limit of its own: Qt's default of 32767
  // characters would cut a longer paste silently, and the cut text can be
  // another number ("100.000…01e1" without its exponent).
  if (place.use != Use::Output) box->setMaxLength(std::numeric_limits<int>::max());
  // Read-only boxes still take the focus and let their text be selected
  // and copied; no key and no paste changes it.
  box->setReadOnly(place.use != Use::Input);
  const QColor& background = place.use == Use::Material ? colours.menu : colours.window;
  // A flat border of one line, with no sunken edge.
  box->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid %1; background: %2; }")
                         .arg(colours.line.name(), background.name()));
  return box;
}

// Adds the boxes with their labels to the frame and to the tab order after
// previous, which ends at the last box added.
void AddBoxes(QWidget* frame, std::span<const BoxPlace> places, const Colours& colours,
              BoxMap& boxes, QWidget*& previous) {
  const QFont font = BoxFont();
  for (const BoxPlace& place : places) {
    const int top = BoxTop(place);
    const LabelPlace& label = place.label;
    NewLabel(frame, label.name, label.text,
             {label.left, top + kLabelDrop, label.width, kLabelHeight}, font, place.tooltip);
    if (place.gamma) {
      NewLabel(frame, place.gamma, "γ", {kGammaLeft, top, kGammaWidth, kGammaHeight}, GammaFont(),
               place.tooltip);
    }
    QLineEdit* box = NewBox(frame, place, colours);
    boxes.emplace(std::string(place.box), box);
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
  AddBoxes(input, kInputPlaces, colours, boxes, previous);
  AddBoxes(output, kOutputPlaces, colours, boxes, previous);
  // The worked example in the input boxes; the output boxes start empty.
  for (const InputBox& box : kInputBoxes) {
    boxes.at(std::string(box.name))->setText(QString::fromUtf8(box.startText));
  }
  return client;
}

}  // namespace zavok
