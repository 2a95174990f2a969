#pragma once
#include <QLabel>
#include <functional>

#include "ui/ControlActions.h"

namespace editor {

// A label that acts as a button: a left click released over it emits clicked(),
// as Enter or Space do while it has the focus. Tab reaches it (the window
// walks the screen in reading order); a dashed frame in its text colour marks
// the focus. Its caption is plain text, never markup. A space typed amid
// letters presses nothing, as in the lists.
class LabelButton : public QLabel {
  Q_OBJECT

 public:
  explicit LabelButton(const QString& caption = QString(), QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool pressed_ = false;
  TypingClock typing_;
};

// The editor's usual button: a boxed, centred caption in white on navy.
LabelButton* makeNavyButton(QWidget* parent, const char* name, const char* caption, double points);

// Connects a click to a hook the program may set later; an empty hook does nothing.
void connectHook(LabelButton* button, const std::function<void()>& hook);
// The hook is kept by reference: a temporary would be gone by the first click.
void connectHook(LabelButton* button, std::function<void()>&& hook) = delete;

// A plain-text label with a name, for data and captions alike.
QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& caption = QString());

}  // namespace editor
