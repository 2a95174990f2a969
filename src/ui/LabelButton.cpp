#include "ui/LabelButton.h"

#include <QMouseEvent>

#include "ui/Colours.h"
#include "ui/EditorFont.h"

namespace editor {

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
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
