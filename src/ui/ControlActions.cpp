#include "ui/ControlActions.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>

#include "ui/ControlLook.h"
#include "ui/TypingLimiter.h"

namespace editor {

namespace {
const QString kActionName = QStringLiteral("controlAction");
// Set on a drop-down list while a key only moves its shown entry.
constexpr const char* kKeysOnlyShow = "editorKeysOnlyShow";
// Set on a list or drop-down while its action runs because a key moved its entry.
constexpr const char* kMovedByKey = "editorMovedByKey";

// Runs `step` with the control marked as moved by a key.
template <typename Step>
auto asMovedByKey(QObject* control, Step step) {
  const bool was = control->property(kMovedByKey).toBool();
  control->setProperty(kMovedByKey, true);
  struct Restore {
    QObject* control;
    bool was;
    ~Restore() { control->setProperty(kMovedByKey, was); }
  } restore{control, was};
  return step();
}

// A key that types a character (a letter, a digit, a space, a sign).
bool isTypedKey(const QKeyEvent* key) { return !key->text().isEmpty() && key->text().at(0).isPrint(); }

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

bool movedByKey(const QObject* control) { return control->property(kMovedByKey).toBool(); }

void runAction(QObject* control) {
  if (const auto* action = control->findChild<ControlAction*>(kActionName, Qt::FindDirectChildrenOnly))
    action->run();
}

bool TypingClock::typing() const {
  return typedAt_.isValid() && typedAt_.elapsed() <= QApplication::keyboardInputInterval();
}

bool TypingClock::typedSpace(const QKeyEvent* key) {
  if (key->key() == Qt::Key_Space) {
    const bool within = typing();
    if (within)
      typedAt_.start();
    else
      typedAt_.invalidate();
    return within;
  }
  switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
      return false;  // a capital or an accent is still typing
    default:
      break;
  }
  if (!key->text().isEmpty() && key->text().at(0).isPrint())
    typedAt_.start();
  else
    typedAt_.invalidate();
  return false;
}

void onUserChoice(QComboBox* box, std::function<void()> action) {
  if (remember(box, std::move(action)))
    QObject::connect(box, &QComboBox::activated, box, [box](int) {
      if (!box->property(kKeysOnlyShow).toBool()) runAction(box);
    });
}

namespace {
class OpensOnKeys : public QObject {
 public:
  OpensOnKeys(QWidget* control, std::function<void()> open) : QObject(control), open_(std::move(open)) {
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (typing_.typedSpace(key)) return true;  // amid typed letters it opens nothing
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!plain || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter && key->key() != Qt::Key_Space))
      return QObject::eventFilter(watched, event);
    if (static_cast<QWidget*>(watched)->isEnabled()) open_();
    return true;
  }

 private:
  std::function<void()> open_;
  TypingClock typing_;
};
}  // namespace

void opensOnEnterAndSpace(QWidget* control, std::function<void()> open) {
  control->setFocusPolicy(Qt::StrongFocus);
  new OpensOnKeys(control, std::move(open));
}

namespace {
const QString kKeysName = QStringLiteral("listKeys");

bool isMovingKey(int key) {
  switch (key) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

// The list's keys: Enter and Space act as a click on the current entry; a key
// that moves the current entry acts too only where the list's role says so.
// Its mouse: the second press of a double click acts on nothing when the list
// changed since the first press, as the first click's action rebuilt it and
// another entry now lies under the pointer.
class ListKeys : public QObject {
 public:
  ListKeys(QListWidget* list, ListRole role)
      : QObject(list), list_(list), viewport_(list->viewport()), role_(role) {
    setObjectName(kKeysName);
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    const QAbstractItemModel* model = list->model();
    const auto changed = [this] { changedSincePress_ = true; };
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::rowsMoved, this, changed);
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    connect(model, &QAbstractItemModel::layoutChanged, this, changed);
    connect(model, &QAbstractItemModel::dataChanged, this, changed);
  }
  ListRole role() const { return role_; }
  void setRole(ListRole role) { role_ = role; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Compared as a pointer kept from the start: while the list is being
    // destroyed its events still come, and it is no scroll area any more.
    if (watched == viewport_) return mouseFilter(event) || QObject::eventFilter(watched, event);
    if (watched != list_ || event->type() != QEvent::KeyPress)
      return QObject::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    const bool typed = isTypedKey(keyEvent);
    // A space within a typed name is part of the name: it searches on, as a
    // letter does, and never acts.
    const bool searchSpace = typing_.typedSpace(keyEvent);
    if (key == Qt::Key_Return || key == Qt::Key_Enter || (key == Qt::Key_Space && !searchSpace)) {
      // Without a current entry the marked first one is what the key takes.
      if (list_->currentItem() == nullptr && list_->count() > 0) list_->setCurrentRow(0);
      if (list_->currentItem() != nullptr) runAction(list_);
      return true;
    }
    if (!isMovingKey(key) && !typed) return QObject::eventFilter(watched, event);
    // The list moves first; the action then sees the new entry.
    const QListWidgetItem* before = list_->currentItem();
    if (searchSpace) {
      list_->keyboardSearch(keyEvent->text());
    } else if (before == nullptr && list_->count() > 0 && key == Qt::Key_End) {
      // The view would take every move from no entry to the first one.
      list_->setCurrentRow(list_->count() - 1);
    } else {
      // A page down from no entry is a page from the top.
      if (before == nullptr && list_->count() > 0 && key == Qt::Key_PageDown) list_->setCurrentRow(0);
      static_cast<QObject*>(list_)->event(event);
    }
    if (movingKeysAct(role_) && list_->currentItem() != before && list_->currentItem() != nullptr)
      asMovedByKey(list_, [this] { runAction(list_); });
    // Taken here whatever the view said, so it never reaches the view twice.
    return true;
  }

 private:
  // True when the event is dropped.
  bool mouseFilter(const QEvent* event) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        changedSincePress_ = false;
        dropRelease_ = false;
        return false;
      case QEvent::MouseButtonDblClick:
        // The view would take it as a press on the entry now under the pointer.
        if (!changedSincePress_) return false;
        dropRelease_ = true;
        return true;
      case QEvent::MouseButtonRelease:
        if (!dropRelease_) return false;
        dropRelease_ = false;
        return true;
      default:
        return false;
    }
  }

  QListWidget* list_;
  const QObject* viewport_;
  TypingClock typing_;
  ListRole role_;
  bool changedSincePress_ = false;
  bool dropRelease_ = false;
};

ListKeys* keysOf(const QListWidget* list) {
  return list->findChild<ListKeys*>(kKeysName, Qt::FindDirectChildrenOnly);
}
}  // namespace

void onUserChoice(QListWidget* list, ListRole role, std::function<void()> action) {
  if (remember(list, std::move(action))) {
    QObject::connect(list, &QListWidget::itemClicked, list,
                     [list](QListWidgetItem*) { runAction(list); });
    new ListKeys(list, role);
  } else {
    setListRole(list, role);
  }
}

void setListRole(QListWidget* list, ListRole role) {
  if (ListKeys* keys = keysOf(list)) keys->setRole(role);
}

std::optional<ListRole> listRole(const QListWidget* list) {
  if (const ListKeys* keys = keysOf(list)) return keys->role();
  return std::nullopt;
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
  // Qt's default limit would cut what the program sets.
  if (text.size() > edit->maxLength()) liftLengthLimit(edit);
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
    // A click places the caret where it falls, after the focus arrives; the
    // focus given back as it was (ActiveWindowFocusReason) leaves the text alone.
    const auto reason = event->type() == QEvent::FocusIn ? static_cast<QFocusEvent*>(event)->reason()
                                                         : Qt::OtherFocusReason;
    if (watched == edit_ && event->type() == QEvent::FocusIn && reason != Qt::MouseFocusReason &&
        reason != Qt::ActiveWindowFocusReason) {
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

namespace {
class EscapeCloses : public QObject {
 public:
  EscapeCloses(QWidget* window, std::function<void()> close)
      : QObject(window), close_(std::move(close)) {
    window->installEventFilter(this);
  }

 protected:
  // A key no control of the window takes reaches the window itself.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
      close_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> close_;
};
}  // namespace

namespace {
const QString kComboKeysName = QStringLiteral("comboKeys");

// A closed drop-down list's keys. A typed name moves to the entry it matches,
// a space within it included (the base box opens its list on any space). A
// box whose choice is a command only shows the entry a key moves to, and
// Enter acts on the entry shown.
class ComboKeys : public QObject {
 public:
  explicit ComboKeys(QComboBox* box) : QObject(box), box_(box) {
    setObjectName(kComboKeysName);
    box->installEventFilter(this);
  }
  void setCommand() { command_ = true; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_ || event->type() != QEvent::KeyPress || box_->isEditable())
      return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Notes every key, so that only a space amid typed letters searches on.
    const bool spaceInName = typing_.typedSpace(key) && plain;
    if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      if (!command_) return QObject::eventFilter(watched, event);
      if (box_->currentIndex() >= 0) runAction(box_);
      return true;
    }
    if (spaceInName) {
      searchOn(key->text());
      return true;
    }
    const bool typed = isTypedKey(key) && key->key() != Qt::Key_Space;
    if (!isMovingKey(key->key()) && !typed) return QObject::eventFilter(watched, event);
    // The box moves its entry as usual; a command's action is held back.
    return moved([this, event] { return static_cast<QObject*>(box_)->event(event); });
  }

 private:
  template <typename Step>
  bool moved(Step step) {
    if (command_) box_->setProperty(kKeysOnlyShow, true);
    const bool taken = asMovedByKey(box_, step);
    if (command_) box_->setProperty(kKeysOnlyShow, false);
    return taken;
  }

  // As the box searches a typed letter: in its list's view, which keeps the
  // name typed so far.
  void searchOn(const QString& text) {
    QAbstractItemView* view = box_->view();
    const int before = box_->currentIndex();
    view->setCurrentIndex(box_->model()->index(before, box_->modelColumn(), box_->rootModelIndex()));
    view->keyboardSearch(text);
    const int now = view->currentIndex().row();
    if (now < 0 || now == before) return;
    box_->setCurrentIndex(now);
    moved([this, now] {
      emit box_->activated(now);
      emit box_->textActivated(box_->itemText(now));
      return true;
    });
  }

  QComboBox* box_;
  TypingClock typing_;
  bool command_ = false;
};

ComboKeys* comboKeys(QComboBox* box) {
  if (auto* keys = box->findChild<ComboKeys*>(kComboKeysName, Qt::FindDirectChildrenOnly)) return keys;
  return new ComboKeys(box);
}
}  // namespace

void searchesTypedNames(QComboBox* box) { comboKeys(box); }

void onUserCommand(QComboBox* box, std::function<void()> action) {
  onUserChoice(box, std::move(action));
  comboKeys(box)->setCommand();
}

void closeOnEscape(QWidget* window, std::function<void()> close) {
  new EscapeCloses(window, std::move(close));
}

}  // namespace editor
