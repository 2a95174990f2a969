/*
 * Tests the edit box on its own, on a bare parent widget. The fixture writes a pack with pictures
 * and an ABC promotion file naming two divisions, builds a model with two promotions and four
 * wrestlers, loads Bob into an EditedWrestler, and records every close through the box's closed
 * callback. Each test opens a kind on bob or an altered copy, drives the controls or the box's
 * click handlers directly, and then checks what is shown, what the box's wrestler holds after
 * Confirm or Cancel, and which warnings the fake dialogs collected. A box reads the wrestler
 * passed to open and writes a confirmed value into its own wrestler, read back through wrestler().
 */
#include "wrestler_editor/WrestlerEditBox.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>

#include "roster/roster_list.h"
#include "roster/wrestler_handover.h"
#include "support/FakeServices.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/LabelButton.h"
#include "ui/Placement.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

void savePicture(const fs::path& file, Qt::GlobalColor colour) {
  // The pixels are always written in BMP format, whatever the file's extension, so "Bob.jpg" holds
  // BMP data under a .jpg name.
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(colour);
  // A failed save only returns from this helper, and the test then fails at its later picture
  // checks.
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
}

QStringList texts(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

QString current(const QListWidget* list) {
  // Gives an empty string when the list has no current item, so tests can compare without a null
  // check.
  return list->currentItem() ? list->currentItem()->text() : QString();
}

// A pack starting Sunday 1 May 2022: Ann and Bob of ABC (tag team
// "Wreckers"), Cy of XYZ, Dee a free agent; ABC names two divisions. The box
// is opened on Bob.
class WrestlerEditBoxTest : public ::testing::Test {
 protected:
  WrestlerEditBoxTest() {
    PackBuilder pack{game, "Test Pack"};
    Lines abc = samplePromotionLines("ABC");
    // Two lines of the sample ABC file are replaced with division names, which the Division box
    // later lists as "Cruisers" and "Women".
    abc[135] = "Cruisers";
    abc[137] = "Women";
    pack.promotion("abc.fed", abc);
    pack.imagesTree();
    people = pack.folder() / "Images" / "People";
    savePicture(people / "ann.bmp", Qt::red);
    savePicture(people / "Bob.jpg", Qt::blue);
    savePicture(people / "Cy.BMP", Qt::yellow);  // patterns match in any letter case
    // A .gif that holds no picture, and a text file. The picture list shows the .gif but not the
    // text file.
    pack.rawFile("Images/People/broken.gif", "not a picture");
    pack.rawFile("Images/People/notes.txt", "x");
    model.gameFolder = game;
    model.identity.DataPackName = "Test Pack";
    setTestStartDate(model.identity);
    // The fed table names both ABC and XYZ, but only abc.fed is written to disk, so XYZ exists for
    // the lists alone.
    for (auto [file, initials] : {std::pair{"abc.fed", "ABC"}, {"xyz.fed", "XYZ"}}) {
      FedTableRow row;
      row.ListOfFedFiles = file;
      row.ListOfFedInitials = initials;
      model.fedTable.push_back(row);
    }
    model.roster = validRoster({"Ann", "Bob", "Cy", "Dee"});
    model.roster[0].TagTeamName = model.roster[1].TagTeamName = "Wreckers";
    model.roster[2].ContractPromotion = "XYZ";
    model.roster[3].ContractPromotion = "Free Agent";
    model.roster[1].ManagerName = "Cy";
    model.roster[1].ProfilePicture = "Bob.jpg";
    // Index 1 is Bob. His team, manager and picture are set before loading so the loaded record
    // carries them.
    bob = *LoadWrestlerIntoEditor(model, 1, promotionSelectorItems(model.roster, model.fedTable));
    // A fixed size gives the layout checks, such as the retire list position, a known screen to
    // place on.
    screen.setFixedSize(screenSize());
    // Each close is recorded as (kind, stored), where stored is true only for a Confirm that was
    // accepted.
    box.closed = [this](EditBoxKind kind, bool stored) { closings.push_back({kind, stored}); };
  }

  std::set<QString> shownControls() const {
    // Uses isHidden because the screen is never shown in most tests, and isVisible would then be
    // false for every control.
    std::set<QString> shown;
    for (QWidget* w : screen.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (!w->isHidden()) shown.insert(w->objectName());
    return shown;
  }

  // Members initialise in declaration order. The game folder needs dir, and box needs screen,
  // model and fakes built before it.
  TempDir dir;
  fs::path game = makeGameFolder(dir.path());
  fs::path people;
  PackModel model;
  FakeServices fakes;
  QWidget screen;
  WrestlerEditBox box{&screen, model, fakes.services, "Ringside Archive"};
  EditedWrestler bob;
  std::vector<std::pair<EditBoxKind, bool>> closings;
};

// The frame that every kind shows, whatever else it adds.
const std::set<QString> kFrame{"Shape2", "BoxHeader", "BoxCancel", "BoxConfirm"};

std::set<QString> frameAnd(std::initializer_list<const char*> names) {
  std::set<QString> all = kFrame;
  for (const char* name : names) all.insert(QString::fromLatin1(name));
  return all;
}

TEST_F(WrestlerEditBoxTest, eachKindOpensOnTheCurrentValue) {
  struct Case {
    EditBoxKind kind;
    std::function<void(EditedWrestler&)> setup;
    std::set<QString> shown;
    std::function<void(const WrestlerEditBox&)> check;
  };
  const auto none = [](EditedWrestler&) {};
  const Case cases[] = {
      {EditBoxKind::ProfilePicture, none, frameAnd({"BoxList1", "BoxImage", "BoxInfo", "BoxButton"}),
       [this](const WrestlerEditBox& b) {
         EXPECT_EQ(texts(b.BoxList1),
                   QStringList({"-- No Image --", "ann.bmp", "Bob.jpg", "broken.gif", "Cy.BMP"}));
         // The stored "Bob.jpg" is selected and previewed. The list sorts names without regard to
         // letter case.
         EXPECT_EQ(current(b.BoxList1), "Bob.jpg");
         EXPECT_EQ(b.ChosenPicFilename, "Bob.jpg");
         EXPECT_FALSE(b.preview().isNull());
         EXPECT_EQ(b.BoxButton->text(), "Refresh List");
         EXPECT_TRUE(b.BoxInfo->text().startsWith(
             "Wrestler images are located in: " +
             QString::fromStdString(fs::absolute(people).string())));
         EXPECT_TRUE(b.BoxInfo->text().endsWith("the game will try to find one."));
       }},
      {EditBoxKind::ProfilePicture, [](EditedWrestler& e) { e.ProfilePicFilename = "bob.jpg"; },
       frameAnd({"BoxList1", "BoxImage", "BoxInfo", "BoxButton"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(current(b.BoxList1), "-- No Image --");
         EXPECT_EQ(b.ChosenPicFilename, "None");
         EXPECT_TRUE(b.preview().isNull());
       }},
      {EditBoxKind::Description, [](EditedWrestler& e) { e.WrestlerDesc = "A <b>big</b> man"; },
       frameAnd({"BoxText", "BoxInfo", "DescriptionText"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(b.BoxText->text(), "A <b>big</b> man");
         EXPECT_EQ(b.BoxText->cursorPosition(), 0);  // read from its start
         EXPECT_EQ(b.DescriptionText->toPlainText(), "A <b>big</b> man");
       }},
      {EditBoxKind::RingStyle, [](EditedWrestler& e) { e.RingStyle = "basic wrestler"; },
       frameAnd({"BoxList1", "BoxInfo"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(texts(b.BoxList1).join(","),
                   "Basic Wrestler,Big Man,Cruiserweight,Hardcore,High Flyer,Non-Worker,"
                   "Old Heavyweight,Powerful,Technical");
         EXPECT_EQ(current(b.BoxList1), "Basic Wrestler");
         EXPECT_EQ(b.BoxInfo->text(), "The default, generic wrestling style.");
         // Opening selects the list's spelling of the style but leaves the wrestler's stored text
         // untouched until Confirm.
         EXPECT_EQ(b.wrestler().RingStyle, "basic wrestler");
       }},
      {EditBoxKind::Manager, none, frameAnd({"GreyGold1", "GreyGold2", "BoxList1"}),
       [](const WrestlerEditBox& b) {
         // Bob himself is left out of the manager list, and "-- None --" heads it.
         EXPECT_EQ(texts(b.BoxList1), QStringList({"-- None --", "Ann", "Cy", "Dee"}));
         EXPECT_EQ(current(b.BoxList1), "Cy");
         EXPECT_EQ(b.chosenToggle(), 1);
         EXPECT_TRUE(b.GreyGold2->isEnabled());
       }},
      {EditBoxKind::TagTeam, none, frameAnd({"GreyGold1", "GreyGold2", "BoxList1", "BoxInfo"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(texts(b.BoxList1), QStringList({"-- Add New --", "-- None --", "Wreckers"}));
         EXPECT_EQ(current(b.BoxList1), "Wreckers");
         EXPECT_EQ(b.chosenToggle(), 2);
         EXPECT_EQ(b.GreyGold1->text(), "All Tag Teams");
         EXPECT_EQ(b.BoxInfo->text(), "Members: Ann, Bob");
       }},
      {EditBoxKind::Stable, [](EditedWrestler& e) { e.PromotionComboChoice = "Free Agent"; },
       frameAnd({"GreyGold1", "GreyGold2", "BoxList1"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(current(b.BoxList1), "-- None --");
         EXPECT_EQ(b.chosenToggle(), 1);
         EXPECT_EQ(b.GreyGold1->text(), "All Stables");
         EXPECT_FALSE(b.GreyGold2->isEnabled());
       }},
      {EditBoxKind::Finisher, [](EditedWrestler& e) { e.finishertype = "P"; },
       frameAnd({"BoxText", "GreyGold1", "GreyGold2", "GreyGold3"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(b.chosenToggle(), 0);
         EXPECT_EQ(b.GreyGold2->text(), "Submission");
       }},
      {EditBoxKind::ContractExpires, [](EditedWrestler& e) { e.ContractExpiryDate = "March 2031"; },
       frameAnd({"ComboMonth", "ComboYear", "BoxButton", "BoxInfo"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(b.ComboMonth->currentText(), "March");
         // "2031" is not among the five listed years, which start at 2023, so the first year is
         // shown while the month is kept.
         EXPECT_EQ(b.ComboYear->currentText(), "2023");
         EXPECT_EQ(b.ComboYear->count(), 5);
         EXPECT_EQ(b.BoxButton->text(), "Generate Random Date");
         EXPECT_EQ(b.BoxInfo->text(), "Data Pack Start Date: 1st May 2022");
       }},
      {EditBoxKind::Retire, [](EditedWrestler& e) { e.RetireStat = "D"; },
       frameAnd({"BoxList3", "BoxInfo"}),
       [](const WrestlerEditBox& b) {
         // Retire status "D" opens on row 1, and "R" opens on row 0 with the year field shown.
         EXPECT_EQ(b.BoxList3->count(), 32);
         EXPECT_EQ(b.BoxList3->currentRow(), 1);
       }},
      {EditBoxKind::Retire,
       [](EditedWrestler& e) {
         e.RetireStat = "R";
         e.RetireYear = "1998";
       },
       frameAnd({"BoxList3", "BoxInfo", "BoxHeading1", "BoxText"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(b.BoxList3->currentRow(), 0);
         EXPECT_EQ(b.BoxHeading1->text(), "YEAR RETIRED");
         EXPECT_EQ(b.BoxText->text(), "1998");
       }},
      {EditBoxKind::PromotionsTheyWorkIn, [](EditedWrestler& e) { e.multiproms = "GHOST"; },
       frameAnd({"BoxList1", "BoxList2", "BoxHeading1", "BoxHeading2", "BoxInfo"}),
       [](const WrestlerEditBox& b) {
         // ABC is Bob's own contract and so is left out of the choices. "GHOST" stays on the right
         // even though no promotion has those initials.
         EXPECT_EQ(texts(b.BoxList1), QStringList({"XYZ"}));
         EXPECT_EQ(texts(b.BoxList2), QStringList({"GHOST"}));
         EXPECT_TRUE(b.ListSwitchEnabled);
         EXPECT_TRUE(b.BoxInfo->text().endsWith("dependant on ABC's schedule."));
       }},
      {EditBoxKind::Status, none, frameAnd({"GreyGold1", "GreyGold2"}),
       [](const WrestlerEditBox& b) { EXPECT_EQ(b.chosenToggle(), 1); }},
      {EditBoxKind::Status,
       [](EditedWrestler& e) {
         e.injury = "15";
         e.status = "Out until mid-May";
       },
       frameAnd({"GreyGold1", "GreyGold2", "BoxHeading1", "BoxHeading2", "ComboNumber",
                 "ComboMonth", "ComboYear", "BoxText", "BoxInfo"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(b.chosenToggle(), 2);
         EXPECT_EQ(b.ComboNumber->currentText() + " " + b.ComboMonth->currentText() + " " +
                       b.ComboYear->currentText(),
                   "16 May 2022");
         EXPECT_EQ(b.BoxText->text(), "Out until mid-May");
         EXPECT_TRUE(b.BoxInfo->text().contains("Out until mid-May with a broken arm."));
       }},
      {EditBoxKind::CustomPromotionInitials, none, frameAnd({"BoxInfo", "BoxText"}),
       [](const WrestlerEditBox& b) { EXPECT_EQ(b.BoxText->text(), ""); }},
      {EditBoxKind::DateOfBirth, [](EditedWrestler& e) { e.DOBcode = "07Oct1980"; },
       frameAnd({"ComboNumber", "ComboMonth", "ComboYear", "BoxInfo"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(b.ComboNumber->currentText() + " " + b.ComboMonth->currentText() + " " +
                       b.ComboYear->currentText(),
                   "7 October 1980");
         // Born October 1980, Bob is 41 on 1 May 2022.
         EXPECT_EQ(b.BoxInfo->text(), "41 years old (Allowed ages 15 - 100).");
       }},
      {EditBoxKind::Height,
       [](EditedWrestler& e) {
         e.gender = GenderChoice::FemaleLabel;
         e.HeightStat = "170";
       },
       frameAnd({"BoxText", "BoxInfo"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(b.BoxText->selectedText(), "170");
         EXPECT_TRUE(b.BoxInfo->text().contains("154cm  "));
         EXPECT_TRUE(b.BoxInfo->text().endsWith("heights as stated on Ringside Archive"));
       }},
      {EditBoxKind::Weight, none, frameAnd({"BoxText", "BoxInfo"}),
       [](const WrestlerEditBox& b) { EXPECT_TRUE(b.BoxInfo->text().contains("396 lbs  ")); }},
      {EditBoxKind::YearOfInRingDebut, [](EditedWrestler& e) { e.DebutLabel = "Unknown"; },
       frameAnd({"BoxText", "BoxInfo"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(b.BoxText->text(), "");
         // A debut of "Unknown" opens with an empty field.
         EXPECT_TRUE(b.BoxInfo->text().contains("begins, 2022."));
       }},
      {EditBoxKind::Division, [](EditedWrestler& e) { e.DivName = "Women"; },
       frameAnd({"BoxList1", "BoxInfo"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(texts(b.BoxList1), QStringList({"Cruisers", "Women"}));
         EXPECT_EQ(current(b.BoxList1), "Women");
       }},
      {EditBoxKind::Attributes, [](EditedWrestler& e) { e.AttributesStat = "<CELEB>"; },
       frameAnd({"BoxList1", "BoxList2", "BoxHeading1", "BoxHeading2", "BoxInfo"}),
       [](const WrestlerEditBox& b) {
         EXPECT_EQ(texts(b.BoxList2), QStringList({"Celebrity"}));
         EXPECT_EQ(b.BoxInfo->text(), "Click on an Attribute to switch it between lists.");
       }},
  };
  std::set<EditBoxKind> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(editBoxCaption(c.kind));
    EditedWrestler e = bob;
    c.setup(e);
    box.open(c.kind, e);
    seen.insert(c.kind);
    EXPECT_EQ(box.BoxHeader->text(), QString::fromLatin1(editBoxCaption(c.kind)));
    EXPECT_EQ(shownControls(), c.shown);
    c.check(box);
    box.BoxCancelClick();
    EXPECT_EQ(shownControls(), std::set<QString>());
    // Cancel re-enables GreyGold2, so the disabled state from the free-agent stable case does not
    // carry into the next open.
    EXPECT_TRUE(box.GreyGold2->isEnabled());
  }
  // Every one of the 18 kinds is covered at least once, and each cancel reported exactly one
  // close.
  EXPECT_EQ(seen.size(), 18u);
  EXPECT_EQ(closings.size(), std::size(cases));
}

TEST_F(WrestlerEditBoxTest, cancelStoresNothingAndConfirmStoresAndCloses) {
  box.open(EditBoxKind::Height, bob);
  box.BoxText->setText("190");
  box.BoxCancelClick();
  EXPECT_EQ(box.wrestler().HeightStat, bob.HeightStat);
  // Set only after the cancelled open, so it runs only for the confirmed second open.
  box.confirmed = [](EditBoxKind kind, const EditedWrestler& e) {
    EXPECT_EQ(kind, EditBoxKind::Height);
    EXPECT_EQ(e.HeightLabel, "190 cm");
  };
  box.open(EditBoxKind::Height, bob);
  box.BoxText->setText("190");
  QTest::mouseClick(box.BoxConfirm, Qt::LeftButton);
  EXPECT_EQ(box.wrestler().HeightStat, "190");
  EXPECT_FALSE(box.isOpen());
  // The cancel is recorded as not stored and the confirm as stored, in that order.
  EXPECT_THAT(closings, ElementsAre(std::pair{EditBoxKind::Height, false},
                                    std::pair{EditBoxKind::Height, true}));
}

TEST_F(WrestlerEditBoxTest, aRefusedConfirmShowsEachMessageAndKeepsTheBox) {
  EditedWrestler e = bob;
  e.injury = "15";
  box.open(EditBoxKind::Status, e);
  box.BoxText->clear();
  // Day index 0 and year index 0 make 1 May 2022, the start date itself, which the return date may
  // not equal.
  setChoice(box.ComboNumber, 0);  // 1 May 2022, the start date itself
  setChoice(box.ComboYear, 0);
  box.BoxConfirmClick();
  // One confirm reports both problems, in this order, and keeps the box open with the user's
  // choices.
  EXPECT_THAT(fakes.dialogs.take(),
              ElementsAre(warningBox("Details text cannot be blank."),
                          warningBox("Return date must be later than the Data Pack Start Date.")));
  EXPECT_TRUE(box.isOpen());
  EXPECT_EQ(box.wrestler().injury, "15");
  EXPECT_EQ(box.ComboNumber->currentText(), "1");
  EXPECT_TRUE(closings.empty());
}

TEST_F(WrestlerEditBoxTest, statusReopensOnEachStoredCountAndStoresItUntouched) {
  // Each count, including ones past 2000, must survive an open and confirm with no edits.
  for (const char* count : {"1", "244", "365", "1000", "2000", "2001"}) {
    EditedWrestler e = bob;
    e.injury = count;
    e.status = "Out";
    box.open(EditBoxKind::Status, e);
    box.BoxConfirmClick();
    EXPECT_EQ(box.wrestler().injury, count);
  }
  EditedWrestler e = bob;
  e.injury = "2001";
  box.open(EditBoxKind::Status, e);
  // 2001 days after 1 May 2022 lies in the start year + 5 (23 October 2027).
  EXPECT_EQ(box.ComboYear->currentText(), "2027");
  // Switching to injured again resets the picker to a default date and clears the text.
  box.GreyGoldClick(2);
  EXPECT_EQ(box.ComboYear->currentText(), "2023");
  EXPECT_EQ(box.BoxText->text(), "");
  EXPECT_TRUE(box.BoxInfo->text().contains("Out until early January"));
  // Switching to available hides the date and stores 0 days with the available caption.
  box.GreyGoldClick(1);
  EXPECT_TRUE(box.ComboYear->isHidden());
  box.BoxConfirmClick();
  EXPECT_EQ(box.wrestler().injury, "0");
  EXPECT_EQ(box.wrestler().InjuryStatus, "Available to work");
}

// A start year the open only warns about: every date box opens on the default
// year, and a confirm stores what the box shows.
TEST_F(WrestlerEditBoxTest, aDamagedStartYearOpensEveryDateBox) {
  // A start year far too large for an integer. The box falls back to a default year for every date
  // list.
  model.identity.DataPackStartYear = "99999999999999999999";
  for (const char* injury : {"0", "15"}) {
    EditedWrestler e = bob;
    e.injury = injury;
    e.status = "Out";
    box.open(EditBoxKind::Status, e);
    ASSERT_EQ(box.ComboYear->count(), 6) << injury;
    EXPECT_EQ(box.ComboYear->itemText(0), "2022");
    EXPECT_EQ(box.ComboYear->itemText(5), "2027");
    box.BoxCancelClick();
  }
  box.open(EditBoxKind::ContractExpires, bob);
  EXPECT_EQ(box.ComboYear->itemText(0), "2023");
  EXPECT_EQ(box.ComboYear->currentText(), "2024");  // the stored expiry's year is listed now
  box.BoxCancelClick();
  box.open(EditBoxKind::DateOfBirth, bob);
  // The birth-date year list still offers 86 years.
  EXPECT_EQ(box.ComboYear->count(), 86);
  box.BoxCancelClick();
  // Drains the warnings these opens raised so they do not reach another test.
  fakes.dialogs.take();
}

TEST_F(WrestlerEditBoxTest, birthDateOpensAsStoredAndShowsTheAgeOnEveryClick) {
  EditedWrestler e = bob;
  e.DOBcode = "29Feb1980";
  box.open(EditBoxKind::DateOfBirth, e);
  // A leap day opens as stored, and confirming with no edits keeps "29Feb1980".
  EXPECT_EQ(box.ComboNumber->currentText(), "29");
  box.BoxConfirmClick();
  EXPECT_EQ(box.wrestler().DOBcode, "29Feb1980");

  box.open(EditBoxKind::DateOfBirth, e);
  setChoice(box.ComboYear, box.ComboYear->findText("1981"));
  // 1981 has no 29 February, so the day is clamped to 28. Born February 1981, the wrestler is 41
  // at the start date.
  EXPECT_EQ(box.ComboNumber->currentText(), "28");
  EXPECT_EQ(box.BoxInfo->text(), "41 years old (Allowed ages 15 - 100).");
  setChoice(box.ComboMonth, 5);  // 28 June 1981
  EXPECT_EQ(box.BoxInfo->text(), "40 years old (Allowed ages 15 - 100).");
  // Index 30 is day 31, and June has 30 days, so the box shows 30.
  setChoice(box.ComboNumber, 30);
  EXPECT_EQ(box.ComboNumber->currentText(), "30");
  box.BoxCancelClick();

  // Contract and status pickers clamp the day but leave the text alone.
  EditedWrestler s = bob;
  s.injury = "10";
  box.open(EditBoxKind::Status, s);
  const QString info = box.BoxInfo->text();
  // Index 30 is day 31 and month index 3 is April, so the day is clamped to 30. The status info
  // text does not change.
  setChoice(box.ComboNumber, 30);
  setChoice(box.ComboMonth, 3);
  EXPECT_EQ(box.ComboNumber->currentText(), "30");
  EXPECT_EQ(box.BoxInfo->text(), info);
}

TEST_F(WrestlerEditBoxTest, managerCaptionChangesOnlyOnConfirm) {
  EditedWrestler e = bob;
  e.Valet = "Gone Guy";
  box.open(EditBoxKind::Manager, e);
  // A manager who is not in the list opens on "-- None --", but the stored caption keeps "Gone
  // Guy".
  EXPECT_EQ(current(box.BoxList1), "-- None --");
  EXPECT_EQ(box.wrestler().Valet, "Gone Guy");
  e.Valet = "Cy";
  box.open(EditBoxKind::Manager, e);
  // Filtering to Bob's promotion leaves out Cy of XYZ, so the choice falls to "-- None --" without
  // changing the stored manager.
  QTest::mouseClick(box.GreyGold2, Qt::LeftButton);  // Cy is of XYZ
  EXPECT_EQ(texts(box.BoxList1), QStringList({"-- None --", "Ann"}));
  EXPECT_EQ(current(box.BoxList1), "-- None --");
  // Back on the full list, Cy is selected again.
  QTest::mouseClick(box.GreyGold1, Qt::LeftButton);
  EXPECT_EQ(current(box.BoxList1), "Cy");
  EXPECT_EQ(box.wrestler().Valet, "Cy");
  box.BoxCancelClick();
  EXPECT_EQ(box.wrestler().Valet, "Cy");
}

TEST_F(WrestlerEditBoxTest, groupListsAddNewAndMembers) {
  box.open(EditBoxKind::Stable, bob);
  // Row 0 is the add command. It shows the name field and its prompt.
  setChoice(box.BoxList1, 0);  // "-- Add New --"
  EXPECT_EQ(box.BoxInfo->text(), "Enter the name of the Stable:");
  EXPECT_FALSE(box.BoxText->isHidden());
  box.BoxText->setText("none");
  box.BoxConfirmClick();
  // "none" is refused as a stable name, and the box stays open.
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox("Stable name is invalid.")));
  setChoice(box.BoxList1, 1);  // "-- None --"
  // Choosing "-- None --" hides the name field and prompt again.
  EXPECT_TRUE(box.BoxText->isHidden());
  EXPECT_TRUE(box.BoxInfo->isHidden());
  box.BoxCancelClick();

  box.open(EditBoxKind::TagTeam, bob);
  QTest::mouseClick(box.GreyGold1, Qt::LeftButton);
  EXPECT_EQ(box.BoxInfo->text(), "Members: Ann, Bob");
}

TEST_F(WrestlerEditBoxTest, aSwitchedEntryNeverBouncesBack) {
  box.open(EditBoxKind::Attributes, bob);
  // A click moves the entry to the other list and keeps it highlighted there, with its description
  // shown.
  setChoice(box.BoxList1, 0);
  EXPECT_EQ(texts(box.BoxList1), QStringList());
  EXPECT_EQ(texts(box.BoxList2), QStringList({"Celebrity"}));
  EXPECT_EQ(current(box.BoxList2), "Celebrity");
  EXPECT_TRUE(box.BoxInfo->text().contains("CELEBRITY - These people"));
  setChoice(box.BoxList2, 0);
  EXPECT_EQ(texts(box.BoxList1), QStringList({"Celebrity"}));
  EXPECT_EQ(texts(box.BoxList2), QStringList());
  box.BoxConfirmClick();
  // Confirming with no attribute left on the right stores an empty string.
  EXPECT_EQ(box.wrestler().AttributesStat, "");

  EditedWrestler e = bob;
  // With Bob as a free agent, ABC is also allowed. The empty entry between the commas is kept as
  // an item.
  e.multiproms = "ABC,,XYZ";
  e.PromotionComboChoice = "Free Agent";
  box.open(EditBoxKind::PromotionsTheyWorkIn, e);
  EXPECT_EQ(texts(box.BoxList2), QStringList({"", "ABC", "XYZ"}));
  // Clicking the empty entry does not move it, and "ABC" is then at row 1.
  setChoice(box.BoxList2, 0);  // the empty entry stays
  setChoice(box.BoxList2, 1);
  EXPECT_EQ(texts(box.BoxList1), QStringList({"ABC"}));
  box.BoxConfirmClick();
  // The stored line keeps the empty entry, and the caption joins the entries with a comma and a
  // space.
  EXPECT_EQ(box.wrestler().multiproms, ",XYZ");
  EXPECT_EQ(box.wrestler().OtherProms, ", XYZ");
}

// In the two-list kinds a key that moves only highlights; Enter or Space switches.
TEST_F(WrestlerEditBoxTest, twoListKindsSwitchOnEnterNotOnArrows) {
  box.open(EditBoxKind::Attributes, bob);
  // Arrows, End, Home and a typed letter only move the highlight, so Celebrity stays on the left.
  for (Qt::Key key : {Qt::Key_Down, Qt::Key_End, Qt::Key_C, Qt::Key_Home})
    QTest::keyClick(box.BoxList1, key);
  EXPECT_EQ(texts(box.BoxList1), QStringList({"Celebrity"}));
  EXPECT_EQ(texts(box.BoxList2), QStringList());
  QTest::keyClick(box.BoxList1, Qt::Key_Return);
  EXPECT_EQ(texts(box.BoxList2), QStringList({"Celebrity"}));
  QTest::keyClick(box.BoxList2, Qt::Key_Up);
  EXPECT_EQ(texts(box.BoxList2), QStringList({"Celebrity"}));
  QTest::keyClick(box.BoxList2, Qt::Key_Space);
  EXPECT_EQ(texts(box.BoxList1), QStringList({"Celebrity"}));
  box.BoxCancelClick();
  // A one-list kind opened next takes its keys as clicks again.
  box.open(EditBoxKind::RingStyle, bob);
  // End lands on Technical, the last style, and its description shows as if clicked.
  QTest::keyClick(box.BoxList1, Qt::Key_End);
  EXPECT_EQ(box.BoxInfo->text(), "Technical wrestlers use a wide variety of holds and counters.");
}

TEST_F(WrestlerEditBoxTest, enterInTheTextConfirmsTheBox) {
  box.open(EditBoxKind::Finisher, bob);
  box.BoxText->selectAll();
  QTest::keyClicks(box.BoxText, "Big Drop");
  // Return in the text field confirms and closes the box, as the Confirm button does.
  QTest::keyClick(box.BoxText, Qt::Key_Return);
  EXPECT_FALSE(box.isOpen());
  EXPECT_EQ(box.wrestler().FinisherName, "Big Drop");
}

TEST_F(WrestlerEditBoxTest, refreshListKeepsThePendingPicture) {
  box.open(EditBoxKind::ProfilePicture, bob);
  // Clicks the row that holds ann.bmp, which both selects and previews it.
  QTest::mouseClick(box.BoxList1->viewport(), Qt::LeftButton, {},
                    box.BoxList1->visualItemRect(box.BoxList1->item(1)).center());
  EXPECT_EQ(box.ChosenPicFilename, "ann.bmp");
  const QImage shown = box.preview().toImage();
  savePicture(people / "Abe.bmp", Qt::green);
  // Refresh hides the list and starts a 200 ms timer. The test calls the timer handler directly
  // instead of waiting.
  box.BoxButtonClick();
  EXPECT_TRUE(box.BoxList1->isHidden());
  EXPECT_EQ(box.Timer1->interval(), 200);
  EXPECT_TRUE(box.Timer1->isActive());
  box.Timer1_Timer();
  EXPECT_FALSE(box.BoxList1->isHidden());
  EXPECT_FALSE(box.Timer1->isActive());
  // Abe.bmp now sorts into row 1, while the chosen file and its preview are kept.
  EXPECT_EQ(texts(box.BoxList1).at(1), "Abe.bmp");
  EXPECT_EQ(current(box.BoxList1), "ann.bmp");
  EXPECT_EQ(box.ChosenPicFilename, "ann.bmp");
  EXPECT_EQ(box.preview().toImage(), shown);

  // After Abe.bmp was added, row 4 is broken.gif. It stays the choice and is stored on Confirm.
  setChoice(box.BoxList1, 4);  // broken.gif: previewed as the placeholder, still the choice
  EXPECT_EQ(box.ChosenPicFilename, "broken.gif");
  EXPECT_TRUE(box.preview().isNull());
  // The preview is null, but the image control still shows a placeholder.
  EXPECT_FALSE(box.BoxImage->pixmap().isNull());
  box.BoxConfirmClick();
  EXPECT_EQ(box.wrestler().ProfilePicFilename, "broken.gif");
}

TEST_F(WrestlerEditBoxTest, generateRandomDrawsAMonthAndAYear) {
  box.open(EditBoxKind::ContractExpires, bob);
  // Draws of 12 and 5 give December and five years past the 2022 start.
  fakes.random.queueBetween(1, 12, 12);
  fakes.random.queueBetween(1, 5, 5);
  QTest::mouseClick(box.BoxButton, Qt::LeftButton);
  EXPECT_EQ(box.ComboMonth->currentText(), "December");
  EXPECT_EQ(box.ComboYear->currentText(), "2027");
  box.BoxConfirmClick();
  EXPECT_EQ(box.wrestler().ContractExpires, "Expires December 2027");
}

TEST_F(WrestlerEditBoxTest, retireLayoutFollowsTheRow) {
  box.open(EditBoxKind::Retire, bob);
  const int top = box.BoxList3->y();
  // Row 0 shows the year field and moves the list down to a fixed position. Any other row hides
  // the field and puts the list back.
  setChoice(box.BoxList3, 0);
  EXPECT_FALSE(box.BoxText->isHidden());
  EXPECT_EQ(box.BoxList3->y(), twipsToPixels(2375));
  setChoice(box.BoxList3, 6);
  EXPECT_TRUE(box.BoxText->isHidden());
  EXPECT_EQ(box.BoxList3->y(), top);
  setChoice(box.BoxList3, 8);
  EXPECT_EQ(box.BoxList3->y(), top);
  box.BoxConfirmClick();
  // Row 8 stores "7 years".
  EXPECT_EQ(box.wrestler().Retire, "7 years");
}

TEST_F(WrestlerEditBoxTest, descriptionPreviewFollowsTypingInThatKindOnly) {
  box.open(EditBoxKind::Description, bob);
  // In the description kind, the preview copies each keystroke.
  QTest::keyClicks(box.BoxText, "!");
  EXPECT_EQ(box.DescriptionText->toPlainText(), box.BoxText->text());
  box.BoxCancelClick();
  box.open(EditBoxKind::Finisher, bob);
  const QString before = box.DescriptionText->toPlainText();
  // In other kinds, typing leaves the description preview alone.
  QTest::keyClicks(box.BoxText, "x");
  EXPECT_EQ(box.DescriptionText->toPlainText(), before);
}

// "-- Add New --" is a command: a typed name or an arrow passes over it with
// the keys kept in the list; Enter or a click goes on to the name box.
TEST_F(WrestlerEditBoxTest, typedNoneInTheGroupList_onlyMovesThere) {
  // The screen is shown and made active so that focus checks hold.
  screen.show();
  QApplication::setActiveWindow(&screen);
  box.open(EditBoxKind::TagTeam, bob);
  box.BoxList1->setFocus();
  // Typing a name moves the selection by keyboard search but keeps focus in the list. The name
  // field stays empty.
  QTest::keyClicks(box.BoxList1, QStringLiteral("-- None --"));
  EXPECT_EQ(current(box.BoxList1), "-- None --");
  EXPECT_EQ(QApplication::focusWidget(), box.BoxList1);
  EXPECT_TRUE(box.BoxText->text().isEmpty());
  QTest::keyClick(box.BoxList1, Qt::Key_Up);
  ASSERT_EQ(current(box.BoxList1), "-- Add New --");
  EXPECT_EQ(QApplication::focusWidget(), box.BoxList1);
  // Return on the add command moves focus to the name field. Return there confirms the typed team.
  QTest::keyClick(box.BoxList1, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), box.BoxText);
  QTest::keyClicks(box.BoxText, QStringLiteral("Smashers"));
  QTest::keyClick(box.BoxText, Qt::Key_Return);
  EXPECT_EQ(box.wrestler().TagTeam, "Smashers");
}

// A key that moves the highlighted row does what a click on that row does, so
// Confirm never reads a row whose click did not run.
TEST_F(WrestlerEditBoxTest, keyMovesInTheListsActAsClicks) {
  box.open(EditBoxKind::TagTeam, bob);
  ASSERT_EQ(current(box.BoxList1), "Wreckers");
  QTest::keyClick(box.BoxList1, Qt::Key_Home);
  ASSERT_EQ(current(box.BoxList1), "-- Add New --");
  EXPECT_FALSE(box.BoxText->isHidden());
  EXPECT_EQ(box.BoxInfo->text(), "Enter the name of the Tag Team:");
  // A confirm with an empty name raises one warning, and the command text is never stored as the
  // team.
  box.BoxConfirmClick();  // no name typed: refused, never the marker stored
  EXPECT_THAT(fakes.dialogs.take(), ::testing::SizeIs(1));
  EXPECT_NE(box.wrestler().TagTeam, "-- Add New --");
  QTest::keyClicks(box.BoxText, "Smashers");
  box.BoxConfirmClick();
  EXPECT_EQ(box.wrestler().TagTeam, "Smashers");

  // Text typed in a cancelled box is no year of retirement.
  box.open(EditBoxKind::YearOfInRingDebut, bob);
  // This text was typed in a cancelled box, so the retire year field must open empty afterwards.
  box.BoxText->setText("1999");
  box.BoxCancelClick();
  EditedWrestler e = bob;
  e.RetireStat = "D";
  box.open(EditBoxKind::Retire, e);
  QTest::keyClick(box.BoxList3, Qt::Key_Home);
  EXPECT_FALSE(box.BoxText->isHidden());
  EXPECT_EQ(box.BoxText->text(), "");
  box.BoxConfirmClick();
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox("Please enter the year that this wrestler retired.")));
  EXPECT_NE(box.wrestler().Retire, "Retired 1999");
  box.BoxCancelClick();

  box.open(EditBoxKind::ProfilePicture, bob);
  // From Bob.jpg, Down reaches broken.gif and chooses it, just as a click would.
  QTest::keyClick(box.BoxList1, Qt::Key_Down);  // Bob.jpg to broken.gif
  EXPECT_EQ(box.ChosenPicFilename, "broken.gif");
  // Keyboard search on A lands on ann.bmp, and Confirm stores that file.
  QTest::keyClick(box.BoxList1, Qt::Key_A);  // a typed letter moves too
  EXPECT_EQ(current(box.BoxList1), "ann.bmp");
  box.BoxConfirmClick();
  EXPECT_EQ(box.wrestler().ProfilePicFilename, "ann.bmp");
}

TEST_F(WrestlerEditBoxTest, eachKindOpensWithoutTheTextsOfTheLastBox) {
  // Every kind opens after a cancelled description box. Any text field the kind hides must hold
  // nothing left from that box.
  for (EditBoxKind kind : kEditBoxKinds) {
    box.open(EditBoxKind::Description, bob);
    box.BoxText->setText("left over");
    box.BoxCancelClick();
    box.open(kind, bob);
    if (box.BoxText->isHidden()) {
      EXPECT_EQ(box.BoxText->text(), "") << editBoxCaption(kind);
    }
    if (box.DescriptionText->isHidden()) {
      EXPECT_EQ(box.DescriptionText->toPlainText(), "") << editBoxCaption(kind);
    }
    box.BoxCancelClick();
  }
}

}  // namespace
}  // namespace editor
