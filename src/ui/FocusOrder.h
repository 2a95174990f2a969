#pragma once
#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace editor {

// The controls of `root` that Tab reaches now (shown, enabled, taking the
// focus by Tab), in reading order: top to bottom, left to right. A control
// inside another (a drop-down's entry) counts as the outer one.
std::vector<QWidget*> readingOrder(QWidget* root);

// Moves the focus to the next (or previous) control of `root` in reading
// order, from the control that has it; wraps around, and within an open box
// keeps to its parts. False when none takes it.
bool focusNextInReadingOrder(QWidget* root, bool forward);

// Gives the focus to the first control of `root` in reading order; to `root`
// itself when it has none.
void focusFirstControl(QWidget* root);

class LabelButton;

// The keys of a box drawn on its screen: Escape on any of its parts acts as
// its Cancel button, while that is shown; opening gives the focus to its first
// control and closing gives it back to the control that had it before.
class BoxFocus : public QObject {
 public:
  BoxFocus(QObject* owner, std::vector<QWidget*> parts, LabelButton* cancel);

  // Controls a screen shows in the box beside its own parts.
  void addParts(const std::vector<QWidget*>& parts);
  // The button Escape acts as while the Cancel is hidden (a guide's "Close").
  void setCloseWithoutCancel(LabelButton* close) { close_ = close; }

  // Before the box shows: remembers the control that has the focus, unless
  // it is one of the box's own or one is remembered since the last closing.
  void aboutToOpen();
  // Once it shows: its first control takes the focus, unless one of its own has it.
  void opened();
  // Once it is hidden: the remembered control takes the focus back, as it was
  // (Qt::ActiveWindowFocusReason: a text box's text is not selected).
  void closed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool holds(const QWidget* w) const;

  std::vector<QWidget*> parts_;
  LabelButton* cancel_;
  LabelButton* close_ = nullptr;
  QPointer<QWidget> opener_;
};

}  // namespace editor
