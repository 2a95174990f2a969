// The keyboard's rules every screen keeps without asking: the focus never
// rests on a hidden or disabled control nor on nothing, keys move value
// controls as they are drawn, and every focus and state shows plainly.
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "support/FakeServices.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/ControlLook.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/ValueBox.h"

namespace editor {
namespace {

QImage drawn(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

std::string nameOf(const QWidget* w) { return w == nullptr ? "nothing" : w->objectName().toStdString(); }

// A screen of the program's window with a row of buttons, as the program shows it.
class FocusGuardTest : public ::testing::Test {
 protected:
  FocusGuardTest() {
    window.addScreen(page);
    for (int i = 0; i < 4; ++i) {
      const std::string name = "B" + std::to_string(i);
      buttons.push_back(makeNavyButton(page, name.c_str(), name.c_str(), 12));
      buttons.back()->setGeometry(10 + 120 * i, 10, 100, 30);
    }
    window.show();
    QApplication::setActiveWindow(&window);
    window.SwitchScreen(nullptr, page);
  }

  static QWidget* focus() { return QApplication::focusWidget(); }

  FakeProgramEnd programEnd;
  MainWindow window{programEnd};
  QWidget* page = new QWidget;
  std::vector<LabelButton*> buttons;
};

// Hidden or disabled with the focus: the next shown control in reading order
// takes it, whatever order the controls were made in; a focus given to a
// hidden control goes on the same way, and a key never reaches it.
TEST_F(FocusGuardTest, hiddenOrDisabledControl_passesTheFocusOnInReadingOrder) {
  buttons[1]->setFocus();
  buttons[1]->hide();
  EXPECT_EQ(focus(), buttons[2]) << nameOf(focus());
  buttons[2]->setEnabled(false);
  EXPECT_EQ(focus(), buttons[3]) << nameOf(focus());
  buttons[3]->hide();  // the last: round to the first
  EXPECT_EQ(focus(), buttons[0]) << nameOf(focus());

  QSignalSpy clicks(buttons[1], &LabelButton::clicked);
  buttons[1]->setFocus();
  EXPECT_EQ(focus(), buttons[0]) << nameOf(focus());
  QTest::keyClick(buttons[1], Qt::Key_Return);
  EXPECT_EQ(clicks.count(), 0);
}

// A list shown from a button and hidden again gives the focus back to the
// button; one whose opener was taken away on the way gives it to that one.
TEST_F(FocusGuardTest, listHidden_givesTheFocusBackToItsOpener) {
  auto* list = new QListWidget(page);
  list->setGeometry(10, 100, 200, 200);
  list->hide();
  buttons[2]->setFocus();
  list->show();
  list->setFocus();
  list->hide();
  EXPECT_EQ(focus(), buttons[2]) << nameOf(focus());

  // The opener disabled while the list shows, as a screen locks its other side.
  buttons[3]->setFocus();
  buttons[3]->setEnabled(false);
  list->show();
  list->setFocus();
  buttons[3]->setEnabled(true);
  list->hide();
  EXPECT_EQ(focus(), buttons[3]) << nameOf(focus());
}

// A box whose opener the screen disables while it is open (the parameters'
// figures) gives the focus back to it once enabled again.
TEST_F(FocusGuardTest, valueBoxClosed_focusBackOnTheOpenerEnabledAfter) {
  page->resize(1000, 721);
  auto* box = new ValueBox(page);
  LabelButton* figure = buttons[1];
  figure->move(10, 600);
  box->cancelClicked = [&] {
    box->close();
    for (LabelButton* b : buttons) b->setEnabled(true);
  };
  figure->setFocus();
  for (LabelButton* b : buttons) b->setEnabled(false);
  box->open(QStringLiteral("Header"), QStringLiteral("5"), QStringLiteral("5"), QString());
  ASSERT_EQ(focus(), box->BoxText);
  QTest::keyClick(box->BoxText, Qt::Key_Escape);
  EXPECT_FALSE(box->isOpen());
  EXPECT_EQ(focus(), figure) << nameOf(focus()) << " " << (focus() ? focus()->metaObject()->className() : "");
}

// The heat bar: Right and Up raise it, Left and Down lower it, as its arrows
// and the wheel do; focused, it shows a mark.
TEST(ValueBarTest, arrowKeysMoveItAsDrawn_focusShows) {
  QWidget screen;
  screen.resize(200, 100);
  auto* bar = new QScrollBar(Qt::Horizontal, &screen);
  bar->setRange(0, 100);
  bar->setValue(50);
  bar->setGeometry(10, 10, 41, 41);
  wheelOnlyWithFocus(bar);
  wheelUpRaises(bar);
  auto* other = new QLineEdit(&screen);
  other->setGeometry(10, 60, 100, 30);
  screen.show();
  QApplication::setActiveWindow(&screen);
  other->setFocus();
  const QImage plain = drawn(bar);
  bar->setFocus();
  EXPECT_NE(drawn(bar), plain);
  const std::vector<std::pair<Qt::Key, int>> keys = {
      {Qt::Key_Right, 51}, {Qt::Key_Up, 52}, {Qt::Key_Left, 51}, {Qt::Key_Down, 50}};
  for (const auto& [key, value] : keys) {
    QTest::keyClick(bar, key);
    EXPECT_EQ(bar->value(), value) << QTest::toString(key);
  }
}

// A drop-down list whose choice is a command: Down only shows the entry;
// Enter acts on it.
TEST(CommandDropDownTest, downOnlyShows_enterActs) {
  QWidget screen;
  auto* box = new QComboBox(&screen);
  box->addItems({QStringLiteral("Title A"), QStringLiteral("Add new Championship")});
  std::vector<QString> acted;
  onUserCommand(box, [&] { acted.push_back(box->currentText()); });
  screen.show();
  QApplication::setActiveWindow(&screen);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(box->currentText(), "Add new Championship");
  QTest::keyClick(box, Qt::Key_Up);
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_A);
  EXPECT_THAT(acted, ::testing::IsEmpty());
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_THAT(acted, ::testing::ElementsAre(box->currentText()));
  setChoice(box, 0);  // the program's own choice still acts
  EXPECT_EQ(acted.size(), 2u);
}

// The colours of the drawn pixels that are not the background's, counted.
std::map<QRgb, int> inkOf(const QImage& image, const QColor& background, const QRect& area) {
  std::map<QRgb, int> ink;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) != background) ++ink[image.pixel(x, y)];
  return ink;
}

// A disabled navy button draws its caption in a grey that is plainly not the
// enabled white (3:1 at least) and still reads on navy.
TEST(FocusLookTest, disabledNavyButton_textClearlyGrey) {
  QWidget screen;
  screen.resize(300, 100);
  LabelButton* button = makeNavyButton(&screen, "Confirm", "Confirm Changes", 18);
  button->setGeometry(10, 10, 280, 40);
  button->setEnabled(false);
  screen.show();
  const QColor navy = toQColor(Navy);

  const std::map<QRgb, int> ink = inkOf(drawn(button), navy, button->rect().adjusted(2, 2, -3, -3));
  ASSERT_FALSE(ink.empty());

  // The caption's own colour: the most drawn one (the rest is its antialiased edge).
  const auto most = std::max_element(ink.begin(), ink.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  const QColor text = QColor::fromRgb(most->first);
  EXPECT_GE(contrastRatio(text, Qt::white), kDisabledFromEnabled) << text.name().toStdString();
  EXPECT_GE(contrastRatio(text, navy), 3.0) << text.name().toStdString();
  // No lighter copy of the caption beside it.
  for (const auto& [rgb, count] : ink)
    EXPECT_LE(qGray(rgb), qGray(most->first) + 8) << QColor::fromRgb(rgb).name().toStdString();
}

// The focus mark of a tight label never crosses its caption.
TEST(FocusLookTest, focusMarkOfATightLabel_leavesTheCaptionClear) {
  QWidget screen;
  screen.resize(300, 100);
  auto* other = new QLineEdit(&screen);
  other->setGeometry(0, 60, 100, 30);
  LabelButton* label = makeNavyButton(&screen, "DateOfBirth", "Date of Birth", 12);
  label->setFrameStyle(QFrame::NoFrame);
  label->setGeometry(10, 10, label->sizeHint().width(), label->fontMetrics().height());
  screen.show();
  QApplication::setActiveWindow(&screen);
  other->setFocus();
  const QImage plain = drawn(label);
  const std::map<QRgb, int> none;
  QRect caption;  // the caption's ink
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      if (plain.pixelColor(x, y) != toQColor(Navy)) caption |= QRect(x, y, 1, 1);
  ASSERT_FALSE(caption.isEmpty());
  label->setFocus();
  const QImage marked = drawn(label);
  int changed = 0;
  for (int y = 0; y < marked.height(); ++y)
    for (int x = 0; x < marked.width(); ++x)
      if (marked.pixel(x, y) != plain.pixel(x, y)) {
        ++changed;
        EXPECT_FALSE(caption.contains(x, y)) << x << "," << y;
      }
  EXPECT_GT(changed, 0);  // the mark shows where there is room
}

// Drop-down lists and text boxes mark the focus as plainly as a label button:
// a dashed frame of as many pixels, in the control's text colour; a list's
// current entry shows before any move.
TEST(FocusLookTest, comboTextBoxAndListEntry_showTheFocusPlainly) {
  QWidget screen;
  setBackColour(&screen, DarkBlue);
  screen.resize(400, 400);
  LabelButton* button = makeNavyButton(&screen, "Button", "Save", 12);
  auto* combo = new QComboBox(&screen);
  combo->addItem(QStringLiteral("Title A"));
  auto* edit = new QLineEdit(&screen);
  setBackColour(edit, Navy);
  setForeColour(edit, White);
  auto* list = new QListWidget(&screen);
  setBackColour(list, Navy);
  setForeColour(list, White);
  list->addItems({QStringLiteral("- Cancel"), QStringLiteral("Pack")});
  auto* away = new QLineEdit(&screen);
  int top = 10;
  for (QWidget* w : std::initializer_list<QWidget*>{button, combo, edit}) {
    w->setGeometry(10, top, 200, 30);
    top += 40;
  }
  list->setGeometry(10, top, 200, 100);
  away->setGeometry(10, 300, 100, 30);
  screen.show();
  QApplication::setActiveWindow(&screen);
  const auto markOf = [away](QWidget* w) {
    away->setFocus();
    const QImage plain = drawn(w);
    w->setFocus();
    const QImage marked = drawn(w);
    std::map<QRgb, int> changed;
    for (int y = 0; y < marked.height(); ++y)
      for (int x = 0; x < marked.width(); ++x)
        if (marked.pixel(x, y) != plain.pixel(x, y)) ++changed[marked.pixel(x, y)];
    return changed;
  };
  const std::map<QRgb, int> buttonMark = markOf(button);
  ASSERT_EQ(buttonMark.count(qRgb(255, 255, 255)), 1u);
  const int buttonPixels = buttonMark.at(qRgb(255, 255, 255));
  for (QWidget* w : std::initializer_list<QWidget*>{combo, edit}) {
    const std::map<QRgb, int> mark = markOf(w);
    ASSERT_EQ(mark.count(qRgb(255, 255, 255)), 1u) << nameOf(w) << w->metaObject()->className();
    EXPECT_GE(mark.at(qRgb(255, 255, 255)), buttonPixels * 3 / 4) << w->metaObject()->className();
  }
  list->setCurrentRow(0, QItemSelectionModel::NoUpdate);  // current, nothing selected yet
  ASSERT_TRUE(list->selectedItems().isEmpty());
  const std::map<QRgb, int> entry = markOf(list);
  int strong = 0;
  for (const auto& [rgb, count] : entry)
    if (contrastRatio(QColor::fromRgb(rgb), toQColor(Navy)) >= 3.0) strong += count;
  EXPECT_GE(strong, 2 * 100) << "no plain mark round the current entry";
}

}  // namespace
}  // namespace editor
