#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "ui/ListClicks.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QWidget;

namespace editor {

// A value the program sets has the effect of the user's choice: the control's
// action runs, also when the value does not change. Each control's action is
// connected once to the user's signal here and remembered, and the set*
// functions below set a value and run that same action.

// Holds a control's action; a child of the control.
class ControlAction : public QObject {
  Q_OBJECT

 public:
  ControlAction(QObject* control, std::function<void()> action);
  void run() const {
    if (action_) action_();
  }

 private:
  std::function<void()> action_;
};

// Tells a space typed within a name from a space that acts: a space is typed
// while the last key the control took was a typed character, within the
// platform's keyboard search interval. Each control (or box) keeps its own.
class TypingClock {
 public:
  // Notes the key; true when it is a space within typed text.
  bool typedSpace(const QKeyEvent* key);

 private:
  bool typing() const;
  QElapsedTimer typedAt_;
};

void onUserChoice(QComboBox* box, std::function<void()> action);     // activated
// The same for a drop-down list whose choice is a command: while it is closed,
// a key that moves its entry only shows it, and Enter acts, as the command
// lists do; a choice in the open list acts at once.
void onUserCommand(QComboBox* box, std::function<void()> action);
// itemClicked, Enter and Space; a key that moves the current entry too when
// the role says so (movingKeysAct). A space typed within a name (the last key
// a typed character, within the platform's keyboard search interval) searches
// on, as a letter does. Without a current entry the keys move
// from before the first entry: Down and Home to the first, End to the last;
// the list, while it has the focus, marks its first entry (or itself, when
// empty), and Enter and Space act on that entry.
// The second press of a double click acts on nothing when the list changed
// after the first press (the click rebuilt it under the pointer).
void onUserChoice(QListWidget* list, ListRole role, std::function<void()> action);
// A list whose click changes with the screen's mode takes the mode's role.
void setListRole(QListWidget* list, ListRole role);
// The role the list was given; none for a list without an action.
std::optional<ListRole> listRole(const QListWidget* list);
void onUserChoice(QCheckBox* box, std::function<void()> action);     // clicked
void onUserEdit(QLineEdit* edit, std::function<void()> action);      // textEdited

// True while the control's action runs because a key only moved its entry
// (an arrow, or a typed name); false for a click, Enter and the program's own
// choice. An entry that is a command ("-- Add New --") acts only then.
bool movedByKey(const QObject* control);

// A closed drop-down list moves to the entry a typed name matches, spaces
// within the name included, as the lists do. Every drop-down gets it with the
// editor's look.
void searchesTypedNames(QComboBox* box);

// Runs the control's action, if it has one.
void runAction(QObject* control);

void setChoice(QComboBox* box, int index);
// Chooses the entry with exactly this text; false (and nothing runs) when there is none.
bool setChoiceText(QComboBox* box, const QString& text);
void setChoice(QListWidget* list, int row);
void setChecked(QCheckBox* box, bool checked);
void setEditText(QLineEdit* edit, const QString& text);
// The same, but a box set to the text it already holds runs nothing.
void setEditTextIfChanged(QLineEdit* edit, const QString& text);

// A box that opens on a click opens on Enter and Space too, and takes Tab.
void opensOnEnterAndSpace(QWidget* control, std::function<void()> open);

// Escape anywhere in the small window runs `close`, as its close control does.
void closeOnEscape(QWidget* window, std::function<void()> close);

// Selects the box's text from `caret` to the end; at the end, only places the caret.
void selectFromCaret(QLineEdit* edit, int caret);

// Entering the box selects its text from the caret to the end (all of it
// when the caret stands at the start); not by a click, nor when the focus is
// given back to it as it was (Qt::ActiveWindowFocusReason).
void selectToEndOnFocus(QLineEdit* edit);

}  // namespace editor
