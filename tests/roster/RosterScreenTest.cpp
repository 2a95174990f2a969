/*
 * Drives the roster screen through simulated mouse clicks and key presses, and checks the list,
 * the session model, the dialogs and the pack files on disk. RosterFixture builds a temporary game
 * folder holding a pack, plus fake services, a session, a main window, the overview and roster
 * screens and an error log. It fills the model, wires the screens together and shows the overview,
 * so every test first calls openRoster. Dialog answers are queued with answer() and the boxes
 * shown are collected with take(), so a test can check the exact sequence of questions, warnings
 * and notices.
 */
#include "roster/RosterScreen.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "common/text_file.h"
#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/open_wrestlers.h"
#include "ui/session.h"
#include "roster/RosterWiring.h"
#include "pack/wrestlers_file.h"
#include "validation/checked_wrestlers_write.h"
#include "support/FakeServices.h"
#include "support/ScreenProbe.h"
#include "support/pack_builder.h"
#include "support/read_only.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

using ::testing::ElementsAre;

// Compared for exact equality with the recorded question box, so each CR LF pair and the spacing
// must match the screen's text byte for byte.
const QString kDeleteQuestion =
    QStringLiteral("**** WARNING! ****\r\n\r\n\r\nAre you sure you want to delete this wrestler?");
const QString kCancelQuestion =
    QStringLiteral("Any unsaved changes will be lost.\r\n\r\nLeave this screen?");

// Members are initialised in declaration order, and each one depends on an earlier one. game needs
// dir, pack needs game, window needs fakes, and both screens need session, fakes.services and
// window. Reordering the members would hand a constructor an object that has not been built yet.
struct RosterFixture {
  TempDir dir;
  fs::path game = makeGameFolder(dir.path());
  PackBuilder pack{game, "Test Pack"};
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  OverviewScreen* overview = new OverviewScreen(session, fakes.services, window);
  RosterScreen* roster = new RosterScreen(session, fakes.services, window);
  ErrorLogWindow errorLog{session, fakes.programEnd, &window};
  // Collects every EditedWrestler passed to openEditor once withEditor() has installed the
  // recording callback; tests count its entries to see whether, and for which record, the editor
  // would have opened.
  std::vector<EditedWrestler> handedOver;

  // The roster is moved into the session before connectRosterScreen and show, so the screens see
  // the test data on first use; the window starts on the overview, not the roster.
  explicit RosterFixture(std::vector<WrestlerRecord> wrestlers = {}) {
    session.model.gameFolder = game;
    session.model.identity.DataPackName = pack.name();
    setTestStartDate(session.model.identity);
    session.model.roster = std::move(wrestlers);
    connectRosterScreen(*roster, *overview, errorLog);
    window.show();
    window.SwitchScreen(nullptr, overview);
  }
  // The overview's wrestlers button is the only way in: its click goes through the wiring that
  // connectRosterScreen set up, and the first test confirms it lands on the roster screen.
  void openRoster() { QTest::mouseClick(overview->WrestlersEdit, Qt::LeftButton); }
  // Replaces openEditor with a recorder; until this runs, a Select Mode click opens nothing, as
  // eachRowOfEqualNamesActsOnItsOwnWrestler checks.
  void withEditor() {
    roster->openEditor = [this](const EditedWrestler& e) { handedOver.push_back(e); };
  }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Scrolls first so that the item's visual rectangle lies inside the viewport, then clicks its
  // centre in viewport coordinates; a missing row fails the assertion and returns before any
  // click.
  void clickRow(int row) {
    QListWidget* list = roster->List1;
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
  }
  // Returns the display order of List1, which is the sorted and filtered view, not the model
  // order.
  std::vector<std::string> listed() const {
    std::vector<std::string> names;
    for (int i = 0; i < roster->List1->count(); ++i)
      names.push_back(roster->List1->item(i)->text().toStdString());
    return names;
  }
  // Returns the model order, so a deletion test can tell which record went, even when two rows
  // show the same name.
  std::vector<std::string> modelNames() const {
    std::vector<std::string> names;
    for (const auto& w : session.model.roster) names.push_back(w.NormalName);
    return names;
  }
};

// The widget's objectName is streamed on failure, so a mismatch names the widget that was wrong.
void expectVisible(const std::vector<QWidget*>& widgets, bool visible) {
  for (QWidget* w : widgets) EXPECT_EQ(w->isVisible(), visible) << w->objectName().toStdString();
}

TEST(RosterScreenTest, emptyPackOpensOnStartCreatingWrestlers) {
  RosterFixture f;
  f.openRoster();
  RosterScreen* r = f.roster;
  EXPECT_EQ(f.window.currentScreen(), r);
  // With an empty roster only the "no wrestlers" panel shows; the list controls stay hidden until
  // a button is chosen.
  expectVisible({r->NoWrestlersLabel, r->NoWrestlersButton1, r->NoWrestlersButton2}, true);
  expectVisible({r->SearchText, r->List1, r->TotalsLabel, r->ModeLabel1, r->Label2}, false);
  EXPECT_EQ(r->NoWrestlersLabel->text(), "There are no wrestlers in this Data Pack yet.");

  // NoWrestlersButton1 starts an empty roster in place, revealing the full set of list controls.
  f.click(r->NoWrestlersButton1);
  expectVisible({r->NoWrestlersLabel, r->NoWrestlersButton1, r->NoWrestlersButton2}, false);
  expectVisible({r->SearchLabel, r->SearchText, r->PromotionCombo, r->FilterCombo, r->List1,
                 r->TotalsLabel, r->ModeLabel1, r->ModeLabel2, r->Check1, r->Label2, r->Label3,
                 r->Label4},
                true);
  // Counts are padded to two digits, so zero shows as 00.
  EXPECT_EQ(r->TotalsLabel->text(), "Total Wrestlers Listed: 00 (00 Male / 00 Female)");
}

TEST(RosterScreenTest, opensSortedWithSelectorModeAndConfirmation) {
  // "beta" is expected between "Alpha" and "Gamma", so the sort ignores case.
  auto wrestlers = validRoster({"beta", "Alpha", "Gamma"});
  wrestlers[1].ContractPromotion = " XYZ ";
  wrestlers[2].Gender = "Female";
  RosterFixture f(wrestlers);
  // This fed-table entry puts DEF in the selector even though no wrestler is contracted to it.
  f.session.model.fedTable.resize(1);
  f.session.model.fedTable[0].ListOfFedInitials = "DEF";
  // Set before opening, to show that opening clears any leftover search text.
  f.roster->SearchText->setText(QStringLiteral("left over"));
  f.openRoster();
  RosterScreen* r = f.roster;

  EXPECT_EQ(r->SearchText->text(), "");
  EXPECT_THAT(f.listed(), ElementsAre("Alpha", "beta", "Gamma"));
  // Three listed: Gamma was made Female, the other two stay Male, giving 02 Male / 01 Female.
  EXPECT_EQ(r->TotalsLabel->text(), "Total Wrestlers Listed: 03 (02 Male / 01 Female)");
  // Two fixed entries come first, then the sorted initials: ABC, DEF from the fed table, and XYZ
  // trimmed from " XYZ ".
  EXPECT_THAT(r->selectorItems(), ElementsAre("All Wrestlers", "Free Agents", "ABC", "DEF", "XYZ"));
  EXPECT_THAT(r->SortedPromList, ElementsAre("ABC", "DEF", "XYZ"));
  // Opening also trims the spaces stored in the model itself, not only in the selector.
  EXPECT_EQ(f.session.model.roster[1].ContractPromotion, "XYZ");
  // The filter combo is expected to hold exactly 29 entries.
  EXPECT_EQ(r->FilterCombo->count(), 29);
  expectVisible({r->List1, r->Check1}, true);
  expectVisible({r->NoWrestlersLabel}, false);

  // Select Mode in dark yellow, Delete Mode in grey, both in white.
  EXPECT_TRUE(r->selectMode());
  EXPECT_EQ(backColour(r->ModeLabel1), toQColor(DarkYellow));
  EXPECT_EQ(backColour(r->ModeLabel2), toQColor(ModeGrey));
  // Clicking the Delete Mode label switches mode and swaps the two highlight colours.
  f.click(r->ModeLabel2);
  EXPECT_FALSE(r->selectMode());
  EXPECT_EQ(backColour(r->ModeLabel1), toQColor(ModeGrey));
  EXPECT_EQ(backColour(r->ModeLabel2), toQColor(DarkYellow));
  EXPECT_EQ(foreColour(r->ModeLabel1), toQColor(White));

  EXPECT_TRUE(r->Check1->isChecked());
  EXPECT_EQ(r->Check1->text(), "Request confirmation before deleting (on)");
  f.click(r->Check1);
  EXPECT_EQ(r->Check1->text(), "Request confirmation before deleting (off)");
  f.click(r->Check1);
  EXPECT_EQ(r->Check1->text(), "Request confirmation before deleting (on)");
  // This third click leaves confirmation off, so the reopen below proves that opening resets it to
  // on.
  f.click(r->Check1);

  // Opening again: Select Mode and confirmation on.
  f.overview->showFrom(r);
  // showFrom returned to the overview without Save or Cancel; this second open must reset both
  // settings.
  f.openRoster();
  EXPECT_TRUE(r->selectMode());
  EXPECT_TRUE(r->Check1->isChecked());
  EXPECT_EQ(r->Check1->text(), "Request confirmation before deleting (on)");
}

TEST(RosterScreenTest, rebuildKeepsTheSettings) {
  // Typing "an" should match Ann, Anna and Annie but not Bob; the ABC choice then drops Annie, a
  // Free Agent, and Males Only drops Anna.
  auto wrestlers = validRoster({"Ann", "Anna", "Bob", "Annie"});
  wrestlers[1].Gender = "Female";
  wrestlers[3].ContractPromotion = "Free Agent";
  RosterFixture f(wrestlers);
  f.openRoster();
  RosterScreen* r = f.roster;

  QTest::keyClicks(r->SearchText, "an");
  EXPECT_THAT(f.listed(), ElementsAre("Ann", "Anna", "Annie"));
  setChoiceText(r->PromotionCombo, QStringLiteral("ABC"));
  setChoiceText(r->FilterCombo, QStringLiteral("Males Only"));
  EXPECT_THAT(f.listed(), ElementsAre("Ann"));
  // A current row is set so the rebuild below can be seen clearing it.
  r->List1->setCurrentRow(0);

  // The model is changed behind the screen; chooseFilterAgain has to re-read it, so Anna, now
  // Male, comes back.
  f.session.model.roster[1].Gender = "Male";
  r->chooseFilterAgain();
  EXPECT_THAT(f.listed(), ElementsAre("Ann", "Anna"));
  // After the rebuild no row is current, while the search text and both combo choices stay as they
  // were.
  EXPECT_EQ(r->List1->currentRow(), -1);
  EXPECT_EQ(r->SearchText->text(), "an");
  EXPECT_EQ(r->PromotionCombo->currentText(), "ABC");
  EXPECT_EQ(r->FilterCombo->currentText(), "Males Only");

  // The editor's custom initials join the selector; the choice stays.
  r->rebuildPromotionSelector(std::string(" NEW "));
  // " NEW " is trimmed and sorted in after ABC; the ABC choice and the filtered list are left as
  // they were.
  EXPECT_THAT(r->selectorItems(), ElementsAre("All Wrestlers", "Free Agents", "ABC", "NEW"));
  EXPECT_EQ(r->PromotionCombo->currentText(), "ABC");
  EXPECT_THAT(f.listed(), ElementsAre("Ann", "Anna"));
}

TEST(RosterScreenTest, deleteModeAsksUnlessConfirmationIsOff) {
  RosterFixture f(validRoster({"Ann", "Bob", "Cid", "Dee"}));
  f.openRoster();
  RosterScreen* r = f.roster;
  // Delete Mode starts with confirmation on, so every click asks until Check1 is turned off.
  f.click(r->ModeLabel2);

  // Answers are queued before the click; No leaves all four records in the model.
  f.fakes.dialogs.answer(Answer::No);
  f.clickRow(1);
  EXPECT_THAT(f.fakes.dialogs.take(), ElementsAre(questionBox(kDeleteQuestion)));
  EXPECT_THAT(f.modelNames(), ElementsAre("Ann", "Bob", "Cid", "Dee"));

  // Yes removes row 1, Bob, from the model and from the list together.
  f.fakes.dialogs.answer(Answer::Yes);
  f.clickRow(1);
  EXPECT_THAT(f.fakes.dialogs.take(), ElementsAre(questionBox(kDeleteQuestion)));
  EXPECT_THAT(f.modelNames(), ElementsAre("Ann", "Cid", "Dee"));
  EXPECT_THAT(f.listed(), ElementsAre("Ann", "Cid", "Dee"));

  // Confirmation is now off: row 2 of Ann, Cid, Dee is Dee, deleted without a question.
  f.click(r->Check1);
  f.clickRow(2);
  EXPECT_THAT(f.modelNames(), ElementsAre("Ann", "Cid"));
  EXPECT_THAT(f.listed(), ElementsAre("Ann", "Cid"));
  EXPECT_EQ(r->TotalsLabel->text(), "Total Wrestlers Listed: 02 (02 Male / 00 Female)");
  EXPECT_FALSE(r->selectMode());  // still Delete Mode
  // Deletions change only the model; nothing reaches the pack's wrestlers file until Save.
  EXPECT_FALSE(fs::exists(f.pack.folder() / kWrestlersFileName));  // nothing written
}

// The second press lands on the wrestler the first click's delete moved under
// the pointer: it deletes nothing.
TEST(RosterScreenTest, deleteModeDoubleClickDeletesOneWrestler) {
  // Confirmation is turned off first, so that the only thing deciding how many records go is the
  // double click itself.
  RosterFixture f(validRoster({"Ann", "Bob", "Cid", "Dee"}));
  f.openRoster();
  RosterScreen* r = f.roster;
  f.click(r->ModeLabel2);
  f.click(r->Check1);
  ASSERT_EQ(r->Check1->text(), "Request confirmation before deleting (off)");
  QListWidget* list = r->List1;
  const QPoint second = list->visualItemRect(list->item(1)).center();
  // The first press deletes Bob and Cid moves up under the pointer; the test expects the second
  // press of the double click to leave Cid in place.
  doubleClickAt(list->viewport(), second);
  EXPECT_THAT(f.modelNames(), ElementsAre("Ann", "Cid", "Dee"));
  EXPECT_THAT(f.listed(), ElementsAre("Ann", "Cid", "Dee"));
  EXPECT_EQ(r->TotalsLabel->text(), "Total Wrestlers Listed: 03 (03 Male / 00 Female)");
  // A later click deletes again.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
  // The same point, clicked on its own later, does delete Cid, so only the double click's second
  // press is held back.
  EXPECT_THAT(f.modelNames(), ElementsAre("Ann", "Dee"));
  EXPECT_TRUE(f.fakes.dialogs.take().empty());
}

// Keys that move only move the highlight; Enter acts on the highlighted wrestler.
TEST(RosterScreenTest, movingKeysDeleteAndOpenNothing_enterActsOnce) {
  RosterFixture f(validRoster({"Ann", "Bob", "Cid", "Dee", "Eve"}));
  f.withEditor();
  f.openRoster();
  RosterScreen* r = f.roster;
  QListWidget* list = r->List1;
  // A mix of cursor keys, paging and single-letter key searches, none of which is Return or Space.
  const Qt::Key moves[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Up, Qt::Key_D,
                           Qt::Key_Home, Qt::Key_PageDown, Qt::Key_E};
  const auto pressMoves = [&] {
    list->setFocus();
    for (Qt::Key key : moves) QTest::keyClick(list, key);
  };
  // Each pass is run in a different state: Select Mode, Delete Mode with the question, then Delete
  // Mode without it.
  pressMoves();  // Select Mode
  EXPECT_TRUE(f.handedOver.empty());
  f.click(r->ModeLabel2);
  pressMoves();  // Delete Mode, confirmation on: no question either
  EXPECT_TRUE(f.fakes.dialogs.take().empty());
  f.click(r->Check1);
  ASSERT_EQ(r->Check1->text(), "Request confirmation before deleting (off)");
  pressMoves();
  EXPECT_THAT(f.modelNames(), ElementsAre("Ann", "Bob", "Cid", "Dee", "Eve"));
  // After the keys the highlight is expected on Eve, with no record removed.
  EXPECT_EQ(list->currentItem()->text(), "Eve");

  // Home then Down highlights Bob; Return in Delete Mode with confirmation off deletes him at
  // once.
  QTest::keyClick(list, Qt::Key_Home);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_THAT(f.modelNames(), ElementsAre("Ann", "Cid", "Dee", "Eve"));
  EXPECT_THAT(f.listed(), ElementsAre("Ann", "Cid", "Dee", "Eve"));
  // After the rebuild no entry is current: End goes to the last, deleting nothing.
  QTest::keyClick(list, Qt::Key_End);
  // End moves the highlight onto Eve, and the model keeps all four remaining records.
  EXPECT_EQ(list->currentItem()->text(), "Eve");
  EXPECT_THAT(f.modelNames(), ElementsAre("Ann", "Cid", "Dee", "Eve"));

  // Back in Select Mode, Up moves from Eve to Dee; only Space then opens the editor, once, for
  // Dee.
  f.click(r->ModeLabel1);
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_TRUE(f.handedOver.empty());
  QTest::keyClick(list, Qt::Key_Space);
  ASSERT_EQ(f.handedOver.size(), 1u);
  EXPECT_EQ(f.handedOver[0].WrestlerEditing, "Dee");
}

// A typed name only moves the highlight, its space included, in every mode;
// with the question on, the letters after the space reach no question.
TEST(RosterScreenTest, typedNamesWithASpaceOpenAndDeleteNothing) {
  RosterFixture f(validRoster({"Ann", "Ivan Irons", "Kara Kincaid", "Yuri Young"}));
  f.withEditor();
  f.openRoster();
  RosterScreen* r = f.roster;
  QListWidget* list = r->List1;
  // The interval is saved to be restored later; raising it makes each whole name, spaces included,
  // one keyboard search string.
  const int interval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(3600 * 1000);  // however slow the machine types
  const auto type = [&](const char* name) {
    list->setFocus();
    // An empty keyboardSearch clears any earlier search text, and row 0 gives each name the same
    // starting point.
    list->keyboardSearch(QString());
    list->setCurrentRow(0);
    QTest::keyClicks(list, QString::fromLatin1(name));
    // The whole name must have been found, which shows that its space went to the search and not
    // to acting on the row.
    EXPECT_EQ(list->currentItem()->text(), name);
  };
  type("Kara Kincaid");  // Select Mode
  EXPECT_TRUE(f.handedOver.empty());
  f.click(r->ModeLabel2);
  type("Yuri Young");  // Delete Mode, question on
  EXPECT_TRUE(f.fakes.dialogs.take().empty());
  f.click(r->Check1);
  ASSERT_EQ(r->Check1->text(), "Request confirmation before deleting (off)");
  type("Ivan Irons");
  EXPECT_THAT(f.modelNames(), ElementsAre("Ann", "Ivan Irons", "Kara Kincaid", "Yuri Young"));
  // A key that moves ends the typed name: Space then acts.
  QTest::keyClick(list, Qt::Key_Down);
  // Down from Ivan Irons ended the search, so Space acts on Kara Kincaid and deletes her, with
  // confirmation off.
  QTest::keyClick(list, Qt::Key_Space);
  QApplication::setKeyboardInputInterval(interval);
  EXPECT_THAT(f.modelNames(), ElementsAre("Ann", "Ivan Irons", "Yuri Young"));
}

TEST(RosterScreenTest, eachRowOfEqualNamesActsOnItsOwnWrestler) {
  // Two records share the name Twin and differ only by ShortName; sorted, the list reads Other,
  // Twin, Twin.
  auto wrestlers = validRoster({"Twin", "Other", "Twin"});
  wrestlers[0].ShortName = "first";
  wrestlers[2].ShortName = "second";
  RosterFixture f(wrestlers);
  f.openRoster();

  // Without the editor, a click in Select Mode does nothing.
  f.clickRow(1);
  // Label4, the new-wrestler button, does nothing while openEditor is unset; the screen stays on
  // the roster.
  f.click(f.roster->Label4);
  EXPECT_EQ(f.window.currentScreen(), f.roster);

  f.withEditor();
  // Rows 1 and 2 must hand over model indexes 0 and 2, and each row's own ShortName, not the first
  // Twin twice.
  f.clickRow(1);
  f.clickRow(2);
  ASSERT_EQ(f.handedOver.size(), 2u);
  EXPECT_EQ(f.handedOver[0].modelIndex, 0u);
  EXPECT_EQ(f.handedOver[0].ShortNameTxt, "first");
  EXPECT_EQ(f.handedOver[1].modelIndex, 2u);
  EXPECT_EQ(f.handedOver[1].ShortNameTxt, "second");

  // With the editor set, Label4 hands over a blank record named "- NEW -" whose promotion items
  // end with "Other...".
  f.click(f.roster->Label4);
  ASSERT_EQ(f.handedOver.size(), 3u);
  EXPECT_EQ(f.handedOver[2].WrestlerEditing, "- NEW -");
  EXPECT_THAT(f.handedOver[2].PromotionComboItems, ElementsAre("Free Agent", "ABC", "Other..."));

  // Delete Mode removes the clicked row's wrestler, not the first of its name.
  f.click(f.roster->ModeLabel2);
  // Row 2 is the second Twin; its question is answered Yes and then discarded with take(), and the
  // model must keep the first Twin.
  f.fakes.dialogs.answer(Answer::Yes);
  f.clickRow(2);
  f.fakes.dialogs.take();
  EXPECT_THAT(f.modelNames(), ElementsAre("Twin", "Other"));
  EXPECT_EQ(f.session.model.roster[0].ShortName, "first");
}

TEST(RosterScreenTest, dateOfBirthWarningComesBeforeTheEditor) {
  auto wrestlers = validRoster({"Odd"});
  // The DOB tag holds a value the screen cannot read as a date.
  wrestlers[0].WrestlerTags = "<BASE=USA><DOB=xx>";
  RosterFixture f(wrestlers);
  f.openRoster();
  // The check runs inside the editor callback, so the warning must already be recorded when the
  // editor is reached: the warning comes first.
  f.roster->openEditor = [&f](const EditedWrestler&) {
    EXPECT_THAT(f.fakes.dialogs.take(),
                ElementsAre(warningBox("There is a problem with the Date of Birth format.")));
  };
  f.clickRow(0);
}

TEST(RosterScreenTest, cancelNoChangesNothingYesReadsTheFileBack) {
  auto stored = validRoster({"Alpha", "Beta"});
  RosterFixture f(stored);
  // The same records are written to the pack's file, so a Cancel answered Yes has something to
  // read back.
  f.pack.wrestlers(stored);
  f.session.overview.WrestlersInfo = {"02 Wrestlers", StatusColour::Red};
  f.openRoster();
  f.click(f.roster->ModeLabel2);
  f.click(f.roster->Check1);
  // With confirmation off this deletes Alpha, and Beta, now first in the model, is renamed.
  f.clickRow(0);
  f.session.model.roster[0].NormalName = "Renamed";

  // No keeps the screen and the unsaved changes in the model.
  f.fakes.dialogs.answer(Answer::No);
  f.click(f.roster->Label3);
  EXPECT_THAT(f.fakes.dialogs.take(), ElementsAre(questionBox(kCancelQuestion)));
  EXPECT_EQ(f.window.currentScreen(), f.roster);
  EXPECT_THAT(f.modelNames(), ElementsAre("Renamed"));

  // Yes returns to the overview and reloads the file, so both names come back with OriginalName
  // set from it, and the overview shows the count.
  f.fakes.dialogs.answer(Answer::Yes);
  f.click(f.roster->Label3);
  EXPECT_THAT(f.fakes.dialogs.take(), ElementsAre(questionBox(kCancelQuestion)));
  EXPECT_EQ(f.window.currentScreen(), f.overview);
  EXPECT_THAT(f.modelNames(), ElementsAre("Alpha", "Beta"));
  EXPECT_EQ(f.session.model.roster[0].OriginalName, "Alpha");
  EXPECT_EQ(f.overview->WrestlersInfo->text(), "02 Wrestlers");
}

TEST(RosterScreenTest, cancelOnADamagedFileReportsAndLeavesItAlone) {
  RosterFixture f(validRoster({"Unsaved"}));
  Lines lines = linesFromRecords(validRoster({"Alpha"}));
  // The file is cut to 31 lines so that reading it back fails.
  lines.resize(31);
  f.pack.file(kWrestlersFileName, lines);
  const auto before = readBytes(f.pack.folder() / kWrestlersFileName);
  f.openRoster();

  f.fakes.dialogs.answer(Answer::Yes);
  f.click(f.roster->Label3);
  const auto boxes = f.fakes.dialogs.take();
  // One cancel question, then one box for each entry the locator finds in the damaged lines.
  ASSERT_EQ(boxes.size(), 1u + WrestlersFileLocator(lines, false).size());
  EXPECT_EQ(boxes[0], questionBox(kCancelQuestion));
  // The model is emptied and marked refused, and the damaged file's bytes are left exactly as they
  // were.
  EXPECT_TRUE(f.session.model.roster.empty());
  EXPECT_TRUE(f.session.model.wrestlersFileRefused);
  EXPECT_EQ(readBytes(f.pack.folder() / kWrestlersFileName), before);
  EXPECT_EQ(f.window.currentScreen(), f.overview);
}

// The question names the wrestlers.qz1 file; both texts below are compared for exact equality.
const QString kSaveQuestion = QStringLiteral("Save all changes to the 'wrestlers.qz1' file?");
const QString kCheckNotice = QStringLiteral(
    "The Data Pack Editor will now perform a full check of the wrestlers data before saving."
    "\r\n\r\nPlease wait until the Editor confirms that the check is complete.");

TEST(RosterScreenTest, saveAnsweredNoDoesNothing) {
  RosterFixture f(validRoster({"Alpha"}));
  f.openRoster();
  f.fakes.dialogs.answer(Answer::No);
  // Label2 is Save; answering No leaves no file and keeps the roster screen open.
  f.click(f.roster->Label2);
  EXPECT_THAT(f.fakes.dialogs.take(), ElementsAre(questionBox(kSaveQuestion)));
  EXPECT_FALSE(fs::exists(f.pack.folder() / kWrestlersFileName));
  EXPECT_EQ(f.window.currentScreen(), f.roster);
}

TEST(RosterScreenTest, saveRefusesASwapBeforeChecking) {
  auto wrestlers = validRoster({"Beta", "Alpha"});
  // Each record's OriginalName is the other one's name, so the save is refused before the check
  // starts.
  wrestlers[0].OriginalName = "Alpha";
  wrestlers[1].OriginalName = "Beta";
  RosterFixture f(wrestlers);
  f.openRoster();
  f.fakes.dialogs.answer(Answer::Yes);
  f.click(f.roster->Label2);
  const auto boxes = f.fakes.dialogs.take();
  // Only two boxes: the save question and the warning, with no check notice in between.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].icon, DialogIcon::Warning);
  EXPECT_TRUE(boxes[1].text.contains(QStringLiteral("one at a time")));
  EXPECT_FALSE(fs::exists(f.pack.folder() / kWrestlersFileName));
  EXPECT_EQ(f.window.currentScreen(), f.roster);
}

TEST(RosterScreenTest, saveWithErrorsShowsThemAndStays) {
  // The empty second name is an error for the check, so Save stops after reporting it.
  auto wrestlers = validRoster({"Alpha", ""});
  RosterFixture f(wrestlers);
  f.openRoster();
  f.fakes.dialogs.answer(Answer::Yes);
  f.click(f.roster->Label2);
  EXPECT_THAT(f.fakes.dialogs.take(),
              ElementsAre(questionBox(kSaveQuestion), informationBox(kCheckNotice),
                          warningBox("The check has found errors, so has not saved the changes.")));
  // The error log opens on its "Next" action, no file is written, and the overview's second status
  // is set to the checked-with-errors value.
  EXPECT_TRUE(f.errorLog.isVisible());
  EXPECT_EQ(f.errorLog.action(), "Next");
  EXPECT_EQ(f.window.currentScreen(), f.roster);
  EXPECT_FALSE(fs::exists(f.pack.folder() / kWrestlersFileName));
  EXPECT_EQ(f.session.overview.WrestlersInfo2, checkedStatus(true));
}

TEST(RosterScreenTest, saveEndsOnTheOverviewWithItsWarnings) {
  auto wrestlers = validRoster({"Alpha", "Beta"});
  RosterFixture f(wrestlers);
  f.openRoster();
  // The first pass saves a clean roster; the second adds a missing picture, which is expected to
  // give warnings but still save.
  for (bool warned : {false, true}) {
    if (warned) f.session.model.roster[0].ProfilePicture = "missing.jpg";
    // The first pass ended on the overview, so returnFrom brings the roster back before the second
    // Save.
    if (warned) f.roster->returnFrom(f.overview, false);
    f.fakes.dialogs.answer(Answer::Yes);
    f.click(f.roster->Label2);
    EXPECT_THAT(f.fakes.dialogs.take(),
                ElementsAre(questionBox(kSaveQuestion), informationBox(kCheckNotice),
                            informationBox("Saved successfully.")));
    EXPECT_EQ(f.window.currentScreen(), f.overview);
    EXPECT_EQ(f.overview->WrestlersInfo->text(), "02 Wrestlers\n\nMinimum: 20");
    // The error log appears only on the pass with warnings, then on its "Close Window" action.
    EXPECT_EQ(f.errorLog.isVisible(), warned);
    if (warned) {
      EXPECT_EQ(f.errorLog.action(), "Close Window");
    }
  }
  // Read back from disk, the saved file holds both records.
  EXPECT_EQ(WrestlersFileRead(PackPath::fromDisk(f.pack.folder()), false).roster.size(), 2u);
}

QListWidgetItem* packItem(RosterScreen* r, const QString& name) {
  // Matches the whole text exactly and returns nullptr when no pack of that name is listed.
  const auto found = r->List2->findItems(name, Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.front();
}

// The ASSERT_NE returns only from this helper, so a test that calls it with a missing name goes on
// but is already marked failed.
void clickPack(RosterFixture& f, const QString& name) {
  QListWidgetItem* item = packItem(f.roster, name);
  ASSERT_NE(item, nullptr) << name.toStdString();
  QTest::mouseClick(f.roster->List2->viewport(), Qt::LeftButton, {},
                    f.roster->List2->visualItemRect(item).center());
}

// A pack folder that is a link is left out of the list, and said so.
TEST(RosterScreenTest, importPackList_namesPackFoldersThatAreLinks) {
  // "Linked" is a directory symlink to "Other", made inside the Data Packs folder.
  RosterFixture f;
  PackBuilder(f.game, "Other");
  fs::create_directory_symlink(f.game / "Data Packs" / "Other", f.game / "Data Packs" / "Linked");
  f.openRoster();
  f.click(f.roster->NoWrestlersButton2);
  // Only "- Cancel" and the real "Other" are listed; the link is left out and named in an
  // information box.
  ASSERT_EQ(f.roster->List2->count(), 2);
  EXPECT_EQ(f.roster->List2->item(1)->text(), "Other");
  EXPECT_THAT(f.fakes.dialogs.take(),
              ElementsAre(informationBox(
                  "This folder of your Data Packs folder is a link to another place, so it is not listed: "
                  "'Linked'. Only real folders inside your Data Packs folder can be opened.")));
}

// NoWrestlersButton2 swaps the buttons for the pack list and changes the label to the import
// question.
TEST(RosterScreenTest, importPackListAndCancel) {
  RosterFixture f;
  PackBuilder(f.game, "Other");
  f.openRoster();
  f.click(f.roster->NoWrestlersButton2);
  RosterScreen* r = f.roster;
  EXPECT_EQ(r->NoWrestlersLabel->text(), "Import the 'wrestlers.qz1' file from which Data Pack?");
  EXPECT_TRUE(r->List2->isVisible());
  expectVisible({r->NoWrestlersButton1, r->NoWrestlersButton2}, false);
  ASSERT_EQ(r->List2->count(), 2);
  EXPECT_EQ(r->List2->item(0)->text(), "- Cancel");
  EXPECT_EQ(r->List2->item(1)->text(), "Other");

  // A pack without a wrestlers file: the warning, and the list stays.
  clickPack(f, "Other");
  EXPECT_THAT(f.fakes.dialogs.take(),
              ElementsAre(warningBox("No wrestlers.qz1 file found in the selected Data Pack.")));
  EXPECT_TRUE(r->List2->isVisible());

  // "- Cancel" hides the list and brings back the empty-roster label and both buttons.
  clickPack(f, "- Cancel");
  EXPECT_FALSE(r->List2->isVisible());
  EXPECT_EQ(r->NoWrestlersLabel->text(), "There are no wrestlers in this Data Pack yet.");
  expectVisible({r->NoWrestlersButton1, r->NoWrestlersButton2}, true);
}

TEST(RosterScreenTest, importLoadsWritesAndAsksAboutPictures) {
  // Each answer to the picture question gets a fresh fixture, so the files written in one pass
  // cannot affect the next.
  for (Answer answer : {Answer::Yes, Answer::No}) {
    RosterFixture f;
    f.pack.imagesTree();
    auto theirs = validRoster({"Zed", "Amy"});
    theirs[0].ProfilePicture = "zed.jpg";
    theirs[1].ContractPromotion = " XYZ ";
    PackBuilder other(f.game, "Other");
    // The other pack gets main data, the two records and the image file that Zed's ProfilePicture
    // names.
    other.mainData(447).wrestlers(theirs).rawFile("Images/People/zed.jpg", "z");
    f.openRoster();
    f.click(f.roster->NoWrestlersButton2);
    f.fakes.dialogs.answer(answer);
    clickPack(f, "Other");
    const QString question = QStringLiteral(
        "Copy all of the image files from the People folder of the Other Data Pack into the "
        "People folder of Test Pack?");
    if (answer == Answer::Yes)
      EXPECT_THAT(f.fakes.dialogs.take(),
                  ElementsAre(informationBox("wrestlers.qz1 file imported successfully."),
                              questionBox(question),
                              informationBox("Image files copied successfully.")));
    else
      EXPECT_THAT(f.fakes.dialogs.take(),
                  ElementsAre(informationBox("wrestlers.qz1 file imported successfully."),
                              questionBox(question)));
    // The imported records are listed sorted, and the selector shows the trimmed XYZ.
    EXPECT_THAT(f.listed(), ElementsAre("Amy", "Zed"));
    EXPECT_THAT(f.roster->selectorItems(), ElementsAre("All Wrestlers", "Free Agents", "ABC", "XYZ"));
    EXPECT_TRUE(f.roster->List1->isVisible());
    // Unlike opening the screen, the import leaves the promotion in the model untrimmed.
    EXPECT_EQ(f.session.model.roster[1].ContractPromotion, " XYZ ");  // left as read
    EXPECT_EQ(f.session.overview.WrestlersInfo.caption, "02 Wrestlers\r\n\r\nMinimum: 20");
    const auto written = WrestlersFileRead(PackPath::fromDisk(f.pack.folder()), false);
    ASSERT_EQ(written.roster.size(), 2u);
    // Declining the copy is expected to write "None" as the picture name rather than a name with
    // no file behind it.
    EXPECT_EQ(written.roster[0].ProfilePicture, answer == Answer::Yes ? "zed.jpg" : "None");
    EXPECT_EQ(fs::exists(f.pack.folder() / "Images/People/zed.jpg"), answer == Answer::Yes);
  }
}

// No file takes the import (a picture cannot be written): the roster, the
// panel and the screen are as before it, and the next Save has nothing to write.
TEST(RosterScreenTest, failedImport_leavesRosterPanelAndFilesAsBefore) {
  RosterFixture f;
  // The pack starts with an empty wrestlers file, whose bytes must still be the same after the
  // failed import.
  f.pack.imagesTree().file(kWrestlersFileName, {});
  auto theirs = validRoster({"Zed", "Amy"});
  theirs[0].ProfilePicture = "zed.jpg";
  PackBuilder other(f.game, "Other");
  other.mainData(447).wrestlers(theirs).rawFile("Images/People/zed.jpg", "z");
  f.session.overview.WrestlersInfo = WrestlersInfoLabel(0);
  const auto before = readBytes(f.pack.folder() / kWrestlersFileName);
  f.openRoster();
  f.click(f.roster->NoWrestlersButton2);
  f.fakes.dialogs.answer(Answer::Yes);
  {
    // While this object lives, any path whose filename is zed.jpg is made to fail; the braces end
    // that effect right after the pack click.
    const FailingPaths failing([](const fs::path& p) { return p.filename() == "zed.jpg"; });
    clickPack(f, "Other");
  }
  const auto boxes = f.fakes.dialogs.take();
  // Import notice, picture question, then a warning that names the failing picture and ends by
  // saying no file changed.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[2].icon, DialogIcon::Warning);
  EXPECT_TRUE(boxes[2].text.contains("zed.jpg")) << boxes[2].text.toStdString();
  EXPECT_TRUE(boxes[2].text.endsWith("No file has been changed.")) << boxes[2].text.toStdString();
  // The model stays empty and the overview caption stays at its zero-wrestler value.
  EXPECT_TRUE(f.session.model.roster.empty());
  EXPECT_EQ(f.session.overview.WrestlersInfo.caption, WrestlersInfoLabel(0).caption);
  EXPECT_EQ(readBytes(f.pack.folder() / kWrestlersFileName), before);
  EXPECT_FALSE(fs::exists(f.pack.folder() / "Images/People/zed.jpg"));
  // Back on the pack list, as after a pack that lacks a file.
  EXPECT_TRUE(f.roster->List2->isVisible());
  EXPECT_FALSE(f.roster->List1->isVisible());
  EXPECT_EQ(f.roster->List2->count(), 2);
}

// Replacing a refused file with an empty roster says so before it is agreed to.
TEST(RosterScreenTest, saveOverARefusedFileWithNoWrestlers_saysTheEditorHoldsNone) {
  RosterFixture f;
  // A five-line file stands in for one the editor refused to read.
  f.pack.file(kWrestlersFileName, Lines(5, "x"));
  f.session.model.wrestlersFileRefused = true;
  f.openRoster();
  f.click(f.roster->NoWrestlersButton1);
  // Two answers are queued: Yes for the save question, No for the later replacement question.
  f.fakes.dialogs.answer(Answer::Yes);
  f.fakes.dialogs.answer(Answer::No);
  f.click(f.roster->Label2);
  const auto boxes = f.fakes.dialogs.take();
  ASSERT_GE(boxes.size(), 3u);
  // The last box is a question that gives the count of zero; answered No, the five-line file is
  // kept.
  EXPECT_TRUE(boxes.back().question);
  EXPECT_TRUE(boxes.back().text.contains(
      "The Editor holds 0 wrestlers, so the file would be replaced by an empty one."))
      << boxes.back().text.toStdString();
  EXPECT_EQ(readLines(f.pack.folder() / kWrestlersFileName)->size(), 5u);
}

TEST(RosterScreenTest, importIntoARefusedPackAsksFirst) {
  RosterFixture f;
  PackBuilder(f.game, "Other").mainData(447).wrestlers(validRoster({"A"}));
  f.pack.file(kWrestlersFileName, Lines(5, "x"));
  f.session.model.wrestlersFileRefused = true;
  f.openRoster();
  f.click(f.roster->NoWrestlersButton2);
  // No to the replace question stops the import before anything is loaded or written, and the pack
  // list stays open.
  f.fakes.dialogs.answer(Answer::No);
  clickPack(f, "Other");
  EXPECT_THAT(f.fakes.dialogs.take(),
              ElementsAre(questionBox(QString::fromLatin1(kReplaceRefusedWrestlersQuestion),
                                      DialogIcon::Question)));
  EXPECT_TRUE(f.session.model.roster.empty());
  EXPECT_EQ(readLines(f.pack.folder() / kWrestlersFileName)->size(), 5u);
  EXPECT_TRUE(f.roster->List2->isVisible());
}

TEST(RosterScreenTest, noPicIsTheGreyPlaceholder) {
  RosterFixture f;
  // The placeholder is expected to be a 200 by 200 grey image, hidden until needed.
  const QImage image = f.roster->NoPic->pixmap().toImage();
  EXPECT_EQ(image.size(), QSize(200, 200));
  EXPECT_EQ(image.pixelColor(2, 2), QColor(128, 128, 128));
  EXPECT_FALSE(f.roster->NoPic->isVisible());
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

// By keys: Escape leaves the import's list as "- Cancel" does, back on the
// button that opened it; an import (its boxes holding the live focus) ends
// on the roster's list, not on "Select Mode".
TEST(RosterScreenTest, importByKeys_escapeCancels_importEndsOnTheList) {
  RosterFixture f;
  PackBuilder(f.game, "Other").mainData(447).wrestlers(validRoster({"Zed", "Amy"}));
  f.openRoster();
  // The window is made active so that focus moves are real; without that, focusWidget() could not
  // be checked.
  QApplication::setActiveWindow(&f.window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
  RosterScreen* r = f.roster;
  r->NoWrestlersButton2->setFocus(Qt::TabFocusReason);
  QTest::keyClick(r->NoWrestlersButton2, Qt::Key_Return);
  ASSERT_TRUE(r->List2->isVisible());
  // Return on the button opens the list with keyboard focus on it.
  ASSERT_EQ(QApplication::focusWidget(), r->List2);
  // Escape acts like "- Cancel" and puts focus back on the button that opened the list.
  QTest::keyClick(r->List2, Qt::Key_Escape);
  EXPECT_FALSE(r->List2->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), r->NoWrestlersButton2);

  QTest::keyClick(r->NoWrestlersButton2, Qt::Key_Return);
  ASSERT_NE(packItem(r, "Other"), nullptr);
  r->List2->setCurrentItem(packItem(r, "Other"));
  // The fake boxes take focus, as real modal boxes would, while the import's Return is handled.
  f.fakes.dialogs.boxesTakeTheFocus = true;
  QTest::keyClick(r->List2, Qt::Key_Return);
  f.fakes.dialogs.boxesTakeTheFocus = false;
  // Pending events are processed and the window must be active again before focus is checked, so
  // focus is read after the boxes have closed.
  QApplication::processEvents();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
  EXPECT_THAT(f.fakes.dialogs.take(), ElementsAre(informationBox("wrestlers.qz1 file imported successfully.")));
  ASSERT_TRUE(r->List1->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), r->List1)
      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
}

}  // namespace
}  // namespace editor
