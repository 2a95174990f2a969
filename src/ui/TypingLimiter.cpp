#include "ui/TypingLimiter.h"

#include <QLineEdit>

#include <limits>

#include "common/cp1252.h"

namespace editor {

TypingLimiter::TypingLimiter(QLineEdit* edit, int limit)
    : QValidator(edit), edit_(edit), limit_(limit), lastLength_(edit->text().size()) {
  // Qt's own default limit (32,767) would cut a longer stored value the
  // program puts in; the limiter limits typing alone.
  liftLengthLimit(edit);
  connect(edit, &QLineEdit::textChanged, this,
          [this](const QString& text) { lastLength_ = text.size(); });
}

QValidator::State TypingLimiter::validate(QString& input, int& pos) const {
  // A text set by the program arrives with an empty undo history; the user's
  // typing always leaves a step to undo.
  if (!edit_->isUndoAvailable()) return Acceptable;

  for (qsizetype i = 0; i < input.size();) {
    const QChar c = input.at(i);
    const bool lineBreak = c == u'\r' || c == u'\n';
    if (lineBreak || !unicodeToCp1252(c.unicode()) || c.isSurrogate()) {
      input.remove(i, 1);
      if (pos > i) --pos;
    } else {
      ++i;
    }
  }
  if (limit_ >= 0) {
    const qsizetype allowed = std::max<qsizetype>(limit_, lastLength_);
    const qsizetype excess = input.size() - allowed;
    if (excess > 0) {
      // The typed characters end at the cursor: drop the tail of what was typed.
      const qsizetype cut = std::min<qsizetype>(excess, pos);
      input.remove(pos - cut, cut);
      pos -= static_cast<int>(cut);
      if (input.size() > allowed) return Invalid;
    }
  }
  return Acceptable;
}

void liftLengthLimit(QLineEdit* edit) {
  edit->setMaxLength(std::numeric_limits<int>::max());
}

TypingLimiter* setTypingLimit(QLineEdit* edit, int limit) {
  auto* limiter = qobject_cast<TypingLimiter*>(const_cast<QValidator*>(edit->validator()));
  if (limiter == nullptr) {
    limiter = new TypingLimiter(edit, limit);
    edit->setValidator(limiter);
  }
  limiter->setLimit(limit);
  return limiter;
}

}  // namespace editor
