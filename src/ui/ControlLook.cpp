#include "ui/ControlLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWheelEvent>

#include "ui/Colours.h"

namespace editor {

QColor disabledTextColour(const QColor& background) {
  // Grey text vanishes on a grey background: take the lighter grey there.
  const bool greyBack = std::abs(background.lightness() - 128) < 48;
  return toQColor(greyBack ? NotChosenGrey : ModeGrey);
}

namespace {

// Navy with white text in every state the list is drawn in, the open list
// included; the chosen row of the open list is inverted so it shows.
QPalette dropDownPalette(QPalette palette) {
  const QColor navy = toQColor(Navy), white = toQColor(White);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor text = group == QPalette::Disabled ? disabledTextColour(navy) : white;
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
      palette.setColor(group, role, navy);
    for (QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
      palette.setColor(group, role, text);
    palette.setColor(group, QPalette::Highlight, white);
    palette.setColor(group, QPalette::HighlightedText, navy);
  }
  return palette;
}

void styleDropDown(QComboBox* box) {
  const QPalette palette = dropDownPalette(box->palette());
  box->setPalette(palette);
  QAbstractItemView* list = box->view();
  list->setPalette(palette);
  if (QWidget* container = list->parentWidget()) container->setPalette(palette);
  // Only a click or a key gives it the focus, so a wheel passing over it leaves it alone.
  box->setFocusPolicy(Qt::StrongFocus);
}

class EditorStyle : public QProxyStyle {
 public:
  EditorStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    if (auto* box = qobject_cast<QComboBox*>(widget)) styleDropDown(box);
  }
  using QProxyStyle::polish;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    // The open list is a plain list in the box's own colours, not a menu.
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || box == nullptr || box->editable) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    // Flat in the box's own colour: the shaded button of the base style turns
    // navy into a light blue.
    painter->save();
    const QRect r = option->rect;
    painter->fillRect(r, option->palette.color(QPalette::Button));
    const bool focus = (option->state & State_HasFocus) != 0;
    painter->setPen(focus ? option->palette.color(QPalette::ButtonText) : toQColor(ModeGrey));
    painter->drawRect(r.adjusted(0, 0, -1, -1));
    const QRect arrow = subControlRect(CC_ComboBox, box, SC_ComboBoxArrow, widget);
    const int half = std::max(2, std::min(arrow.width(), arrow.height()) / 5);
    const QPointF c = QRectF(arrow).center();
    QPainterPath triangle;
    triangle.moveTo(c.x() - half, c.y() - half / 2.0);
    triangle.lineTo(c.x() + half, c.y() - half / 2.0);
    triangle.lineTo(c.x(), c.y() + half / 2.0 + 1);
    triangle.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(triangle, option->palette.color(QPalette::ButtonText));
    painter->restore();
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_IndicatorCheckBox) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    // A white box with a black tick whatever the screen's colours, so it shows
    // on the dark screens; grey when the box cannot be used.
    const bool enabled = (option->state & State_Enabled) != 0;
    QStyleOptionButton shown;
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) shown = *button;
    else static_cast<QStyleOption&>(shown) = *option;
    shown.palette.setColor(QPalette::Base, enabled ? toQColor(White) : toQColor(NotChosenGrey));
    shown.palette.setColor(QPalette::Window, toQColor(White));
    shown.palette.setColor(QPalette::Text, enabled ? toQColor(Black) : toQColor(ModeGrey));
    shown.palette.setColor(QPalette::WindowText, enabled ? toQColor(Black) : toQColor(ModeGrey));
    QProxyStyle::drawPrimitive(element, &shown, painter, widget);
  }

  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text, QPalette::ColorRole textRole) const override {
    if (enabled || textRole == QPalette::NoRole) {
      QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
      return;
    }
    // A control whose colours were set without a disabled look still shows
    // that it does nothing.
    QPalette shown = palette;
    if (palette.color(QPalette::Disabled, textRole) == palette.color(QPalette::Active, textRole))
      shown.setColor(QPalette::Disabled, textRole,
                     disabledTextColour(palette.color(QPalette::Active, QPalette::Window)));
    QProxyStyle::drawItemText(painter, rect, flags, shown, enabled, text, textRole);
  }
};

constexpr const char* kWheelNeedsFocus = "editorWheelNeedsFocus";

// A wheel turn over a drop-down list or a marked value control that has not
// the focus leaves it as it is; the turn goes on to what lies under it.
class WheelNeedsFocus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel || !watched->isWidgetType())
      return QObject::eventFilter(watched, event);
    // The open list is a window of its own: it scrolls as usual.
    for (auto* w = static_cast<QWidget*>(watched); w != nullptr && !w->isWindow();
         w = w->parentWidget()) {
      if (qobject_cast<QComboBox*>(w) != nullptr || w->property(kWheelNeedsFocus).toBool()) {
        if (w->hasFocus()) break;
        event->ignore();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void wheelOnlyWithFocus(QWidget* control) {
  control->setProperty(kWheelNeedsFocus, true);
  control->setFocusPolicy(Qt::StrongFocus);
}

void installControlLook(QApplication& app) {
  static constexpr const char* kInstalled = "editorControlLook";
  if (app.property(kInstalled).toBool()) return;
  app.setProperty(kInstalled, true);
  QApplication::setStyle(new EditorStyle);
  app.installEventFilter(new WheelNeedsFocus(&app));
}

}  // namespace editor
