/*
 * Drives the big shows screen through its real widgets. A fixture promotion is copied into a
 * Session, and the screen is added to a MainWindow next to a blank overview widget, with fakes
 * answering dialogs. The sectionConfirmed and returnToPromotionOverview callbacks are captured to
 * record confirms and returns. Each test sets fed lines, opens the screen, clicks or types, and
 * then checks the widgets, the working copy, the fed lines written on confirm, or the file on disk
 * after savePromotion. Chosen and current states are read from background colours, because the
 * buttons show them only as colours.
 */
#include "shows/BigShowsScreen.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <fstream>

#include "common/paths.h"
#include "common/text_file.h"
#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "promotions/promotion_save.h"
#include "support/ScreenProbe.h"
#include "support/FakeServices.h"
#include "support/promotion_fixture.h"
#include "ui/Colours.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"

namespace editor {
namespace {

namespace L = fed_line;
using ::testing::ElementsAre;

// A ChosenNavy background marks a picked option, and a DarkYellow one marks the month being
// edited.
bool chosen(const QWidget* w) { return backColour(w) == toQColor(ChosenNavy); }
bool current(const QWidget* w) { return backColour(w) == toQColor(DarkYellow); }

class BigShowsScreenTest : public ::testing::Test {
 protected:
  // The fixture model is copied into the session, so tests edit the session's fed lines, never the
  // fixture's. The overview must be added and the window shown before the screen can switch back
  // to it.
  BigShowsScreenTest() {
    session.model = fixture.model;
    images = entryNoCase(session.model.packFolder(), kImagesFolder);
    window.addScreen(overview);
    window.show();
    screen->sectionConfirmed = [this](const FedSectionLabel& l) { confirmed.push_back(l); };
    screen->returnToPromotionOverview = [this](QWidget* caller) {
      window.SwitchScreen(caller, overview);
      ++returns;
    };
  }
  ~BigShowsScreenTest() override { errorLog.hide(); }

  // fedIdx turns a fed line number into its position in the open promotion's fed lines; the result
  // is a reference, so assigning to it edits the session.
  std::string& line(int n) { return session.model.openPromotion.fedfile[fedIdx(n)]; }
  void open() { screen->openFrom(overview); }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Months count from 0, so month(2) clicks the March button.
  void month(int m) { click(screen->monthButtons[static_cast<std::size_t>(m)]); }
  // Writes a small red BMP into the pack's images folder so that the logo picker has a file to
  // list.
  void picture(const char* name) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(QString::fromStdString((images / name).string()), "BMP");
  }
  // setCurrentIndex alone does not emit activated, which Qt sends only for user picks, so it is
  // emitted by hand to reach the screen's handler.
  void pick(QComboBox* box, const QString& text) {
    box->setCurrentIndex(box->findText(text));
    emit box->activated(box->currentIndex());
  }
  QStringList captions() const {
    QStringList out;
    for (auto* b : screen->monthButtons) out << b->text();
    return out;
  }
  QStringList pickers() const {
    return {screen->DayCombo->currentText(), screen->NumCombo->currentText(),
            screen->MonthCombo->currentText(), screen->YearCombo->currentText()};
  }
  // Label34 is the confirm button; if no confirm arrives, the failure prints the fed errors the
  // check found.
  void confirmOk() {
    click(screen->Label34);
    ASSERT_EQ(confirmed.size(), 1u) << session.checks.FedErrors;
  }

  PromotionFixture fixture;  // starts Sunday 1 May 2022, split "No"
  FakeServices fakes;
  Session session;
  std::filesystem::path images;
  MainWindow window{fakes.programEnd};
  ErrorLogWindow errorLog{session, fakes.programEnd, &window};
  QWidget* overview = new QWidget;
  BigShowsScreen* screen = new BigShowsScreen(session, fakes.services, window, errorLog);
  std::vector<FedSectionLabel> confirmed;
  int returns = 0;
};

TEST_F(BigShowsScreenTest, OpeningShowsTheStoredSection) {
  // bigShowLine(month, field) takes field 0 as the show's name and field 1 as its brand.
  line(L::bigShowLine(0, 1)) = "Brand 2";
  line(L::bigShowLine(4, 0)) = "May Mayhem";
  line(L::bigShowLine(6, 1)) = "Brand 1";
  line(L::FedBigShowsOnPPV) = "No";
  line(L::FedBigShowPPVBuys) = "10";
  line(L::FedBigShowAttendance) = "100";
  open();
  EXPECT_EQ(window.currentScreen(), screen);
  EXPECT_EQ(screen->windowTitle(), "Quazmire: Tollvane Edition - Zovudora Ziva Vozu Varede");
  EXPECT_EQ(screen->label1->text(), "Big Shows");
  EXPECT_TRUE(current(screen->monthButtons[0]));
  EXPECT_FALSE(current(screen->monthButtons[1]));
  // A "*" marks a named month: January is named by the fixture and May by the line set above.
  EXPECT_THAT(captions(), ElementsAre("Jan *", "Feb", "Mar", "Apr", "May *", "Jun", "Jul", "Aug",
                                      "Sep", "Oct", "Nov", "Dec"));
  EXPECT_EQ(screen->BigShowNameTxt->text(), "ABC New Year Bash");
  EXPECT_EQ(screen->BigShowNameTxt->selectedText(), "ABC New Year Bash");
  // No split: "All" chosen and all three disabled; the stored brand stays.
  EXPECT_TRUE(chosen(screen->AllBrands));
  EXPECT_FALSE(screen->Brand2->isEnabled());
  EXPECT_EQ(screen->workingCopy()[0].brand, "Brand 2");
  EXPECT_EQ(screen->workingCopy()[6].brand, "All");  // unnamed months read "All"
  EXPECT_TRUE(chosen(screen->PPVNo));
  EXPECT_FALSE(chosen(screen->PPVYes));
  EXPECT_TRUE(screen->PPVbuystxt->isHidden());
  EXPECT_TRUE(screen->Label8->isHidden());
  // The stored buys value is shown scaled: 10 appears as 31364. The field stays hidden while On
  // PPV is "No".
  EXPECT_EQ(screen->PPVbuystxt->text(), "31364");
  EXPECT_EQ(screen->BigShowAttTxt->text(), "100");
  EXPECT_EQ(screen->infoi->toolTip(), "Game Starts: Sunday, 1st May 2022");
  // The year picker offers the start year and the one after it, 2022 and 2023.
  ASSERT_EQ(screen->YearCombo->count(), 2);
  EXPECT_EQ(screen->YearCombo->itemText(1), "2023");
  EXPECT_EQ(screen->NumCombo->count(), 31);
  EXPECT_TRUE(screen->NextBStxt->text().isEmpty());
  EXPECT_FALSE(chosen(screen->BasicLab) || chosen(screen->RegularLab) || chosen(screen->ExtensiveLab));
  EXPECT_THAT(pickers(), ElementsAre("Sunday", "1", "May", "2022"));
  // The weekday picker is disabled because the weekday is worked out from the date.
  EXPECT_FALSE(screen->DayCombo->isEnabled());

  // With a split: January's stored brand is chosen and the buttons work.
  line(L::FedRosterSplit) = "Yes";
  line(L::FedBigShowsOnPPV) = "Yes";
  open();
  EXPECT_TRUE(chosen(screen->Brand2));
  EXPECT_TRUE(screen->Brand1->isEnabled());
  EXPECT_TRUE(chosen(screen->PPVYes));
  EXPECT_FALSE(screen->PPVbuystxt->isHidden());
}

TEST_F(BigShowsScreenTest, NextBigShowPickers) {
  struct Case { const char* name; const char* date; const char* level; QStringList shown; int chosenLevel; };
  for (const Case& c : {
           // 2023 is inside the year range and is shown as stored. 2024 is outside it, so the
           // pickers fall back to Saturday 1 January 2022 while level 1 still applies. An empty
           // date with level "x" falls back the same way and chooses no level. The name "None"
           // counts as no next show: the game's start date is shown, no level is chosen and the
           // days are blank.
           Case{"Summer Slam", "Monday 1st May 2023", "3", {"Monday", "1", "May", "2023"}, 3},
           Case{"Summer Slam", "Tuesday 1st May 2024", "1", {"Saturday", "1", "January", "2022"}, 1},
           Case{"Summer Slam", "", "x", {"Saturday", "1", "January", "2022"}, 0},
           Case{"None", "Monday 1st May 2023", "2", {"Sunday", "1", "May", "2022"}, 0},
       }) {
    line(L::NextBigShowName) = c.name;
    line(L::NextBigShowDate) = c.date;
    line(L::NextBigShowLevel) = c.level;
    line(L::NextBigShowDaysAnnounced) = "12";
    open();
    EXPECT_EQ(pickers(), c.shown) << c.date;
    EXPECT_EQ(chosen(screen->BasicLab), c.chosenLevel == 1);
    EXPECT_EQ(chosen(screen->ExtensiveLab), c.chosenLevel == 3);
    EXPECT_EQ(screen->DaysAnnouncedTxt->text(), std::string(c.name) == "None" ? "" : "12");
  }
  // Clearing the name resets level, days and date; the rest stays.
  line(L::NextBigShowName) = "Summer Slam";
  line(L::NextBigShowDate) = "Monday 1st May 2023";
  open();
  screen->NextBStxt->selectAll();
  QTest::keyClick(screen->NextBStxt, Qt::Key_Backspace);
  EXPECT_FALSE(chosen(screen->ExtensiveLab));
  EXPECT_TRUE(screen->DaysAnnouncedTxt->text().isEmpty());
  EXPECT_THAT(pickers(), ElementsAre("Sunday", "1", "May", "2022"));
  EXPECT_TRUE(chosen(screen->PPVNo));
}

TEST_F(BigShowsScreenTest, AStoredDayCountIsSelectedAndTheInfoMarkSitsOnItsCircle) {
  line(L::NextBigShowName) = "Summer Slam";
  line(L::NextBigShowDaysAnnounced) = "45";
  open();
  // The stored count is selected on open, so the first key typed replaces it.
  EXPECT_EQ(screen->DaysAnnouncedTxt->selectedText(), "45");
  QTest::keyClicks(screen->DaysAnnouncedTxt, "6");  // the selection is replaced
  EXPECT_EQ(screen->DaysAnnouncedTxt->text(), "6");
  // The InfoShape circle must share infoi's place and tooltip so that hovering either one gives
  // the same text.
  auto* circle = screen->findChild<QLabel*>("InfoShape");
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->geometry(), screen->infoi->geometry());
  EXPECT_EQ(circle->toolTip(), screen->infoi->toolTip());
}

TEST_F(BigShowsScreenTest, CaptionsOfTheLowerRowsStayInsideTheirFrame) {
  open();
  // Each caption must sit inside Shape3. A wrapped caption must fit its height at its own width,
  // and any other caption must fit its text within its width.
  for (QLabel* label : {screen->Label5, screen->Label8, screen->Label9, screen->Label11,
                        screen->Label12, screen->Label14, screen->Label18}) {
    const std::string name = label->objectName().toStdString();
    EXPECT_TRUE(screen->Shape3->geometry().contains(label->geometry())) << name;
    if (label->wordWrap())
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
    else
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
  }
  // The long caption wraps rather than shrinks.
  EXPECT_EQ(screen->Label18->font(), screen->Label12->font());
}

// The day is clamped to the month: 31 with June gives 30, and 28 with February in 2022. A pick of
// 29 in 2022 stays 28 because that February has only 28 days. Moving to 2023 keeps 28 February, a
// Tuesday.
TEST_F(BigShowsScreenTest, PickersClampAndCountTheWeekday) {
  open();
  pick(screen->NumCombo, "31");
  pick(screen->MonthCombo, "June");
  EXPECT_THAT(pickers(), ElementsAre("Thursday", "30", "June", "2022"));
  pick(screen->MonthCombo, "February");
  EXPECT_THAT(pickers(), ElementsAre("Monday", "28", "February", "2022"));
  pick(screen->NumCombo, "29");
  EXPECT_THAT(pickers(), ElementsAre("Monday", "28", "February", "2022"));
  pick(screen->YearCombo, "2023");
  EXPECT_THAT(pickers(), ElementsAre("Tuesday", "28", "February", "2023"));
  // A stored start weekday that is not the calendar's: the count follows it.
  session.model.identity.DataPackStartDay = "Monday";
  open();
  EXPECT_THAT(pickers(), ElementsAre("Monday", "1", "May", "2022"));
  pick(screen->NumCombo, "2");
  EXPECT_THAT(pickers(), ElementsAre("Tuesday", "2", "May", "2022"));
  pick(screen->YearCombo, "2023");
  EXPECT_THAT(pickers(), ElementsAre("Wednesday", "2", "May", "2023"));
  screen->NextBStxt->setText("Odd Start");
  click(screen->BasicLab);
  screen->DaysAnnouncedTxt->setText("0");
  confirmOk();
  EXPECT_EQ(line(L::NextBigShowDate), "Wednesday 2nd May 2023");  // the window's last day
}

TEST_F(BigShowsScreenTest, MonthsBrandsAndNames) {
  line(L::FedRosterSplit) = "Yes";
  line(L::bigShowLine(2, 0)) = "March Madness";
  line(L::bigShowLine(2, 1)) = "Brand 1";
  open();
  // Selecting a month loads its name already selected, along with its stored brand.
  month(2);
  EXPECT_TRUE(current(screen->monthButtons[2]));
  EXPECT_FALSE(current(screen->monthButtons[0]));
  EXPECT_EQ(screen->BigShowNameTxt->text(), "March Madness");
  EXPECT_EQ(screen->BigShowNameTxt->selectedText(), "March Madness");  // typing replaces it
  EXPECT_TRUE(chosen(screen->Brand1));
  click(screen->Brand2);
  EXPECT_EQ(screen->workingCopy()[2].brand, "Brand 2");
  // An unnamed month after a named one: reset, nothing chosen with a split.
  month(3);
  EXPECT_EQ(screen->workingCopy()[3].logo, "NA");
  EXPECT_FALSE(chosen(screen->Brand1) || chosen(screen->Brand2) || chosen(screen->AllBrands));
  // From one unnamed month to another the box does not change: nothing reset.
  click(screen->Brand2);
  month(4);
  month(3);
  EXPECT_EQ(screen->workingCopy()[3].brand, "Brand 2");
  QTest::keyClicks(screen->BigShowNameTxt, "A");
  EXPECT_EQ(captions()[3], "Apr *");
  // Clearing a name resets the month.
  month(2);
  // Deleting March's name resets the whole slot to an empty name, brand All and logo NA.
  screen->BigShowNameTxt->selectAll();
  QTest::keyClick(screen->BigShowNameTxt, Qt::Key_Delete);
  EXPECT_EQ(captions()[2], "Mar");
  EXPECT_EQ(screen->workingCopy()[2], (BigShowMonthSlot{"", "All", "NA"}));
  EXPECT_FALSE(chosen(screen->Brand2));
}

TEST_F(BigShowsScreenTest, LogoPicker) {
  // Three files are saved so the sort order can be checked around the no-image entry.
  picture("b.bmp");
  picture("a.bmp");
  picture("(top).bmp");
  open();
  click(screen->BigShowLogoPic);
  PickerBox* box = screen->picker;
  ASSERT_TRUE(box->isOpen());
  EXPECT_EQ(box->BoxHeader->text(), "Big Show Logo");
  EXPECT_TRUE(screen->BigShowNameTxt->isHidden());
  EXPECT_EQ(reachableBesideBox(screen, box->Shape2, box->parts()), QStringList());
  EXPECT_EQ(shownUnderFrame(screen, box->Shape2, box->parts()), QStringList());
  QStringList rows;
  for (int r = 0; r < box->BoxList1->count(); ++r) rows << box->BoxList1->item(r)->text();
  // "-- No Image --" takes its sorted place among the files.
  EXPECT_THAT(rows, ElementsAre("(top).bmp", "-- No Image --", "a.bmp", "b.bmp"));
  // The first entry is selected and previewed; the month's own logo stays the pick.
  EXPECT_EQ(box->BoxList1->currentRow(), 0);
  EXPECT_FALSE(box->preview().isNull());
  EXPECT_EQ(box->pendingChoice(), screen->workingCopy()[0].logo);
  // While the picker is open the month buttons do nothing, so January stays current.
  month(5);  // inert under the box
  EXPECT_EQ(screen->currentMonth(), 0);
  // Row 3 is b.bmp in the order checked above.
  box->BoxList1->setCurrentRow(3);
  click(box->BoxConfirm);
  EXPECT_FALSE(box->isOpen());
  EXPECT_EQ(screen->workingCopy()[0].logo, "b.bmp");
  EXPECT_FALSE(screen->BigShowNameTxt->isHidden());
  EXPECT_TRUE(screen->PPVbuystxt->isHidden());  // "No" keeps the buys hidden

  // A pick the refreshed folder no longer holds becomes "NA".
  click(screen->BigShowLogoPic);
  EXPECT_EQ(box->pendingChoice(), "b.bmp");
  // After the file is removed, the refresh and one timer tick move the selection to row 0, and
  // confirming then stores NA.
  std::filesystem::remove(images / "b.bmp");
  box->PictureListRefresh();
  box->Timer1_Timer();
  EXPECT_EQ(box->BoxList1->currentRow(), 0);
  click(box->BoxConfirm);
  EXPECT_EQ(screen->workingCopy()[0].logo, "NA");
}

TEST_F(BigShowsScreenTest, ConfirmWithErrorsWritesNothing) {
  open();
  const Lines before = session.model.openPromotion.fedfile;
  // Buys of "5" with PPV on and a blank attendance give two errors, so nothing is written and the
  // screen stays open with the log shown.
  click(screen->PPVYes);
  screen->PPVbuystxt->setText("5");
  screen->BigShowAttTxt->clear();
  click(screen->Label34);
  EXPECT_TRUE(confirmed.empty());
  EXPECT_EQ(session.model.openPromotion.fedfile, before);
  EXPECT_EQ(window.currentScreen(), screen);
  EXPECT_TRUE(errorLog.isVisible());
  EXPECT_THAT(reportLines(session.checks.FedErrors),
              ElementsAre("'Big Show Average Attendance cannot be blank.",
                          "'Big Show Average Pay-Per-View Buys is an invalid value."));
}

TEST_F(BigShowsScreenTest, ConfirmThenSaveChangesOnlyTheSection) {
  open();
  // The fed file is read from disk before any change so that the save can be compared line by
  // line.
  const std::filesystem::path fedPath = session.model.packFolder() / "abc.fed";
  const Lines onDisk = readLines(fedPath).value();
  month(1);
  QTest::keyClicks(screen->BigShowNameTxt, "Feb Fest");
  click(screen->PPVYes);
  screen->NextBStxt->setText("Summer Slam");
  click(screen->RegularLab);
  pick(screen->MonthCombo, "June");
  screen->DaysAnnouncedTxt->setText("10");
  confirmOk();
  // January from the fixture and the February just named make two named shows.
  EXPECT_EQ(confirmed[0].caption, "Big Shows (2)");
  EXPECT_EQ(confirmed[0].status, FedSectionStatus::Green);
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(line(L::FedBigShowPPVBuys), "0.9999");  // 3136 shown from "1"
  // Only the month was picked, so the day stays 1; under the fixture's Sunday start, 1 June 2022
  // counts as a Wednesday.
  EXPECT_EQ(line(L::NextBigShowDate), "Wednesday 1st June 2022");

  const auto saved = savePromotion(session.model, session.checks, session.promotionOverview,
                                   [] { return false; });
  ASSERT_EQ(saved.outcome, PromotionSaveResult::Outcome::Saved) << saved.failure;
  const Lines after = readLines(fedPath).value();
  ASSERT_EQ(after.size(), onDisk.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    if ((n >= 47 && n <= 85) || (n >= 105 && n <= 108)) continue;
    EXPECT_EQ(after[i], onDisk[i]) << "line " << n;
  }
}

TEST_F(BigShowsScreenTest, CancelAsks) {
  open();
  month(3);
  fakes.dialogs.answer(Answer::No);
  // Label17 is the cancel button: No keeps the screen open, and Yes returns to the overview
  // without a confirm.
  click(screen->Label17);
  auto boxes = fakes.dialogs.take();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], questionBox(QStringLiteral("No changes will be made.\r\n\r\nContinue?")));
  EXPECT_EQ(window.currentScreen(), screen);
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label17);
  fakes.dialogs.take();
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_TRUE(confirmed.empty());
}

}  // namespace
}  // namespace editor
