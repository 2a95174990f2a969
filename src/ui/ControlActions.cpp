#include "ui/ControlActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

namespace editor {

namespace {
const QString kActionName = QStringLiteral("controlAction");

// Replaces the control's action; true when it had none, so the signal still
// needs its one connection.
bool remember(QObject* control, std::function<void()> action) {
  auto* old = control->findChild<ControlAction*>(kActionName, Qt::FindDirectChildrenOnly);
  const bool first = old == nullptr;
  delete old;
  new ControlAction(control, std::move(action));
  return first;
}
}  // namespace

ControlAction::ControlAction(QObject* control, std::function<void()> action)
    : QObject(control), action_(std::move(action)) {
  setObjectName(kActionName);
}

void runAction(QObject* control) {
  if (const auto* action = control->findChild<ControlAction*>(kActionName, Qt::FindDirectChildrenOnly))
    action->run();
}

void onUserChoice(QComboBox* box, std::function<void()> action) {
  if (remember(box, std::move(action)))
    QObject::connect(box, &QComboBox::activated, box, [box](int) { runAction(box); });
}

namespace {
// A key on a list does what a click does: Enter chooses the current entry, and
// a key that moves the current entry (arrows, Home, End, the page keys, a
// typed letter) chooses the entry it moves to, so what is highlighted is
// always what the list's action saw.
class KeysChoose : public QObject {
 public:
  explicit KeysChoose(QListWidget* list) : QObject(list), list_(list) {
    list->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != list_ || event->type() != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (list_->currentItem() == nullptr) return false;
      runAction(list_);
      return true;
    }
    // The list moves first; the action then sees the new entry.
    const QListWidgetItem* before = list_->currentItem();
    const bool handled = static_cast<QObject*>(list_)->event(event);
    if (list_->currentItem() != before && list_->currentItem() != nullptr) runAction(list_);
    return handled;
  }

 private:
  QListWidget* list_;
};
}  // namespace

void onUserChoice(QListWidget* list, std::function<void()> action) {
  if (remember(list, std::move(action))) {
    QObject::connect(list, &QListWidget::itemClicked, list,
                     [list](QListWidgetItem*) { runAction(list); });
    new KeysChoose(list);
  }
}

void onUserChoice(QCheckBox* box, std::function<void()> action) {
  if (remember(box, std::move(action)))
    QObject::connect(box, &QCheckBox::clicked, box, [box](bool) { runAction(box); });
}

void onUserEdit(QLineEdit* edit, std::function<void()> action) {
  if (remember(edit, std::move(action)))
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString&) { runAction(edit); });
}

void setChoice(QComboBox* box, int index) {
  box->setCurrentIndex(index);
  runAction(box);
}

bool setChoiceText(QComboBox* box, const QString& text) {
  const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index < 0) return false;
  setChoice(box, index);
  return true;
}

void setChoice(QListWidget* list, int row) {
  list->setCurrentRow(row);
  runAction(list);
}

void setChecked(QCheckBox* box, bool checked) {
  box->setChecked(checked);
  runAction(box);
}

void setEditText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  runAction(edit);
}

void setEditTextIfChanged(QLineEdit* edit, const QString& text) {
  if (edit->text() == text) return;
  setEditText(edit, text);
}

void selectFromCaret(QLineEdit* edit, int caret) {
  const int rest = static_cast<int>(edit->text().size()) - caret;
  if (rest > 0) edit->setSelection(caret, rest);
  else edit->setCursorPosition(caret);
}

namespace {
class SelectToEnd : public QObject {
 public:
  explicit SelectToEnd(QLineEdit* edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A click places the caret where it falls, after the focus arrives.
    if (watched == edit_ && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
      // The caret as it stood before the box's own focus handling, which
      // selects or deselects by itself; the selection is set after it.
      const int caret = edit_->cursorPosition();
      QTimer::singleShot(0, edit_, [edit = edit_, caret] { selectFromCaret(edit, caret); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QLineEdit* edit_;
};
}  // namespace

void selectToEndOnFocus(QLineEdit* edit) { new SelectToEnd(edit); }

}  // namespace editor
