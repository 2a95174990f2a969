/*
 * Drives the Pre-Game Feuds wizard screen through its stages with simulated clicks, keys, wheel
 * turns and a fake dialog service. It checks the lists, labels, geometry and enabled states, and
 * the feud records stored in the session's open promotion. The fixture copies a promotion
 * fixture's model into a Session, adds four wrestlers whose statuses bar some of them from the
 * choosers, places a bare overview page in the main window and opens the screen from it. The
 * screen's sectionConfirmed and returnToPromotionOverview callbacks are caught into confirmed and
 * returned. Dialog answers must be queued with fakes.dialogs.answer before the click that raises
 * the box, and take() hands back the boxes shown since the last take.
 */
#include "relationships_feuds/PreGameFeudsScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "common/text_file.h"
#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "pack/promotion_file.h"
#include "support/FakeServices.h"
#include "support/promotion_fixture.h"
#include "validation/fed_file_check.h"
#include "support/wrestler_builder.h"
#include "ui/ControlActions.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"

namespace editor {
namespace {

using ::testing::ElementsAre;

// QTest clicks at the widget's centre when no point is given.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Collects each entry's text in order, so a whole list can be compared in one expectation.
QStringList items(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

QStringList items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

// Expected geometry is written in twips and converted with the screen's own twipsToPixels, so the
// expectations follow any change of scale.
QRect twips(int left, int top, int width, int height) {
  return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

// Info text of the START stage, checked on opening and after each return to it.
const QString kStartInfo = QStringLiteral("Select a Pre-Game Feud to edit, or create a new one");
// The question Cancel asks; its CR LF line ends are part of the text compared.
const QString kCancelQuestion = QStringLiteral("No changes will be made.\r\n\r\nContinue?");

// The wizard over promotion ABC of the promotion fixture (level 4, start
// Sunday 1 May 2022, one feud Max Power against Cal Reed), with more men to
// choose from. A bare page stands in for the promotion overview.
struct PreGameFeudsScreenTest : ::testing::Test {
  PromotionFixture f;
  Session session;
  FakeServices fakes;
  MainWindow window{fakes.programEnd};
  QWidget* overview = new QWidget;
  ErrorLogWindow* errorLog;
  PreGameFeudsScreen* screen;
  // Labels passed to sectionConfirmed, in order; it stays empty while Confirm finds errors or when
  // Cancel leaves.
  std::vector<FedSectionLabel> confirmed;
  // Counts returnToPromotionOverview calls, which follow a clean Confirm or a Yes to Cancel.
  int returned = 0;

  PreGameFeudsScreenTest() {
    session.model = f.model;
    auto& roster = session.model.roster;
    for (const char* name : {"Ben Bold", "Dan Dying", "Zed Retired", "Fred Free"}) roster.push_back(validWrestler(name));
    // The last three added get RetirementStatus D, RetirementStatus R and contract promotion None;
    // the chooser lists later show that Dan Dying stays eligible while Zed Retired and Fred Free
    // do not.
    roster[roster.size() - 3].RetirementStatus = "D";
    roster[roster.size() - 2].RetirementStatus = "R";
    roster[roster.size() - 1].ContractPromotion = "None";
    window.addScreen(overview);
    errorLog = new ErrorLogWindow(session, fakes.programEnd, &window);
    screen = new PreGameFeudsScreen(session, fakes.services, window, *errorLog);
    screen->sectionConfirmed = [this](const FedSectionLabel& label) { confirmed.push_back(label); };
    // Besides counting, the return callback switches the window back to the overview page, which
    // later tests check through currentScreen.
    screen->returnToPromotionOverview = [this](QWidget* caller) {
      ++returned;
      window.SwitchScreen(caller, overview);
    };
    open();
  }

  // Opening reloads the list from session.model, so tests that edit feuds() call open() again to
  // see the change.
  void open() { screen->openFrom(overview); }
  // The open promotion's list, which the screen reads on open and edits in place.
  std::vector<PreGameFeudRecord>& feuds() { return session.model.openPromotion.PGFeudsList; }

  void pick(const QString& text) {
    // The match is exact and case-sensitive, and exactly one entry must match.
    const auto found = screen->List1->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // ASSERT in a void helper ends only the helper, so the calling test goes on after a failure
    // here.
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    setChoice(screen->List1, screen->List1->row(found.front()));
  }
  void choose(QComboBox* box, const char* text) {
    // setChoiceText reports whether the text was among the items, so a name missing from a chooser
    // fails here.
    ASSERT_TRUE(setChoiceText(box, QString::fromLatin1(text))) << text;
  }
  // Create New, a type and a gender: the participants stage.
  void startNew(const char* type, const char* gender = "Male") {
    pick(QStringLiteral("- Create New -"));
    // Each pick moves one stage on: START to TYPE, TYPE to GENDER, GENDER to PEOPLE.
    pick(QString::fromLatin1(type));
    pick(QString::fromLatin1(gender));
  }
  // Accept at the last stage, answered Yes; the boxes shown.
  std::vector<ShownBox> acceptYes() {
    // The Yes is queued before the click, so it answers the Confirm Feud question.
    fakes.dialogs.answer(Answer::Yes);
    click(screen->AcceptLabel);
    return fakes.dialogs.take();
  }
  // Label17 asks the cancel question and Label34 confirms the section; the tests expect both
  // enabled at START and disabled at the later stages they reach.
  bool leaveEnabled() const { return screen->Label17->isEnabled() && screen->Label34->isEnabled(); }
  // isHidden rather than isVisible, so the check holds in tests that never show the window.
  bool shown(const QWidget* w) const { return !w->isHidden(); }
  // Day, number, month and year as shown, joined by spaces, for example Sunday 1 May 2022.
  QString pickers() const {
    return screen->DayCombo->currentText() + " " + screen->NumCombo->currentText() + " " +
           screen->MonthCombo->currentText() + " " + screen->YearCombo->currentText();
  }
};

TEST_F(PreGameFeudsScreenTest, stagesAndTheirTransitions) {
  EXPECT_EQ(window.currentScreen(), screen);
  EXPECT_EQ(screen->stage(), FeudStage::START);
  // START lists Create New, then each feud as its sides and heat percent.
  EXPECT_EQ(items(screen->List1), (QStringList{"- Create New -", "Max Power vs Cal Reed (50%)"}));
  // START uses the wide list rectangle; TYPE and GENDER narrow it, and each return must restore
  // the right one.
  EXPECT_EQ(screen->List1->geometry(), twips(765, 2760, 13455, 4815));
  EXPECT_EQ(screen->InfoLabel->text(), kStartInfo);
  EXPECT_TRUE(leaveEnabled());
  EXPECT_FALSE(shown(screen->AcceptLabel) || shown(screen->BackLabel) || shown(screen->W1Combo));
  EXPECT_EQ(items(screen->NumCombo).size(), 31);
  // The year picker offers the start year and the year before it, here 2021 and 2022 for a 2022
  // start.
  EXPECT_EQ(items(screen->YearCombo), (QStringList{"2021", "2022"}));

  pick(QStringLiteral("- Create New -"));
  EXPECT_EQ(screen->stage(), FeudStage::TYPE);
  EXPECT_EQ(items(screen->List1), (QStringList{"- Back -", "Singles Feud", "Tag Team Feud"}));
  EXPECT_EQ(screen->List1->geometry(), twips(4305, 2760, 6375, 4815));
  EXPECT_EQ(screen->InfoLabel->text(), QStringLiteral("What type of feud would you like to create?"));
  // Leaving is barred while a new feud is being built.
  EXPECT_FALSE(screen->Label17->isEnabled() || screen->Label34->isEnabled());

  pick(QStringLiteral("- Back -"));
  EXPECT_EQ(screen->stage(), FeudStage::START);
  EXPECT_EQ(screen->List1->geometry(), twips(765, 2760, 13455, 4815));
  EXPECT_TRUE(leaveEnabled());

  pick(QStringLiteral("- Create New -"));
  pick(QStringLiteral("Tag Team Feud"));
  EXPECT_EQ(screen->stage(), FeudStage::GENDER);
  EXPECT_EQ(items(screen->List1), (QStringList{"- Back -", "Female", "Male"}));
  EXPECT_EQ(screen->InfoLabel->text(), QStringLiteral("Select a gender for this feud"));
  pick(QStringLiteral("- Back -"));
  EXPECT_EQ(screen->stage(), FeudStage::TYPE);
  pick(QStringLiteral("Tag Team Feud"));
  pick(QStringLiteral("Male"));

  // PEOPLE hides the list and shows all four choosers for a tag feud, with Back and Accept.
  EXPECT_EQ(screen->stage(), FeudStage::PEOPLE);
  EXPECT_EQ(screen->InfoLabel->text(), QStringLiteral("Choose the participants of this feud"));
  EXPECT_FALSE(shown(screen->List1));
  for (QWidget* w : std::initializer_list<QWidget*>{screen->W1Combo, screen->W2Combo, screen->W3Combo, screen->W4Combo,
                                                    screen->VersusLabel, screen->BackLabel, screen->AcceptLabel})
    EXPECT_TRUE(shown(w)) << w->objectName().toStdString();
  EXPECT_FALSE(shown(screen->DeleteLabel) || shown(screen->HScroll1));
  // Not the other feud's men, the woman, the other promotion's man, the retired or the free agent.
  EXPECT_EQ(items(screen->W3Combo), (QStringList{"- Select Wrestler -", "Ben Bold", "Dan Dying", "Tag One", "Tag Two"}));
  // Each chooser starts at its placeholder, index 0.
  EXPECT_EQ(screen->W1Combo->currentIndex(), 0);
  EXPECT_FALSE(leaveEnabled());

  // Back from PEOPLE returns to GENDER and shows the list again in the narrow rectangle.
  click(screen->BackLabel);
  EXPECT_EQ(screen->stage(), FeudStage::GENDER);
  EXPECT_TRUE(shown(screen->List1));
  EXPECT_FALSE(shown(screen->W1Combo) || shown(screen->AcceptLabel));
  EXPECT_EQ(screen->List1->geometry(), twips(4305, 2760, 6375, 4815));
}

TEST_F(PreGameFeudsScreenTest, newSinglesFeud_throughConfirmFeudToTheRebuiltList) {
  startNew("Singles Feud");
  // A singles feud uses W1 and W4 only; W2 and W3 stay hidden.
  EXPECT_TRUE(shown(screen->W1Combo) && shown(screen->W4Combo));
  EXPECT_FALSE(shown(screen->W2Combo) || shown(screen->W3Combo));

  // Accept with nothing chosen warns and stays put; the same name on both sides gets its own
  // warning.
  click(screen->AcceptLabel);
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{warningBox("The wrestlers have not all been chosen.")});
  choose(screen->W1Combo, "Ben Bold");
  choose(screen->W4Combo, "Ben Bold");
  click(screen->AcceptLabel);
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{warningBox("The wrestlers cannot be the same.")});
  EXPECT_EQ(screen->stage(), FeudStage::PEOPLE);
  choose(screen->W4Combo, "Tag One");
  click(screen->AcceptLabel);

  // At FINAL the date defaults to the pack's start date, Sunday 1 May 2022, and the heat to 50.
  EXPECT_EQ(screen->stage(), FeudStage::FINAL);
  EXPECT_EQ(screen->InfoLabel->text(), QStringLiteral("Ben Bold vs Tag One\n\nOn what date did this feud begin?"));
  EXPECT_EQ(screen->infolabel2->text(), QStringLiteral("How much heat does this feud have on Sunday, 1st May 2022?"));
  EXPECT_EQ(pickers(), QStringLiteral("Sunday 1 May 2022"));
  EXPECT_EQ(screen->HScroll1->value(), 50);
  EXPECT_FALSE(shown(screen->DeleteLabel) || shown(screen->W1Combo) || shown(screen->VersusLabel));
  EXPECT_TRUE(shown(screen->Shape1) && shown(screen->FeudBarImage) && shown(screen->YearCombo));

  // A click beside the bar's thumb moves the heat as an arrow does.
  screen->HScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(screen->HScroll1->value(), 51);
  choose(screen->NumCombo, "21");
  choose(screen->MonthCombo, "April");
  screen->HScroll1->setValue(70);
  // A No to Confirm Feud leaves the list at one feud.
  fakes.dialogs.answer(Answer::No);
  click(screen->AcceptLabel);
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{questionBox("Confirm Feud?")});
  EXPECT_EQ(feuds().size(), 1u);

  // After Yes the screen returns to START, and the new feud is listed in text order, Ben Bold
  // before Max Power.
  EXPECT_EQ(acceptYes(), (std::vector<ShownBox>{questionBox("Confirm Feud?"), informationBox("Feud added successfully!")}));
  EXPECT_EQ(screen->stage(), FeudStage::START);
  EXPECT_EQ(items(screen->List1),
            (QStringList{"- Create New -", "Ben Bold vs Tag One (70%)", "Max Power vs Cal Reed (50%)"}));
  EXPECT_EQ(screen->List1->geometry(), twips(765, 2760, 13455, 4815));
  EXPECT_TRUE(leaveEnabled());
  EXPECT_FALSE(shown(screen->AcceptLabel) || shown(screen->HScroll1) || shown(screen->infolabel2));
  // Records keep the order they were added in, so the new feud is second though it is listed
  // first.
  ASSERT_EQ(feuds().size(), 2u);
  // 10 + 4 + 10 (two faces) + 15 - 10 days.
  EXPECT_EQ(linesFromRecords(std::vector<PreGameFeudRecord>{feuds()[1]}),
            (Lines{"Singles", "10", "Thursday 21st April 2022", "29", "70", "Hot", "Ben Bold", "Tag One", "-", "-",
                   "-", "-"}));
}

// The four choosers offer one list of wrestlers, built once for the stage;
// a choice in one leaves the others where they are.
TEST_F(PreGameFeudsScreenTest, theChoosersShareOneListButNotTheirChoice) {
  // A tag feud shows all four choosers.
  startNew("Tag Team Feud");
  // Compared by pointer: each combo's model() is the very object W1 uses.
  for (QComboBox* box : {screen->W2Combo, screen->W3Combo, screen->W4Combo})
    EXPECT_EQ(box->model(), screen->W1Combo->model());
  choose(screen->W2Combo, "Ben Bold");
  EXPECT_EQ(screen->W1Combo->currentIndex(), 0);
  EXPECT_EQ(screen->W3Combo->currentIndex(), 0);
  // W4 still lists Ben Bold though W2 holds him, so a choice is not removed from the other
  // choosers; Accept catches duplicates instead.
  EXPECT_EQ(items(screen->W4Combo), (QStringList{"- Select Wrestler -", "Ben Bold", "Dan Dying", "Tag One", "Tag Two"}));
}

TEST_F(PreGameFeudsScreenTest, newTagFeud_namesItsSides) {
  startNew("Tag Team Feud");
  choose(screen->W1Combo, "Tag One");
  choose(screen->W2Combo, "Tag Two");
  // Tag One in two places gives the duplicate warning, and because W4 is still empty the
  // not-all-chosen warning follows in the same Accept, in that order.
  choose(screen->W3Combo, "Tag One");
  click(screen->AcceptLabel);
  EXPECT_EQ(fakes.dialogs.take(),
            (std::vector<ShownBox>{warningBox("A wrestler cannot be more than one part of this feud."),
                                   warningBox("The wrestlers have not all been chosen.")}));
  choose(screen->W3Combo, "Ben Bold");
  choose(screen->W4Combo, "Dan Dying");
  click(screen->AcceptLabel);
  // The members of each tag side are joined with a slash in the info text.
  EXPECT_EQ(screen->InfoLabel->text(),
            QStringLiteral("Tag One/Tag Two vs Ben Bold/Dan Dying\n\nOn what date did this feud begin?"));
  // Back and on again: the choosers keep the accepted participants.
  click(screen->BackLabel);
  EXPECT_EQ(screen->W3Combo->currentText(), QStringLiteral("Ben Bold"));
  click(screen->AcceptLabel);
  EXPECT_EQ(acceptYes(), (std::vector<ShownBox>{questionBox("Confirm Feud?"), informationBox("Feud added successfully!")}));
  // In the list the first side shows as The Pair, the value stored in FeudSideAName, while the
  // second shows both names joined with an ampersand.
  EXPECT_EQ(items(screen->List1),
            (QStringList{"- Create New -", "Max Power vs Cal Reed (50%)", "The Pair vs Ben Bold & Dan Dying (50%)"}));
  EXPECT_EQ(feuds()[1].FeudSideAName, "The Pair");
  EXPECT_EQ(feuds()[1].FeudParticipant4, "Dan Dying");
}

TEST_F(PreGameFeudsScreenTest, reopenedFeud_showsItsDateHeatAndOwnParticipants) {
  // A second record is pushed before open() so the screen lists it; its heat of 75 and its Cold
  // are read back later.
  feuds().push_back({"Singles", "0", "Sunday 1st May 2022", "30", "75", "Cold", "Ben Bold", "Dan Dying", "-", "-",
                     "-", "-"});
  open();
  // Picking a listed feud jumps straight to FINAL, with recordIndex naming its record.
  pick(QStringLiteral("Max Power vs Cal Reed (50%)"));
  EXPECT_EQ(screen->stage(), FeudStage::FINAL);
  EXPECT_EQ(screen->recordIndex(), 0u);
  // The stored date Friday 22nd April 2022 shows in the pickers without the ordinal.
  EXPECT_EQ(pickers(), QStringLiteral("Friday 22 April 2022"));
  EXPECT_EQ(screen->HScroll1->value(), 50);
  EXPECT_EQ(screen->InfoLabel->text(), QStringLiteral("Max Power vs Cal Reed\n\nOn what date did this feud begin?"));
  EXPECT_TRUE(shown(screen->DeleteLabel));
  EXPECT_FALSE(leaveEnabled());

  // Back to the participants: refilled for this feud, never with the other feud's men.
  click(screen->BackLabel);
  EXPECT_EQ(screen->stage(), FeudStage::PEOPLE);
  // Back from a listed feud refills the choosers for its own participants, so Max Power and Cal
  // Reed now appear in them.
  EXPECT_EQ(items(screen->W1Combo), (QStringList{"- Select Wrestler -", "Cal Reed", "Max Power", "Tag One", "Tag Two"}));
  EXPECT_EQ(screen->W1Combo->currentText(), QStringLiteral("Max Power"));
  EXPECT_EQ(screen->W4Combo->currentText(), QStringLiteral("Cal Reed"));
  EXPECT_FALSE(shown(screen->W2Combo) || shown(screen->DeleteLabel));
  // Back again goes to GENDER; picking Male returns to PEOPLE with W1 still on Max Power.
  click(screen->BackLabel);
  EXPECT_EQ(screen->List1->geometry(), twips(4305, 2760, 6375, 4815));
  pick(QStringLiteral("Male"));
  choose(screen->W4Combo, "Tag Two");
  click(screen->AcceptLabel);
  // Delete is not offered at FINAL after the route through GENDER, yet the Accept still replaces
  // record 0, so the count stays at 2 though the box reads Feud added successfully!.
  EXPECT_FALSE(shown(screen->DeleteLabel));
  EXPECT_EQ(acceptYes(), (std::vector<ShownBox>{questionBox("Confirm Feud?"), informationBox("Feud added successfully!")}));
  EXPECT_EQ(feuds().size(), 2u);
  EXPECT_EQ(feuds()[0].FeudParticipant2, "Tag Two");
  // The date the pickers showed is stored with its ordinal suffix.
  EXPECT_EQ(feuds()[0].FeudStartDate, "Friday 22nd April 2022");

  // The other record: stored heat and "Cold" become what Accept stores.
  pick(QStringLiteral("Ben Bold vs Dan Dying (75%)"));
  EXPECT_EQ(screen->HScroll1->value(), 75);
  EXPECT_EQ(pickers(), QStringLiteral("Sunday 1 May 2022"));
  acceptYes();
  EXPECT_EQ(feuds()[1].FeudHotCold, "Hot");
}

TEST_F(PreGameFeudsScreenTest, deleteFeud_answeredNoThenYes) {
  pick(QStringLiteral("Max Power vs Cal Reed (50%)"));
  fakes.dialogs.answer(Answer::No);
  // A No keeps the screen at FINAL and the record in place.
  click(screen->DeleteLabel);
  EXPECT_EQ(fakes.dialogs.take(),
            std::vector<ShownBox>{questionBox("Are you sure you want to delete this Pre-Game Feud?")});
  EXPECT_EQ(screen->stage(), FeudStage::FINAL);
  EXPECT_EQ(feuds().size(), 1u);

  fakes.dialogs.answer(Answer::Yes);
  // Yes removes the record, confirms with an information box, and returns to START with only
  // Create New left.
  click(screen->DeleteLabel);
  EXPECT_EQ(fakes.dialogs.take(),
            (std::vector<ShownBox>{questionBox("Are you sure you want to delete this Pre-Game Feud?"),
                                   informationBox("Pre-Game Feud deleted successfully.")}));
  EXPECT_EQ(screen->stage(), FeudStage::START);
  EXPECT_EQ(items(screen->List1), QStringList{"- Create New -"});
  EXPECT_TRUE(feuds().empty());
  EXPECT_FALSE(shown(screen->DeleteLabel));
  EXPECT_TRUE(leaveEnabled());
}

TEST_F(PreGameFeudsScreenTest, datePickers_clampAndFollowTheWeekday) {
  // identity sets the pack start to Wednesday 1 January 2025, so the year picker offers 2024 and
  // 2025.
  session.model.identity = {"Test Pack", "", "", "Wednesday", "1", "January", "2025"};
  open();
  startNew("Singles Feud");
  choose(screen->W1Combo, "Ben Bold");
  choose(screen->W4Combo, "Tag One");
  click(screen->AcceptLabel);
  EXPECT_EQ(items(screen->YearCombo), (QStringList{"2024", "2025"}));
  // The weekday picker is disabled and follows the date chosen.
  EXPECT_FALSE(screen->DayCombo->isEnabled());

  const struct {
    const char* num;
    const char* month;
    const char* year;
    const char* shown;
  } picks[] = {
      {"31", "April", "2025", "Wednesday 30 April 2025"},
      {"29", "February", "2025", "Friday 28 February 2025"},
      {"30", "February", "2024", "Thursday 29 February 2024"},
      {"15", "June", "2024", "Saturday 15 June 2024"},
  };
  // Year, then month, then number: a number past the month's end is cut to its last day, so 31
  // April becomes 30 and 29 February 2025 becomes 28, while 2024 allows the 29th, and the weekday
  // is worked out again each time.
  for (const auto& p : picks) {
    choose(screen->YearCombo, p.year);
    choose(screen->MonthCombo, p.month);
    choose(screen->NumCombo, p.num);
    EXPECT_EQ(pickers(), QString::fromLatin1(p.shown));
  }
  // The last pick is stored as the pickers show it.
  acceptYes();
  // From 15 June 2024 to 1 January 2025: 15 days to the end of June, 184 for July to December, and
  // 1 more makes 200.
  EXPECT_EQ(feuds().back().FeudStartDate, "Saturday 15th June 2024");
  EXPECT_EQ(feuds().back().FeudLengthDays, "200");
}

TEST_F(PreGameFeudsScreenTest, keys_moveTheHighlightAndEnterTakesTheStep) {
  // Key events need a shown, active window before focus can reach the list.
  window.show();
  QApplication::setActiveWindow(&window);
  QListWidget* list = screen->List1;
  list->setFocus();
  QTest::keyClick(list, Qt::Key_End);  // the feud, highlighted only
  EXPECT_EQ(screen->stage(), FeudStage::START);
  QTest::keyClick(list, Qt::Key_Home);
  // Return on the highlighted Create New takes the step, as a pick would.
  QTest::keyClick(list, Qt::Key_Return);
  ASSERT_EQ(screen->stage(), FeudStage::TYPE);
  QTest::keyClick(list, Qt::Key_End);  // nothing current in the new list: the last entry
  EXPECT_EQ(list->currentItem()->text(), "Tag Team Feud");
  EXPECT_EQ(screen->stage(), FeudStage::TYPE);
  QTest::keyClick(list, Qt::Key_Return);
  ASSERT_EQ(screen->stage(), FeudStage::GENDER);
  QTest::keyClick(list, Qt::Key_End);
  // Space also takes the step, here on Male, the last gender.
  QTest::keyClick(list, Qt::Key_Space);
  ASSERT_EQ(screen->stage(), FeudStage::PEOPLE);
  EXPECT_TRUE(shown(screen->W2Combo));  // a tag-team feud
  EXPECT_TRUE(screen->W1Combo->hasFocus());  // the hidden list's focus passes on
}

// The heat bar takes the wheel only with the focus, which a click gives it;
// a turn up raises the heat.
TEST_F(PreGameFeudsScreenTest, heatBar_takesTheWheelOnlyWithTheFocus) {
  window.show();
  QApplication::setActiveWindow(&window);
  pick(QStringLiteral("Max Power vs Cal Reed (50%)"));
  ASSERT_EQ(screen->stage(), FeudStage::FINAL);
  QScrollBar* bar = screen->HScroll1;
  ASSERT_EQ(bar->value(), 50);
  // One notch of the wheel upward, 120 eighths of a degree, sent straight to the bar.
  const auto turn = [bar] {
    const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
  };
  // With the focus on another control, the turn leaves the heat at 50.
  screen->NumCombo->setFocus();
  turn();
  EXPECT_EQ(bar->value(), 50);
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
  ASSERT_TRUE(bar->hasFocus());
  // The click itself may move the value, so the later check is made relative to the value after
  // the click.
  const int clicked = bar->value();
  turn();
  // One notch up raises the heat by exactly one.
  EXPECT_EQ(bar->value(), clicked + 1);
}

TEST_F(PreGameFeudsScreenTest, heatBar_followsTheHeat) {
  startNew("Singles Feud");
  choose(screen->W1Combo, "Ben Bold");
  choose(screen->W4Combo, "Tag One");
  click(screen->AcceptLabel);
  const struct {
    int heat;
    int twipsWide;
    const char* fill;
  } rows[] = {{0, 0, "warm"}, {50, 4000, "warm"}, {99, 7920, "warm"}, {100, 8000, "hot"}};
  for (const auto& r : rows) {
    screen->HScroll1->setValue(r.heat);
    EXPECT_EQ(screen->barWidthTwips(), r.twipsWide);
    // The bar image keeps a fixed left, top and height; only its width follows the heat.
    EXPECT_EQ(screen->FeudBarImage->geometry(), twips(3185, 5280, r.twipsWide, 615)) << r.heat;
    EXPECT_EQ(screen->FeudBarImage->property("fill").toString(), QString::fromLatin1(r.fill)) << r.heat;
  }
  // A step down from 100 gives 99, and so a width of 7920.
  screen->HScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(screen->barWidthTwips(), 7920);
}

TEST_F(PreGameFeudsScreenTest, confirmWithErrors_showsTheReportThenNoWarnings) {
  // Two invalid fields, lower-case hot and a length of 400, plus a stale warning left in the
  // session's checks.
  feuds()[0].FeudHotCold = "hot";
  feuds()[0].FeudLengthDays = "400";
  session.checks.WarningsFound = "\r\n- stale";
  open();
  // Confirm runs the checks: the errors open the log with a Next action, and the screen stays with
  // no callback called.
  click(screen->Label34);
  EXPECT_TRUE(errorLog->isVisible());
  EXPECT_EQ(errorLog->action(), QStringLiteral("Next"));
  EXPECT_EQ(errorLog->ErrorLogText->toPlainText(),
            QStringLiteral("The following errors have been found which will prevent the Data Pack being saved:\n\n"
                           "- A Pre-Game Feud for this promotion has an invalid value for length of feud (in days).\n"
                           "- A Pre-Game Feud for this promotion contains an invalid value for Hot/Cold."));
  EXPECT_TRUE(confirmed.empty());
  EXPECT_EQ(returned, 0);
  EXPECT_EQ(screen->stage(), FeudStage::START);
  EXPECT_EQ(feuds()[0].FeudLengthDays, "9");  // the repair stays

  // Next shows the warnings, and the stale one is gone, so the check replaced the earlier
  // WarningsFound text.
  click(errorLog->ErrorLogButton);
  EXPECT_EQ(errorLog->ErrorLogText->toPlainText(), QStringLiteral("No warnings found."));
  EXPECT_EQ(errorLog->action(), QStringLiteral("Close Window"));
  // Close Window then hides the log.
  click(errorLog->ErrorLogButton);
  EXPECT_FALSE(errorLog->isVisible());
}

TEST_F(PreGameFeudsScreenTest, cleanConfirm_greenCountAndTheListAsSaveWritesIt) {
  feuds()[0].FeudLengthDays = "12";  // measured again: 9 days
  open();
  click(screen->Label34);
  // A clean Confirm reports green with the feud count in the label, then returns to the overview
  // once.
  EXPECT_EQ(confirmed, (std::vector<FedSectionLabel>{{true, FedSectionStatus::Green, "Pre-Game Feuds (1)"}}));
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(window.currentScreen(), overview);

  // The promotion overview's Save writes the list through the feuds file writer.
  ASSERT_TRUE(writePreGameFeudsFile(PackPath::fromDisk(f.pack()), "abc", feuds()));
  // The feuds file holds twelve CR LF lines per record in field order, with the length stored as
  // 9.
  EXPECT_EQ(readBytes(f.pack() / "abc-feuds.qz1"),
            std::string("Singles\r\n9\r\nFriday 22nd April 2022\r\n50\r\n50\r\nHot\r\nMax Power\r\nCal Reed\r\n"
                        "-\r\n-\r\n-\r\n-\r\n"));

  // With every feud deleted the list is empty: Save then deletes the file.
  open();
  pick(QStringLiteral("Max Power vs Cal Reed (50%)"));
  fakes.dialogs.answer(Answer::Yes);
  click(screen->DeleteLabel);
  fakes.dialogs.take();
  click(screen->Label34);
  // With no feuds left the label stays green and counts 0.
  EXPECT_EQ(confirmed.back(), (FedSectionLabel{true, FedSectionStatus::Green, "Pre-Game Feuds (0)"}));
  EXPECT_TRUE(feuds().empty());
}

TEST_F(PreGameFeudsScreenTest, cancel_NoStaysYesRestoresTheListAsOpened) {
  // A first visit adds a feud and confirms it, unsaved.
  startNew("Singles Feud");
  choose(screen->W1Combo, "Ben Bold");
  choose(screen->W4Combo, "Tag One");
  click(screen->AcceptLabel);
  acceptYes();
  // The first visit's feud is confirmed into the model; this is what Cancel must later keep.
  click(screen->Label34);
  ASSERT_EQ(returned, 1);

  // A later visit deletes one and adds another, then cancels.
  open();
  pick(QStringLiteral("Max Power vs Cal Reed (50%)"));
  fakes.dialogs.answer(Answer::Yes);
  click(screen->DeleteLabel);
  startNew("Singles Feud");
  choose(screen->W1Combo, "Dan Dying");
  choose(screen->W4Combo, "Tag Two");
  click(screen->AcceptLabel);
  acceptYes();
  // take clears the boxes from the delete and the accept, so the cancel's question is seen alone.
  fakes.dialogs.take();

  fakes.dialogs.answer(Answer::No);
  // Label17 is Cancel, and a No keeps the screen.
  click(screen->Label17);
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{questionBox(kCancelQuestion)});
  EXPECT_EQ(window.currentScreen(), screen);
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label17);
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{questionBox(kCancelQuestion)});
  EXPECT_EQ(returned, 2);
  EXPECT_EQ(window.currentScreen(), overview);
  // Yes restores the list as this visit opened it: the deleted feud is back, the first visit's
  // feud stays, and the new one is gone.
  EXPECT_THAT(feudItems(feuds()), ElementsAre("Max Power vs Cal Reed (50%)", "Ben Bold vs Tag One (50%)"));
  // Cancel never calls sectionConfirmed.
  EXPECT_EQ(confirmed.size(), 1u);
}

TEST_F(PreGameFeudsScreenTest, damagedFeudsFile_opensRefusesItsPartialRecordAndDeletesIt) {
  // The file as it lies: one whole record and one line of the next.
  RecordFile<PreGameFeudRecord> file = feudsFromBytes(
      "Singles\r\n9\r\nFriday 22nd April 2022\r\n50\r\n50\r\nHot\r\nMax Power\r\nCal Reed\r\n-\r\n-\r\n-\r\n-\r\n"
      "Singles\r\n",
      "abc-feuds.qz1");
  // The records and the completeness flag go into the open promotion as a load would set them, and
  // the section check turns red.
  session.model.openPromotion.PGFeudsList = file.records;
  session.model.openPromotion.PGFeudsWhole = file.complete;
  CheckState checks;
  EXPECT_EQ(FedFileCheck(session.model, checks).labels.LblPreGameFeuds,
            (FedSectionLabel{true, FedSectionStatus::Red, "Pre-Game Feuds (Error)"}));
  open();
  // The cut record lists with empty names and heat, and sorts before the whole one.
  EXPECT_EQ(items(screen->List1), (QStringList{"- Create New -", " vs  (%)", "Max Power vs Cal Reed (50%)"}));

  pick(QStringLiteral(" vs  (%)"));
  EXPECT_EQ(screen->stage(), FeudStage::FINAL);
  // Accept on the cut record is refused with the damaged-feud warning that names the file.
  click(screen->AcceptLabel);
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{warningBox(QString::fromStdString(
                                      damagedFeudMessage("abc-feuds.qz1")))});
  // Back twice reaches GENDER, then the two list Backs reach TYPE and START.
  click(screen->BackLabel);
  click(screen->BackLabel);
  pick(QStringLiteral("- Back -"));
  pick(QStringLiteral("- Back -"));
  // Confirm while the list is incomplete reports the wrong line count as an error.
  click(screen->Label34);
  EXPECT_EQ(errorLog->ErrorLogText->toPlainText(),
            QStringLiteral("The following errors have been found which will prevent the Data Pack being saved:\n\n"
                           "- The Pre-Game Feuds file for this promotion contains an incorrect number of lines."));
  errorLog->hide();

  pick(QStringLiteral(" vs  (%)"));
  fakes.dialogs.answer(Answer::Yes);
  click(screen->DeleteLabel);
  fakes.dialogs.take();
  // Deleting the cut record marks the list whole again, so the next Confirm is green with one
  // feud.
  EXPECT_TRUE(session.model.openPromotion.PGFeudsWhole);
  click(screen->Label34);
  EXPECT_EQ(confirmed.back(), (FedSectionLabel{true, FedSectionStatus::Green, "Pre-Game Feuds (1)"}));
}

}  // namespace
}  // namespace editor
