#include "ui/Dialogs.h"

#include <QApplication>
#include <QMessageBox>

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
}  // namespace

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

void QtDialogs::message(DialogIcon icon, const QString& text, const QString& title) {
  QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

Answer QtDialogs::question(DialogIcon icon, const QString& text, const QString& title) {
  QMessageBox box(boxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace editor
