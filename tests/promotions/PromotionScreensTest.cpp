/*
 * Drives the promotion list and promotion overview screens end to end through real widgets, mouse
 * clicks, key presses and hand-built mouse events. The checks cover screen switches, captions,
 * colours, files in the pack folder and the message boxes recorded by the fake services. Each test
 * builds a Screens bundle. It loads a fixture's model into a Session, wires the hub to the
 * promotion screens through connectPromotions, and starts on the hub. Dialog answers are queued on
 * the fakes before the click that asks. take() drains the recorded boxes, so each later
 * expectation sees only the boxes shown since.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QListWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>

#include "common/text_file.h"
#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "ui/session.h"
#include "promotions/PromotionListScreen.h"
#include "promotions/PromotionOverviewScreen.h"
#include "promotions/PromotionsWiring.h"
#include "promotions/promotion_delete.h"
#include "promotions/promotion_import.h"
#include "promotions/promotion_save.h"
#include "roster/roster_import.h"
#include "support/FakeServices.h"
#include "support/ScreenProbe.h"
#include "support/lock_probe.h"
#include "support/pack_builder.h"
#include "support/promotion_fixture.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/TextConvert.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
namespace L = fed_line;

// Members are initialised in declaration order, and that order is needed here: fakes and session
// must exist before the window, hub, error log and wiring that take references to them. promotions
// must come before list and overview, which bind to the screens it returns.
struct Screens {
  PromotionFixture fixture;
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  OverviewScreen* hub = new OverviewScreen(session, fakes.services, window);
  ErrorLogWindow errorLog{session, fakes.programEnd, &window};
  PromotionScreens promotions = connectPromotions(*hub, window, session, fakes.services, errorLog);
  PromotionListScreen& list = *promotions.list;
  PromotionOverviewScreen& overview = *promotions.overview;

  // Copies the fixture's model into the session and clears openPromotion, so every test starts
  // with no promotion open. It then shows the window and switches from no screen to the hub.
  Screens() {
    session.model = fixture.model;
    session.model.openPromotion.clear();
    window.show();
    window.SwitchScreen(nullptr, hub);
  }
  // Some tests leave the error log visible; it is hidden here before the members are torn down.
  ~Screens() { errorLog.hide(); }
  // Pack folder of the session's model, where tests check that .fed files were written or removed.
  fs::path pack() const { return session.model.packFolder(); }
  void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Row texts of the promotions list, in display order.
  QStringList listed() const {
    QStringList entries;
    for (int i = 0; i < list.List1->count(); ++i) entries << list.List1->item(i)->text();
    return entries;
  }
  // Requires exactly one exact match. A failed ASSERT in this void helper returns only from the
  // helper. The click goes to the list's viewport at the item's visual centre, since item views
  // take mouse input on their viewport.
  void clickEntry(const QString& text) {
    const auto items = list.List1->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    QTest::mouseClick(list.List1->viewport(), Qt::LeftButton, {},
                      list.List1->visualItemRect(items.front()).center());
  }
  // Opens the promotions list from the hub's edit button, then selects the named entry.
  void openFromHub(const QString& initials) {
    click(hub->PromotionsEdit);
    clickEntry(initials);
  }
};

// Leaves the list filtered to Japan and in delete mode, then reopens it from the hub. The reopen
// must reset the filter to "Show All" and return to select mode. It must also rebuild from
// fedTable, so the row pushed directly onto the table appears and the totals and level counts
// include it.
TEST(PromotionScreensTest, hubEdit_showAllInSelectModeEvenWhenShownAlready) {
  Screens s;
  s.click(s.hub->PromotionsEdit);
  setChoice(s.list.FilterCombo, 3);  // "Show Japan Only"
  EXPECT_EQ(s.list.TotalsLabel->text(), "Total Promotions Listed: 0 of 2");
  s.click(s.list.ModeLabel2);
  s.click(s.list.Label3);
  // A promotion added meanwhile is listed: "Show All" rebuilds.
  s.session.model.fedTable.push_back({"new.fed", "NEW", "NEW", "1", "Japan"});
  s.click(s.hub->PromotionsEdit);

  EXPECT_EQ(s.window.currentScreen(), &s.list);
  EXPECT_EQ(s.list.FilterCombo->currentText(), "Show All");
  EXPECT_EQ(s.listed(), (QStringList{"ABC", "NEW", "XYZ"}));
  EXPECT_EQ(s.list.TotalsLabel->text(), "Total Promotions Listed: 3 of 3");
  EXPECT_EQ(s.list.LevelCounts[0]->text(), "1");
  EXPECT_EQ(s.list.LevelCounts[3]->text(), "2");
  EXPECT_FALSE(s.list.deleteMode());
  EXPECT_EQ(backColour(s.list.ModeLabel1), toQColor(DarkYellow));
  EXPECT_EQ(backColour(s.list.ModeLabel2), toQColor(ModeGrey));
}

// The pushed row has no file, yet the hub still reports 2 promotions in green against a minimum of
// 2. The hub's count therefore comes from the files in the pack folder, not from fedTable rows.
TEST(PromotionScreensTest, listBack_countsTheFilesOnDisk) {
  Screens s;
  s.session.model.fedTable.push_back({"new.fed", "NEW", "NEW", "1", "USA"});  // no file
  s.click(s.hub->PromotionsEdit);
  s.click(s.list.Label3);
  EXPECT_EQ(s.window.currentScreen(), s.hub);
  EXPECT_EQ(s.hub->PromotionsInfo->text(), "2 Promotions\n\nMinimum: 2");
  EXPECT_EQ(foreColour(s.hub->PromotionsInfo), toQColor(StatusGreen));
}

// Opening a valid promotion captions the overview with its initials and shows the championship
// count in green. It enables the delete (Label11) and search (Label32) buttons and leaves the
// error log hidden.
TEST(PromotionScreensTest, select_opensOverviewWithCheckColoursAndSectionHandlers) {
  Screens s;
  s.openFromHub("ABC");
  ASSERT_EQ(s.window.currentScreen(), &s.overview);
  EXPECT_EQ(s.overview.label1->text(), "Promotion Overview (ABC)");
  EXPECT_EQ(s.overview.LblChampionships->text(), "Championships (2)");
  EXPECT_EQ(backColour(s.overview.LblChampionships), toQColor(StatusGreen));
  EXPECT_TRUE(s.overview.Label11->isEnabled());
  EXPECT_TRUE(s.overview.Label32->isEnabled());
  EXPECT_FALSE(s.errorLog.isVisible());

  s.click(s.overview.LblWeeklyShows);  // no editor yet: nothing happens
  EXPECT_EQ(s.window.currentScreen(), &s.overview);
  std::vector<QWidget*> callers;
  // editWeeklyShows is a callback the overview calls on click; once it is set, the click passes
  // the overview as the caller.
  s.overview.editWeeklyShows = [&](QWidget* caller) { callers.push_back(caller); };
  s.click(s.overview.LblWeeklyShows);
  EXPECT_EQ(callers, std::vector<QWidget*>{&s.overview});

  // An editor's Confirm recolours and re-captions its button.
  FedSectionLabel confirmed{true, FedSectionStatus::Red, std::string("Promotion Relationships (Error)")};
  // applySectionLabel is the entry point an editor's Confirm uses; the label's caption and status
  // colour both come from the FedSectionLabel.
  s.overview.applySectionLabel(Section::LblPromRels, confirmed);
  EXPECT_EQ(s.overview.LblPromRels->text(), "Promotion Relationships (Error)");
  EXPECT_EQ(backColour(s.overview.LblPromRels), toQColor(StatusRed));
}

// The second press of a double click lands on the overview the first opened.
TEST(PromotionScreensTest, doubleClickOnAPromotion_opensItsOverviewOnly) {
  Screens s;
  s.click(s.hub->PromotionsEdit);
  // Searches every row in steps of 3 pixels down and 4 across for a point where the overview has a
  // LabelButton. Each point is mapped from the list viewport into the window and then into the
  // overview. The first click at that point opens the overview, and the second press then lands on
  // that button.
  QWidget* viewport = s.list.List1->viewport();
  // A point of an entry over which a button of the overview stands.
  QPoint inList, inWindow;
  LabelButton* under = nullptr;
  for (int i = 0; i < s.list.List1->count() && under == nullptr; ++i) {
    const QRect row = s.list.List1->visualItemRect(s.list.List1->item(i));
    for (int y = row.top() + 1; y < row.bottom() && under == nullptr; y += 3) {
      for (int x = row.left(); x <= row.right() && under == nullptr; x += 4) {
        inList = QPoint(x, y);
        inWindow = viewport->mapTo(&s.window, inList);
        under = qobject_cast<LabelButton*>(s.overview.childAt(s.overview.mapFrom(&s.window, inWindow)));
      }
    }
  }
  // Without such a point the double click cannot be staged, so the test stops here.
  ASSERT_NE(under, nullptr);
  int clicks = 0;
  // Counts clicked emissions from the button under the pointer; it must stay zero.
  QObject::connect(under, &LabelButton::clicked, [&clicks] { ++clicks; });
  QTest::mouseClick(viewport, Qt::LeftButton, {}, inList);
  ASSERT_EQ(s.window.currentScreen(), &s.overview);
  // Confirms that, with the overview now shown, the button is the topmost widget at that window
  // point.
  ASSERT_EQ(s.window.childAt(inWindow), under);
  const QPointF at = under->mapFrom(&s.window, inWindow);
  // The second press of a double click arrives as a MouseButtonDblClick with no plain press before
  // it, followed by a release. The button must not treat this pair as a click.
  QMouseEvent second(QEvent::MouseButtonDblClick, at, under->mapToGlobal(at), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(under, &second);
  QMouseEvent release(QEvent::MouseButtonRelease, at, under->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(under, &release);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(s.window.currentScreen(), &s.overview);
}

TEST(PromotionScreensTest, select_failingPromotionOpensRedUnderItsReport) {
  Screens s;
  // An empty description makes the otherwise valid file fail a check; PackBuilder then rewrites
  // abc.fed in the test pack.
  Lines file = validFedFile("ABC");
  file[fedIdx(L::FedDescription)] = "";
  PackBuilder(s.session.model.gameFolder, "Test Pack").promotion("abc.fed", file);
  s.openFromHub("ABC");
  ASSERT_EQ(s.window.currentScreen(), &s.overview);
  // A failing promotion still opens, with General Details in red and the error log offering
  // "Next".
  EXPECT_EQ(backColour(s.overview.LblGenDetails), toQColor(StatusRed));
  ASSERT_TRUE(s.errorLog.isVisible());
  EXPECT_EQ(s.errorLog.action(), "Next");
}

TEST(PromotionScreensTest, select_wrongLengthStaysOnTheList) {
  Screens s;
  // A file of 165 identical lines has the wrong line count. Opening it is refused with a warning,
  // the list stays, and the error log offers "Close Window".
  PackBuilder(s.session.model.gameFolder, "Test Pack").file("abc.fed", Lines(165, "ABC"));
  s.openFromHub("ABC");
  EXPECT_EQ(s.window.currentScreen(), &s.list);
  EXPECT_EQ(s.fakes.dialogs.take(),
            std::vector<ShownBox>{warningBox("There is a problem with the number of lines within the file "
                                             "'abc.fed' and so it cannot be edited.")});
  EXPECT_TRUE(s.errorLog.isVisible());
  EXPECT_EQ(s.errorLog.action(), "Close Window");
}

// In delete mode, clicking an entry asks first. No leads to a "cancelled" note and keeps the file.
// Yes removes the file, shows an icon-less confirmation, and rebuilds the list and totals.
TEST(PromotionScreensTest, deleteMode_noCancelsAndYesDeletes) {
  Screens s;
  s.click(s.hub->PromotionsEdit);
  s.click(s.list.ModeLabel2);
  s.fakes.dialogs.answer(Answer::No);
  s.clickEntry("XYZ");
  EXPECT_EQ(s.fakes.dialogs.take(), (std::vector<ShownBox>{questionBox(kDeleteFromListQuestion),
                                                           informationBox(kDeletionCancelled)}));
  EXPECT_TRUE(fs::exists(s.pack() / "xyz.fed"));

  s.fakes.dialogs.answer(Answer::Yes);
  s.clickEntry("XYZ");
  ShownBox done{DialogIcon::None, "The promotion XYZ has now been deleted from this Data Pack."};
  EXPECT_EQ(s.fakes.dialogs.take(), (std::vector<ShownBox>{questionBox(kDeleteFromListQuestion), done}));
  EXPECT_FALSE(fs::exists(s.pack() / "xyz.fed"));
  EXPECT_EQ(s.listed(), QStringList{"ABC"});
  EXPECT_EQ(s.list.TotalsLabel->text(), "Total Promotions Listed: 1 of 1");
}

// After the first click deletes ABC, XYZ stands under the pointer: the second
// press asks nothing and deletes nothing.
TEST(PromotionScreensTest, deleteMode_doubleClickDeletesOnePromotion) {
  Screens s;
  s.click(s.hub->PromotionsEdit);
  s.click(s.list.ModeLabel2);
  ASSERT_EQ(s.listed(), (QStringList{"ABC", "XYZ"}));
  s.fakes.dialogs.answer(Answer::Yes);
  // Only one Yes is queued, and the expected boxes hold a single question, so a second question
  // would break this check.
  doubleClickAt(s.list.List1->viewport(), s.list.List1->visualItemRect(s.list.List1->item(0)).center());
  ShownBox done{DialogIcon::None, "The promotion ABC has now been deleted from this Data Pack."};
  EXPECT_EQ(s.fakes.dialogs.take(), (std::vector<ShownBox>{questionBox(kDeleteFromListQuestion), done}));
  EXPECT_FALSE(fs::exists(s.pack() / "abc.fed"));
  EXPECT_TRUE(fs::exists(s.pack() / "xyz.fed"));
  EXPECT_EQ(s.listed(), QStringList{"XYZ"});
}

TEST(PromotionScreensTest, overviewSave_refusedWhileRedThenSavesAndReturns) {
  Screens s;
  s.openFromHub("ABC");
  // A Red status on any section label makes Save (Label10) refuse with a warning and stay on the
  // overview.
  s.overview.applySectionLabel(Section::LblBigShows, {true, FedSectionStatus::Red, std::nullopt});
  s.click(s.overview.Label10);
  EXPECT_EQ(s.fakes.dialogs.take(), std::vector<ShownBox>{warningBox(kSectionNeedsAttention)});
  EXPECT_EQ(s.window.currentScreen(), &s.overview);

  s.overview.applySectionLabel(Section::LblBigShows, {true, FedSectionStatus::Green, std::nullopt});
  // With the feuds list emptied, saving returns to the list and writes no feuds file.
  s.session.model.openPromotion.PGFeudsList.clear();
  s.click(s.overview.Label10);
  EXPECT_EQ(s.window.currentScreen(), &s.list);
  EXPECT_FALSE(fs::exists(s.pack() / "abc-feuds.qz1"));
}

// Back (Label9) asks the same question each time: No stays, Yes returns. The list is not rebuilt,
// so the row pushed meanwhile is absent.
TEST(PromotionScreensTest, overviewBack_noStaysYesReturnsWithoutRebuilding) {
  Screens s;
  s.openFromHub("ABC");
  s.session.model.fedTable.push_back({"new.fed", "NEW", "NEW", "1", "USA"});
  s.fakes.dialogs.answer(Answer::No);
  s.click(s.overview.Label9);
  EXPECT_EQ(s.window.currentScreen(), &s.overview);
  s.fakes.dialogs.answer(Answer::Yes);
  s.click(s.overview.Label9);
  EXPECT_EQ(s.fakes.dialogs.take(), std::vector<ShownBox>(2, questionBox("No changes will be saved.\n\nContinue?")));
  EXPECT_EQ(s.window.currentScreen(), &s.list);
  EXPECT_EQ(s.listed(), (QStringList{"ABC", "XYZ"}));
}

// Deleting from the overview uses its own question text, then returns to a rebuilt list.
TEST(PromotionScreensTest, overviewDelete_returnsToTheRebuiltList) {
  Screens s;
  s.openFromHub("ABC");
  s.fakes.dialogs.answer(Answer::Yes);
  s.click(s.overview.Label11);
  ShownBox done{DialogIcon::None, "The promotion ABC has now been deleted from this Data Pack."};
  EXPECT_EQ(s.fakes.dialogs.take(), (std::vector<ShownBox>{questionBox(kDeleteFromOverviewQuestion), done}));
  EXPECT_EQ(s.window.currentScreen(), &s.list);
  EXPECT_EQ(s.listed(), QStringList{"XYZ"});
}

// The overview deletes the row it opened, not a later row that shares its initials.
TEST(PromotionScreensTest, overviewDelete_removesTheOpenedRow) {
  Screens s;
  s.openFromHub("ABC");
  // A later row reuses ABC's initials. After the delete, two rows remain and later.fed sits at
  // index 1, so the row removed was the one at index 0 that was opened.
  s.session.model.fedTable.push_back({"later.fed", "ABC", "ABC", "1", "USA"});
  s.fakes.dialogs.answer(Answer::Yes);
  s.click(s.overview.Label11);
  s.fakes.dialogs.take();
  EXPECT_FALSE(fs::exists(s.pack() / "abc.fed"));
  ASSERT_EQ(s.session.model.fedTable.size(), 2u);
  EXPECT_EQ(s.session.model.fedTable[1].ListOfFedFiles, "later.fed");
}

TEST(PromotionScreensTest, createPromotion_opensGeneralDetailsOnlyAndSaveRefuses) {
  Screens s;
  s.openFromHub("ABC");
  // Backs out of the overview (answering Yes to the discard question) so the list's create button
  // (Label4) can be pressed.
  s.fakes.dialogs.answer(Answer::Yes);
  s.click(s.overview.Label9);
  s.fakes.dialogs.take();
  s.click(s.list.Label4);
  ASSERT_EQ(s.window.currentScreen(), &s.overview);
  EXPECT_EQ(s.overview.label1->text(), "Promotion Overview (New Promotion)");
  EXPECT_TRUE(s.overview.LblGenDetails->isEnabled());
  EXPECT_EQ(backColour(s.overview.LblGenDetails), toQColor(StatusRed));
  // A new promotion enables only General Details, shown red. Weekly shows, divisions, delete and
  // search stay disabled until it exists.
  for (LabelButton* off : {s.overview.LblWeeklyShows, s.overview.LblDivisions, s.overview.Label11, s.overview.Label32})
    EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
  EXPECT_EQ(s.overview.LblChampionships->text(), "Championships (0)");
  s.click(s.overview.Label10);
  EXPECT_EQ(s.fakes.dialogs.take(), std::vector<ShownBox>{warningBox(kSectionNeedsAttention)});
  EXPECT_EQ(s.window.currentScreen(), &s.overview);
}

// Row texts of any list widget; used for the import list, which listed() does not cover.
QStringList entries(QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// Clicks the centre of the given row in the list's viewport; rows are addressed by index where
// texts repeat.
void clickRow(QListWidget* list, int row) {
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// The pack name crosses from the disk's UTF-8 to the pack text and back to
// the screen once, as the roster's import list shows it.
TEST(PromotionScreensTest, importPackList_showsAnAccentedPackName) {
  Screens s;
  PackBuilder(s.session.model.gameFolder, "Caf\xE9");
  // The folder on disk must carry the name's UTF-8 bytes.
  ASSERT_TRUE(fs::is_directory(s.session.model.gameFolder / "Data Packs" / "Caf\xC3\xA9"));
  s.click(s.hub->PromotionsEdit);
  s.click(s.list.Label2);
  // The import list shows the fixed "- Cancel" entry first, then the pack name as read from that
  // UTF-8 folder name.
  EXPECT_EQ(entries(s.list.List2), (QStringList{"- Cancel", QString::fromUtf8("Caf\xC3\xA9")}));
  QStringList rosterList;
  // The roster's import list, converted with fromCp1252, must yield exactly the same entries as
  // the promotions screen, so both screens convert pack names the same way.
  for (const PackChoice& pack : importPackList(s.session.model.gameFolder, "Test Pack"))
    rosterList << fromCp1252(pack.shown());
  EXPECT_EQ(entries(s.list.List2), rosterList);
}

// A pack folder that is a link is left out of the list, and said so.
TEST(PromotionScreensTest, importPackList_namesPackFoldersThatAreLinks) {
  Screens s;
  const fs::path packs = s.session.model.gameFolder / "Data Packs";
  PackBuilder(s.session.model.gameFolder, "Other");
  // Linked points at the real Other folder; only Other is listed, and a single information box
  // names the link.
  fs::create_directory_symlink(packs / "Other", packs / "Linked");
  s.click(s.hub->PromotionsEdit);
  s.click(s.list.Label2);
  EXPECT_EQ(entries(s.list.List2), (QStringList{"- Cancel", "Other"}));
  EXPECT_THAT(s.fakes.dialogs.take(),
              ::testing::ElementsAre(informationBox(
                  "This folder of your Data Packs folder is a link to another place, so it is not listed: "
                  "'Linked'. Only real folders inside your Data Packs folder can be opened.")));
}

TEST(PromotionScreensTest, importDialogue_everyStage) {
  Screens s;
  // dup.fed carries XYZ's initials, which the current pack already holds, so importing it must be
  // refused.
  PackBuilder(s.session.model.gameFolder, "Other")
      .promotion("cur.fed", validFedFile("CUR"))
      .promotion("dup.fed", validFedFile("XYZ"));
  // This pack's name equals the fixed entry's text, so its row is told apart by index.
  PackBuilder(s.session.model.gameFolder, "- Cancel");  // a pack with the fixed entry's text
  s.click(s.hub->PromotionsEdit);
  // The filter is set before importing to check that it survives the import.
  setChoice(s.list.FilterCombo, 1);  // "Show USA Only"
  s.click(s.list.Label2);

  // While choosing, List2 replaces List1, the filter and mode labels are hidden, and Back (Label3)
  // and Create (Label4) are disabled.
  EXPECT_TRUE(s.list.List2->isVisible());
  EXPECT_FALSE(s.list.List1->isVisible());
  EXPECT_FALSE(s.list.FilterCombo->isVisible());
  EXPECT_FALSE(s.list.ModeLabel1->isVisible());
  EXPECT_FALSE(s.list.Label3->isEnabled());
  EXPECT_FALSE(s.list.Label4->isEnabled());
  EXPECT_EQ(s.list.TotalsLabel->text(), "Select a Data Pack to import from");
  ASSERT_EQ(entries(s.list.List2), (QStringList{"- Cancel", "- Cancel", "Other"}));

  // The "- Cancel" pack holds no promotions, so only "- Back" is offered and clicking it returns
  // to the pack choice.
  clickRow(s.list.List2, 1);  // the pack, not the fixed entry
  EXPECT_EQ(s.list.TotalsLabel->text(), "No Promotions found in the selected Data Pack!");
  EXPECT_EQ(entries(s.list.List2), QStringList{"- Back"});
  clickRow(s.list.List2, 0);
  EXPECT_EQ(s.list.TotalsLabel->text(), "Select a Data Pack to import from");

  clickRow(s.list.List2, 2);
  EXPECT_EQ(s.list.TotalsLabel->text(), "Choose the promotion you want to import");
  // Promotions of the chosen pack follow "- Back" in the order CUR, XYZ.
  ASSERT_EQ(entries(s.list.List2), (QStringList{"- Back", "CUR", "XYZ"}));
  // Yes on XYZ is refused with a titled warning. No on CUR asks and then does nothing, so fedTable
  // keeps its two rows.
  s.fakes.dialogs.answer(Answer::Yes);
  clickRow(s.list.List2, 2);  // XYZ is here already
  s.fakes.dialogs.answer(Answer::No);
  clickRow(s.list.List2, 1);
  EXPECT_EQ(s.fakes.dialogs.take(),
            (std::vector<ShownBox>{questionBox("Import the promotion 'XYZ' from Data Pack 'Other'?"),
                                   ShownBox{DialogIcon::Warning, kImportRefused, kImportFailedTitle},
                                   questionBox("Import the promotion 'CUR' from Data Pack 'Other'?")}));
  EXPECT_EQ(s.session.model.fedTable.size(), 2u);

  // Yes on CUR copies its file and reports success. The screen returns to the promotions list with
  // the USA filter kept and the rebuilt list and level counts including CUR.
  s.fakes.dialogs.answer(Answer::Yes);
  clickRow(s.list.List2, 1);
  EXPECT_EQ(s.fakes.dialogs.take(),
            (std::vector<ShownBox>{questionBox("Import the promotion 'CUR' from Data Pack 'Other'?"),
                                   informationBox(kPromotionImportDone)}));
  EXPECT_TRUE(fs::exists(s.pack() / "cur.fed"));
  EXPECT_TRUE(s.list.List1->isVisible());
  EXPECT_FALSE(s.list.List2->isVisible());
  EXPECT_TRUE(s.list.Label3->isEnabled());
  EXPECT_EQ(s.list.FilterCombo->currentText(), "Show USA Only");
  EXPECT_EQ(s.listed(), (QStringList{"ABC", "CUR", "XYZ"}));
  EXPECT_EQ(s.list.LevelCounts[3]->text(), "3");

  // "- Cancel" leaves without importing.
  s.click(s.list.Label2);
  clickRow(s.list.List2, 0);
  EXPECT_TRUE(s.list.List1->isVisible());
  EXPECT_EQ(s.list.importStage(), ImportStage::Off);
}

// A pack another copy of the editor has open is not read: the pack list stays.
TEST(PromotionScreensTest, importDialogue_packOpenInAnotherCopy_isRefusedAndTheListStays) {
  Screens s;
  PackBuilder(s.session.model.gameFolder, "Other").promotion("cur.fed", validFedFile("CUR"));
  // Holds the Other pack's lock as another running copy would; held() confirms the lock was taken
  // before the click.
  const OtherCopyLock other(dataPacksDir(s.session.model.gameFolder).disk() / "Other");
  ASSERT_TRUE(other.held());
  s.click(s.hub->PromotionsEdit);
  s.click(s.list.Label2);
  ASSERT_EQ(entries(s.list.List2), (QStringList{"- Cancel", "Other"}));
  // Choosing the locked pack gives one warning and keeps the pack choice stage with its entries
  // unchanged.
  clickRow(s.list.List2, 1);
  EXPECT_EQ(s.fakes.dialogs.take(),
            std::vector<ShownBox>{warningBox(QString::fromLatin1(kPackOpenElsewhereMessage))});
  EXPECT_EQ(s.list.TotalsLabel->text(), "Select a Data Pack to import from");
  EXPECT_EQ(entries(s.list.List2), (QStringList{"- Cancel", "Other"}));
}

TEST(PromotionScreensTest, search_opensTheEncodedAddressOrWarns) {
  Screens s;
  s.openFromHub("ABC");
  // Each case pairs a long name with the exact fully encoded address its search must open. Spaces
  // must become "+" and reserved characters must be percent-encoded.
  const struct {
    const char* longName;
    const char* address;
  } cases[] = {
      {"Big Time Wrestling", "https://www.ringside-archive.example/?id=666&search=Big+Time+Wrestling"},
      {"Mud & Blood", "https://www.ringside-archive.example/?id=666&search=Mud+%26+Blood"},
      {"Ring #1", "https://www.ringside-archive.example/?id=666&search=Ring+%231"},
      {"A+B=C?", "https://www.ringside-archive.example/?id=666&search=A%2BB%3DC%3F"},
      {"Lucha \xE9lite 100%", "https://www.ringside-archive.example/?id=666&search=Lucha+%C3%A9lite+100%25"},
  };
  for (const auto& c : cases) {
    // The search reads the Long Name from the open promotion's file lines at click time, so
    // writing it here is enough.
    s.session.model.openPromotion.fedfile[fedIdx(L::FedLongName)] = c.longName;
    s.click(s.overview.Label32);
    // Each click must open exactly one address and show no box; opened is cleared so the next case
    // counts afresh.
    ASSERT_EQ(s.fakes.web.opened.size(), 1u) << c.longName;
    EXPECT_EQ(s.fakes.web.opened.back().toString(QUrl::FullyEncoded).toStdString(), c.address);
    s.fakes.web.opened.clear();
  }
  EXPECT_TRUE(s.fakes.dialogs.take().empty());

  // A blank Long Name opens nothing and gives one warning.
  s.session.model.openPromotion.fedfile[fedIdx(L::FedLongName)] = "";
  s.click(s.overview.Label32);
  EXPECT_TRUE(s.fakes.web.opened.empty());
  EXPECT_EQ(s.fakes.dialogs.take(),
            std::vector<ShownBox>{warningBox(
                "The Ringside Archive cannot be searched while this promotion's Long Name is blank.")});

  // A browser that cannot be started is a message; the overview stays.
  s.fakes.web.succeeds = false;
  // When the fake browser reports failure, exactly one box is shown and the overview stays
  // current.
  s.session.model.openPromotion.fedfile[fedIdx(L::FedLongName)] = "Big";
  s.click(s.overview.Label32);
  EXPECT_EQ(s.fakes.dialogs.take().size(), 1u);
  EXPECT_EQ(s.window.currentScreen(), &s.overview);
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

// By keys: Escape steps back through the import's lists as "- Back" and
// "- Cancel" do; an import (its boxes holding the live focus) ends on the
// promotions list, not on "Select Mode".
TEST(PromotionScreensTest, importByKeys_escapeStepsBack_importEndsOnTheList) {
  Screens s;
  PackBuilder(s.session.model.gameFolder, "Other").promotion("cur.fed", validFedFile("CUR"));
  s.click(s.hub->PromotionsEdit);
  // Key clicks and focus checks need the window to be active, so the test waits for that first.
  QApplication::setActiveWindow(&s.window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window));
  PromotionListScreen& list = s.list;
  // Return on the focused import button acts as a click and moves focus to the pack list. Row 1 is
  // Other, since row 0 is "- Cancel".
  list.Label2->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list.Label2, Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), list.List2);
  list.List2->setCurrentRow(1);
  QTest::keyClick(list.List2, Qt::Key_Return);
  ASSERT_EQ(list.importStage(), ImportStage::PromotionChoice);
  // Each Escape steps back one stage, as "- Back" and "- Cancel" do. Leaving the import returns
  // focus to the import button.
  QTest::keyClick(list.List2, Qt::Key_Escape);
  EXPECT_EQ(list.importStage(), ImportStage::PackChoice);
  QTest::keyClick(list.List2, Qt::Key_Escape);
  EXPECT_EQ(list.importStage(), ImportStage::Off);
  EXPECT_EQ(QApplication::focusWidget(), list.Label2);

  QTest::keyClick(list.Label2, Qt::Key_Return);
  list.List2->setCurrentRow(1);
  QTest::keyClick(list.List2, Qt::Key_Return);
  // Row 1 of the promotion choice is CUR, since row 0 is "- Back".
  list.List2->setCurrentRow(1);
  s.fakes.dialogs.answer(Answer::Yes);
  // The fake boxes take the focus as real modal boxes would. Ending the import must still put
  // focus on List1 once the pending events have run.
  s.fakes.dialogs.boxesTakeTheFocus = true;
  QTest::keyClick(list.List2, Qt::Key_Return);
  s.fakes.dialogs.boxesTakeTheFocus = false;
  QApplication::processEvents();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&s.window));
  EXPECT_EQ(s.fakes.dialogs.take().size(), 2u);  // the question and "imported"
  ASSERT_TRUE(fs::exists(s.pack() / "cur.fed"));
  EXPECT_EQ(QApplication::focusWidget(), list.List1);
}

}  // namespace
}  // namespace editor
