/*
 * Checks the look and input handling the editor's UI helpers give Qt controls. Each test places
 * controls on a dark blue screen, shows and activates it, grabs the drawn widget as an RGB32 image
 * and counts exact colours or lightness inside chosen rectangles. Tests cover disabled controls
 * losing their own text colour, a light check box on a dark screen, navy drop-down lists with
 * white text open and closed, the wheel turning only a focused drop-down, list keys that move the
 * entry firing the choice action, and selection contrast.
 */
#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWheelEvent>

#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/ControlLook.h"
#include "ui/LabelButton.h"
#include "ui/ScreenParts.h"

namespace editor {
namespace {

// A dark screen as the editor's screens are, shown so that its controls are
// polished as in the program.
class ControlLookTest : public ::testing::Test {
 protected:
  ControlLookTest() {
    setBackColour(&screen, DarkBlue);
    setForeColour(&screen, White);
    screen.resize(400, 300);
  }

  void showScreen() {
    screen.show();
    // Activating the window lets focus calls take effect and controls draw with the active
    // palette.
    QApplication::setActiveWindow(&screen);
  }

  // RGB32 drops alpha, so QColor equality compares opaque pixels exactly.
  static QImage drawn(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // A null area means the whole image; only exact matches count, so blended edge shades are
  // ignored.
  static int pixelsOf(const QImage& image, const QColor& colour, const QRect& area = QRect()) {
    const QRect r = area.isNull() ? image.rect() : area;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
  }

  QWidget screen;
};

const QColor kNavy(0, 0, 128), kWhite(255, 255, 255), kBlack(0, 0, 0);

TEST_F(ControlLookTest, disabledControls_drawNoneOfTheirOwnTextColour) {
  LabelButton* button = makeNavyButton(&screen, "Button", "Save", 12);
  button->setGeometry(10, 10, 150, 30);
  auto* combo = new QComboBox(&screen);
  combo->addItem(QStringLiteral("XY"));
  combo->setGeometry(10, 50, 150, 30);
  auto* check = new QCheckBox(QStringLiteral("This show is unlocked"), &screen);
  setForeColour(check, White);
  check->setGeometry(10, 90, 250, 30);
  QLineEdit* text = makeTextBox(&screen, "BrandName", 20, 12);
  text->setText(QStringLiteral("Raw"));
  text->setGeometry(10, 130, 150, 30);
  showScreen();

  struct Case {
    QWidget* control;
    QColor text;
  } cases[] = {{button, kWhite}, {combo, kWhite}, {check, kWhite}, {text, kBlack}};
  for (const Case& c : cases) {
    const QImage enabled = drawn(c.control);
    c.control->setEnabled(false);
    const QImage disabled = drawn(c.control);
    // Re-enabled so later cases and the toggle check below start from an enabled control.
    c.control->setEnabled(true);
    const QString name = c.control->metaObject()->className();
    EXPECT_NE(enabled, disabled) << name.toStdString();
    // The colour must appear while enabled, or a zero count when disabled would prove nothing.
    EXPECT_GT(pixelsOf(enabled, c.text), 0) << name.toStdString();
    // A check box's box stays white: look at its caption only.
    QRect area;
    // Only the check box gets a limited area; for the others area stays null and the whole image
    // is counted.
    if (c.control == check) {
      QStyleOptionButton option;
      option.initFrom(check);
      area = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    }
    EXPECT_EQ(pixelsOf(disabled, c.text, area), 0) << name.toStdString();
  }
  // A grey toggle that cannot be used still shows its caption.
  showMode(button, false);
  button->setEnabled(false);
  // A disabled grey toggle still draws some text, while its set fore colour stays white.
  EXPECT_GT(pixelsOf(drawn(button), disabledTextColour(toQColor(ModeGrey))), 0);
  EXPECT_EQ(foreColour(button), kWhite);  // the colour set stays readable
}

TEST_F(ControlLookTest, checkBox_showsItsBoxOnADarkScreen) {
  auto* check = new QCheckBox(QStringLiteral("Show only this promotion's wrestlers"), &screen);
  setBackColour(check, Black);
  setForeColour(check, White);
  check->setGeometry(10, 10, 300, 30);
  showScreen();
  QStyleOptionButton option;
  option.initFrom(check);
  const QRect box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
  // Insetting 3 pixels a side skips the indicator's frame.
  const QRect inside = box.adjusted(3, 3, -3, -3);
  const auto count = [&inside](const QImage& image, auto test) {
    int n = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      for (int x = inside.left(); x <= inside.right(); ++x) n += test(image.pixelColor(x, y).lightness());
    return n;
  };
  const auto light = [](int l) { return l > 200; };
  const auto dark = [](int l) { return l < 80; };
  const int area = inside.width() * inside.height();
  const QImage unticked = drawn(check);
  // Unticked: over 80% light and no dark pixels; an inside of 10 by 10 needs more than 80 light
  // pixels.
  EXPECT_GT(count(unticked, light), area * 8 / 10);
  EXPECT_EQ(count(unticked, dark), 0);
  check->setChecked(true);
  const QImage ticked = drawn(check);
  // Ticked: at least a quarter stays light and some dark pixels form the tick.
  EXPECT_GT(count(ticked, light), area / 4);
  EXPECT_GT(count(ticked, dark), 0);  // the tick
}

TEST_F(ControlLookTest, everyDropDownList_isNavyWithWhiteTextOpenAndClosed) {
  // A box nobody coloured, and one a screen coloured otherwise.
  auto* plain = new QComboBox(&screen);
  auto* white = new QComboBox(&screen);
  setBackColour(white, White);
  setForeColour(white, Black);
  for (QComboBox* box : {plain, white}) {
    box->addItems({"January", "February", "March"});
    box->setGeometry(10, box == plain ? 10 : 60, 200, 30);
  }
  showScreen();
  for (QComboBox* box : {plain, white}) {
    const QImage closed = drawn(box);
    // Sampled near the top middle: navy even for the box coloured white on black, so the list look
    // overrides a screen's colours.
    EXPECT_EQ(closed.pixelColor(closed.width() / 2, 3), kNavy);
    EXPECT_GT(pixelsOf(closed, kWhite), 0);
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->palette().color(QPalette::Base), kNavy);
    EXPECT_EQ(list->palette().color(QPalette::Text), kWhite);
    const QImage open = drawn(list->viewport());
    // Row 2 is not the current entry (row 0 is), so no selection highlight covers it; the sample
    // sits near its right edge, clear of the text.
    const QRect row = list->visualRect(list->model()->index(2, 0));  // not the chosen row
    EXPECT_EQ(open.pixelColor(row.right() - 2, row.center().y()), kNavy);
    EXPECT_GT(pixelsOf(open, kWhite, row), 0);
    // The list is closed so the next box opens its own.
    box->hidePopup();
  }
}

TEST_F(ControlLookTest, wheel_changesADropDownListOnlyWhileItHasTheFocus) {
  auto* contract = new QComboBox(&screen);
  contract->addItems({"XY", "TCW", "Free Agent"});
  contract->setGeometry(10, 10, 200, 30);
  QLineEdit* other = makeTextBox(&screen, "Other", -1, 12);
  other->setGeometry(10, 60, 200, 30);
  showScreen();
  // StrongFocus takes focus by Tab and click but not by the wheel.
  EXPECT_EQ(contract->focusPolicy(), Qt::StrongFocus);
  int picked = 0;
  onUserChoice(contract, [&] { ++picked; });
  const auto turn = [contract] {
    // One notch down (-120) at a point inside the box.
    QWheelEvent wheel(QPointF(20, 15), contract->mapToGlobal(QPointF(20, 15)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(contract, &wheel);
  };
  other->setFocus();
  turn();
  // Unfocused: the entry stays and no choice callback runs.
  EXPECT_EQ(contract->currentText(), "XY");
  EXPECT_EQ(picked, 0);
  contract->setFocus();
  ASSERT_TRUE(contract->hasFocus());
  turn();
  EXPECT_EQ(contract->currentText(), "TCW");
}

TEST_F(ControlLookTest, keyThatMovesTheListEntry_runsTheClickAction) {
  auto* list = new QListWidget(&screen);
  list->addItems({"Ann", "Bob", "Cy", "Dee", "Eve"});
  list->setGeometry(10, 10, 200, 60);
  showScreen();
  QStringList seen;
  onUserChoice(list, ListRole::PicturePicker, [&] { seen << list->currentItem()->text(); });
  setChoice(list, 0);
  seen.clear();
  // "C" jumps by keyboard search; where PageDown lands depends on the rows a 60-pixel list shows,
  // so nullptr means one callback for wherever it stops, which must not be "Cy".
  const std::pair<int, const char*> keys[] = {
      {Qt::Key_Down, "Bob"}, {Qt::Key_End, "Eve"},  {Qt::Key_Up, "Dee"},
      {Qt::Key_Home, "Ann"}, {Qt::Key_C, "Cy"},     {Qt::Key_PageDown, nullptr},
  };
  for (const auto& [key, expected] : keys) {
    seen.clear();
    QTest::keyClick(list, static_cast<Qt::Key>(key));
    if (expected == nullptr) {
      EXPECT_EQ(seen, QStringList({list->currentItem()->text()}));
      EXPECT_NE(list->currentItem()->text(), "Cy");
    } else {
      EXPECT_EQ(seen, QStringList({QString::fromLatin1(expected)})) << key;
    }
  }
  setChoice(list, 0);
  seen.clear();
  // Already on the first entry, Home moves nothing.
  QTest::keyClick(list, Qt::Key_Home);  // no move, no click
  EXPECT_TRUE(seen.isEmpty());
  QTest::keyClick(list, Qt::Key_Return);  // Enter chooses the entry it stands on
  EXPECT_EQ(seen, QStringList({"Ann"}));
}

// The selected entry of a list reads at 4.5:1 or better under white text.
TEST(SelectionColourTest, whiteTextOnTheSelectionReads) {
  QListWidget list;
  // Both groups are checked so the selection stays readable after the list loses focus.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    EXPECT_GE(contrastRatio(list.palette().color(group, QPalette::Highlight), Qt::white), 4.5);
}

}  // namespace
}  // namespace editor
