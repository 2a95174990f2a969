#pragma once
#include <QValidator>

class QLineEdit;

namespace editor {

// Guards what the user types into a text box: at most `limit` characters
// (-1: no limit), only characters Windows-1252 holds, never a line break.
// Unlike QLineEdit::setMaxLength it leaves text set by the program whole: a
// longer text can be shortened but not lengthened by typing.
class TypingLimiter : public QValidator {
  Q_OBJECT

 public:
  TypingLimiter(QLineEdit* edit, int limit);
  void setLimit(int limit) { limit_ = limit; }
  int limit() const { return limit_; }
  State validate(QString& input, int& pos) const override;

 private:
  QLineEdit* edit_;
  int limit_;
  qsizetype lastLength_ = 0;  // length of the text before the change being validated
};

// Installs the guard on a text box, or changes the limit of the one installed.
TypingLimiter* setTypingLimit(QLineEdit* edit, int limit);
// Lifts Qt's default limit of a box (32,767 characters, which also cuts text
// the program sets) so that every stored value is shown and kept whole.
void liftLengthLimit(QLineEdit* edit);

}  // namespace editor
