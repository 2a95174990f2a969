/*
 * Tests the key details screen. The fixture loads a small pack into a session, wires the overview,
 * this screen and the main window, then shows the overview. Each test reaches the screen through
 * the overview's edit button, sets stored identity fields or picks in the date combos, and presses
 * Confirm or Cancel. Dialog answers are queued on the fake services before the click that raises
 * the questions, in the order those questions come. Checks cover the boxes shown in order, the
 * current screen, the pack's files (whole snapshots or single files) and the overview's captions.
 * A last test opens the demo pack and takes it through both Confirm paths to a verified
 * confirmation sequence.
 */
#include "pack_settings/KeyDetailsScreen.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "common/pack_change.h"
#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "lifecycle/pack_open.h"
#include "ui/session.h"
#include "support/FakeServices.h"
#include "support/key_details_pack.h"
#include "support/read_only.h"
#include "support/temp_dir.h"
#include "ui/Colours.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "validation/ConfirmationScreen.h"
#include "validation/ConfirmationWiring.h"
#include "validation/PromotionsCheckNowAction.h"
#include "validation/WrestlersCheckNowAction.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

// With no position given, QTest clicks at the widget's centre with the left button, which is
// enough for push buttons and the label buttons.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The user's pick of an item.
void choose(QComboBox* box, const QString& text) {
  // findText gives -1 for a missing item. The ASSERT then returns from this helper only, with the
  // missing text in the failure message, and the calling test carries on.
  const int index = box->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  box->setCurrentIndex(index);
  // setCurrentIndex raises currentIndexChanged but not activated, because Qt emits activated only
  // for a user's pick. Emitting it by hand makes the screen react as it would to a real choice.
  emit box->activated(index);
}

QString pickedDate(const KeyDetailsScreen& s) {
  // A combo with no selection (index -1) reads as "-", so a stored year outside the list shows as,
  // for example, "Saturday 1 January -".
  auto text = [](QComboBox* b) { return b->currentIndex() < 0 ? QStringLiteral("-") : b->currentText(); };
  return text(s.DayCombo) + " " + text(s.NumCombo) + " " + text(s.MonthCombo) + " " +
         text(s.YearCombo);
}

const QString kSaveQuestion = QString::fromLatin1(kSaveDetailsQuestion);
const QString kNoChanges = QString::fromLatin1(kNoChangesMessage);
// CR LF pairs become plain LF so the text compares equal to the question the fake dialogs record.
QString moveQuestion() { return QString::fromLatin1(startDateMoveQuestion()).replace("\r\n", "\n"); }

// Members are built in declaration order. dir comes before pack, which uses its path, and fakes
// comes before window, which takes fakes.programEnd. The two screens are built last.
struct KeyDetailsScreenTest : ::testing::Test {
  TempDir dir;
  KeyDetailsPack pack{dir.path()};
  Session session;
  FakeServices fakes;
  MainWindow window{fakes.programEnd};
  OverviewScreen* overview = new OverviewScreen(session, fakes.services, window);
  KeyDetailsScreen* screen = new KeyDetailsScreen(session, fakes.services);

  KeyDetailsScreenTest() {
    // The pack is loaded into the model and the overview state before the wiring and the first
    // show, so the overview opens on the loaded values.
    pack.load(session.model, session.overview);
    // edit() counts on this wiring to move the window from the overview's edit button to this
    // screen.
    connectKeyDetails(*screen, *overview, window);
    overview->showFrom(nullptr);
    window.show();
  }
  void edit() {
    click(overview->KeyDetailsEdit);
    ASSERT_EQ(window.currentScreen(), screen);
  }
  // The questions are raised inside the click, so their answers have to be queued first.
  void confirm(std::initializer_list<Answer> answers = {}) {
    for (Answer a : answers) fakes.dialogs.answer(a);
    click(screen->ConfirmButton);
  }
};

TEST_F(KeyDetailsScreenTest, opening_showsTheStoredDetails) {
  // 350 characters is the longest description the counter allows. It reads "350 / 350", and one
  // Backspace later it reads "349 / 350".
  session.model.identity.DataPackDesc = std::string(350, 'd');
  edit();
  EXPECT_EQ(screen->DataPackNameLabel->text(), "Test Pack");
  EXPECT_EQ(screen->DataPackAuthorTxt->text(), "Ann Author");
  EXPECT_EQ(screen->desclength->text(), "350 / 350");
  EXPECT_EQ(pickedDate(*screen), "Monday 1 January 2024");
  // The weekday combo is disabled because opening and picking set the weekday from the chosen
  // date, as the clamp tests show.
  EXPECT_FALSE(screen->DayCombo->isEnabled());
  EXPECT_EQ(screen->NumCombo->count(), 31);
  EXPECT_EQ(screen->YearCombo->count(), 151);
  // A long description opens at its start, not scrolled to its end.
  EXPECT_EQ(screen->DataPackDescTxt->cursorPosition(), 0);

  QTest::keyClick(screen->DataPackDescTxt, Qt::Key_End);
  QTest::keyClick(screen->DataPackDescTxt, Qt::Key_Backspace);
  EXPECT_EQ(screen->desclength->text(), "349 / 350");
  screen->DataPackAuthorTxt->clear();
  QTest::keyClicks(screen->DataPackAuthorTxt, QString(40, 'a'));
  // Forty typed characters keep only thirty, so the author box stops at 30.
  EXPECT_EQ(screen->DataPackAuthorTxt->text(), QString(30, 'a'));
}

TEST_F(KeyDetailsScreenTest, opening_clampsTheStoredDateOnce) {
  // Each case is a stored date and what opening shows. 31 June clamps to 30 June, and the weekday
  // is recomputed to Sunday. A wrong weekday is corrected. A year missing from the year list
  // leaves that combo unselected.
  const std::pair<DateRegister, QString> cases[] = {
      {{"Friday", "31", "June", "2024"}, "Sunday 30 June 2024"},
      {{"Tuesday", "1", "January", "2024"}, "Monday 1 January 2024"},
      {{"Monday", "1", "January", "1949"}, "Saturday 1 January -"},
  };
  for (const auto& [stored, shown] : cases) {
    PackIdentity& id = session.model.identity;
    id.DataPackStartDay = stored.day;
    id.DataPackStartNumber = stored.num;
    id.DataPackStartMonth = stored.month;
    id.DataPackStartYear = stored.year;
    // Setting a different month before each visit shows that opening refills the combos from the
    // stored fields, not from whatever the previous visit left behind.
    choose(screen->MonthCombo, "March");  // whatever the last visit showed
    edit();
    EXPECT_EQ(pickedDate(*screen), shown);
    // Going back to the overview makes the next edit() reopen the screen and reload.
    overview->showFrom(screen);
  }
  // A picker without a choice: the whole date is asked for, nothing changes.
  const auto before = pack.snapshot();
  edit();
  confirm();
  EXPECT_EQ(fakes.dialogs.take(),
            std::vector<ShownBox>{warningBox(QString::fromLatin1(kWholeDateWarning))});
  EXPECT_EQ(pack.snapshot(), before);
}

TEST_F(KeyDetailsScreenTest, pickerChoice_clampsTheDay) {
  edit();
  // Each case sets day number, month and year quietly, then makes one real choice in the combo
  // named by chosen, and gives the date expected afterwards.
  const struct {
    const char *num, *month, *year;
    QComboBox* chosen;
    const char* choice;
    QString shown;
  } cases[] = {
      {"31", "May", "2024", screen->MonthCombo, "June", "Sunday 30 June 2024"},
      {"29", "February", "2024", screen->YearCombo, "2023", "Tuesday 28 February 2023"},
      {"30", "January", "2023", screen->MonthCombo, "February", "Tuesday 28 February 2023"},
      {"30", "January", "2024", screen->MonthCombo, "February", "Thursday 29 February 2024"},
      {"29", "February", "2096", screen->YearCombo, "2100", "Sunday 28 February 2100"},
      {"1", "January", "2024", screen->NumCombo, "8", "Monday 8 January 2024"},
  };
  for (const auto& c : cases) {
    // On a non-editable combo, setCurrentText selects the matching item without emitting
    // activated, so the setup causes no clamping. Only the choose() below does.
    screen->NumCombo->setCurrentText(c.num);
    screen->MonthCombo->setCurrentText(c.month);
    screen->YearCombo->setCurrentText(c.year);
    choose(c.chosen, c.choice);
    EXPECT_EQ(pickedDate(*screen), c.shown);
  }
}

TEST_F(KeyDetailsScreenTest, refusalsAndNo_leaveEverything) {
  const auto before = pack.snapshot();
  edit();
  screen->DataPackAuthorTxt->clear();
  screen->DataPackDescTxt->clear();
  // Both blank fields are reported by a single Confirm, as two warnings in field order.
  confirm();
  EXPECT_EQ(fakes.dialogs.take(),
            (std::vector<ShownBox>{warningBox(kAuthorBlankWarning),
                                   warningBox(kDescriptionBlankWarning)}));

  screen->DataPackAuthorTxt->setText("New");
  screen->DataPackDescTxt->setText("New words");
  // Answering No to the save question gives the no-changes message.
  confirm({Answer::No});
  EXPECT_EQ(fakes.dialogs.take(),
            (std::vector<ShownBox>{questionBox(kSaveQuestion), informationBox(kNoChanges)}));

  choose(screen->NumCombo, "8");
  // A changed date brings a second question about moving the start. Yes to saving and No to the
  // move still ends in the no-changes message, and nothing is written.
  confirm({Answer::Yes, Answer::No});
  EXPECT_EQ(fakes.dialogs.take(),
            (std::vector<ShownBox>{questionBox(kSaveQuestion), questionBox(moveQuestion()),
                                   informationBox(kNoChanges)}));
  EXPECT_EQ(window.currentScreen(), screen);
  EXPECT_EQ(screen->DataPackAuthorTxt->text(), "New");  // the edits stay
  EXPECT_EQ(pack.snapshot(), before);
  EXPECT_EQ(session.model.identity.DataPackAuthor, "Ann Author");
}

TEST_F(KeyDetailsScreenTest, cancel_asksThenReturnsWithoutSaving) {
  const auto before = pack.snapshot();
  edit();
  screen->DataPackAuthorTxt->setText("Abandoned");
  // No to the cancel question keeps the screen. Yes leaves without saving. Reopening then shows
  // the stored author again, not the abandoned edit.
  fakes.dialogs.answer(Answer::No);
  click(screen->CancelButton);
  EXPECT_EQ(window.currentScreen(), screen);
  fakes.dialogs.answer(Answer::Yes);
  click(screen->CancelButton);
  EXPECT_EQ(fakes.dialogs.take(),
            (std::vector<ShownBox>{questionBox(kKeyDetailsCancelQuestion),
                                   questionBox(kKeyDetailsCancelQuestion)}));
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(pack.snapshot(), before);
  edit();
  EXPECT_EQ(screen->DataPackAuthorTxt->text(), "Ann Author");
}

TEST_F(KeyDetailsScreenTest, shortPath_savesTheScenarioAndReturns) {
  // The overview starts as "Incomplete" in red, so the green "Complete" checked below must come
  // from this save.
  session.overview.KeyDetailsInfo = {"Incomplete", StatusColour::Red};
  edit();
  screen->DataPackAuthorTxt->setText("New Author");
  confirm({Answer::Yes});
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{questionBox(kSaveQuestion)});
  EXPECT_EQ(window.currentScreen(), overview);
  // scenario.txt holds name, description and author, each followed by CR LF. With the date
  // unchanged, only the save question is asked.
  EXPECT_EQ(pack.bytes("scenario.txt"), "Test Pack\r\nA small pack\r\nNew Author\r\n");
  EXPECT_EQ(overview->KeyDetailsInfo->text(), "Complete");
  EXPECT_EQ(foreColour(overview->KeyDetailsInfo), toQColor(StatusGreen));
}

// Qt's own limit of a box (32,767) never cuts a stored value the screen shows.
TEST_F(KeyDetailsScreenTest, authorOnlyConfirm_keepsALongerDescriptionWhole) {
  const std::string description(40000, 'd');
  session.model.identity.DataPackDesc = description;
  edit();
  EXPECT_EQ(screen->DataPackDescTxt->text().size(), 40000);
  screen->DataPackAuthorTxt->setText("New Author");
  confirm({Answer::Yes});
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{questionBox(kSaveQuestion)});
  // The author-only save writes the stored 40,000-character description back whole, and the model
  // keeps it too.
  EXPECT_EQ(pack.bytes("scenario.txt"), "Test Pack\r\n" + description + "\r\nNew Author\r\n");
  EXPECT_EQ(session.model.identity.DataPackDesc, description);
}

TEST_F(KeyDetailsScreenTest, shortPath_correctsADateError) {
  // Sunday does not match 1 January 2024, so the overview starts with a date error. Opening
  // corrects the weekday to Monday, and a Confirm with no other edit saves it.
  session.model.identity.DataPackStartDay = "Sunday";
  session.overview.KeyDetailsInfo = {"Date Error", StatusColour::Red};
  session.overview.OverviewHeading = "Data Pack: Test Pack / Start: Invalid Date";
  edit();
  confirm({Answer::Yes});
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{questionBox(kSaveQuestion)});
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(overview->OverviewHeading->text(),
            "Data Pack: Test Pack / Start: Monday, 1st January 2024");
  EXPECT_EQ(overview->KeyDetailsInfo->text(), "Complete");
  EXPECT_EQ(session.model.identity.DataPackStartDay, "Monday");
  // Line index 2 of maindata.qz1 holds the start weekday.
  EXPECT_EQ(splitLines(pack.bytes("maindata.qz1"))[2], "Monday");
}

TEST_F(KeyDetailsScreenTest, move_ageMessageSummaryThenOverview) {
  // 1 January to 8 January moves the start forward 7 days. A wrestler born on 12 January 2009 is
  // 14 on 8 January 2024, under the minimum of 15, which causes the age warning at boxes[2].
  session.model.roster[1].WrestlerTags = "<BASE=USA><DOB=12Jan2009>";  // 14 on 8 January
  edit();
  choose(screen->NumCombo, "8");
  confirm({Answer::Yes, Answer::Yes});
  const auto boxes = fakes.dialogs.take();
  // The four boxes are the save question, the move question, the age warning and the summary.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[1], questionBox(moveQuestion()));
  EXPECT_EQ(boxes[2], warningBox("1 wrestler is now not within the allowed Age range 15 - 100.\n\n"
                                 "Use the filter on the wrestlers screen to identify them."));
  EXPECT_EQ(boxes[3].icon, DialogIcon::Information);
  EXPECT_TRUE(boxes[3].text.startsWith(
      "All information in the Data Pack checked and updated.\n\nStart Date moved forwards 7 "
      "day(s)."));
  EXPECT_TRUE(screen->MovedForwards);
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(overview->OverviewHeading->text(),
            "Data Pack: Test Pack / Start: Monday, 8th January 2024");
  EXPECT_EQ(overview->KeyDetailsInfo->text(), "Complete");
  EXPECT_EQ(foreColour(overview->KeyDetailsInfo), toQColor(StatusGreen));
}

TEST_F(KeyDetailsScreenTest, move_unreadableTitlesFile_namedAndNothingChanged) {
  const auto before = pack.snapshot();
  // The read hook fails only for GPW.titles and reads every other file normally. The move must
  // then stop, name the file and leave the pack as it was.
  screen->readFile = [](const fs::path& path) -> std::optional<Lines> {
    if (path.filename() == "GPW.titles") return std::nullopt;
    return readLines(path);
  };
  edit();
  choose(screen->NumCombo, "8");
  confirm({Answer::Yes, Answer::Yes});
  const auto boxes = fakes.dialogs.take();
  // Three boxes: the two questions and the warning naming the unreadable file.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[2].icon, DialogIcon::Warning);
  EXPECT_TRUE(boxes[2].text.contains("'GPW.titles' could not be read")) << boxes[2].text.toStdString();
  EXPECT_EQ(window.currentScreen(), screen);
  EXPECT_EQ(pack.snapshot(), before);
}

TEST_F(KeyDetailsScreenTest, move_packFolderRefusesWrites_namedAndNothingChanged) {
  const auto before = pack.snapshot();
  edit();
  choose(screen->NumCombo, "8");
  ReadOnlyFolder readOnly(pack.folder);
  // The test is skipped rather than failed where the folder cannot be made read-only.
  if (!readOnly.active()) GTEST_SKIP() << "the folder cannot be made read-only here";
  confirm({Answer::Yes, Answer::Yes});
  const auto boxes = fakes.dialogs.take();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[2].icon, DialogIcon::Warning);
  EXPECT_TRUE(boxes[2].text.contains("wrestlers.qz1")) << boxes[2].text.toStdString();
  EXPECT_TRUE(boxes[2].text.endsWith("No file has been changed.")) << boxes[2].text.toStdString();
  EXPECT_EQ(window.currentScreen(), screen);
  EXPECT_EQ(pack.snapshot(), before);
  // The session's heading keeps the old start date, so the refused move left no trace in the
  // model.
  EXPECT_EQ(session.overview.OverviewHeading,
            "Data Pack: Test Pack / Start: Monday, 1st January 2024");
}

// Every file of the move is in place when the last folder sync fails: the move
// is made, so its summary follows the caution and the screen leaves.
TEST_F(KeyDetailsScreenTest, move_failedFinalFolderSync_summaryThenOverview) {
  edit();
  choose(screen->NumCombo, "8");
  const fs::path folder = fs::path(pack.folder).lexically_normal();
  bool journalSeen = false, faulted = false;
  // Returning true fails the sync of folder d. Once the change journal has been seen in the pack
  // folder, the first later sync of the pack folder after the journal is gone is failed. faulted
  // then makes every following sync succeed, so exactly one sync fails. Both sides are lexically
  // normalised so spelling differences in the path do not stop the match.
  FolderSyncFault fails([&](const fs::path& d) {
    if (faulted) return false;
    if (fs::exists(folder / kChangeJournalName)) journalSeen = true;
    else if (journalSeen && d.lexically_normal() == folder) faulted = true;
    return faulted;
  });
  confirm({Answer::Yes, Answer::Yes});
  // If the fault never fired, the checks below would prove nothing about a failed final sync.
  ASSERT_TRUE(faulted);
  const auto boxes = fakes.dialogs.take();
  ASSERT_GE(boxes.size(), 4u);  // the questions, the caution, the ages' message, the summary
  EXPECT_EQ(boxes[2].icon, DialogIcon::Warning);
  EXPECT_TRUE(boxes[2].text.contains("may not last a power loss")) << boxes[2].text.toStdString();
  // The caution must not claim that no file changed, because the move was completed.
  EXPECT_FALSE(boxes[2].text.contains("No file has been changed")) << boxes[2].text.toStdString();
  EXPECT_TRUE(boxes.back().text.startsWith(
      "All information in the Data Pack checked and updated.\n\nStart Date moved forwards 7 "
      "day(s)."));
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(overview->OverviewHeading->text(),
            "Data Pack: Test Pack / Start: Monday, 8th January 2024");
}

// The demo pack from opening to "verified", through both paths of Confirm.
TEST(KeyDetailsEndToEndTest, demoPack_editedMovedAndVerified) {
  TempDir dir;
  FakeServices fakes;
  // A fixed seed keeps the random parts of the checks the same from run to run.
  EngineRandom random(7);
  Services services{fakes.dialogs, fakes.web, fakes.clipboard, random, fakes.programEnd};
  Session session;
  session.model.gameFolder = copyDemoGame(dir.path());
  MainWindow window{fakes.programEnd};
  auto* title = new TitleScreen(session, services, window);
  auto* overview = new OverviewScreen(session, services, window);
  auto* screen = new KeyDetailsScreen(session, services);
  auto* confirmation = new ConfirmationScreen(session, services);
  window.addScreen(confirmation);
  ErrorLogWindow errorLog(session, fakes.programEnd, &window);
  connectKeyDetails(*screen, *overview, window);
  connectConfirmationScreen(*confirmation, window, *overview, *title, errorLog);
  connectPromotionsCheckNow(*overview, session, services, errorLog);
  connectWrestlersCheckNow(*overview, session, services, errorLog);
  window.show();

  // OpenPack fills the session from the copied demo game. The overview is then shown from the
  // title screen, as after a normal open.
  const OpenResult opened = OpenPack(session, "Tollvane Demo");
  ASSERT_TRUE(opened.opened);
  overview->showFrom(title);

  click(overview->KeyDetailsEdit);
  screen->DataPackAuthorTxt->setText("Someone Else");
  fakes.dialogs.answer(Answer::Yes);
  click(screen->ConfirmButton);
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{questionBox(kSaveQuestion)});
  ASSERT_EQ(window.currentScreen(), overview);

  click(overview->KeyDetailsEdit);
  // The demo starts on Sunday 1 May 2022, so choosing 8 gives 7 days forward.
  choose(screen->NumCombo, "8");  // Sunday 1 May 2022, a week later
  fakes.dialogs.answer(Answer::Yes);
  fakes.dialogs.answer(Answer::Yes);
  click(screen->ConfirmButton);
  const auto boxes = fakes.dialogs.take();
  // Four boxes here as well, the last being the move summary.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_TRUE(boxes[3].text.contains("Start Date moved forwards 7 day(s).")) << boxes[3].text.toStdString();
  ASSERT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(overview->OverviewHeading->text(),
            "Data Pack: Tollvane Demo / Start: Sunday, 8th May 2022");

  // The parameters and visuals screens confirm these panels.
  session.overview.ParametersInfo = {"Confirmed", StatusColour::Green};
  session.overview.VisualsInfo = {"Confirmed", StatusColour::Green};
  overview->refresh();

  // Each promotion's report waits on the error log window's button.
  auto drainErrorLog = [&] {
    // The cap of 50 clicks stops the loop if the log window never closes.
    for (int i = 0; i < 50 && errorLog.isVisible(); ++i) click(errorLog.ErrorLogButton);
  };
  // One Yes is queued for the question the promotions check asks.
  fakes.dialogs.answer(Answer::Yes);
  click(overview->PromotionsCheckNow);
  drainErrorLog();
  click(overview->WrestlersCheckNow);
  drainErrorLog();
  // No warning may appear during either check.
  for (const auto& box : fakes.dialogs.take()) EXPECT_NE(box.icon, DialogIcon::Warning) << box.text.toStdString();
  EXPECT_EQ(overview->PromotionsInfo2->text(), "Checked\nNo Errors Found");
  EXPECT_EQ(overview->WrestlersInfo2->text(), "Checked\nNo Errors Found");

  fakes.dialogs.answer(Answer::Yes);
  // Label1 starts the confirmation sequence once the queued Yes answers its question.
  click(overview->Label1);
  ASSERT_EQ(window.currentScreen(), confirmation);
  // Each step closes the error log if it is showing, or fires one timer tick by hand instead of
  // waiting. The loop stops when the sequence is verified, when nothing is pending, or after 500
  // steps.
  for (int i = 0; i < 500 && !confirmation->sequence().verified(); ++i) {
    if (errorLog.isVisible())
      click(errorLog.ErrorLogButton);
    else if (confirmation->Timer1->isActive())
      confirmation->Timer1Tick();
    else
      break;
  }
  for (const auto& box : fakes.dialogs.take()) EXPECT_NE(box.icon, DialogIcon::Warning) << box.text.toStdString();
  EXPECT_TRUE(confirmation->sequence().verified());
}

}  // namespace
}  // namespace editor
