#include "ui/ControlLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/FocusOrder.h"

namespace editor {

namespace {
double luminance(const QColor& c) {
  const auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The grey whose relative luminance is `lum`.
QColor greyOfLuminance(double lum) {
  const double v = lum <= 0.03928 / 12.92 ? lum * 12.92 : 1.055 * std::pow(lum, 1 / 2.4) - 0.055;
  const int level = static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  return QColor(level, level, level);
}
}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor disabledTextColour(const QColor& background) {
  // A grey just readable on the background (4.5:1): lighter than a dark
  // background, darker than a light one, and so unlike the enabled text.
  const double back = luminance(background);
  const bool lighter = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background);
  const double lum = lighter ? kDisabledContrast * (back + 0.05) - 0.05
                             : (back + 0.05) / kDisabledContrast - 0.05;
  return greyOfLuminance(std::clamp(lum, 0.0, 1.0));
}

QColor disabledTextColour(const QColor& background, const QColor& enabledText) {
  const QColor grey = disabledTextColour(background);
  if (contrastRatio(grey, enabledText) >= kDisabledFromEnabled) return grey;
  // Too near the enabled text: the grey halfway (in contrast) between the two.
  const double mid = std::sqrt((luminance(background) + 0.05) * (luminance(enabledText) + 0.05)) - 0.05;
  return greyOfLuminance(std::clamp(mid, 0.0, 1.0));
}

QRect focusMarkRect(const QRect& bounds, const QRect& text, int inset) {
  // Each side at the inset, or just outside the text where the inset would cross it.
  QRect mark = bounds.adjusted(inset, inset, -inset, -inset);
  if (text.isEmpty()) return mark;
  constexpr int kGap = 2;
  mark.setLeft(std::min(mark.left(), text.left() - kGap));
  mark.setTop(std::min(mark.top(), text.top() - kGap));
  mark.setRight(std::max(mark.right(), text.right() + kGap));
  mark.setBottom(std::max(mark.bottom(), text.bottom() + kGap));
  return mark;
}

void drawFocusMark(QPainter& painter, const QRect& mark, const QColor& colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, kFocusMarkWidth, Qt::DashLine));
  painter.drawRect(QRectF(mark));
  painter.restore();
}

QColor focusMarkColour(const QColor& background, const QColor& text) {
  if (contrastRatio(text, background) >= kFocusMarkContrast) return text;
  return contrastRatio(Qt::black, background) >= contrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                      : QColor(Qt::white);
}

namespace {
class ViewportMark : public QObject {
 public:
  ViewportMark(QAbstractScrollArea* area, std::function<QRect()> where)
      : QObject(area), area_(area), viewport_(area->viewport()), where_(std::move(where)) {
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == area_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
      viewport_->update();  // the area itself repaints only its caret
    if (watched != viewport_ || event->type() != QEvent::Paint || painting_ || !area_->hasFocus())
      return QObject::eventFilter(watched, event);
    const QRect mark = where_();
    if (mark.isEmpty()) return QObject::eventFilter(watched, event);
    painting_ = true;
    QCoreApplication::sendEvent(viewport_, event);  // the area's own painting first
    painting_ = false;
    QPainter painter(viewport_);
    const QPalette& palette = area_->palette();
    drawFocusMark(painter, mark, focusMarkColour(palette.color(QPalette::Base), palette.color(QPalette::Text)));
    return true;
  }

 private:
  QAbstractScrollArea* area_;
  QWidget* viewport_;
  std::function<QRect()> where_;
  bool painting_ = false;
};
}  // namespace

void markFocusOnViewport(QAbstractScrollArea* area, std::function<QRect()> where) {
  new ViewportMark(area, std::move(where));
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
  searchesTypedNames(box);
}

// Scroll bars in the light grey of the platform's own, with black arrows, so
// they show on the dark screens and navy lists whatever their parent's colours.
void styleScrollBar(QScrollBar* bar) {
  QPalette palette = bar->palette();
  const QColor light = toQColor(0x00E0E0E0), grey = toQColor(NotChosenGrey);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const QColor arrow = group == QPalette::Disabled ? toQColor(ModeGrey) : toQColor(Black);
    palette.setColor(group, QPalette::Window, light);
    palette.setColor(group, QPalette::Base, light);
    palette.setColor(group, QPalette::Button, grey);
    palette.setColor(group, QPalette::WindowText, arrow);
    palette.setColor(group, QPalette::ButtonText, arrow);
    palette.setColor(group, QPalette::Text, arrow);
  }
  bar->setPalette(palette);
}

// A read-only text takes Tab but shows no caret: its frame shows the focus.
void markReadOnlyFocus(QPlainTextEdit* text) {
  static constexpr const char* kMarked = "editorReadOnlyMark";
  if (text->property(kMarked).toBool()) return;
  text->setProperty(kMarked, true);
  markFocusOnViewport(text, [text] {
    return text->isReadOnly() ? text->viewport()->rect().adjusted(1, 1, -1, -1) : QRect();
  });
}

// A list draws the focus round its current entry; without one it marks its
// first entry, which Enter takes, or itself when empty.
void markFocusWithoutCurrent(QListWidget* list) {
  static constexpr const char* kMarked = "editorNoCurrentMark";
  if (list->property(kMarked).toBool()) return;
  list->setProperty(kMarked, true);
  markFocusOnViewport(list, [list] {
    if (list->currentItem() != nullptr) return QRect();
    const QRect all = list->viewport()->rect();
    const QRect row = list->count() > 0 ? list->visualItemRect(list->item(0)).intersected(all) : all;
    return row.adjusted(1, 1, -1, -1);
  });
}

class EditorStyle : public QProxyStyle {
 public:
  EditorStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    if (auto* box = qobject_cast<QComboBox*>(widget)) styleDropDown(box);
    else if (auto* bar = qobject_cast<QScrollBar*>(widget)) styleScrollBar(bar);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) markReadOnlyFocus(text);
    else if (auto* list = qobject_cast<QListWidget*>(widget)) markFocusWithoutCurrent(list);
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
    if (control == CC_ScrollBar) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      // A value control shows that the arrow keys move it.
      if ((option->state & State_HasFocus) != 0)
        drawFocusMark(*painter, option->rect.adjusted(1, 1, -1, -1), toQColor(Black));
      return;
    }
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
    painter->setPen(toQColor(ModeGrey));
    painter->drawRect(r.adjusted(0, 0, -1, -1));
    // The label buttons' mark, round the shown entry and clear of its text.
    if (focus) drawFocusMark(*painter, r.adjusted(1, 1, -1, -1), option->palette.color(QPalette::ButtonText));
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
    if (element == PE_FrameLineEdit && (option->state & State_HasFocus) != 0 &&
        (option->state & State_ReadOnly) == 0) {
      // As plain as a label button's: a dashed frame in the box's text colour.
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      drawFocusMark(*painter, option->rect.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Text));
      return;
    }
    if (element == PE_FrameFocusRect && qobject_cast<const QAbstractItemView*>(widget) != nullptr) {
      // A list's current entry shows before any move, selected or not: the
      // base style's mark in the selection blue all but vanishes on navy.
      const QColor text = option->palette.color(QPalette::Text);
      const bool onSelection = (option->state & State_Selected) != 0;
      drawFocusMark(*painter, option->rect.adjusted(1, 1, -1, -1),
                    onSelection ? option->palette.color(QPalette::HighlightedText) : text);
      return;
    }
    if (element == PE_FrameFocusRect) {
      // Check boxes and the like: the base style's mark is near black, lost on
      // the dark screens.
      drawFocusMark(*painter, option->rect,
                    focusMarkColour(option->palette.color(QPalette::Window),
                                    option->palette.color(QPalette::WindowText)));
      return;
    }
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
    // A control whose colours were set without a disabled look, or with a
    // grey too near its enabled text, still shows that it does nothing.
    const QColor own = palette.color(QPalette::Active, textRole);
    QColor grey = palette.color(QPalette::Disabled, textRole);
    if (contrastRatio(grey, own) < kDisabledFromEnabled)
      grey = disabledTextColour(palette.color(QPalette::Active, QPalette::Window), own);
    // Plain, without the base style's etched shadow, which draws a second,
    // lighter copy of the text.
    painter->save();
    painter->setPen(grey);
    painter->drawText(rect, flags, text);
    painter->restore();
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

class WheelUpRaises : public QObject {
 public:
  explicit WheelUpRaises(QAbstractSlider* bar) : QObject(bar), bar_(bar) { bar->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != bar_ || event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint delta = wheel->angleDelta();
    pending_ += delta.y() != 0 ? delta.y() : delta.x();
    const int notches = pending_ / QWheelEvent::DefaultDeltasPerStep;
    pending_ %= QWheelEvent::DefaultDeltasPerStep;
    if (notches != 0) bar_->setValue(bar_->value() + notches * bar_->singleStep());
    wheel->accept();
    return true;
  }

 private:
  QAbstractSlider* bar_;
  int pending_ = 0;  // a part of a notch from a fine wheel
};

}  // namespace

void wheelUpRaises(QAbstractSlider* bar) {
  new WheelUpRaises(bar);
  // A horizontal scroll bar's keys run against its value (Right and Up scroll
  // back); as a value control, Right and Up raise it, as its arrows and the
  // wheel do. A vertical one turns its own steps round where it is made.
  if (bar->orientation() == Qt::Horizontal) bar->setInvertedControls(false);
}

void wheelOnlyWithFocus(QWidget* control) {
  control->setProperty(kWheelNeedsFocus, true);
  control->setFocusPolicy(Qt::StrongFocus);
}

void installControlLook(QApplication& app) {
  static constexpr const char* kInstalled = "editorControlLook";
  if (app.property(kInstalled).toBool()) return;
  app.setProperty(kInstalled, true);
  QApplication::setStyle(new EditorStyle);
  // The base style's selection blue is too light under white text.
  QPalette palette = QApplication::palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::Highlight, kSelectionBlue);
  QApplication::setPalette(palette);
  app.installEventFilter(new WheelNeedsFocus(&app));
  installFocusGuard(app);
}

}  // namespace editor
