#pragma once
#include <QString>

class QMessageBox;

#include "common/message.h"

namespace editor {

enum class DialogIcon { None, Information, Warning, Question, Critical };
enum class Answer { Yes, No };

// Every message box of the program goes through this, so tests can read the
// texts and answer the questions.
class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A box with an OK button.
  void message(DialogIcon icon, const QString& text, const QString& title);
  // A box with Yes and No.
  Answer question(DialogIcon icon, const QString& text, const QString& title);

  void information(const QString& text, const QString& title = QString::fromLatin1(kProgramTitle)) {
    message(DialogIcon::Information, text, title);
  }
  void warning(const QString& text, const QString& title = QString::fromLatin1(kProgramTitle)) {
    message(DialogIcon::Warning, text, title);
  }
  Answer askYesNo(const QString& text, DialogIcon icon = DialogIcon::None,
                  const QString& title = QString::fromLatin1(kProgramTitle)) {
    return question(icon, text, title);
  }

  // Messages the core asked for (Windows-1252, CR LF line breaks), in order.
  void show(const Message& message);
  void showAll(const Messages& messages);

 protected:
  // The boxes themselves. Every box is preceded by what recoveries run by
  // reads and writes did since the last one (takeRecoveryNotes).
  virtual void showBox(DialogIcon icon, const QString& text, const QString& title) = 0;
  virtual Answer askBox(DialogIcon icon, const QString& text, const QString& title) = 0;

 private:
  void showRecoveryNotes();
};

// Real message boxes, modal over the active window, their texts plain. A
// button's letter needs Alt, as in a standard dialog: a name typed on into
// the box never answers it.
class QtDialogs : public Dialogs {
 protected:
  void showBox(DialogIcon icon, const QString& text, const QString& title) override;
  Answer askBox(DialogIcon icon, const QString& text, const QString& title) override;
};

// Makes the box's button letters work only with Alt (QtDialogs does it to each box).
void lettersNeedAlt(QMessageBox* box);

// Sets the box's text so that the box fits the screen: a long text shows its
// first lines, and the whole of it under the box's details (QtDialogs does it
// to each box).
void setTextFittingTheScreen(QMessageBox* box, const QString& text);

}  // namespace editor
