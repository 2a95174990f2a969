#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "support/FakeServices.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/ControlLook.h"
#include "ui/Dialogs.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/LaterPicture.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/SortedList.h"
#include "ui/TextConvert.h"
#include "ui/TypingLimiter.h"
#include "ui/ValueBox.h"
#include "ui/WebAddresses.h"

namespace editor {
namespace {

using ::testing::ElementsAre;

QStringList entries(const QListWidget& list) {
  QStringList texts;
  for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
  return texts;
}

// A box whose text is longer than the screen shows its first lines and keeps
// the whole under its details, so its buttons stay on the screen.
TEST(DialogsTest, longText_boxFitsTheScreen) {
  const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
  QStringList lines;
  for (int i = 0; i < 2000; ++i) lines << QStringLiteral("The file 'f%1.qz1' could not be read.").arg(i);
  const QString longText = lines.join(QLatin1Char('\n'));
  for (const QString& text : {longText, QString(20000, QLatin1Char('x'))}) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Title"), QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    setTextFittingTheScreen(&box, text);
    EXPECT_EQ(box.detailedText(), text);
    EXPECT_LT(box.sizeHint().height(), std::min(screenHeight, 721));
  }
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Title"), QString(), QMessageBox::Ok);
  setTextFittingTheScreen(&box, QStringLiteral("Short."));
  EXPECT_EQ(box.text(), QStringLiteral("Short."));
  EXPECT_TRUE(box.detailedText().isEmpty());
}

TEST(ColoursTest, vbColours_convertFromBlueGreenRed) {
  const std::pair<VbColour, QColor> cases[] = {
      {StatusGreen, QColor(0, 192, 0)},     {StatusRed, QColor(255, 0, 0)},
      {StatusOrange, QColor(255, 128, 0)},  {ChosenNavy, QColor(0, 0, 128)},
      {NotChosenGrey, QColor(192, 192, 192)}, {DarkYellow, QColor(192, 192, 0)},
      {ModeGrey, QColor(128, 128, 128)},
  };
  for (const auto& [vb, expected] : cases) EXPECT_EQ(toQColor(vb), expected) << std::hex << vb;
}

// A picture given for later is decoded when its label is first shown or asked
// for, not before; one set on the label meanwhile is kept.
TEST(LaterPictureTest, decodedWhenShownOrAsked_aPictureSetMeanwhileWins) {
  const QString nopic = QStringLiteral(":/images/nopic.png");
  QWidget screen;
  auto* shown = new QLabel(&screen);
  auto* asked = new QLabel(&screen);
  auto* replaced = new QLabel(&screen);
  for (QLabel* label : {shown, asked, replaced}) setPictureWhenShown(label, nopic);
  asked->hide();
  QPixmap own(3, 3);
  own.fill(Qt::red);
  replaced->setPixmap(own);
  EXPECT_TRUE(shown->pixmap().isNull());
  EXPECT_TRUE(asked->pixmap().isNull());

  screen.show();
  EXPECT_EQ(shown->pixmap().size(), QSize(200, 200));
  EXPECT_TRUE(asked->pixmap().isNull());
  EXPECT_EQ(pictureOf(asked).size(), QSize(200, 200));
  EXPECT_EQ(asked->pixmap().cacheKey(), pictureOf(asked).cacheKey());
  EXPECT_EQ(replaced->pixmap().size(), QSize(3, 3));
}

TEST(PlacementTest, twips_becomePixelsAtFifteenEach) {
  QWidget parent;
  QWidget child(&parent);
  placeTwips(&child, 2760, 4920, 4575, 2535);
  EXPECT_EQ(child.geometry(), QRect(184, 328, 305, 169));
  EXPECT_EQ(screenSize(), QSize(1000, 721));
}

TEST(PlacementTest, centredPosition_roundsDown) {
  struct Case {
    QRect caller;
    QSize window;
    QPoint expected;
  };
  const Case cases[] = {
      {QRect(100, 50, 1000, 721), QSize(585, 349), QPoint(307, 236)},  // halves of 415, 372
      {QRect(0, 0, 1000, 721), QSize(1000, 721), QPoint(0, 0)},
      {QRect(10, 10, 100, 100), QSize(201, 101), QPoint(-41, 9)},  // -50.5 and -0.5 go down
  };
  for (const Case& c : cases) EXPECT_EQ(centredPosition(c.caller, c.window), c.expected);
}

TEST(TextConvertTest, everyByte_survivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(toCp1252(fromCp1252(all)), all);
  EXPECT_EQ(fromCp1252("\x80 caf\xE9"), QString::fromUtf8("\u20AC caf\u00E9"));
  EXPECT_EQ(toCp1252(QString::fromUtf8("\u65E5 ok")), "? ok");
  EXPECT_EQ(fromCp1252Lines("one\r\ntwo\rthree\nfour"), QStringLiteral("one\ntwo\nthree\nfour"));
}

class TypingLimiterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setTypingLimit(&edit, 5);
    edit.show();
  }
  QLineEdit edit;
};

TEST_F(TypingLimiterTest, typing_stopsAtTheLimit) {
  QTest::keyClicks(&edit, QStringLiteral("abcdefgh"));
  EXPECT_EQ(edit.text(), QStringLiteral("abcde"));
  edit.setCursorPosition(2);
  QTest::keyClick(&edit, Qt::Key_Delete);
  QTest::keyClick(&edit, Qt::Key_Delete);
  edit.insert(QStringLiteral("XYZW"));  // a paste keeps what fits
  EXPECT_EQ(edit.text(), QStringLiteral("abXYe"));
  EXPECT_EQ(edit.cursorPosition(), 4);
}

TEST_F(TypingLimiterTest, programText_staysWholeAndOnlyShrinksByTyping) {
  edit.setText(QStringLiteral("0123456789"));
  EXPECT_EQ(edit.text(), QStringLiteral("0123456789"));
  EXPECT_TRUE(edit.hasAcceptableInput());
  edit.setCursorPosition(10);
  QTest::keyClicks(&edit, QStringLiteral("xy"));
  EXPECT_EQ(edit.text(), QStringLiteral("0123456789"));
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), QStringLiteral("012345678"));
  QTest::keyClicks(&edit, QStringLiteral("z"));  // still over the limit: no typing
  EXPECT_EQ(edit.text(), QStringLiteral("012345678"));
  edit.selectAll();
  QTest::keyClicks(&edit, QStringLiteral("abcdefg"));  // replacing it all
  EXPECT_EQ(edit.text(), QStringLiteral("abcde"));
}

TEST_F(TypingLimiterTest, typedText_losesLineBreaksAndForeignCharacters) {
  setTypingLimit(&edit, 20);
  for (const QString& typed : QString::fromUtf8("a\u65E5b\u00E9c").split(QString(), Qt::SkipEmptyParts))
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_A, typed, Qt::NoModifier);
  EXPECT_EQ(edit.text(), QString::fromUtf8("ab\u00E9c"));
  edit.insert(QStringLiteral("d\r\ne"));  // as a paste arrives
  EXPECT_EQ(edit.text(), QString::fromUtf8("ab\u00E9cde"));
}

TEST(ControlActionsTest, programSetValue_runsTheActionEvenUnchanged) {
  QComboBox box;
  box.addItems({"Monday", "Tuesday"});
  int runs = 0;
  onUserChoice(&box, [&] { ++runs; });
  setChoice(&box, 1);
  setChoice(&box, 1);
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(setChoiceText(&box, QStringLiteral("monday")));  // exact text only
  EXPECT_TRUE(setChoiceText(&box, QStringLiteral("Monday")));
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(box.currentIndex(), 0);
  emit box.activated(0);  // the user's pick
  EXPECT_EQ(runs, 4);
  onUserChoice(&box, [&] { runs += 10; });  // a new action replaces the old, once
  emit box.activated(0);
  EXPECT_EQ(runs, 14);
}

TEST(ControlActionsTest, userClickOnListEntry_runsTheAction) {
  QListWidget list;
  list.addItems({"one", "two"});
  list.show();
  QString chosen;
  onUserChoice(&list, ListRole::PackList, [&] { chosen = list.currentItem()->text(); });
  const QRect second = list.visualItemRect(list.item(1));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(chosen, QStringLiteral("two"));
  setChoice(&list, 0);
  EXPECT_EQ(chosen, QStringLiteral("one"));
}

TEST(LabelButtonTest, clickCountsOnlyWhenReleasedOverTheLabel) {
  LabelButton button(QStringLiteral("<b>Exit</b>"));
  button.resize(100, 30);
  button.show();
  QSignalSpy clicks(&button, &LabelButton::clicked);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(300, 5));
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(button.textFormat(), Qt::PlainText);
}

// Enter and Space act as a click while the button has the focus; other keys
// and modifiers do nothing. The focus mark is a frame in the text colour.
TEST(LabelButtonTest, enterAndSpaceClick_tabReachesIt_focusShows) {
  QWidget screen;
  screen.resize(300, 100);
  LabelButton* button = makeNavyButton(&screen, "Button", "Save", 12);
  button->setGeometry(10, 10, 200, 40);
  screen.show();
  QApplication::setActiveWindow(&screen);
  EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
  button->clearFocus();  // the window gave it the focus as its only control
  const QImage plain = button->grab().toImage();
  button->setFocus();
  ASSERT_TRUE(button->hasFocus());
  const QImage marked = button->grab().toImage();
  EXPECT_NE(plain, marked);
  const QPoint markTop(button->width() / 2, 2);  // inside the border, on a dash
  EXPECT_EQ(plain.pixelColor(markTop), toQColor(Navy));
  EXPECT_EQ(marked.pixelColor(markTop), toQColor(White));
  QSignalSpy clicks(button, &LabelButton::clicked);
  QTest::keyClick(button, Qt::Key_Return);
  QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 3);
  QTest::keyClick(button, Qt::Key_S);
  QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(clicks.count(), 3);
}

// Tab and Shift+Tab walk a screen left to right, top to bottom, whatever
// order the controls were made in; hidden and disabled controls are passed
// by. Enter acts on a push button. A new screen starts at its first control;
// going back gives the focus to the control that opened the other screen.
TEST(MainWindowTest, tabWalksInReadingOrder_andTheFocusComesBack) {
  FakeProgramEnd programEnd;
  MainWindow window(programEnd);
  auto* start = new QWidget;
  auto* screen = new QWidget;
  auto* other = new QWidget;
  for (QWidget* page : {start, screen, other}) window.addScreen(page);
  LabelButton* lowRight = makeNavyButton(screen, "LowRight", "4", 12);
  LabelButton* lowLeft = makeNavyButton(screen, "LowLeft", "3", 12);
  auto* edit = new QLineEdit(screen);
  LabelButton* disabled = makeNavyButton(screen, "Disabled", "-", 12);
  LabelButton* hidden = makeNavyButton(screen, "Hidden", "-", 12);
  auto* push = new QPushButton(QStringLiteral("1"), screen);
  lowRight->setGeometry(300, 300, 100, 30);
  lowLeft->setGeometry(10, 302, 100, 30);  // a line's slack below its neighbour
  edit->setGeometry(200, 100, 100, 30);
  disabled->setGeometry(100, 200, 100, 30);
  disabled->setEnabled(false);
  hidden->setGeometry(100, 250, 100, 30);
  push->setGeometry(10, 10, 100, 30);
  LabelButton* otherFirst = makeNavyButton(other, "OtherFirst", "x", 12);
  otherFirst->setGeometry(10, 10, 100, 30);
  int pushed = 0;
  QObject::connect(push, &QPushButton::clicked, [&] { ++pushed; });
  QObject::connect(lowLeft, &LabelButton::clicked, [&] { window.SwitchScreen(screen, other); });
  QObject::connect(otherFirst, &LabelButton::clicked, [&] { window.SwitchScreen(other, screen); });
  window.show();
  QApplication::setActiveWindow(&window);
  window.SwitchScreen(nullptr, screen);
  hidden->hide();
  EXPECT_EQ(readingOrder(screen), (std::vector<QWidget*>{push, edit, lowLeft, lowRight}));
  ASSERT_EQ(QApplication::focusWidget(), push)
      << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, m);
  };
  key(Qt::Key_Return);
  EXPECT_EQ(pushed, 1);
  std::vector<QWidget*> walked;
  for (int i = 0; i < 4; ++i) {
    key(Qt::Key_Tab);
    walked.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(walked, (std::vector<QWidget*>{edit, lowLeft, lowRight, push}));
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), lowRight);
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), lowLeft);
  key(Qt::Key_Space);
  ASSERT_EQ(window.currentScreen(), other);
  EXPECT_EQ(QApplication::focusWidget(), otherFirst);
  key(Qt::Key_Return);
  ASSERT_EQ(window.currentScreen(), screen);
  EXPECT_EQ(QApplication::focusWidget(), lowLeft);
}

// Tab goes down a column before the one beside it; a control of the column
// that is hidden or disabled is passed over without losing the column, and
// Shift+Tab walks the same way back.
TEST(MainWindowTest, tabFollowsAColumnPastItsHiddenAndDisabledControls) {
  FakeProgramEnd programEnd;
  MainWindow window(programEnd);
  auto* screen = new QWidget;
  window.addScreen(screen);
  // Rows side by side: "L0" beside "R0", and so on down.
  std::vector<LabelButton*> column;
  for (int row = 0; row < 4; ++row) {
    for (const char* side : {"L", "R"}) {
      const QString name = QString::fromLatin1(side) + QString::number(row);
      LabelButton* b = makeNavyButton(screen, name.toLatin1().constData(), name.toLatin1().constData(), 12);
      b->setGeometry(*side == 'L' ? 10 : 200, 10 + 40 * row, 100, 30);
      if (*side == 'L') column.push_back(b);
    }
  }
  for (std::size_t row = 1; row < column.size(); ++row) tabRightAfter(column[row], column[row - 1]);
  window.show();
  QApplication::setActiveWindow(&window);
  window.SwitchScreen(nullptr, screen);
  const auto walk = [screen](Qt::Key key) {
    focusFirstControl(screen);
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (std::size_t i = 1; i < readingOrder(screen).size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      walked << QApplication::focusWidget()->objectName();
    }
    return walked.join(' ');
  };
  const struct {
    std::vector<int> hidden, disabled;
    const char* forward;
    const char* backward;
  } cases[] = {
      {{}, {}, "L0 L1 L2 L3 R0 R1 R2 R3", "L0 R3 R2 R1 R0 L3 L2 L1"},
      {{1}, {}, "L0 L2 L3 R0 R1 R2 R3", "L0 R3 R2 R1 R0 L3 L2"},
      {{1}, {2}, "L0 L3 R0 R1 R2 R3", "L0 R3 R2 R1 R0 L3"},
      {{3}, {}, "L0 L1 L2 R0 R1 R2 R3", "L0 R3 R2 R1 R0 L2 L1"},
      // Its head gone, the column starts where its first control stands.
      {{0}, {}, "R0 L1 L2 L3 R1 R2 R3", "R0 R3 R2 R1 L3 L2 L1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.forward);
    for (std::size_t row = 0; row < column.size(); ++row) {
      const auto in = [row](const std::vector<int>& rows) {
        return std::find(rows.begin(), rows.end(), static_cast<int>(row)) != rows.end();
      };
      column[row]->setVisible(!in(c.hidden));
      column[row]->setEnabled(!in(c.disabled));
    }
    EXPECT_EQ(walk(Qt::Key_Tab).toStdString(), c.forward);
    EXPECT_EQ(walk(Qt::Key_Backtab).toStdString(), c.backward);
  }
}

// A message box takes a button's letter only with Alt, so a name typed on
// into it never answers it.
TEST(DialogsTest, buttonLettersNeedAlt) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("t"), QStringLiteral("Delete?"),
                  QMessageBox::Yes | QMessageBox::No);
  lettersNeedAlt(&box);
  box.show();
  QApplication::setActiveWindow(&box);
  QAbstractButton* yes = box.button(QMessageBox::Yes);
  QAbstractButton* no = box.button(QMessageBox::No);
  for (Qt::Key letter : {Qt::Key_Y, Qt::Key_N, Qt::Key_O}) QTest::keyClick(&box, letter);
  QTest::keyClicks(yes, QStringLiteral("yn"));
  EXPECT_FALSE(yes->isDown());
  EXPECT_FALSE(no->isDown());
  EXPECT_EQ(box.clickedButton(), nullptr);
}

// Escape acts as the box's Cancel; the box takes the focus when it opens and
// gives it back to the control that had it when it closes.
TEST(ValueBoxTest, escapeCancels_theFocusGoesInAndComesBack) {
  QWidget screen;
  screen.resize(1000, 721);
  auto* opener = new QLineEdit(&screen);
  opener->setGeometry(300, 200, 100, 30);
  auto* box = new ValueBox(&screen);
  int cancels = 0;
  box->cancelClicked = [&] {
    ++cancels;
    box->close();
  };
  screen.show();
  QApplication::setActiveWindow(&screen);
  opener->setFocus();
  box->open(QStringLiteral("Header"), QStringLiteral("5"), QStringLiteral("5"), QString());
  EXPECT_EQ(QApplication::focusWidget(), box->BoxText);
  EXPECT_TRUE(opener->isHidden());  // under the frame
  QTest::keyClick(box->BoxText, Qt::Key_Escape);
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(box->isOpen());
  QApplication::processEvents();
  EXPECT_TRUE(opener->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), opener);
}

TEST(SortedListTest, entries_keepTheListOrder) {
  QListWidget list;
  fillSorted(&list, {"zeta", "Beta", "- Cancel", "alpha", "10 Pack"});
  EXPECT_THAT(entries(list), ElementsAre("- Cancel", "10 Pack", "alpha", "Beta", "zeta"));
  addSorted(&list, "BETA");
  addSorted(&list, "omega");
  EXPECT_THAT(entries(list),
              ElementsAre("- Cancel", "10 Pack", "alpha", "Beta", "BETA", "omega", "zeta"));
}

TEST(MainWindowTest, window_isFixedAndSwitchesPages) {
  FakeProgramEnd programEnd;
  MainWindow window(programEnd);
  EXPECT_EQ(window.windowTitle(),
            QStringLiteral("Quazmire: Tollvane Edition - Zovudora Ziva Vozu Varede"));
  EXPECT_EQ(window.minimumSize(), QSize(1000, 721));
  EXPECT_EQ(window.maximumSize(), QSize(1000, 721));
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

  auto* first = new QLineEdit;
  auto* second = new QLineEdit;
  window.addScreen(first);
  window.addScreen(second);
  window.show();
  window.activateWindow();
  window.SwitchScreen(first, second);
  EXPECT_EQ(window.currentScreen(), second);
  EXPECT_TRUE(second->isVisible());
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(second->size(), QSize(1000, 721));
}

// The window sends the second press of a double click to whatever lies under
// the pointer then: after a first click that opened a screen, a button there.
TEST(MainWindowTest, doubleClickThatOpensAScreen_isNotTakenByTheOpenedScreen) {
  FakeProgramEnd programEnd;
  MainWindow window(programEnd);
  auto* list = new QWidget;
  auto* opened = new QWidget;
  window.addScreen(list);
  window.addScreen(opened);
  LabelButton* entry = makeNavyButton(list, "Entry", "TCW", 12);
  LabelButton* weekly = makeNavyButton(opened, "Weekly", "Weekly Shows", 12);
  for (LabelButton* b : {entry, weekly}) b->setGeometry(10, 10, 200, 30);
  QObject::connect(entry, &LabelButton::clicked, &window, [&] { window.SwitchScreen(list, opened); });
  QSignalSpy weeklyClicks(weekly, &LabelButton::clicked);
  window.show();
  window.SwitchScreen(nullptr, list);

  const QPoint at(20, 15);
  QTest::mouseClick(entry, Qt::LeftButton, {}, at);
  ASSERT_EQ(window.currentScreen(), opened);
  const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), weekly->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(weekly, &event);
  };
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  EXPECT_EQ(weeklyClicks.count(), 0);
  // A double click that begins on the screen it lands on is two clicks, as before.
  QTest::mouseClick(weekly, Qt::LeftButton, {}, at);
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  EXPECT_EQ(weeklyClicks.count(), 2);
}

// As the system sends it, through the window: the second press of a double
// click whose first click opened a screen reaches no control there, so the
// focus stays where the opened screen put it.
TEST(MainWindowTest, secondPressThroughTheWindow_leavesTheOpenedScreensFocus) {
  FakeProgramEnd programEnd;
  MainWindow window(programEnd);
  auto* list = new QWidget;
  auto* opened = new QWidget;
  window.addScreen(list);
  window.addScreen(opened);
  LabelButton* entry = makeNavyButton(list, "Entry", "Ann", 12);
  entry->setGeometry(10, 10, 200, 30);
  auto* description = new QLineEdit(opened);
  description->setGeometry(10, 10, 200, 30);
  auto* name = new QLineEdit(opened);
  name->setGeometry(10, 100, 200, 30);
  QObject::connect(entry, &LabelButton::clicked, &window, [&] {
    window.SwitchScreen(list, opened);
    name->setFocus();
  });
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  window.SwitchScreen(nullptr, list);
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, entry->mapTo(&window, QPoint(20, 15)));
  ASSERT_EQ(window.currentScreen(), opened);
  EXPECT_EQ(QApplication::focusWidget(), name);
  EXPECT_EQ(description->text(), QString());
}

TEST(MainWindowTest, closeBox_endsTheProgram) {
  FakeProgramEnd programEnd;
  MainWindow window(programEnd);
  window.show();
  window.close();
  EXPECT_EQ(programEnd.ends, 1);
}

TEST(WebTest, userText_cannotEscapeItsQueryValue) {
  const QUrl url = web::encyclopediaSearch(QStringLiteral("A&B=C+D #1 100% caf\u00E9/x?y"));
  EXPECT_EQ(url.scheme(), QStringLiteral("https"));
  EXPECT_EQ(url.host(), QString::fromLatin1(web::kEncyclopediaHost));
  EXPECT_EQ(QString::fromLatin1(url.toEncoded()),
            QStringLiteral("https://en.wikipedia.org/w/index.php?search="
                           "A%26B%3DC%2BD%20%231%20100%25%20caf%C3%A9%2Fx%3Fy"));
  EXPECT_EQ(url.fragment(), QString());
}

TEST(WebTest, failedOpen_showsAMessageAndGoesOn) {
  FakeServices fakes;
  fakes.web.succeeds = false;
  OpenWebAddress(fakes.web, fakes.dialogs, web::forumHome());
  ASSERT_EQ(fakes.web.opened.size(), 1u);
  const auto boxes = fakes.dialogs.take();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, DialogIcon::Warning);

  OpenWebAddress(fakes.web, fakes.dialogs, QUrl(QStringLiteral("file:///etc/passwd")));
  EXPECT_EQ(fakes.web.opened.size(), 1u);  // never handed on
  EXPECT_EQ(fakes.dialogs.take().size(), 1u);
}

}  // namespace
}  // namespace editor
