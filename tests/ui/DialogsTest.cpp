#include <gmock/gmock.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "common/pack_change.h"
#include "common/text_file.h"
#include "support/FakeServices.h"
#include "support/read_only.h"
#include "support/temp_dir.h"
#include "ui/Dialogs.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;

// A recovery a read carried out (its caller only reads on) is told before the
// program's next box, whichever kind it is, and only once.
TEST(DialogsTest, recoveryOfAReadIsToldBeforeTheNextBox) {
  takeRecoveryNotes();  // what other tests' reads left
  TempDir dir;
  const fs::path pack = dir.path() / "Data Packs" / "P";
  fs::create_directories(pack);
  ASSERT_TRUE(saveLines(pack / "a.qz1", {"old a"}));
  ASSERT_TRUE(saveLines(pack / "b.qz1", {"old b"}));
  {
    PackChange change(pack);
    ASSERT_TRUE(saveLines(pack / "a.qz1", {"new a"}));
    ASSERT_TRUE(saveLines(pack / "b.qz1", {"new b"}));
    StepHook failSecondRename([](int step) { return step == 4; });
    ASSERT_FALSE(change.commit());
    ASSERT_TRUE(change.made());
  }
  ASSERT_EQ(readLines(pack / "b.qz1"), Lines{"new b"});

  FakeDialogs dialogs;
  dialogs.answer(Answer::Yes);
  EXPECT_EQ(dialogs.askYesNo(QuestionKind::Safe, QStringLiteral("Go on?")), Answer::Yes);
  dialogs.warning(QStringLiteral("Later"));
  EXPECT_THAT(dialogs.take(),
              ElementsAre(informationBox(QStringLiteral(
                              "An interrupted save was completed: a.qz1, b.qz1.")),
                          questionBox(QStringLiteral("Go on?")), warningBox(QStringLiteral("Later"))));
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

// Keys sent to the real question box while it waits; the answer it gave.
Answer askWhileTyping(QuestionKind kind, const std::function<void(QMessageBox*)>& keys) {
  QTimer::singleShot(0, [keys] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    keys(box);
    // Whatever the keys did not answer, Escape does (as No).
    if (box->isVisible()) QTest::keyClick(box, Qt::Key_Escape);
  });
  QtDialogs dialogs;
  return dialogs.askYesNo(kind, QStringLiteral("Delete?"));
}

void typeOn(QMessageBox* box, const QString& text) {
  for (const QChar c : text) {
    QWidget* at = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box;
    QTest::keyClicks(at, QString(c));
  }
}

// A destructive question opens on No; no typed letter, digit or space
// answers any question, while Enter, Alt+Y and the user's own move onto a
// button (then Enter or Space) do.
TEST(QuestionBoxTest, typedTextAnswersNothing_destructiveOpensOnNo) {
  struct Case {
    const char* keys;
    QuestionKind kind;
    std::function<void(QMessageBox*)> send;
    Answer expected;
    bool answeredByKeys;
  };
  const auto typed = [](const char* text) {
    return [text](QMessageBox* box) { typeOn(box, QString::fromLatin1(text)); };
  };
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return [k, m](QMessageBox* box) {
      QWidget* at = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : box;
      QTest::keyClick(at, k, m);
    };
  };
  const auto then = [](std::function<void(QMessageBox*)> a, std::function<void(QMessageBox*)> b) {
    return [a, b](QMessageBox* box) {
      a(box);
      b(box);
    };
  };
  const std::vector<Case> cases = {
      {"trail x", QuestionKind::Destructive, typed("trail x"), Answer::No, false},
      {"Mr. O'Neil y 1 n", QuestionKind::Destructive, typed("Mr. O'Neil y 1 n"), Answer::No, false},
      {"space alone", QuestionKind::Destructive, key(Qt::Key_Space), Answer::No, false},
      {"Enter", QuestionKind::Destructive, key(Qt::Key_Return), Answer::No, true},
      {"Alt+Y", QuestionKind::Destructive, key(Qt::Key_Y, Qt::AltModifier), Answer::Yes, true},
      {"Shift+Tab onto Yes, Space", QuestionKind::Destructive,
       then(key(Qt::Key_Backtab, Qt::ShiftModifier), key(Qt::Key_Space)), Answer::Yes, true},
      {"Tab onto Yes, Enter", QuestionKind::Destructive, then(key(Qt::Key_Tab), key(Qt::Key_Return)), Answer::Yes,
       true},
      {"Tab, then a typed space", QuestionKind::Destructive, then(key(Qt::Key_Tab), typed("x ")), Answer::No, false},
      {"safe: typed y and space", QuestionKind::Safe, typed("y y"), Answer::No, false},
      {"safe: Enter", QuestionKind::Safe, key(Qt::Key_Return), Answer::Yes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    bool openedOnNo = false;
    bool answered = false;
    const Answer answer = askWhileTyping(c.kind, [&](QMessageBox* box) {
      QAbstractButton* no = box->button(QMessageBox::No);
      openedOnNo = static_cast<QAbstractButton*>(box->defaultButton()) == no &&
                   QApplication::focusWidget() == static_cast<QWidget*>(no);
      c.send(box);
      // A button's letter clicks it as drawn: pressed, then released a moment later.
      if (c.answeredByKeys) (void)QTest::qWaitFor([box] { return !box->isVisible(); }, 5000);
      answered = !box->isVisible();
    });
    EXPECT_EQ(openedOnNo, c.kind == QuestionKind::Destructive);
    EXPECT_EQ(answered, c.answeredByKeys);
    EXPECT_EQ(answer, c.expected);
  }
}

// A notice's OK takes a space of its own, never one amid typed letters.
TEST(QuestionBoxTest, noticeClosesOnItsOwnSpaceOnly) {
  bool closedByTyping = true;
  bool closedBySpace = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    typeOn(box, QStringLiteral("ok x "));
    closedByTyping = !box->isVisible();
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    closedBySpace = !box->isVisible();
    if (box->isVisible()) QTest::keyClick(box, Qt::Key_Escape);
  });
  QtDialogs dialogs;
  dialogs.information(QStringLiteral("Saved."));
  EXPECT_FALSE(closedByTyping);
  EXPECT_TRUE(closedBySpace);
}

}  // namespace
}  // namespace editor
