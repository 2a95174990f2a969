/*
 * Drives the title screen's new-pack wizard, then the overview's delete and back buttons, against
 * a copy of the demo game in a temporary directory. The wizard asks name, description, author and
 * start date in that order, using Label2 for the prompt and Text1 for the typed steps. The date
 * step uses four pickers. Finishing the date step writes the pack, shows one information box and
 * moves to the overview, which holds the pack's lock until the user goes back to the title screen.
 * The delete tests make chosen paths fail or folder syncs fault while a guard object is in scope,
 * then check the warning, what remains on disk and which screen is shown.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "pack/main_data.h"
#include "common/paths.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "lifecycle/pack_creation.h"
#include "lifecycle/pack_deletion.h"
#include "ui/session.h"
#include "support/FakeServices.h"
#include "support/lock_probe.h"
#include "support/read_only.h"
#include "support/temp_dir.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/TextConvert.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Tests tell the wizard's current step by Label2's text, so these four prompts stand for the
// steps.
const QString kNamePrompt = "What will you name your Data Pack?";
const QString kDescriptionPrompt = "Enter a brief description of this Data Pack";
const QString kAuthorPrompt = "Who is the Author of this Data Pack?";
const QString kDatePrompt = "On what date will this Data Pack's game begin?";

class NewPackWizardTest : public ::testing::Test {
 protected:
  NewPackWizardTest() {
    // Each test works on its own copy of the demo game, so created and deleted packs never reach
    // the shared source.
    session.model.gameFolder = copyDemoGame(temp.path());
    title->showOverview = [this](QWidget* caller) { overview->showFrom(caller); };
    overview->showTitleScreen = [this](QWidget* caller) { title->ShowTitleScreen(caller); };
    title->ShowTitleScreen(nullptr);
    window.show();
  }

  fs::path packs() const { return dataPacksDir(session.model.gameFolder); }
  void ok() { QTest::mouseClick(title->LabelButton1, Qt::LeftButton); }
  void back() { QTest::mouseClick(title->LabelButton2, Qt::LeftButton); }
  // The wizard offers each step's text selected; selecting first makes the typed text replace
  // whatever is there, including a text typed earlier.
  void type(const QString& text) {
    title->Text1->selectAll();
    QTest::keyClicks(title->Text1, text);
  }
  // The user's pick from a date list.
  static void choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex alone does not emit activated, which Qt emits only for user picks, so it is
    // emitted here to run the handler a real pick runs.
    emit box->activated(index);
  }
  QStringList date() const {
    // Order is weekday, day number, month, year, matching the lists the tests compare against.
    return {title->ComboDay->currentText(), title->ComboNumber->currentText(),
            title->ComboMonth->currentText(), title->ComboYear->currentText()};
  }
  // "New", three "OK"s on the offered texts: the date step.
  void walkToDate() {
    QTest::mouseClick(title->Command1, Qt::LeftButton);
    ok();
    ok();
    ok();
    ASSERT_EQ(title->Label2->text(), kDatePrompt);
  }
  // Takes the offered name, so the pack is always "Data Pack 1"; only the year differs.
  void createWithYear(const QString& year) {
    walkToDate();
    choose(title->ComboYear, year);
    ok();
    EXPECT_THAT(fakes.dialogs.take(), ElementsAre(informationBox(fromCp1252Lines(kPackCreatedMessage))));
  }

  TempDir temp;
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  TitleScreen* title = new TitleScreen(session, fakes.services, window);
  OverviewScreen* overview = new OverviewScreen(session, fakes.services, window);
};

TEST_F(NewPackWizardTest, defaultWalk_writesBothFilesAndShowsTheNewPack) {
  QTest::mouseClick(title->Command1, Qt::LeftButton);
  EXPECT_FALSE(title->Command1->isVisible());
  // Each step offers a default text already selected, so OK with nothing typed accepts the
  // default.
  const struct {
    QString prompt, offered;
  } steps[] = {{kNamePrompt, "Data Pack 1"},
               {kDescriptionPrompt, "Enter description"},
               {kAuthorPrompt, "Enter Name"}};
  for (const auto& step : steps) {
    EXPECT_EQ(title->Label2->text(), step.prompt);
    EXPECT_TRUE(title->Text1->isVisible());
    EXPECT_EQ(title->Text1->text(), step.offered);
    EXPECT_EQ(title->Text1->selectedText(), step.offered);
    ok();
  }
  EXPECT_EQ(title->Label2->text(), kDatePrompt);
  EXPECT_FALSE(title->Text1->isVisible());
  EXPECT_TRUE(title->ComboYear->isVisible());
  // The default start date, which the date picker tests below start from.
  EXPECT_EQ(date(), QStringList({"Sunday", "1", "May", "2022"}));
  ok();
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(informationBox(fromCp1252Lines(kPackCreatedMessage))));
  EXPECT_EQ(window.currentScreen(), overview);

  const fs::path pack = packs() / "Data Pack 1";
  // scenario.txt holds the name, description and author, each followed by CR LF.
  EXPECT_EQ(readBytes(pack / "scenario.txt").value_or(""),
            "Data Pack 1\r\nEnter description\r\nEnter Name\r\n");
  // The new main data must match the default main data line for line except the four date lines
  // and the two lines set to the pack's name and image folder path.
  Lines expected = *readLines(defaultMainDataPath(session.model.gameFolder));
  expected[2] = "Sunday";
  expected[3] = "1";
  expected[4] = "May";
  expected[5] = "2022";
  expected[263] = "Data Pack 1";
  expected[265] = "Data Packs\\Data Pack 1\\Images\\";
  EXPECT_EQ(readBytes(pack / "maindata.qz1").value_or(""), joinLines(expected));
  for (const char* sub : kPackImageFolders) EXPECT_TRUE(fs::is_directory(pack / sub)) << sub;

  // The heading gives the day as an ordinal: 1 becomes "1st".
  EXPECT_EQ(overview->OverviewHeading->text(),
            "Data Pack: Data Pack 1 / Start: Sunday, 1st May 2022");
  // A fresh pack's overview: key details complete, and every other section red (required) or
  // orange (optional).
  const struct {
    QLabel* label;
    QString caption;
    VbColour colour;
  } labels[] = {
      {overview->KeyDetailsInfo, "Complete", StatusGreen},
      {overview->ParametersInfo, "Unconfirmed", StatusRed},
      {overview->VisualsInfo, "Unconfirmed", StatusRed},
      {overview->PromotionsInfo, "None\n\nMinimum: 2", StatusRed},
      {overview->PromotionsInfo2, "Unchecked", StatusRed},
      {overview->WrestlersInfo2, "Unchecked", StatusRed},
      {overview->WrestlersInfo, "None\n\nMinimum: 20", StatusRed},
      {overview->AlterEgosInfo, "None\n\n(Optional)", StatusOrange},
      {overview->RecapInfo, "None\n\n(Optional)", StatusOrange},
      {overview->VenuesInfo, "None\n\n(Optional - will use default venues file if none created)",
       StatusOrange},
  };
  for (const auto& l : labels) {
    EXPECT_EQ(l.label->text(), l.caption) << l.label->objectName().toStdString();
    EXPECT_EQ(foreColour(l.label), toQColor(l.colour)) << l.label->objectName().toStdString();
  }
}

TEST_F(NewPackWizardTest, enterInTheTextBoxAndOnAPicker_actsAsOk) {
  QTest::mouseClick(title->Command1, Qt::LeftButton);
  type("My-Pack");
  QTest::keyClick(title->Text1, Qt::Key_Return);  // refused as "OK" refuses it
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox(kPackNameSymbolsMessage)));
  EXPECT_EQ(title->Label2->text(), kNamePrompt);
  type("Keyed Pack");
  QTest::keyClick(title->Text1, Qt::Key_Return);
  EXPECT_EQ(title->Label2->text(), kDescriptionPrompt);
  // Key_Enter moves to the next step just as Key_Return does.
  QTest::keyClick(title->Text1, Qt::Key_Enter);
  EXPECT_EQ(title->Label2->text(), kAuthorPrompt);
  QTest::keyClick(title->Text1, Qt::Key_Return);
  ASSERT_EQ(title->Label2->text(), kDatePrompt);
  // The hidden name box's focus passes to the first picker the user can change.
  EXPECT_EQ(title->window()->focusWidget(), title->ComboNumber);
  title->ComboYear->setFocus();
  // Return on the year picker finishes the wizard just as OK does.
  QTest::keyClick(title->ComboYear, Qt::Key_Return);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(informationBox(fromCp1252Lines(kPackCreatedMessage))));
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_TRUE(fs::is_directory(packs() / "Keyed Pack"));
}

TEST_F(NewPackWizardTest, startYearBefore2014_storesExpectedViewersAsRatings) {
  const Lines defaults = *readLines(defaultMainDataPath(session.model.gameFolder));
  // Three lines of the default main data, checked first so the cases below rest on known defaults.
  const Lines defaultViewers(defaults.begin() + 338, defaults.begin() + 341);
  ASSERT_EQ(defaultViewers[0], "2000000");
  ASSERT_EQ(defaultViewers[1], "850000");
  ASSERT_EQ(defaultViewers[2], "180000");
  const struct {
    QString year;
    Lines viewers;
  } cases[] = {
      {"2013", {"2", "0.85", "0.18"}},
      {"2014", defaultViewers},
  };
  for (const auto& c : cases) {
    createWithYear(c.year);
    const Lines written = *readLines(packs() / "Data Pack 1" / "maindata.qz1");
    EXPECT_EQ(Lines(written.begin() + 338, written.begin() + 341), c.viewers) << c.year.toStdString();
    // Converting the values adds and removes no lines.
    EXPECT_EQ(written.size(), defaults.size());
    // Deleting the pack lets the next case create it again under the same name.
    EXPECT_EQ(deletePack(session.model.gameFolder, "Data Pack 1").outcome,
              PackDeletion::Outcome::Complete);
  }
}

TEST_F(NewPackWizardTest, brokenNameRule_warnsAndKeepsTheTypedText) {
  QTest::mouseClick(title->Command1, Qt::LeftButton);
  const struct {
    QString typed, message;
  } cases[] = {
      {"   ", kPackNameBlankMessage},
      {"Use Default Data Pack", kPackNameReservedMessage},
      {"My-Pack", kPackNameSymbolsMessage},
  };
  for (const auto& c : cases) {
    type(c.typed);
    ok();
    EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox(c.message)));
    EXPECT_EQ(title->Label2->text(), kNamePrompt);
    EXPECT_EQ(title->Text1->text(), c.typed);
  }
  // Spaces around the name are trimmed before it is stored: "  My Pack 2 " is stored as "My Pack
  // 2".
  type("  My Pack 2 ");
  ok();
  EXPECT_EQ(title->Label2->text(), kDescriptionPrompt);
  EXPECT_EQ(session.model.identity.DataPackName, "My Pack 2");
}

TEST_F(NewPackWizardTest, emptyDescriptionOrAuthor_warnsAndStays) {
  QTest::mouseClick(title->Command1, Qt::LeftButton);
  ok();
  type("");
  // Typing nothing leaves the offered text in place, so the box is cleared outright to make it
  // empty.
  title->Text1->clear();
  ok();
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox(kDescriptionBlankMessage)));
  EXPECT_EQ(title->Label2->text(), kDescriptionPrompt);
  type("A pack");
  ok();
  title->Text1->clear();
  ok();
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox(kAuthorBlankMessage)));
  EXPECT_EQ(title->Label2->text(), kAuthorPrompt);
}

TEST_F(NewPackWizardTest, typingIsLimitedPerStep) {
  QTest::mouseClick(title->Command1, Qt::LeftButton);
  const struct {
    QString prompt;
    int limit;
  } steps[] = {{kNamePrompt, 35}, {kDescriptionPrompt, 350}, {kAuthorPrompt, 30}};
  for (const auto& step : steps) {
    ASSERT_EQ(title->Label2->text(), step.prompt);
    // Five characters over each limit are typed, and only the limit is kept: 35 for the name, 350
    // for the description, 30 for the author.
    type(QString(step.limit + 5, 'x'));
    EXPECT_EQ(title->Text1->text().size(), step.limit) << step.prompt.toStdString();
    type("Fine");
    ok();
  }
}

TEST_F(NewPackWizardTest, backStoresNothingAndReopensStoredValues) {
  QTest::mouseClick(title->Command1, Qt::LeftButton);
  type("Tour");
  ok();
  type("Stored description");
  ok();
  back();  // to step 2: the stored description
  EXPECT_EQ(title->Text1->text(), "Stored description");
  EXPECT_EQ(title->Text1->selectedText(), "Stored description");
  back();  // to step 1
  EXPECT_EQ(title->Text1->text(), "Tour");
  ok();
  EXPECT_EQ(title->Text1->text(), "Stored description");
  // Text typed but not confirmed with OK is dropped by Back; the stored description returns.
  type("Typed then left");
  back();
  ok();
  EXPECT_EQ(title->Text1->text(), "Stored description");

  ok();
  ok();  // the date step
  choose(title->ComboMonth, "March");
  choose(title->ComboNumber, "31");
  choose(title->ComboYear, "2010");
  // Back from the date step forgets the picks: returning shows the default date again.
  back();
  EXPECT_EQ(title->Label2->text(), kAuthorPrompt);
  EXPECT_TRUE(title->Text1->isVisible());
  EXPECT_FALSE(title->ComboMonth->isVisible());
  ok();
  EXPECT_EQ(date(), QStringList({"Sunday", "1", "May", "2022"}));

  back();
  back();
  back();
  back();  // leaves the wizard
  EXPECT_TRUE(title->Command1->isVisible());
  EXPECT_FALSE(title->Label2->isVisible());
  EXPECT_FALSE(title->LabelButton1->isVisible());
  // Leaving the wizard keeps nothing in the session and raises no box.
  EXPECT_EQ(session.model.identity.DataPackName, "");
  EXPECT_EQ(session.model.identity.DataPackDesc, "");
  EXPECT_TRUE(fakes.dialogs.take().empty());
}

TEST_F(NewPackWizardTest, datePickers_keepAValidDateWithItsWeekday) {
  walkToDate();
  QComboBox* const day = title->ComboNumber;
  QComboBox* const month = title->ComboMonth;
  QComboBox* const year = title->ComboYear;
  const struct {
    QComboBox* list;
    QString choice;
    QStringList shown;
  } picks[] = {
      {day, "31", {"Tuesday", "31", "May", "2022"}},
      {month, "April", {"Saturday", "30", "April", "2022"}},
      {month, "February", {"Monday", "28", "February", "2022"}},
      {year, "2024", {"Wednesday", "28", "February", "2024"}},
      {day, "29", {"Thursday", "29", "February", "2024"}},
      {year, "2023", {"Tuesday", "28", "February", "2023"}},
      {day, "30", {"Tuesday", "28", "February", "2023"}},
      {year, "2100", {"Sunday", "28", "February", "2100"}},
      {day, "29", {"Sunday", "28", "February", "2100"}},
  };
  for (const auto& p : picks) {
    choose(p.list, p.choice);
    EXPECT_EQ(date(), p.shown) << p.choice.toStdString();
  }
  // A value the program sets runs the clamp as well.
  choose(year, "2024");
  setChoiceText(day, "31");
  EXPECT_EQ(date(), QStringList({"Thursday", "29", "February", "2024"}));
}

TEST_F(NewPackWizardTest, creationFailure_isReportedAndLeavesNothing) {
  QTest::mouseClick(title->Command1, Qt::LeftButton);
  ok();
  // The name was free on step 1; by the last step a file has taken it.
  std::ofstream(packs() / "Data Pack 1") << "in the way";
  ok();
  ok();
  ok();
  // Exactly one warning, naming the pack that could not be created.
  const auto boxes = fakes.dialogs.take();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, DialogIcon::Warning);
  EXPECT_THAT(boxes[0].text.toStdString(), ::testing::HasSubstr("Data Pack 1' could not be created"));
  // The wizard stays on its date step, so the user can change the name and try again.
  EXPECT_EQ(window.currentScreen(), title);
  EXPECT_EQ(title->Label2->text(), kDatePrompt);
  EXPECT_TRUE(fs::is_regular_file(packs() / "Data Pack 1"));
  // Only the file in the way is new: the demo's packs (its ".keep" aside) and it.
  const auto shown = [](const fs::path& dir) {
    return std::count_if(fs::directory_iterator(dir), fs::directory_iterator(),
                         [](const fs::directory_entry& e) { return e.path().filename() != ".keep"; });
  };
  // Counting entries other than ".keep" shows the failed creation added nothing beside the
  // blocking file.
  EXPECT_EQ(shown(packs()), shown(dataPacksDir(demoGameSource()).disk()) + 1);
}

TEST_F(NewPackWizardTest, readOnlyDataPacks_isReportedAndLeavesNothing) {
  walkToDate();
  {
    // The failure is in effect only for this ok, so the checks after the block see the real disk.
    const FailingPaths readOnly(named("Data Pack 1"));
    ok();
  }
  const auto boxes = fakes.dialogs.take();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, DialogIcon::Warning);
  // No pack folder remains after the failed creation.
  EXPECT_FALSE(fs::exists(packs() / "Data Pack 1"));
  EXPECT_EQ(window.currentScreen(), title);
}

// The new pack is the copy's from its making until the copy leaves it.
TEST_F(NewPackWizardTest, newPack_isHeldUntilBackToTheTitleScreen) {
  createWithYear("2022");
  const fs::path pack = packs() / "Data Pack 1";
  // The pack's lock is held from creation on, and released once the overview goes back to the
  // title screen.
  EXPECT_TRUE(packLockTaken(pack));
  QTest::mouseClick(overview->BackToTitleButton, Qt::LeftButton);
  EXPECT_EQ(window.currentScreen(), title);
  EXPECT_FALSE(packLockTaken(pack));
}

TEST_F(NewPackWizardTest, deleteDataPack_removesTheWholeTreeOnlyOnYes) {
  createWithYear("2022");
  const fs::path pack = packs() / "Data Pack 1";
  const fs::path outside = temp.path() / "outside";
  fs::create_directories(outside / "inner");
  std::ofstream(outside / "inner" / "keep.jpg") << "x";
  // A nested folder, a loose file and a link to a folder outside the pack give the delete a deep
  // tree to remove.
  fs::create_directories(pack / "Images" / "People" / "Deep" / "Deeper");
  std::ofstream(pack / "Images" / "People" / "Deep" / "Deeper" / "deep.jpg") << "x";
  std::ofstream(pack / "loose.txt") << "x";
  fs::create_directory_symlink(outside, pack / "Images" / "linked");

  // No to the question must leave every file and the overview as they were.
  fakes.dialogs.answer(Answer::No);
  QTest::mouseClick(overview->DeleteButton, Qt::LeftButton);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(questionBox(kDeletePackQuestion)));
  EXPECT_TRUE(fs::exists(pack / "loose.txt"));
  EXPECT_EQ(window.currentScreen(), overview);

  fakes.dialogs.answer(Answer::Yes);
  QTest::mouseClick(overview->DeleteButton, Qt::LeftButton);
  EXPECT_THAT(fakes.dialogs.take(),
              ElementsAre(questionBox(kDeletePackQuestion),
                          informationBox("The Data Pack 'Data Pack 1' and all of its contents "
                                         "has been removed.")));
  // symlink_status also sees a link left dangling, so this proves the pack path itself is gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status(pack)));
  // The link's target outside the pack keeps its contents: the delete removes the link, not what
  // it points to.
  EXPECT_TRUE(fs::exists(outside / "inner" / "keep.jpg"));
  EXPECT_EQ(window.currentScreen(), title);
  EXPECT_TRUE(title->Command1->isVisible());
  EXPECT_FALSE(title->ComboYear->isVisible());
}

TEST_F(NewPackWizardTest, deleteDataPack_refusesAPackFolderThatLeadsElsewhere) {
  createWithYear("2022");
  const fs::path pack = packs() / "Data Pack 1";
  const fs::path outside = temp.path() / "outside";
  fs::create_directories(outside);
  std::ofstream(outside / "keep.txt") << "x";
  fs::remove_all(pack);
  // The pack folder itself is now a link to a folder outside the packs.
  fs::create_directory_symlink(outside, pack);

  fakes.dialogs.answer(Answer::Yes);
  QTest::mouseClick(overview->DeleteButton, Qt::LeftButton);
  const auto boxes = fakes.dialogs.take();
  ASSERT_EQ(boxes.size(), 2u);
  // Box 0 is the question; box 1 warns that nothing was deleted, and the outside folder keeps its
  // file.
  EXPECT_EQ(boxes[1].icon, DialogIcon::Warning);
  EXPECT_THAT(boxes[1].text.toStdString(), ::testing::HasSubstr("nothing was deleted"));
  EXPECT_TRUE(fs::exists(outside / "keep.txt"));
  EXPECT_EQ(window.currentScreen(), overview);
}

// The delete's message names the pack and what is left in the pack texts'
// code page, decoded once: "Coupé", never "Coup" and a replacement character.
TEST_F(NewPackWizardTest, deleteDataPack_namesAnAccentedPackAsItIsSpelt) {
  createWithYear("2022");
  const fs::path pack = packs() / "Coup\xC3\xA9";
  fs::rename(packs() / "Data Pack 1", pack);
  session.model.identity.DataPackName = "Coup\xE9";
  std::ofstream(pack / "keep.txt") << "x";
  const FailingPaths stuck(named("keep.txt"));  // it stays and is named

  fakes.dialogs.answer(Answer::Yes);
  QTest::mouseClick(overview->DeleteButton, Qt::LeftButton);
  const auto boxes = fakes.dialogs.take();
  // The question, then a warning listing what remained by its path inside the packs folder, joined
  // with a backslash.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, QString::fromUtf8("The Data Pack 'Coup\xC3\xA9' could not be removed completely. "
                                             "These items are still there:\n\nCoup\xC3\xA9\\keep.txt"));
  EXPECT_TRUE(fs::exists(pack / "keep.txt"));
}

// A delete that removed nothing leaves the pack open on the overview; one
// whose folder sync failed has deleted it, so it leaves for the title screen.
// Both warn.
TEST_F(NewPackWizardTest, deleteDataPack_nothingDeletedStays_unsyncedLeavesWithAWarning) {
  createWithYear("2022");
  const fs::path pack = packs() / "Data Pack 1";
  {
    // Matches every entry inside the pack folder and inside "Data Pack 1.zvtmp.DELETE", except any
    // named ".zvdelete", so the pack's contents cannot be removed.
    const FailingPaths stuck([](const fs::path& p) {
      const std::string text = p.string();
      return p.filename() != ".zvdelete" && (text.find("/Data Pack 1/") != std::string::npos ||
                                             text.find("Data Pack 1.zvtmp.DELETE/") != std::string::npos);
    });
    fakes.dialogs.answer(Answer::Yes);
    QTest::mouseClick(overview->DeleteButton, Qt::LeftButton);
  }
  auto boxes = fakes.dialogs.take();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].icon, DialogIcon::Warning);
  EXPECT_TRUE(boxes[1].text.startsWith("Nothing of the Data Pack 'Data Pack 1' was deleted")) << boxes[1].text.toStdString();
  EXPECT_TRUE(fs::exists(pack / "maindata.qz1"));
  EXPECT_FALSE(fs::exists(pack / ".zvdelete"));
  EXPECT_EQ(window.currentScreen(), overview);
  // The pack stays open: its lock is still held and the overview is still shown.
  EXPECT_TRUE(packLockTaken(pack));

  {
    // Only syncing the packs folder faults: the pack is removed, but the warning says the removal
    // may not survive a power loss and the title screen is shown.
    const FolderSyncFault fault([](const fs::path& dir) { return dir.filename() == "Data Packs"; });
    fakes.dialogs.answer(Answer::Yes);
    QTest::mouseClick(overview->DeleteButton, Qt::LeftButton);
  }
  boxes = fakes.dialogs.take();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].icon, DialogIcon::Warning);
  EXPECT_TRUE(boxes[1].text.contains("may not last a power loss")) << boxes[1].text.toStdString();
  EXPECT_FALSE(fs::exists(pack));
  EXPECT_EQ(window.currentScreen(), title);
}

TEST_F(NewPackWizardTest, backToTitleScreen_keepsThePackAndShowsTheStartState) {
  createWithYear("2022");
  QTest::mouseClick(overview->BackToTitleButton, Qt::LeftButton);
  EXPECT_EQ(window.currentScreen(), title);
  EXPECT_TRUE(title->Command1->isVisible());
  EXPECT_FALSE(title->Label2->isVisible());
  EXPECT_EQ(session.model.identity.DataPackName, "Data Pack 1");
  // Going back keeps the pack's name in the session and its main data on disk.
  EXPECT_TRUE(fs::exists(packs() / "Data Pack 1" / "maindata.qz1"));
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

// Escape steps back through the wizard as its Back does, from the date
// pickers to the start, and creates nothing.
TEST_F(NewPackWizardTest, escapeStepsBackAsBack) {
  ASSERT_NO_FATAL_FAILURE(walkToDate());
  title->ComboYear->setFocus();
  // Three Escapes from the date step pass through the author, description and name steps in turn.
  for (const QString& before : {kAuthorPrompt, kDescriptionPrompt, kNamePrompt}) {
    // Falls back to the title screen when no widget has the focus, so the Escape is still
    // delivered.
    QWidget* at = title->window()->focusWidget() != nullptr ? title->window()->focusWidget() : title;
    QTest::keyClick(at, Qt::Key_Escape);
    EXPECT_EQ(title->Label2->text(), before);
  }
  // A fourth Escape on the name step leaves the wizard, as Back does there.
  QTest::keyClick(title->Text1, Qt::Key_Escape);
  EXPECT_FALSE(title->LabelButton2->isVisible());
  EXPECT_TRUE(title->Command1->isVisible());
  EXPECT_THAT(fakes.dialogs.take(), ::testing::IsEmpty());
  // Stepping back through the wizard creates no pack folder and raises no box.
  EXPECT_FALSE(fs::exists(packs() / "Data Pack 1"));
}

}  // namespace
}  // namespace editor
