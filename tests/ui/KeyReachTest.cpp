// What a mouse reaches, keys reach, and every focus shows: typed names in
// drop-downs, lists without a current entry, marks on coloured and dark
// controls, information marks.
#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

#include "support/FakeServices.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/ControlLook.h"
#include "ui/InfoMark.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"

namespace editor {
namespace {

QImage drawn(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The pixels that change when `w` takes the focus from `away`, counted by
// whether they stand out from `around` at 3:1 or more.
struct Mark {
  int strong = 0, weak = 0;
};
Mark markOf(QWidget* w, QWidget* away, const QColor& around) {
  away->setFocus();
  const QImage plain = drawn(w);
  w->setFocus();
  const QImage marked = drawn(w);
  Mark mark;
  for (int y = 0; y < marked.height(); ++y)
    for (int x = 0; x < marked.width(); ++x)
      if (marked.pixel(x, y) != plain.pixel(x, y))
        ++(contrastRatio(marked.pixelColor(x, y), around) >= kFocusMarkContrast ? mark.strong : mark.weak);
  return mark;
}

class KeyReachTest : public ::testing::Test {
 protected:
  KeyReachTest() {
    setBackColour(&screen, Black);
    screen.resize(500, 400);
    away->setGeometry(400, 350, 90, 30);
  }
  void showScreen() {
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
  }

  QWidget screen;
  QWidget* away = new QListWidget(&screen);
};

// A name typed into a closed drop-down, spaces and all, moves to its entry
// without opening the list; the action sees a key's move. A command box only
// shows the entry, and Enter acts.
TEST_F(KeyReachTest, closedDropDown_typedNameWithSpaces_movesToItsEntry) {
  const QStringList names{"Abby Bishop", "Abby Blackwood", "Zed Abby"};
  auto* value = new QComboBox(&screen);
  auto* command = new QComboBox(&screen);
  std::vector<std::pair<QString, bool>> chosen;
  int commands = 0;
  for (QComboBox* box : {value, command}) box->addItems(names);
  onUserChoice(value, [&] { chosen.emplace_back(value->currentText(), movedByKey(value)); });
  onUserCommand(command, [&] { ++commands; });
  value->setGeometry(10, 10, 200, 30);
  command->setGeometry(10, 50, 200, 30);
  showScreen();

  value->setFocus();
  QTest::keyClicks(value, QStringLiteral("Abby Blackwood"));
  EXPECT_EQ(value->currentText(), "Abby Blackwood");
  EXPECT_FALSE(value->view()->isVisible()) << "the space opened the list";
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(chosen.back(), std::pair(QStringLiteral("Abby Blackwood"), true));

  command->setFocus();
  QTest::keyClicks(command, QStringLiteral("Zed A"));
  EXPECT_EQ(command->currentText(), "Zed Abby");
  EXPECT_FALSE(command->view()->isVisible());
  EXPECT_EQ(commands, 0);
  QTest::keyClick(command, Qt::Key_Return);
  EXPECT_EQ(commands, 1);
  setChoice(value, 0);  // the program's own choice is no key's move
  EXPECT_EQ(chosen.back(), std::pair(QStringLiteral("Abby Bishop"), false));
}

// A list that takes the focus with no current entry marks its first entry
// (the whole list when empty) at 3:1 on navy, and Enter acts on that entry.
TEST_F(KeyReachTest, listWithoutCurrentEntry_marksWhatEnterTakes) {
  auto* list = new QListWidget(&screen);
  auto* empty = new QListWidget(&screen);
  std::vector<QString> acted;
  for (QListWidget* l : {list, empty}) {
    setBackColour(l, Navy);
    setForeColour(l, White);
    onUserChoice(l, ListRole::PackList, [&acted, l] {
      acted.push_back(l->currentItem() != nullptr ? l->currentItem()->text() : QStringLiteral("none"));
    });
  }
  list->addItems({QStringLiteral("Stand-up"), QStringLiteral("Brawl")});
  list->setCurrentRow(-1);
  list->setGeometry(10, 10, 200, 120);
  empty->setGeometry(10, 150, 200, 120);
  showScreen();

  for (QListWidget* l : {list, empty}) {
    const Mark mark = markOf(l, away, toQColor(Navy));
    EXPECT_GE(mark.strong, 2 * 150) << (l == list ? "list" : "empty list");
  }
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(acted, std::vector<QString>{QStringLiteral("Stand-up")});
  QTest::keyClick(list, Qt::Key_Down);  // from there on as usual
  EXPECT_EQ(list->currentItem()->text(), "Brawl");
}

// Check boxes, read-only texts and coloured buttons mark the focus at 3:1
// against what lies round the mark; a button keeps its caption's colour.
TEST_F(KeyReachTest, checkBoxReadOnlyTextAndColouredButton_focusStandsOut) {
  auto* check = new QCheckBox(QStringLiteral("Retired"), &screen);
  setForeColour(check, White);
  check->setGeometry(10, 10, 200, 30);
  auto* text = new QPlainTextEdit(&screen);
  text->setReadOnly(true);
  text->setPlainText(QStringLiteral("A description."));
  setBackColour(text, Navy);
  setForeColour(text, White);
  text->setGeometry(10, 50, 300, 100);
  std::vector<std::pair<LabelButton*, VbColour>> buttons;
  int top = 160;
  for (VbColour colour : {DarkYellow, VbColour{0x00FFFF00}, VbColour{0x0000FF00}, Navy}) {
    LabelButton* b = makeNavyButton(&screen, "Option", "Select Mode", 12);
    setBackColour(b, colour);
    b->setGeometry(10, top, 200, 36);
    top += 44;
    buttons.emplace_back(b, colour);
  }
  showScreen();

  const Mark checkMark = markOf(check, away, toQColor(Black));
  EXPECT_GE(checkMark.strong, 40);
  const Mark textMark = markOf(text, away, toQColor(Navy));
  EXPECT_GE(textMark.strong, 200);
  for (const auto& [button, colour] : buttons) {
    const Mark mark = markOf(button, away, toQColor(colour));
    EXPECT_GE(mark.strong, 100) << toQColor(colour).name().toStdString();
    EXPECT_EQ(mark.weak, 0) << toQColor(colour).name().toStdString();
    EXPECT_EQ(button->palette().color(button->foregroundRole()), QColor(Qt::white));
  }
}

// A mark whose text is all it has shows it on Enter and Space, as hovering does.
TEST_F(KeyReachTest, informationMark_showsItsTextOnEnterAndSpace) {
  InfoMark mark = makeInfoMark(&screen, "infoi", "InfoShape", 600, 600, 375, 12);
  mark.setToolTip(QStringLiteral("Game Starts: 1 May 2022"));
  mark.showTipWhenPressed();
  showScreen();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    QToolTip::hideText();
    mark.mark->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), mark.mark);
    QTest::keyClick(mark.mark, key);
    EXPECT_TRUE(QToolTip::isVisible()) << key;
    EXPECT_EQ(QToolTip::text(), "Game Starts: 1 May 2022");
  }
  QToolTip::hideText();
}

}  // namespace
}  // namespace editor
