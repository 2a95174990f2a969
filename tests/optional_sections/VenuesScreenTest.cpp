/*
 * Drives VenuesScreen the way a user would, with clicks and key presses, against a temporary game
 * folder that holds one built data pack. The fake services record every dialog box and answer
 * questions from a queue. Each test lays out a venues file on disk (or none), sets the overview
 * status that layout implies and calls open(). It then checks the visible controls, the working
 * list, the boxes shown, the file's bytes and session.overview.VenuesInfo. Answers must be queued
 * with answer() before the click that asks, and boxes() returns and clears what was shown since
 * its last call. Edits reach the file only through Confirm & Save, while Delete The File acts on
 * disk at once.
 */
#include "optional_sections/VenuesScreen.h"

#include <fstream>
#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "ui/session.h"
#include "pack/venues_file.h"
#include "support/ScreenProbe.h"
#include "support/FakeServices.h"
#include "support/pack_builder.h"
#include "support/read_only.h"
#include "support/temp_dir.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Overview label for a pack without a venues file; the fixture starts from it, and tests expect it
// back whenever the file is deleted or never written.
const StatusLabel kNone{
    "None\r\n\r\n(Optional - will use default venues file if none created)", StatusColour::Orange};
// Set before open() in tests whose file is built broken, so the overview agrees with what the
// screen is about to read.
const StatusLabel kDamaged{"Problem with file\r\n\r\n(Click Edit for details)", StatusColour::Red};
const QString kNoFile = QStringLiteral("There is no Venues file in this Data Pack.");
const QString kSaveQuestion =
    QStringLiteral("Are you sure you want to save all changes to the Venues file?");
const QString kBackQuestion = QStringLiteral("Unsaved changes will be lost.\n\nLeave screen?");

// Members are built in declaration order: game is made inside dir, pack inside game, and screen is
// constructed from session and fakes.services, so that order must be kept.
class VenuesScreenTest : public ::testing::Test {
 protected:
  // Points the session at this game folder and pack, and counts each backToOverview call instead
  // of leaving. The screen is shown so that isVisible() reports the state of each control and not
  // just the hidden parent.
  VenuesScreenTest() {
    session.model.gameFolder = game;
    session.model.identity.DataPackName = pack.name();
    session.overview.VenuesInfo = kNone;
    screen.backToOverview = [this] { ++leftScreen; };
    screen.show();
  }

  fs::path file() const { return pack.folder() / "venues.txt"; }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Queues the reply for the next question box. A question asked with nothing queued is not set up
  // by any test here.
  void answer(Answer a) { fakes.dialogs.answer(a); }
  std::vector<ShownBox> boxes() { return fakes.dialogs.take(); }
  // Rows as the list shows them, which is the screen's sorted order and not file order, as "Barn"
  // before "Default Dome" shows.
  QStringList listed() const {
    QStringList names;
    for (int i = 0; i < screen.VenueList->count(); ++i) names << screen.VenueList->item(i)->text();
    return names;
  }
  void open() {
    // A failed ASSERT here returns only from this helper, but it still marks the test as failed.
    ASSERT_TRUE(screen.open());
  }
  // Adds a venue through the panel, as typed.
  void add(const QString& name, const QString& townState, const QString& capacity,
           LabelButton* area) {
    click(screen.AddVenueLabel);
    QTest::keyClicks(screen.NameText, name);
    QTest::keyClicks(screen.TownStateText, townState);
    QTest::keyClicks(screen.CapacityText, capacity);
    // An area must be clicked before Confirm; without one the screen warns "No Area has been
    // selected" and keeps the form open.
    click(area);
    click(screen.ActionLabel2);  // "Confirm"
  }
  // Full list state: both filters, list, count and Add are visible, and all three no-file labels
  // are hidden.
  bool listStateShown() const {
    return screen.AreaCombo->isVisible() && screen.CapacityCombo->isVisible() &&
           screen.VenueList->isVisible() && screen.VenueCount->isVisible() &&
           screen.AddVenueLabel->isVisible() && !screen.NoFileLabel1->isVisible() &&
           !screen.NoFileLabel2->isVisible() && !screen.NoFileLabel3->isVisible();
  }
  // No-file state: the list side is hidden, and all three no-file labels are shown, the first with
  // kNoFile.
  bool noFileStateShown() const {
    return !screen.AreaCombo->isVisible() && !screen.VenueList->isVisible() &&
           !screen.VenueCount->isVisible() && !screen.AddVenueLabel->isVisible() &&
           screen.NoFileLabel1->isVisible() && screen.NoFileLabel1->text() == kNoFile &&
           screen.NoFileLabel2->isVisible() && screen.NoFileLabel3->isVisible();
  }

  TempDir dir;
  fs::path game = makeGameFolder(dir.path());
  PackBuilder pack{game, "Venue Pack"};
  Session session;
  FakeServices fakes;
  VenuesScreen screen{session, fakes.services};
  // Stays 0 while the screen is kept, and goes up once per accepted Back.
  int leftScreen = 0;
};

TEST_F(VenuesScreenTest, theControlsBearTheirNames) {
  // Tab order and other tests find controls by these object names, so every control listed must
  // carry its name.
  EXPECT_EQ(notNamedOnce(&screen, {"NoFileLabel1", "NoFileLabel2", "NoFileLabel3", "AreaCombo",
                                   "CapacityCombo", "VenueList", "VenueCount", "AddVenueLabel",
                                   "Button1", "Button2", "BackButton", "AreaUSA", "AreaUK",
                                   "AreaJapan", "AreaOther", "InfoHeading1", "InfoHeading5",
                                   "InfoLabel1", "InfoLabel2", "InfoLabel3", "InfoLabel4",
                                   "InfoLabel5", "InfoText1", "InfoText5", "ActionLabel1",
                                   "ActionLabel2", "InfoI"}),
            QStringList());
  EXPECT_EQ(screen.Button1->text(), "Confirm & Save");
  EXPECT_EQ(screen.Button2->text(), "Delete The File");
  EXPECT_EQ(screen.NoFileLabel3->text(), "Import From The Default File");
}

// Fresh open with no file: only Back works, and no box is raised.
TEST_F(VenuesScreenTest, noFile_showsTheMessageAndDisablesSaveAndDelete) {
  open();
  EXPECT_TRUE(noFileStateShown());
  EXPECT_FALSE(screen.Button1->isEnabled());
  EXPECT_FALSE(screen.Button2->isEnabled());
  EXPECT_TRUE(screen.BackButton->isEnabled());
  EXPECT_FALSE(screen.ActionLabel2->isVisible());
  EXPECT_TRUE(boxes().empty());
}

// NoFileLabel2 starts an empty working list in memory; no file exists until a save.
TEST_F(VenuesScreenTest, startBrandNewFile_emptyListAndBackLeavesNoFile) {
  open();
  click(screen.NoFileLabel2);
  EXPECT_TRUE(listStateShown());
  EXPECT_EQ(screen.VenueCount->text(), "Venues Listed: 0");
  EXPECT_EQ(screen.AreaCombo->currentText(), "All Areas");
  EXPECT_EQ(screen.CapacityCombo->currentText(), "All Capacities");
  EXPECT_TRUE(screen.Button1->isEnabled());
  EXPECT_TRUE(screen.Button2->isEnabled());

  // Back asks kBackQuestion even with no edits. No keeps the screen (leftScreen stays 0), and Yes
  // leaves with nothing written.
  answer(Answer::No);
  click(screen.BackButton);
  EXPECT_EQ(leftScreen, 0);
  answer(Answer::Yes);
  click(screen.BackButton);
  EXPECT_THAT(boxes(), ElementsAre(questionBox(kBackQuestion), questionBox(kBackQuestion)));
  EXPECT_EQ(leftScreen, 1);
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(session.overview.VenuesInfo, kNone);
}

// Escape leaves the form as its Cancel does, and the focus goes back to the
// control that opened it, never on to Back.
// Tab walks down the list side before the venue's panel beside it.
TEST_F(VenuesScreenTest, tabFollowsTheListColumnThenThePanel) {
  open();
  click(screen.NoFileLabel2);
  // A venue must exist and be chosen so that the panel's controls take part in the reading order.
  add(QStringLiteral("Hall"), QStringLiteral("Town, ST"), QStringLiteral("5000"), screen.AreaButtons[0]);
  (void)boxes();
  setChoice(screen.VenueList, 0);
  QStringList walked;
  for (QWidget* w : readingOrder(&screen)) walked << w->objectName();
  // The four names from AreaCombo onwards must come consecutively, so the panel cannot be walked
  // between them.
  const auto at = walked.indexOf(QStringLiteral("AreaCombo"));
  ASSERT_GE(at, 0) << walked.join(' ').toStdString();
  // On failure the whole walked order is printed, to show where the panel broke in.
  EXPECT_EQ(walked.mid(at, 4), (QStringList{"AreaCombo", "CapacityCombo", "VenueList", "AddVenueLabel"}))
      << walked.join(' ').toStdString();
}

TEST_F(VenuesScreenTest, escapeCancelsTheForm_focusBackOnAddVenue) {
  open();
  click(screen.NoFileLabel2);
  // The window must be active for setFocus() and focusWidget() to reflect real keyboard focus.
  QApplication::setActiveWindow(&screen);
  screen.AddVenueLabel->setFocus();
  // Return on the focused Add label opens the form, just as a click does, and puts focus on
  // NameText.
  QTest::keyClick(screen.AddVenueLabel, Qt::Key_Return);
  ASSERT_TRUE(screen.NameText->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), screen.NameText);
  QTest::keyClick(screen.NameText, Qt::Key_Escape);
  EXPECT_FALSE(screen.NameText->isVisible());
  EXPECT_TRUE(screen.AddVenueLabel->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), screen.AddVenueLabel);
  // Space opens the form too; Cancel reached by Return then returns focus to AddVenueLabel in the
  // same way Escape did.
  QTest::keyClick(screen.AddVenueLabel, Qt::Key_Space);
  screen.ActionLabel1->setFocus();  // "Cancel"
  QTest::keyClick(screen.ActionLabel1, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), screen.AddVenueLabel);
  EXPECT_THAT(boxes(), IsEmpty());
}

TEST_F(VenuesScreenTest, importReadsTheDefaultFileOnlyWhenThereIsOne) {
  open();
  // With no default file, import only warns and leaves the no-file state shown.
  click(screen.NoFileLabel3);
  EXPECT_THAT(boxes(), ElementsAre(warningBox("No default Venues file has been found!")));
  EXPECT_TRUE(noFileStateShown());

  // The game's own folder is never the editor's to write: the file is made aside.
  fs::create_directories(game / "scratch");
  // Two records are written in the order "Default Dome", then "Barn"; the list must show them
  // sorted.
  ASSERT_TRUE(writeVenuesFile(PackPath::fromDisk(game / "scratch"), {sampleVenue("Default Dome"), sampleVenue("Barn")}));
  fs::rename(game / "scratch" / "venues.txt", game / "Data" / "venues.txt");
  click(screen.NoFileLabel3);
  EXPECT_TRUE(boxes().empty());
  EXPECT_TRUE(listStateShown());
  EXPECT_EQ(listed(), QStringList({"Barn", "Default Dome"}));
  EXPECT_EQ(screen.VenueCount->text(), "Venues Listed: 2");
  // Import fills the working list only: the pack file is still absent and the status is still
  // kNone until a save.
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(session.overview.VenuesInfo, kNone);
}

// A byte-order mark of the default file is named as the venues are taken,
// and never becomes part of the first venue's name.
TEST_F(VenuesScreenTest, importOfAMarkedDefaultFile_namesTheMarkAndLeavesItOut) {
  open();
  fs::create_directories(game / "Data");
  // Written in binary so the three mark bytes reach the file exactly as given, ahead of one
  // ordinary record.
  std::ofstream(game / "Data" / "venues.txt", std::ios::binary)
      << "\xEF\xBB\xBF" << joinLines(linesFromRecords(std::vector<VenueRecord>{sampleVenue("Dome")}));
  click(screen.NoFileLabel3);
  const auto shown = boxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].icon, DialogIcon::Warning);
  EXPECT_TRUE(shown[0].text.contains("'venues.txt' begins with a byte-order mark")) << shown[0].text.toStdString();
  // The name is plain "Dome", so the mark was dropped before the first line was read.
  EXPECT_EQ(listed(), QStringList({"Dome"}));
}

TEST_F(VenuesScreenTest, damagedFile_warnsThenShowsWhatCouldBeRead) {
  Lines lines = linesFromRecords(std::vector<VenueRecord>{sampleVenue("One"), sampleVenue("Two")});
  // Two full records plus one stray line make a short third record, which the screen keeps as a
  // venue named "Part".
  lines.push_back("Part");
  pack.file("venues.txt", lines);
  session.overview.VenuesInfo = kDamaged;
  open();
  EXPECT_THAT(boxes(), ElementsAre(warningBox(
                           "The venues file in this Data Pack is damaged. It is recommended that "
                           "you delete the file and create a new one.")));
  EXPECT_TRUE(listStateShown());
  EXPECT_EQ(listed(), QStringList({"One", "Part", "Two"}));
  EXPECT_EQ(screen.venues().size(), 3u);
}

// Lines that end in LF alone run together as the game reads them: the screen
// names the file, and "Confirm & Save" with no edit leaves its bytes as they were.
TEST_F(VenuesScreenTest, lineFeedsAlone_namedAndNeverSavedOver) {
  // Two six-line records, each line ending in LF only.
  const std::string lf = "One\nLeeds, Yorkshire\nLeeds\n500\nUK\nNone\n"
                         "Two\nYork, Yorkshire\nYork\n700\nUK\nNone\n";
  pack.rawFile("venues.txt", lf);
  session.overview.VenuesInfo = kDamaged;
  open();
  auto shown = boxes();
  // Open raises two boxes; the second names the missing CR LF endings.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].icon, DialogIcon::Warning);
  EXPECT_TRUE(shown[1].text.contains("'venues.txt' do not end in CR LF")) << shown[1].text.toStdString();

  // Saving without an edit raises the question and then the same warning, and the file keeps its
  // LF bytes.
  answer(Answer::Yes);
  click(screen.Button1);
  shown = boxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].icon, DialogIcon::Warning);
  EXPECT_TRUE(shown[1].text.contains("'venues.txt' do not end in CR LF")) << shown[1].text.toStdString();
  EXPECT_EQ(readBytes(file()), lf);
}

TEST_F(VenuesScreenTest, filtersCombineAreaAndCapacity) {
  VenueRecord small = sampleVenue("Small"), right = sampleVenue("Right"), big = sampleVenue("Big"),
              us = sampleVenue("Yank");
  // Only the three UK venues pass the area filter; "Yank" keeps sampleVenue's area and is not in
  // the expected result.
  small.VenueArea = right.VenueArea = big.VenueArea = "UK";
  small.VenueCapacity = "500";
  right.VenueCapacity = "1000";
  big.VenueCapacity = "1001";
  us.VenueCapacity = "700";
  pack.venues({small, right, big, us});
  open();
  EXPECT_EQ(screen.VenueCount->text(), "Venues Listed: 4");
  setChoice(screen.AreaCombo, 2);  // "UK"
  setChoice(screen.CapacityCombo, 2);  // "Capacity 501 - 1,000"
  // 500 is below the 501–1,000 band and 1001 is above it, while 1000 is inside it, so only "Right"
  // remains and the count reads 1.
  EXPECT_EQ(listed(), QStringList({"Right"}));
  EXPECT_EQ(screen.VenueCount->text(), "Venues Listed: 1");
}

TEST_F(VenuesScreenTest, addAndConfirmAndSave_writesTheFileAndCountsItGreen) {
  open();
  click(screen.NoFileLabel2);
  click(screen.AddVenueLabel);
  // While the form is open, the list and Back are disabled, so the form must be confirmed or
  // cancelled first.
  EXPECT_FALSE(screen.VenueList->isEnabled());
  EXPECT_FALSE(screen.BackButton->isEnabled());
  // The "i" is the editor's one information mark, on its circle.
  EXPECT_TRUE(screen.InfoI->isVisible());
  EXPECT_TRUE(screen.InfoIMark.circle->isVisible());
  EXPECT_EQ(screen.InfoIMark.circle->geometry(), screen.InfoI->geometry());
  QTest::keyClicks(screen.NameText, "Town Hall");
  QTest::keyClicks(screen.TownStateText, "Leeds, Yorkshire");
  // The Town box takes the text before the comma in Town/State, "Leeds" from "Leeds, Yorkshire".
  EXPECT_EQ(screen.TownText->text(), "Leeds");  // filled in at the comma
  QTest::keyClicks(screen.CapacityText, "12,500");
  click(screen.ActionLabel2);  // "Confirm" with no area chosen
  EXPECT_THAT(boxes(), ElementsAre(warningBox("No Area has been selected for this venue.")));
  // The comma typed as "12,500" is not kept; the box holds digits only.
  EXPECT_EQ(screen.CapacityText->text(), "12500");
  click(screen.AreaButtons[1]);
  EXPECT_EQ(backColour(screen.AreaButtons[1]), toQColor(DarkYellow));
  EXPECT_EQ(backColour(screen.AreaButtons[0]), toQColor(Navy));
  click(screen.ActionLabel2);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(listed(), QStringList({"Town Hall"}));
  EXPECT_FALSE(screen.NameText->isVisible());
  EXPECT_TRUE(screen.BackButton->isEnabled());

  answer(Answer::No);
  click(screen.Button1);
  // No to the save question writes nothing and reports "Save aborted."
  EXPECT_THAT(boxes(), ElementsAre(questionBox(kSaveQuestion), informationBox("Save aborted.")));
  EXPECT_FALSE(fs::exists(file()));

  answer(Answer::Yes);
  click(screen.Button1);
  EXPECT_THAT(boxes(), ElementsAre(questionBox(kSaveQuestion), informationBox("Saved to file.")));
  // Six CR LF lines per venue: name, town and state, town, capacity, area, and a last field, here
  // "None".
  EXPECT_EQ(readBytes(file()), "Town Hall\r\nLeeds, Yorkshire\r\nLeeds\r\n12500\r\nUK\r\nNone\r\n");
  // The status shows the venue count in two digits, green once a file is saved.
  EXPECT_EQ(session.overview.VenuesInfo, (StatusLabel{"01 Venues", StatusColour::Green}));
}

TEST_F(VenuesScreenTest, viewingAVenueShowsItsValuesAndIgnoresAreaClicks) {
  VenueRecord v{"Arena", "Osaka, Kansai", "Osaka", "12500", "Japan", "None"};
  pack.venues({v});
  open();
  setChoice(screen.VenueList, 0);
  EXPECT_EQ(screen.Values[0]->text(), "Arena");
  // The view shows capacity with a thousands separator, while CapacityText holds the stored digits
  // "12500".
  EXPECT_EQ(screen.Values[3]->text(), "12,500");
  EXPECT_EQ(screen.Values[4]->text(), "");
  EXPECT_EQ(screen.CapacityText->text(), "12500");
  EXPECT_FALSE(screen.NameText->isVisible());
  EXPECT_EQ(screen.ActionLabel1->text(), "Delete Venue");
  EXPECT_EQ(screen.ActionLabel2->text(), "Edit Venue");
  // The area is shown by colouring its button (index 2 for Japan) rather than in Values[4], which
  // stays empty.
  EXPECT_EQ(backColour(screen.AreaButtons[2]), toQColor(DarkYellow));
  // While only viewing, an area click changes nothing, so button 0 stays Navy.
  click(screen.AreaButtons[0]);
  EXPECT_EQ(backColour(screen.AreaButtons[0]), toQColor(Navy));

  // An edit that is cancelled stores nothing and shows the stored venue again.
  click(screen.ActionLabel2);
  screen.CapacityText->setText(QStringLiteral("99"));
  // In edit mode ActionLabel1 is Cancel. It drops the 99 typed into capacity and redisplays
  // "12,500" from the stored record.
  click(screen.ActionLabel1);  // "Cancel"
  EXPECT_EQ(screen.Values[3]->text(), "12,500");
  EXPECT_EQ(linesFromRecords(screen.venues()), linesFromRecords(std::vector<VenueRecord>{v}));
  EXPECT_TRUE(screen.Values[0]->isVisible());
}

TEST_F(VenuesScreenTest, twoVenuesOfOneName_eachEditedAndDeletedOnItsOwn) {
  VenueRecord first = sampleVenue("Twin"), second = sampleVenue("Twin");
  first.VenueCapacity = "100";
  second.VenueCapacity = "200";
  pack.venues({first, second});
  open();
  ASSERT_EQ(listed(), QStringList({"Twin", "Twin"}));

  // Rows are told apart by index, not name, so row 1 is the venue of capacity 200.
  setChoice(screen.VenueList, 1);
  EXPECT_EQ(screen.Values[3]->text(), "200");
  click(screen.ActionLabel2);
  screen.CapacityText->setText(QStringLiteral("300"));
  // The duplicate-name check skips the venue being edited, so "Twin" passes and only record 1
  // changes.
  click(screen.ActionLabel2);  // "Confirm": its own name passes
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(screen.venues()[0].VenueCapacity, "100");
  EXPECT_EQ(screen.venues()[1].VenueCapacity, "300");

  setChoice(screen.VenueList, 0);
  answer(Answer::No);
  // No shows "Deletion cancelled." and removes nothing.
  click(screen.ActionLabel1);
  const QString question = QStringLiteral(
      "Are you sure you want to delete this venue?\n\nNote: Even if you answer Yes here, if you "
      "leave this screen without saving, there will be no changes to the file.");
  EXPECT_THAT(boxes(), ElementsAre(questionBox(question), informationBox("Deletion cancelled.")));
  answer(Answer::Yes);
  click(screen.ActionLabel1);
  EXPECT_THAT(boxes(), ElementsAre(questionBox(question), informationBox("Venue deleted.")));
  ASSERT_EQ(screen.venues().size(), 1u);
  // Deleting row 0 removed the first "Twin" (100), leaving the edited one (300), and the view is
  // cleared with no venue chosen.
  EXPECT_EQ(screen.venues()[0].VenueCapacity, "300");
  EXPECT_FALSE(screen.Values[0]->isVisible());
}

TEST_F(VenuesScreenTest, everyVenueDeletedAndSaved_removesTheFile) {
  pack.venues({sampleVenue("Only")});
  session.overview.VenuesInfo = {"01 Venues", StatusColour::Green};
  open();
  setChoice(screen.VenueList, 0);
  answer(Answer::Yes);
  click(screen.ActionLabel1);
  answer(Answer::Yes);
  click(screen.Button1);
  EXPECT_THAT(boxes(),
              ElementsAre(questionBox(QStringLiteral("Are you sure you want to delete this venue?\n\n"
                                                     "Note: Even if you answer Yes here, if you leave "
                                                     "this screen without saving, there will be no "
                                                     "changes to the file.")),
                          informationBox("Venue deleted."), questionBox(kSaveQuestion),
                          informationBox("As there are no venues created, the venues file has been deleted."),
                          informationBox("Saved to file.")));
  // Saving an empty list removes the file instead of writing an empty one, and the status returns
  // to kNone. The list state stays up rather than the no-file state.
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(session.overview.VenuesInfo, kNone);
  EXPECT_TRUE(listStateShown());
}

TEST_F(VenuesScreenTest, deleteTheFile_asksAndThenShowsTheNoFileState) {
  pack.venues({sampleVenue("Only")});
  session.overview.VenuesInfo = {"01 Venues", StatusColour::Green};
  open();
  const QString question =
      QStringLiteral("Are you sure you want to delete the whole venues file in this Data Pack?");
  answer(Answer::No);
  click(screen.Button2);
  EXPECT_THAT(boxes(), ElementsAre(questionBox(question), informationBox("Delete aborted.")));
  EXPECT_TRUE(fs::exists(file()));

  answer(Answer::Yes);
  click(screen.Button2);
  // Yes deletes the file at once, with no follow-up box, and clears the working list.
  EXPECT_THAT(boxes(), ElementsAre(questionBox(question)));
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(session.overview.VenuesInfo, kNone);
  EXPECT_TRUE(noFileStateShown());
  EXPECT_TRUE(screen.venues().empty());
  // After a delete, Save and Delete stay enabled, unlike a fresh open without a file.
  EXPECT_TRUE(screen.Button1->isEnabled());
  EXPECT_TRUE(screen.Button2->isEnabled());

  // A second delete finds no file and only warns. A save then reports no changes and still ends
  // with "Saved to file."
  click(screen.Button2);
  EXPECT_THAT(boxes(), ElementsAre(warningBox("There is no venues file to delete!")));
  answer(Answer::Yes);
  click(screen.Button1);
  EXPECT_THAT(boxes(), ElementsAre(questionBox(kSaveQuestion),
                                   informationBox("There are no venues to save and no venues file - no changes made."),
                                   informationBox("Saved to file.")));
}

TEST_F(VenuesScreenTest, backDropsTheWorkingCopy) {
  pack.venues({sampleVenue("Kept")});
  open();
  add("Dropped", "York, Yorkshire", "700", screen.AreaButtons[1]);
  ASSERT_EQ(listed(), QStringList({"Dropped", "Kept"}));
  answer(Answer::Yes);
  click(screen.BackButton);
  // Drains the Back question so the next open starts with an empty record.
  boxes();
  // Reopening reads the file from disk again, so the unsaved "Dropped" is gone.
  open();
  EXPECT_EQ(listed(), QStringList({"Kept"}));
}

// A box's limit holds for typing only: a stored venue whose texts are longer
// keeps every character through its choice, Edit, Confirm and Save.
TEST_F(VenuesScreenTest, storedTextsLongerThanTheBoxLimits_keptWholeThroughEditAndSave) {
  const std::string town(30, 'T');
  // Lengths beyond typing limits: name 60, town and state 30+2+38=70, town 30, capacity with
  // leading zeros, last field 300.
  VenueRecord v{std::string(60, 'N'), town + ", " + std::string(38, 'S'), town, "00012500", "UK",
                std::string(300, 'E')};
  pack.venues({v});
  const auto bytes = readBytes(file());
  open();
  setChoice(screen.VenueList, 0);
  EXPECT_EQ(screen.Values[0]->text().size(), 60);
  click(screen.ActionLabel2);  // "Edit Venue"
  EXPECT_EQ(screen.NameText->text().size(), 60);
  EXPECT_EQ(screen.TownStateText->text().size(), 70);
  EXPECT_EQ(screen.TownText->text().size(), 30);
  EXPECT_EQ(screen.CapacityText->text(), "00012500");
  click(screen.ActionLabel2);  // "Confirm"
  EXPECT_THAT(boxes(), IsEmpty());
  EXPECT_EQ(linesFromRecords(screen.venues()), linesFromRecords(std::vector<VenueRecord>{v}));
  answer(Answer::Yes);
  click(screen.Button1);
  EXPECT_THAT(boxes(), ElementsAre(questionBox(kSaveQuestion), informationBox("Saved to file.")));
  // Edit, Confirm and Save change no byte, so stored texts are never cut or reformatted.
  EXPECT_EQ(readBytes(file()), bytes);

  // Typing stops at the limit as before.
  click(screen.AddVenueLabel);
  QTest::keyClicks(screen.NameText, QString(45, QLatin1Char('x')));
  QTest::keyClicks(screen.CapacityText, QStringLiteral("123456789"));
  // Typing stops at 40 characters for the name and 7 digits for capacity.
  EXPECT_EQ(screen.NameText->text().size(), 40);
  EXPECT_EQ(screen.CapacityText->text(), "1234567");
}

TEST_F(VenuesScreenTest, readOnlyPackFolder_failureNamedAndPanelKept) {
  pack.venues({sampleVenue("Kept")});
  const StatusLabel before{"01 Venues", StatusColour::Green};
  session.overview.VenuesInfo = before;
  open();
  add("New", "York, Yorkshire", "700", screen.AreaButtons[1]);
  const auto bytes = readBytes(file());
  // The pack folder is made read-only after a venue is added in memory, so the save has something
  // new to write.
  ReadOnlyFolder lock(pack.folder());
  // Some systems cannot make a read-only folder; the test is skipped there rather than failed.
  if (!lock.active()) GTEST_SKIP() << "cannot make a read-only folder here";

  answer(Answer::Yes);
  // The save fails with a warning naming venues.txt as its second box.
  click(screen.Button1);
  auto shown = boxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].icon, DialogIcon::Warning);
  EXPECT_TRUE(shown[1].text.contains("venues.txt")) << shown[1].text.toStdString();

  answer(Answer::Yes);
  // Delete fails too and says the file was not changed. The working list (2 venues), the file
  // bytes and the status all stay as they were.
  click(screen.Button2);
  shown = boxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[1].text.contains("\"venues.txt\" was not changed")) << shown[1].text.toStdString();
  EXPECT_TRUE(listStateShown());
  EXPECT_EQ(screen.venues().size(), 2u);
  EXPECT_EQ(readBytes(file()), bytes);
  EXPECT_EQ(session.overview.VenuesInfo, before);
}

}  // namespace
}  // namespace editor
