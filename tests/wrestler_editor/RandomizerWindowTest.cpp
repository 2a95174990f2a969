/*
 * Tests the randomizer dialog through its own widgets. The fixture shows a plain editor widget,
 * sets a start date on the pack identity, fills the editor state and collects every result passed
 * to the window's confirmed callback. Each test opens the window over the editor, which disables
 * the editor, then drives ticks, scroll bars, keys, the wheel and label buttons. It then checks
 * the bound labels, the warnings recorded by the fake dialogs, the queued fake random draws and
 * how often the program end was requested.
 */
#include "wrestler_editor/RandomizerWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "support/FakeServices.h"
#include "support/wrestler_builder.h"
#include "ui/ControlActions.h"
#include "ui/LabelButton.h"
#include "ui/Placement.h"

namespace editor {
namespace {

// Shared setup; each test gets a fresh editor, window and set of fakes.
class RandomizerWindowTest : public ::testing::Test {
 protected:
  RandomizerWindowTest() {
    editor.setGeometry(40, 30, 1000, 721);
    editor.show();
    setTestStartDate(pack);
    state = {"The Long Name", "Powerful", "Piledriver", GenderChoice::FemaleLabel,
             WeightClassChoice::LightLabel};
    // Results are only collected here, so an empty vector shows that no confirm got through.
    window.confirmed = [this](const RandomizerResult& result) { results.push_back(result); };
  }

  // Every open passes the same state and pack; ticks and bounds set before an earlier close are
  // still there on reopening.
  void open() { window.openOver(&editor, state, pack); }
  QCheckBox* tick(const char* name) { return window.findChild<QCheckBox*>(name); }
  QLabel* bound(const char* name) { return window.findChild<QLabel*>(name); }
  void click(LabelButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  FakeServices fakes;
  QWidget editor;
  PackIdentity pack;
  RandomizerEditor state;
  // The fakes are declared above the window so they are built before it, since members are
  // constructed in declaration order.
  RandomizerWindow window{fakes.dialogs, fakes.random, fakes.programEnd};
  std::vector<RandomizerResult> results;
};

TEST_F(RandomizerWindowTest, controlsHaveTheirCaptionsRangesAndStartValues) {
  const std::vector<std::pair<const char*, const char*>> ticks = {
      {"Check1", "Create Auto Description"},  {"Check9", "Create Random Ring Style"},
      {"Check10", "Create Random Date of Birth"}, {"Check2", "Create Random Draw     "},
      {"Check3", "Create Random Ability          "}, {"Check4", "Create Random Hardcore"},
      {"Check5", "Create Random Charisma"},   {"Check6", "Create Random Mic Skills"},
      {"Check7", "Create Random Morale"},     {"Check8", "Create Random Condition"}};
  // Starting at -1 lets the first box pass at any y of zero or more; each later box must sit
  // strictly lower than the last.
  int lastTop = -1;
  for (const auto& [name, caption] : ticks) {
    QCheckBox* box = tick(name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_EQ(box->text(), QString::fromLatin1(caption));
    EXPECT_FALSE(box->isChecked());
    EXPECT_GT(box->y(), lastTop) << name << " stands below the one before";
    lastTop = box->y();
  }
  // Each entry gives the label name, its bar's name, the label's start text and the bar's maximum;
  // every bar's minimum is expected to be 1.
  const std::vector<std::tuple<const char*, const char*, int, int>> bounds = {
      {"DrawMin", "VScroll1", 1, 99},   {"DrawMax", "VScroll2", 99, 99},
      {"AbilityMin", "VScroll3", 1, 99}, {"HCMax", "VScroll6", 99, 99},
      {"MicMin", "VScroll9", 1, 99},    {"MoraleMax", "VScroll12", 100, 100},
      {"CondMin", "VScroll13", 1, 100}, {"CondMax", "VScroll14", 100, 100}};
  for (const auto& [label, bar, start, highest] : bounds) {
    ASSERT_NE(bound(label), nullptr) << label;
    EXPECT_EQ(bound(label)->text(), QString::number(start)) << label;
    auto* scroll = window.findChild<QScrollBar*>(bar);
    ASSERT_NE(scroll, nullptr) << bar;
    EXPECT_EQ(scroll->minimum(), 1);
    EXPECT_EQ(scroll->maximum(), highest) << bar;
  }
  EXPECT_EQ(window.windowTitle(), "Randomizer");
  EXPECT_EQ(window.size(), QSize(585, 484));
  EXPECT_EQ(window.Label2->text(), "Select All");
  EXPECT_EQ(window.Label4->text(), "Un-Select All");
  EXPECT_EQ(window.Label13->text(), "Cancel");
  EXPECT_EQ(window.Label1->text(), "Confirm");

  auto* draw = window.findChild<QScrollBar*>("VScroll1");
  // Setting 500 clamps to the bar's maximum of 99, and the label follows the value even before the
  // window is opened.
  draw->setValue(500);
  EXPECT_EQ(bound("DrawMin")->text(), "99");
  click(window.Label2);
  for (QCheckBox* box : window.Check) EXPECT_TRUE(box->isChecked());
  click(window.Label4);
  for (QCheckBox* box : window.Check) EXPECT_FALSE(box->isChecked());
}

// Where a click lands on one of the bar's two arrows.
QPoint arrowCentre(QScrollBar* bar, QStyle::SubControl arrow) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, arrow, bar).center();
}

TEST_F(RandomizerWindowTest, theUpperArrowAndUpKeyRaiseABoundAndTheLowerOnesLowerIt) {
  open();
  for (const char* name : {"VScroll1", "VScroll2"}) {
    auto* bar = window.findChild<QScrollBar*>(name);
    // Picks DrawMin for VScroll[0] and DrawMax otherwise; the label text equals the bar value, as
    // the clamping cases below show.
    const QString labelName = bar == window.VScroll[0] ? "DrawMin" : "DrawMax";
    QLabel* label = bound(labelName.toLatin1().constData());
    bar->setValue(50);
    // On these bars the sub-line arrow raises the value: 50 becomes 51, and then two add-line
    // clicks take 51 down to 49.
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrowCentre(bar, QStyle::SC_ScrollBarSubLine));
    EXPECT_EQ(label->text(), "51") << name << " upper arrow";
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrowCentre(bar, QStyle::SC_ScrollBarAddLine));
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrowCentre(bar, QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(label->text(), "49") << name << " lower arrow";
    bar->setFocus();
    // Up moves 49 to 50, and two Down presses then move 50 to 48, matching the arrows.
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(label->text(), "50") << name << " Up key";
    QTest::keyClick(bar, Qt::Key_Down);
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_EQ(label->text(), "48") << name << " Down key";
  }
  // The range holds at both ends.
  auto* draw = window.VScroll[0];
  // At 99 the raising arrow leaves 99; at 1 the lowering arrow leaves 1.
  draw->setValue(99);
  QTest::mouseClick(draw, Qt::LeftButton, {}, arrowCentre(draw, QStyle::SC_ScrollBarSubLine));
  EXPECT_EQ(bound("DrawMin")->text(), "99");
  draw->setValue(1);
  QTest::mouseClick(draw, Qt::LeftButton, {}, arrowCentre(draw, QStyle::SC_ScrollBarAddLine));
  EXPECT_EQ(bound("DrawMin")->text(), "1");
}

TEST_F(RandomizerWindowTest, wheelUpRaisesABound_tabAndAClickGiveItTheFocus) {
  open();
  // Activating the window lets the key and focus events below reach its widgets.
  QApplication::setActiveWindow(&window);
  QScrollBar* draw = window.VScroll[0];
  QLabel* label = bound("DrawMin");
  // Sends one vertical wheel event at the bar's centre; a delta of 120 is one standard notch.
  const auto turn = [draw](int delta) {
    const QPointF at(draw->width() / 2.0, draw->height() / 2.0);
    QWheelEvent wheel(at, draw->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(draw, &wheel);
  };
  const struct {
    int start, delta;
    const char* shown;
  } turns[] = {{50, 120, "51"}, {50, -120, "49"}, {50, 240, "52"}, {99, 120, "99"}, {1, -120, "1"}};
  for (const auto& t : turns) {
    draw->setValue(t.start);
    turn(t.delta);
    EXPECT_EQ(label->text(), t.shown) << t.start << " " << t.delta;
  }
  draw->setValue(50);
  turn(60);  // half a notch waits for the other half
  EXPECT_EQ(label->text(), "50");
  // The second half notch brings the total to 120, so 50 becomes 51.
  turn(60);
  EXPECT_EQ(label->text(), "51");

  window.Check[1]->setFocus();  // "Create Random Draw", the row's tick
  // Tab from the Draw tick must land on the Draw minimum bar; after that, Up moves 51 to 52 and
  // two Downs move it to 50.
  QTest::keyClick(window.Check[1], Qt::Key_Tab);
  ASSERT_TRUE(draw->hasFocus());
  QTest::keyClick(draw, Qt::Key_Up);
  EXPECT_EQ(label->text(), "52");
  QTest::keyClick(draw, Qt::Key_Down);
  QTest::keyClick(draw, Qt::Key_Down);
  EXPECT_EQ(label->text(), "50");
  QScrollBar* upper = window.VScroll[1];
  // DrawMax still holds its start value of 99, so one lowering click gives 98, and the click also
  // moves focus to that bar.
  QTest::mouseClick(upper, Qt::LeftButton, {}, arrowCentre(upper, QStyle::SC_ScrollBarAddLine));
  EXPECT_TRUE(upper->hasFocus());
  EXPECT_EQ(bound("DrawMax")->text(), "98");
}

// Escape pressed on a focused bar must behave like Cancel: the window hides, the editor is enabled
// again, no result is sent, the program does not end and the tick keeps its state.
TEST_F(RandomizerWindowTest, escapeClosesAsCancelDoes) {
  open();
  QApplication::setActiveWindow(&window);
  tick("Check2")->setChecked(true);
  window.VScroll[0]->setFocus();
  QTest::keyClick(window.VScroll[0], Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(editor.isEnabled());
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(fakes.programEnd.ends, 0);
  EXPECT_TRUE(tick("Check2")->isChecked());
}

TEST_F(RandomizerWindowTest, closingGivesTheFocusBackWithoutSelectingTheBoxText) {
  // The line edit is a child of the editor and selects to the end on focus. The test checks that
  // closing the window restores focus without triggering that selection.
  auto* name = new QLineEdit(QStringLiteral("The Long Name"), &editor);
  selectToEndOnFocus(name);
  name->setCursorPosition(0);
  name->show();
  name->setFocus();
  for (LabelButton* closer : {window.Label13, window.Label1}) {
    open();
    tick("Check2")->setChecked(true);
    // Confirming with Draw ticked takes one draw between 1 and 99, so one value is queued for the
    // confirm pass only.
    if (closer == window.Label1) fakes.random.queueBetween(1, 99, 33);
    click(closer);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(editor.focusWidget(), name);
    // Pending events are processed before the selection is checked, so any deferred focus handling
    // has already run.
    QApplication::processEvents();
    EXPECT_FALSE(name->hasSelectedText());
  }
}

TEST_F(RandomizerWindowTest, refusedConfirmKeepsItOpenOverTheDisabledEditor) {
  // Opening disables the editor and centres the window on the editor's frame.
  open();
  EXPECT_FALSE(editor.isEnabled());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.pos(), centredPosition(editor.frameGeometry(), window.frameGeometry().size()));

  // Confirming with nothing ticked only warns.
  click(window.Label1);
  EXPECT_EQ(fakes.dialogs.take(),
            std::vector<ShownBox>{warningBox("You must have checked at least one box!")});
  tick("Check2")->setChecked(true);
  // Both Draw bounds are set to 40, and equal bounds are refused with a range warning, leaving the
  // window open and the editor disabled.
  window.findChild<QScrollBar*>("VScroll1")->setValue(40);
  window.findChild<QScrollBar*>("VScroll2")->setValue(40);
  click(window.Label1);
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{warningBox("Invalid range for Draw.")});
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(editor.isEnabled());
  EXPECT_TRUE(results.empty());
}

// Ticks the description, ring style and condition boxes and raises the condition minimum to 60.
TEST_F(RandomizerWindowTest, confirmDrawsWhatIsTickedAndGivesTheEditorBack) {
  open();
  tick("Check1")->setChecked(true);
  tick("Check9")->setChecked(true);
  tick("Check8")->setChecked(true);
  window.findChild<QScrollBar*>("VScroll13")->setValue(60);
  fakes.random.queueBetween(1, 8, 6);     // Old Heavyweight
  // The condition draw asks for a value between the minimum of 60 and the maximum of 100; the
  // queued 100 comes back.
  fakes.random.queueBetween(60, 100, 100);
  click(window.Label1);

  ASSERT_EQ(results.size(), 1u);
  EditedWrestler wrestler;
  // Draw is preset because its box is unticked, so applying the result must leave 33 in place.
  wrestler.DrawTxt = "33";
  applyRandomizerResult(results[0], wrestler);
  EXPECT_EQ(wrestler.RingStyle, "Old Heavyweight");
  // The description combines the state's name, weight class, finisher and the drawn style, and
  // uses "her" for the female choice.
  EXPECT_EQ(wrestler.DescText,
            "The Long Name is a Lightweight who works an Old Heavyweight style and finishes her "
            "opponents with the Piledriver.");
  EXPECT_EQ(wrestler.ConditionTxt, "100");
  EXPECT_EQ(wrestler.DrawTxt, "33");
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(editor.isEnabled());
}

// Cancel sends no result, and the tick and MoraleMax value set before it are still shown after
// reopening.
TEST_F(RandomizerWindowTest, cancelChangesNothingAndTicksAndBoundsStay) {
  open();
  tick("Check10")->setChecked(true);
  window.findChild<QScrollBar*>("VScroll12")->setValue(70);
  click(window.Label13);
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(editor.isEnabled());

  open();
  EXPECT_TRUE(tick("Check10")->isChecked());
  EXPECT_EQ(bound("MoraleMax")->text(), "70");
  const RandomizerChoices kept = window.choices();
  EXPECT_TRUE(kept.dateOfBirth);
  // Morale's upper bound is the sixth entry in upper, matching the value of 70 set on VScroll12.
  EXPECT_EQ(kept.upper[5], 70);

  // Closing through the window's close box requests the program end once, unlike Cancel and
  // Escape.
  window.close();
  EXPECT_EQ(fakes.programEnd.ends, 1);
}

}  // namespace
}  // namespace editor
