#pragma once
#include <QObject>
#include <QPointer>
#include <vector>

class QApplication;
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

// Tab reaches `control` right after `after` (and Shift+Tab `after` right
// after it), wherever the two stand; none undoes it. While `after` is hidden
// or disabled, `control` comes right after the one `after` follows, and so on
// up the column.
void tabRightAfter(QWidget* control, QWidget* after);

// The screen a control stands on: the page of the window's stack that holds
// it, or its own window.
QWidget* screenOf(QWidget* w);

// Installs, once, the rule every screen keeps without asking: a hidden or
// disabled control never holds the focus nor takes a key. When the control
// that has it is hidden or disabled, the focus goes to the control that had
// it when that one (or the box holding it) was shown, while that is still
// shown, otherwise to the next shown control in reading order; a focus the
// window would drop goes the same way.
void installFocusGuard(QApplication& app);

// The control that has the focus, or, where the focus only stands in for a
// control just hidden or disabled, that control.
QWidget* focusOwner();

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
  QPointer<QWidget> waiting_;  // the opener the focus goes back to once usable again
};

}  // namespace editor
