#pragma once
#include <QString>

class QMessageBox;

#include "common/message.h"

namespace editor {

enum class DialogIcon { None, Information, Warning, Question, Critical };
enum class Answer { Yes, No };
// What a Yes does. A question whose Yes deletes or discards (a file, a
// record, unsaved changes) opens on No, so Enter after typing never destroys.
enum class QuestionKind { Safe, Destructive };

// Every message box of the program goes through this, so tests can read the
// texts and answer the questions.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A box with an OK button.
  void message(DialogIcon icon, const QString& text, const QString& title);
  // A box with Yes and No.
  Answer question(QuestionKind kind, DialogIcon icon, const QString& text, const QString& title);

  void information(const QString& text, const QString& title = QString::fromLatin1(kProgramTitle)) {
    message(DialogIcon::Information, text, title);
  }
  void warning(const QString& text, const QString& title = QString::fromLatin1(kProgramTitle)) {
    message(DialogIcon::Warning, text, title);
  }
  Answer askYesNo(QuestionKind kind, const QString& text, DialogIcon icon = DialogIcon::None,
                  const QString& title = QString::fromLatin1(kProgramTitle)) {
    return question(kind, icon, text, title);
  }

  // Messages the core asked for (Windows-1252, CR LF line breaks), in order.
  void show(const Message& message);
  void showAll(const Messages& messages);

 protected:
  // The boxes themselves. Every box is preceded by what recoveries run by
  // reads and writes did since the last one (takeRecoveryNotes).
  virtual void showBox(DialogIcon icon, const QString& text, const QString& title) = 0;
  virtual Answer askBox(QuestionKind kind, DialogIcon icon, const QString& text, const QString& title) = 0;

 private:
  void showRecoveryNotes();
};

// Real message boxes, modal over the active window, their texts plain. A
// button's letter needs Alt, as in a standard dialog: a name typed on into
// the box never answers it. A destructive question opens with No as its
// default and focus.
class QtDialogs : public Dialogs {
 protected:
  void showBox(DialogIcon icon, const QString& text, const QString& title) override;
  Answer askBox(QuestionKind kind, DialogIcon icon, const QString& text, const QString& title) override;
};

// Makes the box's button letters work only with Alt, and Space never amid
// typed letters, nor on a question before the user has moved the focus
// within it by Tab or an arrow (QtDialogs does it to each box).
void lettersNeedAlt(QMessageBox* box);

// Sets the box's text so that the box fits the screen: a long text shows its
// first lines, and the whole of it under the box's details (QtDialogs does it
// to each box).
void setTextFittingTheScreen(QMessageBox* box, const QString& text);

}  // namespace editor
