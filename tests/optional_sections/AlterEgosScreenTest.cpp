/*
 * Drives AlterEgosScreen through its real Qt widgets, with fake dialog services and a temporary
 * game folder holding one pack. The fixture writes the same eight lines to alteregos.qz1 and to
 * the session model: two four-line records, with "-" for an empty line. The tests cover listing
 * the roster, choosing a person, editing with validation, searching, and saving with a duplicate
 * check. They also check the CR LF file output and the Back question. Edits change only
 * session.model.AlterEgos until Save writes the file, and the overview panel text changes only
 * after a successful Save.
 */
#include "optional_sections/AlterEgosScreen.h"

#include <gmock/gmock.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "ui/session.h"
#include "support/FakeServices.h"
#include "support/pack_builder.h"
#include "support/read_only.h"
#include "support/temp_dir.h"
#include "ui/ControlActions.h"
#include "ui/LabelButton.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Label2 shows this text while nobody is chosen and the full roster is listed.
const QString kInstructions = QStringLiteral(
    "Choose a person from the list to view or edit their Alter Egos.\n\nAlternatively, you can "
    "search for any name in the Alter Egos file using the search bar.");
// The panel status the fixture starts with; tests compare against it to show that a refused or
// abandoned save left the panel alone.
const StatusLabel kOpened{"02 Wrestlers", StatusColour::Green};

class AlterEgosScreenTest : public ::testing::Test {
 protected:
  // The pack file and the model are filled before open(), so the screen opens on data that matches
  // the disk.
  AlterEgosScreenTest() {
    pack.alterEgos(fileLines);
    session.model.gameFolder = game;
    session.model.identity.DataPackName = pack.name();
    // Mixed case and no order here, so the first test shows the list sorted ignoring case: ann,
    // Bob, Cy, Zoe.
    for (const char* n : {"Zoe", "ann", "Bob", "Cy"}) session.model.roster.push_back(sampleWrestler(n));
    session.model.AlterEgos = fileLines;
    session.overview.AlterEgosInfo = kOpened;
    // Replaces the screen's exit callback with a counter, so tests can tell whether the screen
    // tried to leave.
    screen.backToOverview = [this] { ++leftScreen; };
    screen.show();
    screen.open();
  }

  fs::path file() const { return pack.folder() / "alteregos.qz1"; }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Removes the dialogs recorded so far, so each check sees only the boxes raised since the last
  // call.
  std::vector<ShownBox> boxes() { return fakes.dialogs.take(); }
  QStringList listed() const {
    QStringList names;
    for (int i = 0; i < screen.List1->count(); ++i) names << screen.List1->item(i)->text();
    return names;
  }
  QStringList boxTexts() const {
    return {screen.AlterEgo1Txt->text(), screen.AlterEgo2Txt->text(), screen.AlterEgo3Txt->text()};
  }
  // The ASSERT inside this void helper only ends the helper, not the calling test.
  void choose(const QString& name) {
    const auto found = screen.List1->findItems(name, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << name.toStdString();
    setChoice(screen.List1, screen.List1->row(found.front()));
  }
  // True only when every control is in its edit state: text boxes enabled, Confirm shown in place
  // of Edit, and the list, Save and Search locked.
  bool editing() const {
    return screen.AlterEgo1Txt->isEnabled() && !screen.EditButton->isVisible() &&
           screen.ConfirmButton->isVisible() && !screen.List1->isEnabled() &&
           !screen.SaveButton->isEnabled() && !screen.SearchButton->isEnabled();
  }
  void search(const QString& text) {
    screen.SearchText->setText(text);
    click(screen.SearchButton);
  }

  // The first record is ann with "The Masked One". The second is "Former Bob", "-", "Bob", "-": a
  // person may stand on any line of a record, and choosing them shows the other three lines.
  Lines fileLines = {"ann", "The Masked One", "-", "-", "Former Bob", "-", "Bob", "-"};
  TempDir dir;
  fs::path game = makeGameFolder(dir.path());
  PackBuilder pack{game, "Egos Pack"};
  Session session;
  FakeServices fakes;
  AlterEgosScreen screen{session, fakes.services};
  int leftScreen = 0;
};

TEST_F(AlterEgosScreenTest, opensOnEveryActiveNameWithNothingChosen) {
  EXPECT_EQ(listed(), QStringList({"ann", "Bob", "Cy", "Zoe"}));
  EXPECT_EQ(screen.Label2->text(), kInstructions);
  EXPECT_TRUE(screen.Label5->isVisible());
  EXPECT_FALSE(screen.AlterEgo1Txt->isEnabled());
  EXPECT_FALSE(screen.CancelButton->isVisible());
  click(screen.EditButton);  // nobody chosen: nothing happens
  EXPECT_FALSE(editing());
}

// The count label uses the singular for one alter ego and the plural for zero.
TEST_F(AlterEgosScreenTest, choosingShowsTheOtherLinesOfTheRecord) {
  choose("Bob");
  EXPECT_EQ(boxTexts(), QStringList({"Former Bob", "", ""}));
  EXPECT_EQ(screen.Label2->text(), "1 Alter Ego found in the file.");
  choose("Cy");
  EXPECT_EQ(boxTexts(), QStringList({"", "", ""}));
  EXPECT_EQ(screen.Label2->text(), "0 Alter Egos found in the file.");
}

// The first Confirm raises both warnings, for a name active in the roster and for an alter ego of
// another record. It stays in edit mode and leaves the model unchanged. The second Confirm
// rewrites the record with the chosen person first, "Bob", and keeps "-" for the cleared box. The
// file on disk keeps its old bytes until Save.
TEST_F(AlterEgosScreenTest, editAndConfirm_storesTheRecordInMemoryOnly) {
  choose("Bob");
  click(screen.EditButton);
  EXPECT_TRUE(editing());
  screen.AlterEgo2Txt->setText(QStringLiteral("The Masked One"));
  screen.AlterEgo3Txt->setText(QStringLiteral("Zoe"));
  click(screen.ConfirmButton);
  EXPECT_THAT(boxes(),
              ElementsAre(warningBox("Zoe is already an active name in this Data Pack, so cannot "
                                     "be used as an Alter Ego."),
                          warningBox("The Masked One is an Alter Ego for another person in this "
                                     "Data Pack, so cannot be used.")));
  EXPECT_TRUE(editing());
  EXPECT_EQ(session.model.AlterEgos, fileLines);

  screen.AlterEgo2Txt->setText(QStringLiteral("-"));
  screen.AlterEgo3Txt->setText(QStringLiteral("Bobby"));
  click(screen.ConfirmButton);
  EXPECT_TRUE(boxes().empty());
  EXPECT_FALSE(editing());
  EXPECT_EQ(boxTexts(), QStringList({"Former Bob", "", "Bobby"}));
  EXPECT_EQ(screen.Label2->text(), "2 Alter Egos found in the file.");
  EXPECT_EQ(session.model.AlterEgos,
            (Lines{"ann", "The Masked One", "-", "-", "Bob", "Former Bob", "-", "Bobby"}));
  EXPECT_EQ(readBytes(file()), "ann\r\nThe Masked One\r\n-\r\n-\r\nFormer Bob\r\n-\r\nBob\r\n-\r\n");

  // A person without a record is appended once.
  choose("Cy");
  // Cy has no record: the first Confirm appends four lines (8 to 12), and the second updates that
  // record instead of appending again.
  for (int i = 0; i < 2; ++i) {
    click(screen.EditButton);
    screen.AlterEgo1Txt->setText(QStringLiteral("See"));
    click(screen.ConfirmButton);
  }
  EXPECT_EQ(session.model.AlterEgos.size(), 12u);
  EXPECT_EQ(session.model.AlterEgos[8], "Cy");
}

TEST_F(AlterEgosScreenTest, cancelKeepsTheModelAndLeavesEditing) {
  choose("ann");
  click(screen.EditButton);
  screen.AlterEgo1Txt->setText(QStringLiteral("Typed"));
  click(screen.CancelButton);
  EXPECT_FALSE(editing());
  EXPECT_TRUE(screen.List1->isEnabled());
  EXPECT_EQ(session.model.AlterEgos, fileLines);
}

// The search ignores case and matches alter ego lines as well as names, so "MASKED" lists ann. A
// single match is chosen at once. Label5 is hidden while results are listed.
TEST_F(AlterEgosScreenTest, searchListsMatchesAndClearingBringsBackEveryName) {
  click(screen.SearchButton);
  EXPECT_THAT(boxes(), ElementsAre(warningBox("No search term has been entered!")));

  search(QStringLiteral("MASKED"));
  EXPECT_EQ(listed(), QStringList({"ann"}));
  EXPECT_FALSE(screen.Label5->isVisible());
  EXPECT_EQ(boxTexts(), QStringList({"The Masked One", "", ""}));  // chosen at once
  EXPECT_EQ(screen.Label2->text(), "1 Alter Ego found in the file.");

  search(QStringLiteral("nobody"));
  EXPECT_TRUE(listed().isEmpty());
  EXPECT_EQ(screen.Label2->text(), "0 matching people found in the Alter Egos file.");
  click(screen.EditButton);
  EXPECT_FALSE(editing());

  // An unusable pattern such as "[b" yields an empty list rather than an error box.
  search(QStringLiteral("[b"));  // no valid pattern: no match, no harm
  EXPECT_TRUE(listed().isEmpty());

  screen.SearchText->selectAll();
  QTest::keyClick(screen.SearchText, Qt::Key_Delete);
  EXPECT_EQ(listed(), QStringList({"ann", "Bob", "Cy", "Zoe"}));
  EXPECT_TRUE(screen.Label5->isVisible());
  EXPECT_EQ(screen.Label2->text(), kInstructions);
}

// Enter in the search box searches, the keypad's too.
TEST_F(AlterEgosScreenTest, enterInTheSearchBox_searches) {
  // First a plain Return, then Enter with the keypad modifier.
  for (Qt::KeyboardModifiers keypad : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
    screen.SearchText->clear();
    screen.SearchText->setFocus();
    QTest::keyClicks(screen.SearchText, QStringLiteral("masked"));
    QTest::keyClick(screen.SearchText, keypad ? Qt::Key_Enter : Qt::Key_Return, keypad);
    EXPECT_EQ(listed(), QStringList({"ann"}));
    EXPECT_EQ(screen.Label2->text(), "1 Alter Ego found in the file.");
  }
}

// The record count drives the panel: three records give "03" in two digits. The whole model is
// written with CR LF after every line, the last included.
TEST_F(AlterEgosScreenTest, saveAndLeave_writesEveryLineAndCountsThePanel) {
  const std::string longName(60, 'L');
  session.model.AlterEgos.push_back("Cy");
  session.model.AlterEgos.push_back(longName);
  session.model.AlterEgos.push_back("-");
  session.model.AlterEgos.push_back("-");
  screen.open();
  choose("Cy");
  EXPECT_EQ(screen.AlterEgo1Txt->text().size(), 60);  // shown whole

  click(screen.SaveButton);
  EXPECT_THAT(boxes(), ElementsAre(informationBox("No duplicates were found!")));
  EXPECT_EQ(leftScreen, 1);
  EXPECT_EQ(readBytes(file()), "ann\r\nThe Masked One\r\n-\r\n-\r\nFormer Bob\r\n-\r\nBob\r\n-\r\nCy\r\n" +
                                   longName + "\r\n-\r\n-\r\n");
  EXPECT_EQ(session.overview.AlterEgosInfo, (StatusLabel{"03 Wrestlers", StatusColour::Green}));
}

// "ann" leading two records counts as a duplicate: the warning lists it, nothing is written and
// the screen stays. An empty model instead writes an empty file and turns the panel into the
// orange optional state.
TEST_F(AlterEgosScreenTest, saveAndLeave_refusedForDuplicatesAndEmptyListWritesEmptyFile) {
  session.model.AlterEgos = {"ann", "X", "-", "-", "Bob", "ann", "-", "-"};
  click(screen.SaveButton);
  EXPECT_THAT(boxes(), ElementsAre(warningBox("The following duplicate names were found:\n\nann")));
  EXPECT_EQ(leftScreen, 0);
  EXPECT_EQ(session.overview.AlterEgosInfo, kOpened);
  EXPECT_EQ(readBytes(file()), "ann\r\nThe Masked One\r\n-\r\n-\r\nFormer Bob\r\n-\r\nBob\r\n-\r\n");

  session.model.AlterEgos.clear();
  click(screen.SaveButton);
  EXPECT_THAT(boxes(), ElementsAre(informationBox("There are no Alter Egos in the file.")));
  EXPECT_EQ(leftScreen, 1);
  EXPECT_EQ(readBytes(file()), "");
  EXPECT_EQ(session.overview.AlterEgosInfo,
            (StatusLabel{"None\r\n\r\n(Optional)", StatusColour::Orange}));
}

// Nine lines are not a whole number of records. The wrong-line-count box comes first, then a
// warning naming the file that could not be written. The screen and panel stay, and the model
// keeps all nine lines.
TEST_F(AlterEgosScreenTest, saveAndLeave_failedWriteKeepsTheScreenAndPanel) {
  session.model.AlterEgos.push_back("Cy");
  ReadOnlyFolder lock(pack.folder());
  if (!lock.active()) GTEST_SKIP() << "cannot make a read-only folder here";
  click(screen.SaveButton);
  const auto shown = boxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[0].text.startsWith("There are the wrong number of lines"));
  EXPECT_EQ(shown[1].icon, DialogIcon::Warning);
  EXPECT_TRUE(shown[1].text.contains("alteregos.qz1")) << shown[1].text.toStdString();
  EXPECT_EQ(leftScreen, 0);
  EXPECT_EQ(session.overview.AlterEgosInfo, kOpened);
  EXPECT_EQ(session.model.AlterEgos.size(), 9u);
}

// Answering No to Back keeps the unsaved 12-line model. Yes leaves and puts the model back to the
// file's eight lines.
TEST_F(AlterEgosScreenTest, backRestoresTheFileAndKeepsThePanel) {
  choose("Cy");
  click(screen.EditButton);
  screen.AlterEgo1Txt->setText(QStringLiteral("See"));
  click(screen.ConfirmButton);
  ASSERT_EQ(session.model.AlterEgos.size(), 12u);

  const QString question = QStringLiteral("Unsaved changes will be lost.\n\nLeave screen?");
  fakes.dialogs.answer(Answer::No);
  click(screen.BackButton);
  EXPECT_EQ(session.model.AlterEgos.size(), 12u);
  fakes.dialogs.answer(Answer::Yes);
  click(screen.BackButton);
  EXPECT_THAT(boxes(), ElementsAre(questionBox(question), questionBox(question)));
  EXPECT_EQ(leftScreen, 1);
  EXPECT_EQ(session.model.AlterEgos, fileLines);
  EXPECT_EQ(session.overview.AlterEgosInfo, kOpened);
}

}  // namespace
}  // namespace editor
