#include "ui/LabelButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/Colours.h"
#include "ui/ControlLook.h"
#include "ui/EditorFont.h"

namespace editor {

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  // Tab only: a click leaves the focus where the user was typing.
  setFocusPolicy(Qt::TabFocus);
}

void LabelButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  // A space amid typed letters belongs to the text the user meant for
  // somewhere else: it presses nothing.
  if (typing_.typedSpace(event)) {
    event->accept();
    return;
  }
  if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
    event->accept();
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void LabelButton::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  // Round the caption, never through it: on a tight label the mark keeps
  // clear of the text even where that leaves a side unseen.
  QRect caption;
  if (!text().isEmpty()) {
    const QFontMetrics metrics = fontMetrics();
    const int flags = static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    caption = metrics.boundingRect(contentsRect(), flags, text());
    // One line: its ink, so the mark may stand in the line's own spacing.
    if (!wordWrap() && !text().contains(QLatin1Char('\n')))
      caption = metrics.tightBoundingRect(text()).translated(caption.left(), caption.top() + metrics.ascent());
  }
  QPainter painter(this);
  // On a button of its own colour the mark is chosen against that colour;
  // the caption keeps its own.
  const QColor text = palette().color(foregroundRole());
  const QColor mark = autoFillBackground() ? focusMarkColour(palette().color(backgroundRole()), text) : text;
  drawFocusMark(painter, focusMarkRect(rect(), caption, 3), mark);
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(event);
}

void LabelButton::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && wasPressed && rect().contains(event->position().toPoint()))
    emit clicked();
}

LabelButton* makeNavyButton(QWidget* parent, const char* name, const char* caption,
                            double points) {
  auto* button = new LabelButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAlignment(Qt::AlignCenter);
  button->setFrameStyle(QFrame::Box | QFrame::Plain);
  setBackColour(button, Navy);
  setForeColour(button, White);
  setEditorFont(button, points);
  return button;
}

QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  return label;
}

void connectHook(LabelButton* button, const std::function<void()>& hook) {
  QObject::connect(button, &LabelButton::clicked, button, [&hook] {
    if (hook) hook();
  });
}

}  // namespace editor
