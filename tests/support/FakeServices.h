#pragma once
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <deque>
#include <ostream>
#include <utility>
#include <vector>

#include "support/fake_random.h"
#include "ui/Services.h"

namespace editor {

// One message box as the program asked for it.
struct ShownBox {
  DialogIcon icon = DialogIcon::None;
  QString text;
  QString title = QString::fromLatin1(kProgramTitle);
  bool question = false;
  bool operator==(const ShownBox&) const = default;
};
void PrintTo(const ShownBox& box, std::ostream* out);

// Records every box and answers questions from a queue. A question with no
// answer queued, a box the test never took, and an answer never asked for
// each fail the test; nothing ever waits for a click.
class FakeDialogs : public Dialogs {
 public:
  ~FakeDialogs() override;

  void answer(Answer next) { answers_.push_back(next); }
  // Every question asked, with its kind, since the fake was made (take() keeps them).
  std::vector<std::pair<QString, QuestionKind>> asked;
  // Each box takes the live focus in a window of its own while it shows, and
  // gives the program's window back only when the event loop runs next.
  bool boxesTakeTheFocus = false;
  // The boxes shown since the last call; the test has seen them.
  std::vector<ShownBox> take();

 protected:
  void showBox(DialogIcon icon, const QString& text, const QString& title) override;
  Answer askBox(QuestionKind kind, DialogIcon icon, const QString& text, const QString& title) override;

 private:
  void holdTheFocus();
  QPointer<QWidget> returnTo_;
  std::vector<ShownBox> shown_;
  std::deque<Answer> answers_;
};

// Builders for expected boxes.
ShownBox warningBox(const QString& text);
ShownBox informationBox(const QString& text);
ShownBox questionBox(const QString& text, DialogIcon icon = DialogIcon::None);

class FakeWebOpener : public WebOpener {
 public:
  bool openUrl(const QUrl& address) override {
    opened.push_back(address);
    return succeeds;
  }
  std::vector<QUrl> opened;
  bool succeeds = true;
};

class FakeClipboard : public Clipboard {
 public:
  QString text() const override { return content; }
  void setText(const QString& text) override { content = text; }
  QString content;
};

class FakeProgramEnd : public ProgramEnd {
 public:
  void endProgram() override { ++ends; }
  int ends = 0;
};

// All the fakes, and the services made of them, for a screen under test.
struct FakeServices {
  FakeDialogs dialogs;
  FakeWebOpener web;
  FakeClipboard clipboard;
  FakeRandom random;
  FakeProgramEnd programEnd;
  Services services{dialogs, web, clipboard, random, programEnd};
};

}  // namespace editor
