#include "support/FakeServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace editor {

namespace {
const char* iconName(DialogIcon icon) {
  switch (icon) {
    case DialogIcon::Information:
      return "information";
    case DialogIcon::Warning:
      return "warning";
    case DialogIcon::Question:
      return "question";
    case DialogIcon::Critical:
      return "critical";
    case DialogIcon::None:
      break;
  }
  return "no icon";
}
}  // namespace

void FakeDialogs::holdTheFocus() {
  if (!boxesTakeTheFocus) return;
  // A window of its own holds the live focus while it asks, as a real box
  // does; the program's window is active again only once the action has
  // run on, as the window manager makes it.
  // Boxes in a row go back to the window the first was shown over.
  if (QApplication::activeWindow() != nullptr) returnTo_ = QApplication::activeWindow();
  QPointer<QWidget> caller = returnTo_;
  QPushButton box(QStringLiteral("Yes"));
  box.show();
  QApplication::setActiveWindow(&box);
  box.setFocus();
  QTimer::singleShot(0, [caller] {
    if (caller == nullptr) return;
    caller->activateWindow();
    QApplication::setActiveWindow(caller);
  });
}

void PrintTo(const ShownBox& box, std::ostream* out) {
  *out << (box.question ? "question" : "message") << " [" << iconName(box.icon) << "] \""
       << box.title.toStdString() << "\": \"" << box.text.toStdString() << "\"";
}

FakeDialogs::~FakeDialogs() {
  for (const ShownBox& box : shown_)
    ADD_FAILURE() << "A message box the test did not expect: " << ::testing::PrintToString(box);
  if (!answers_.empty()) ADD_FAILURE() << answers_.size() << " queued answer(s) never asked for";
}

void FakeDialogs::showBox(DialogIcon icon, const QString& text, const QString& title) {
  shown_.push_back({icon, text, title, false});
  holdTheFocus();
}

Answer FakeDialogs::askBox(QuestionKind kind, DialogIcon icon, const QString& text, const QString& title) {
  shown_.push_back({icon, text, title, true});
  asked.emplace_back(text, kind);
  holdTheFocus();
  if (answers_.empty()) {
    ADD_FAILURE() << "A question nobody expected: " << text.toStdString();
    return Answer::No;
  }
  const Answer next = answers_.front();
  answers_.pop_front();
  return next;
}

std::vector<ShownBox> FakeDialogs::take() {
  std::vector<ShownBox> boxes;
  boxes.swap(shown_);
  return boxes;
}

ShownBox warningBox(const QString& text) { return {DialogIcon::Warning, text}; }
ShownBox informationBox(const QString& text) { return {DialogIcon::Information, text}; }
ShownBox questionBox(const QString& text, DialogIcon icon) {
  return {icon, text, QString::fromLatin1(kProgramTitle), true};
}

}  // namespace editor
