#include "ui/Dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "common/file_gate.h"
#include "common/pack_change.h"
#include "ui/ControlActions.h"
#include "ui/TextConvert.h"

namespace editor {

namespace {
QMessageBox::Icon boxIcon(DialogIcon icon) {
  switch (icon) {
    case DialogIcon::Information:
      return QMessageBox::Information;
    case DialogIcon::Warning:
      return QMessageBox::Warning;
    case DialogIcon::Question:
      return QMessageBox::Question;
    case DialogIcon::Critical:
      return QMessageBox::Critical;
    case DialogIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}
// A message box takes a button's letter without Alt, and a button takes
// Space; this one drops letters, a space amid them, and a question's space
// unless the user has moved the focus within the box since it opened.
class LettersNeedAlt : public QObject {
 public:
  explicit LettersNeedAlt(QMessageBox* box) : QObject(box), box_(box) {
    // On the application: a space goes to the focused button, never by the box.
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) || !watched->isWidgetType())
      return QObject::eventFilter(watched, event);
    auto* w = static_cast<QWidget*>(watched);
    if (w != box_ && !box_->isAncestorOf(w)) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease)
      return key->key() == Qt::Key_Space && droppedSpace_;  // the press did nothing
    const Qt::KeyboardModifiers commands = Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
    const bool command = (key->modifiers() & commands) != 0;
    const bool typedSpace = typing_.typedSpace(key);
    switch (key->key()) {
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Up:
      case Qt::Key_Down:
        moved_ = true;
        return false;
      case Qt::Key_Space:
        // A question's answer takes the user's own move onto it; a notice's
        // OK only a space of its own.
        droppedSpace_ = typedSpace || (!moved_ && box_->button(QMessageBox::No) != nullptr);
        return droppedSpace_;
      default:
        break;
    }
    if (!command && !key->text().isEmpty() && key->text().at(0).isLetterOrNumber()) {
      moved_ = false;
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QMessageBox* box_;
  TypingClock typing_;
  bool moved_ = false;
  bool droppedSpace_ = false;
};
}  // namespace

void lettersNeedAlt(QMessageBox* box) { new LettersNeedAlt(box); }

void setTextFittingTheScreen(QMessageBox* box, const QString& text) {
  // A box taller than the screen puts its buttons out of reach.
  constexpr int kMostLines = 25;
  constexpr int kMostCharacters = 1500;
  const QStringList lines = text.split(QLatin1Char('\n'));
  if (lines.size() <= kMostLines && text.size() <= kMostCharacters) {
    box->setText(text);
    return;
  }
  box->setText(lines.mid(0, kMostLines).join(QLatin1Char('\n')).left(kMostCharacters) +
               QStringLiteral("\n\n(The whole message is under \"Show Details...\".)"));
  box->setDetailedText(text);
}

void Dialogs::showRecoveryNotes() {
  for (const Message& note : takeRecoveryNotes()) {
    showBox(note.icon == MessageIcon::Warning ? DialogIcon::Warning : DialogIcon::Information,
            fromCp1252Lines(note.text), QString::fromLatin1(kProgramTitle));
  }
}

void Dialogs::message(DialogIcon icon, const QString& text, const QString& title) {
  showRecoveryNotes();
  showBox(icon, text, title);
}

Answer Dialogs::question(QuestionKind kind, DialogIcon icon, const QString& text, const QString& title) {
  showRecoveryNotes();
  return askBox(kind, icon, text, title);
}

void Dialogs::show(const Message& shown) {
  const DialogIcon icon = shown.icon == MessageIcon::Warning       ? DialogIcon::Warning
                          : shown.icon == MessageIcon::Information ? DialogIcon::Information
                                                                   : DialogIcon::None;
  const QString title = shown.title.empty() ? QString::fromLatin1(kProgramTitle)
                                            : fromCp1252(shown.title);
  message(icon, fromCp1252Lines(shown.text), title);
}

void Dialogs::showAll(const Messages& messages) {
  for (const Message& shown : messages) show(shown);
}

void QtDialogs::showBox(DialogIcon icon, const QString& text, const QString& title) {
  QMessageBox box(boxIcon(icon), title, QString(), QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  setTextFittingTheScreen(&box, text);
  lettersNeedAlt(&box);
  box.exec();
  gateForget();  // the disk may have changed while the box waited
}

Answer QtDialogs::askBox(QuestionKind kind, DialogIcon icon, const QString& text, const QString& title) {
  QMessageBox box(boxIcon(icon), title, QString(), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  setTextFittingTheScreen(&box, text);
  lettersNeedAlt(&box);
  // Enter alone never destroys: the user moves onto Yes first.
  box.setDefaultButton(kind == QuestionKind::Destructive ? QMessageBox::No : QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  const bool yes = box.exec() == QMessageBox::Yes;
  gateForget();  // the disk may have changed while the box waited
  return yes ? Answer::Yes : Answer::No;
}

}  // namespace editor
