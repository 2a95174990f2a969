#include "ui/Dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "common/file_gate.h"
#include "common/pack_change.h"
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
// A message box takes a button's letter without Alt; this one drops such letters.
class LettersNeedAlt : public QObject {
 public:
  explicit LettersNeedAlt(QMessageBox* box) : QObject(box) { box->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const Qt::KeyboardModifiers commands = Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
      if ((key->modifiers() & commands) == 0 && !key->text().isEmpty() && key->text().at(0).isLetterOrNumber())
        return true;
    }
    return QObject::eventFilter(watched, event);
  }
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

Answer Dialogs::question(DialogIcon icon, const QString& text, const QString& title) {
  showRecoveryNotes();
  return askBox(icon, text, title);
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

Answer QtDialogs::askBox(DialogIcon icon, const QString& text, const QString& title) {
  QMessageBox box(boxIcon(icon), title, QString(), QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  setTextFittingTheScreen(&box, text);
  lettersNeedAlt(&box);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  const bool yes = box.exec() == QMessageBox::Yes;
  gateForget();  // the disk may have changed while the box waited
  return yes ? Answer::Yes : Answer::No;
}

}  // namespace editor
