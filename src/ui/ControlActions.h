#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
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

void onUserChoice(QComboBox* box, std::function<void()> action);     // activated
// itemClicked, Enter, and every key that moves the current entry
void onUserChoice(QListWidget* list, std::function<void()> action);
void onUserChoice(QCheckBox* box, std::function<void()> action);     // clicked
void onUserEdit(QLineEdit* edit, std::function<void()> action);      // textEdited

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

// Selects the box's text from `caret` to the end; at the end, only places the caret.
void selectFromCaret(QLineEdit* edit, int caret);

// Entering the box selects its text from the caret to the end (all of it
// when the caret stands at the start).
void selectToEndOnFocus(QLineEdit* edit);

}  // namespace editor
