/*
 * Tests for the championships screen, each driven through the screen's own controls. The fixture
 * builds a session over the promotion fixture's model, a main window with a plain widget the
 * screen opens from and returns to, an error log and the screen itself, and replaces the screen's
 * two exit callbacks with recorders. Tests then click rows, set combo choices or edit text. They
 * read results from three places: the title records held in the session, the boxes drained from
 * the fake dialogs, and the confirmed labels and return count.
 */
#include "championships/ChampionshipsScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <fstream>

#include "common/text_file.h"
#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "promotions/promotion_save.h"
#include "support/ScreenProbe.h"
#include "support/FakeServices.h"
#include "support/promotion_fixture.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"

namespace editor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// QTest::mouseClick with no position clicks the widget's centre, so labels acting as buttons react
// as if clicked by hand.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Copies the entries in list order, so a whole drop-down can be compared against one ElementsAre.
QStringList items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

// A row counts as picked only by its background colour, the navy used for the chosen option, not
// by any checked state.
bool chosen(const QWidget* option) { return backColour(option) == toQColor(ChosenNavy); }

// The screen over promotion ABC of the fixture: "ABC World" (Max Power) and
// "ABC Tag Team" (Tag One and Tag Two), start Sunday 1 May 2022.
struct ChampionshipsScreenTest : ::testing::Test {
  PromotionFixture f;
  Session session;
  FakeServices fakes;
  MainWindow window{fakes.programEnd};
  // The screen opens from this widget and, through the return callback below, switches back to it.
  QWidget* overview = new QWidget;
  ErrorLogWindow* errorLog;
  ChampionshipsScreen* screen;
  // Every label passed to sectionConfirmed, in call order; empty while leaving is refused.
  std::vector<FedSectionLabel> confirmed;
  // Counts calls to returnToPromotionOverview; a test that leaves twice expects 2.
  int returned = 0;

  // The model is copied into the session before the screen is built, and the overview is shown
  // before openFrom. This means the screen starts from the same screen it later returns to.
  ChampionshipsScreenTest() {
    session.model = f.model;
    window.addScreen(overview);
    errorLog = new ErrorLogWindow(session, fakes.programEnd, &window);
    screen = new ChampionshipsScreen(session, fakes.services, window, *errorLog);
    screen->sectionConfirmed = [this](const FedSectionLabel& label) { confirmed.push_back(label); };
    // Switches back to the overview as well as counting, so later openFrom calls in the same test
    // start from the overview again.
    screen->returnToPromotionOverview = [this](QWidget* caller) {
      ++returned;
      window.SwitchScreen(caller, overview);
    };
    window.SwitchScreen(nullptr, overview);
    screen->openFrom(overview);
  }
  // A reference, so tests can edit records before opening and see each write the screen makes at
  // once.
  std::vector<TitleRecord>& titles() { return session.model.openPromotion.TitlesFile; }
  // An ASSERT inside a helper ends only the helper; callers that must stop wrap it or rely on
  // later checks.
  void choose(const QString& name) { ASSERT_TRUE(setChoiceText(screen->TitlesCombo, name)); }
  // Joins the four date lists with spaces, e.g. "Sunday 2 January 2022"; the number list carries
  // no ordinal suffix.
  QString shownDate() const {
    return QStringList{screen->DayCombo->currentText(), screen->NumCombo->currentText(),
                       screen->MonthCombo->currentText(), screen->YearCombo->currentText()}
        .join(' ');
  }
  // A briefcase record for the given owner, tagged "<BC>" and aimed at target by name. Its holder
  // is the name plus " Holder", e.g. "ABC Case A Holder".
  TitleRecord briefcase(const std::string& owner, const std::string& name, const std::string& target) {
    TitleRecord b = titles::newTitleRecord(owner);
    b.TitleName = name;
    b.TitleHolderName = name + " Holder";
    b.TitleBriefcaseTarget = target;
    b.TitleHistoryText = "Created";
    b.TitleTags = "<BC>";
    return b;
  }
};

// The two fixed entries come first, then the titles by name. This order differs from record order,
// where "ABC World" is record 0. The year list runs from 2012 to the start year 2022, and the date
// lists show the start date while no record is chosen.
TEST_F(ChampionshipsScreenTest, OpensWithNoRecordAndChangesNothing) {
  const auto before = titles();
  EXPECT_THAT(items(screen->TitlesCombo),
              ElementsAre("- Select a Championship -", "Add new Championship", "ABC Tag Team", "ABC World"));
  EXPECT_EQ(screen->PosInTitlesList, -1);
  EXPECT_TRUE(screen->Label34->isEnabled());
  EXPECT_FALSE(screen->ConfirmChangesLabel->isEnabled());
  EXPECT_FALSE(screen->DeleteTitleLabel->isEnabled());
  EXPECT_EQ(items(screen->YearCombo).front(), "2012");
  EXPECT_EQ(items(screen->YearCombo).back(), "2022");
  EXPECT_EQ(screen->DayCombo->currentText() + screen->NumCombo->currentText() + screen->MonthCombo->currentText(),
            "Sunday1May");
  EXPECT_FALSE(screen->DayCombo->isEnabled());
  EXPECT_EQ(titles().size(), before.size());
  EXPECT_EQ(titles()[0].TitleWonDate, before[0].TitleWonDate);
}

// Showing a title locks the selector and the leave button (Label34) until CONFIRM CHANGES. The
// stored history text is shown as it stands, not replaced.
TEST_F(ChampionshipsScreenTest, ShowsATitleAndKeepsItsHistory) {
  titles()[0].TitleHistoryText = "Title Vacated";
  choose("ABC World");
  EXPECT_EQ(screen->PosInTitlesList, 0);
  EXPECT_EQ(screen->TitleNameTxt->text(), "ABC World");
  EXPECT_TRUE(chosen(screen->SinglesLab));
  EXPECT_TRUE(chosen(screen->LabLevelU));
  EXPECT_TRUE(chosen(screen->MaleLabel));
  EXPECT_TRUE(chosen(screen->HeavyLabel));
  EXPECT_TRUE(chosen(screen->HCNo));
  EXPECT_EQ(screen->Champion1Combo->currentText(), "Max Power");
  EXPECT_TRUE(screen->Champion2Combo->isHidden());
  EXPECT_EQ(screen->DayCombo->currentText() + screen->NumCombo->currentText(), "Friday22");
  EXPECT_EQ(titles()[0].TitleHistoryText, "Title Vacated");
  EXPECT_EQ(screen->TitleHistoryTxt->text(), "Title Vacated");
  EXPECT_TRUE(screen->ConfirmChangesLabel->isEnabled());
  EXPECT_FALSE(screen->Label34->isEnabled());
  EXPECT_FALSE(screen->TitlesCombo->isEnabled());
  EXPECT_TRUE(screen->Check3->isEnabled());
}

// A full name typed into the closed champion box, its space included, moves
// to that wrestler, never to the first one the first name matches.
TEST_F(ChampionshipsScreenTest, TypedFullNameInTheChampionBox_choosesThatWrestler) {
  // Both copies of roster[0] share the prefix "Abby B", so a search that stops at the first word
  // or the space would land on "Abby Bishop".
  for (const char* name : {"Abby Bishop", "Abby Blackwood"}) {
    WrestlerRecord w = session.model.roster[0];
    w.NormalName = name;
    session.model.roster.push_back(w);
  }
  // Focus and typed keys reach the combo only in a shown, active window.
  window.show();
  QApplication::setActiveWindow(&window);
  choose("ABC World");
  QComboBox* champion = screen->Champion1Combo;
  ASSERT_GE(champion->findText(QStringLiteral("Abby Blackwood")), 0);
  champion->setFocus();
  // Each character goes to the closed combo as its own key press; the space must not open the
  // drop-down list.
  QTest::keyClicks(champion, QStringLiteral("Abby Blackwood"));
  EXPECT_EQ(champion->currentText(), "Abby Blackwood");
  EXPECT_FALSE(champion->view()->isVisible()) << "the space opened the list";
  QTest::keyClick(champion, Qt::Key_Return);
  EXPECT_EQ(champion->currentText(), "Abby Blackwood");
}

// Each case retags record 0 and checks which controls stay usable. For example
// "<TYP=TAG><GEN=M><TITLE><HASINT>" gives two champion lists, a locked name, locked rows, an
// unusable interim box and the parent notice. A record without a TYP tag counts as one list, but
// its interim box stays unusable.
TEST_F(ChampionshipsScreenTest, EachKindOfRecordWithItsLocksAndNotices) {
  const QString interimNotice = QStringLiteral("This is an Interim title, some details cannot be edited.");
  const QString parentNotice = QStringLiteral(
      "This title has an Interim title, some details cannot be edited.\r\n\r\nTo remove the Interim title, uncheck "
      "the 'Has An Interim Title' box.");
  const struct {
    const char* tags;
    bool isInterim, hasInterim, interimBoxUsable, nameUsable, valueAndRowsUsable;
    int lists;
    QString notice;
  } cases[] = {
      {"<TYP=SING><GEN=M><TITLE>", false, false, true, true, true, 1, {}},
      {"<TYP=TAG><GEN=M><TITLE>", false, false, false, true, true, 2, {}},
      {"<TYP=TRIO><GEN=M><TITLE>", false, false, false, true, true, 3, {}},
      {"<GEN=M><TITLE>", false, false, false, true, true, 1, {}},
      {"<TYP=SING><GEN=M><TITLE><INTERIM=ABC Tag Team>", true, false, false, true, false, 1, interimNotice},
      {"<TYP=SING><GEN=M><TITLE><HASINT>", false, true, true, false, false, 1, parentNotice},
      {"<TYP=TAG><GEN=M><TITLE><HASINT>", false, false, false, false, false, 2, parentNotice},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tags);
    titles()[0].TitleTags = c.tags;
    // Reopening first returns the screen to no record, since showing a title disables the
    // selector.
    screen->openFrom(overview);
    choose("ABC World");
    // Draining the boxes here keeps one case's notices out of the next case's check.
    const auto boxes = fakes.dialogs.take();
    if (c.notice.isEmpty()) EXPECT_THAT(boxes, IsEmpty());
    else EXPECT_THAT(boxes, ElementsAre(informationBox(c.notice)));
    EXPECT_EQ(screen->Check2->isChecked(), c.isInterim);
    EXPECT_FALSE(screen->Check2->isEnabled());
    EXPECT_EQ(screen->Check3->isChecked(), c.hasInterim);
    EXPECT_EQ(screen->Check3->isEnabled(), c.interimBoxUsable);
    EXPECT_EQ(screen->TitleNameTxt->isEnabled(), c.nameUsable);
    EXPECT_EQ(screen->HolderNameTxt->isEnabled(), c.nameUsable);
    EXPECT_EQ(screen->TitleValueTxt->isEnabled(), c.valueAndRowsUsable);
    for (QWidget* row : {screen->SinglesLab, screen->LabLevelU, screen->MaleLabel, screen->AllWeights, screen->HCNo})
      EXPECT_EQ(row->isEnabled(), c.valueAndRowsUsable) << row->objectName().toStdString();
    EXPECT_FALSE(screen->AllBrands->isEnabled());  // no roster split
    EXPECT_EQ(!screen->Champion2Combo->isHidden(), c.lists >= 2);
    EXPECT_EQ(!screen->Champion3Combo->isHidden(), c.lists == 3);
    EXPECT_EQ(screen->Label36->text(), c.lists == 1 ? "Current Champion:" : "Current Champions:");
    EXPECT_TRUE(screen->TitleHistoryTxt->isEnabled());
    EXPECT_TRUE(screen->Champion1Combo->isEnabled());
    EXPECT_TRUE(screen->TitlePicture->isEnabled());
  }
}

// Each click on a tag row edits TitleTags at once. Trace of the fourth case: AllGenders appends a
// second "<GEN=A>", as the third case shows, then Female removes both and appends "<GEN=F>". HCYes
// appends "<HC>" on each click, and HCNo removes every "<HC>". The level and type rows leave the
// tags alone, and the card level stays "U".
TEST_F(ChampionshipsScreenTest, TagRowsEditTheTagsAtOnce) {
  using S = ChampionshipsScreen;
  const struct {
    const char* start;
    // Pointers to members let one static table name the buttons of whichever screen instance the
    // fixture built.
    std::vector<LabelButton* S::*> clicks;
    const char* tags;
  } cases[] = {
      {"<TYP=SING><GEN=F><WEI=A><TITLE>", {&S::MaleLabel}, "<TYP=SING><WEI=A><TITLE><GEN=M>"},
      {"<GEN=M><TYP=SING><GEN=A><TITLE>", {&S::MaleLabel}, "<GEN=M><TYP=SING><TITLE>"},
      {"<TYP=SING><GEN=A><WEI=A><TITLE>", {&S::AllGenders}, "<TYP=SING><GEN=A><WEI=A><TITLE><GEN=A>"},
      {"<TYP=SING><GEN=A><WEI=A><TITLE>", {&S::AllGenders, &S::FemaleLabel}, "<TYP=SING><WEI=A><TITLE><GEN=F>"},
      {"<TYP=SING><WEI=H><TITLE>", {&S::LightLabel, &S::AllWeights}, "<TYP=SING><TITLE><WEI=A>"},
      {"<TYP=SING><TITLE>", {&S::HCYes, &S::HCYes}, "<TYP=SING><TITLE><HC><HC>"},
      {"<TYP=SING><HC><TITLE><HC>", {&S::HCNo}, "<TYP=SING><TITLE>"},
      {"<TYP=SING><TITLE>", {&S::LabLevelL, &S::TagTeamLab}, "<TYP=SING><TITLE>"},  // written by CONFIRM CHANGES
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    titles()[0].TitleTags = c.start;
    screen->openFrom(overview);
    choose("ABC World");
    for (auto button : c.clicks) click(screen->*button);
    EXPECT_EQ(titles()[0].TitleTags, c.tags);
    EXPECT_EQ(titles()[0].TitleCardLevel, "U");
  }
}

// fedfile[8] holds the roster split flag: with "Yes" the brand rows are usable and a click stores
// the brand at once. With "No", showing the title forces "All" into the record and disables the
// single brand rows.
TEST_F(ChampionshipsScreenTest, BrandRowFollowsTheRosterSplit) {
  auto& split = session.model.openPromotion.fedfile[8];
  titles()[0].TitleBrand = "Brand 2";
  split = "Yes";
  screen->openFrom(overview);
  choose("ABC World");
  EXPECT_TRUE(chosen(screen->Brand2));
  EXPECT_TRUE(screen->Brand1->isEnabled());
  click(screen->Brand1);
  EXPECT_EQ(titles()[0].TitleBrand, "Brand 1");
  // Confirming unlocks the selector before the split is changed and the screen reopened.
  click(screen->ConfirmChangesLabel);

  split = "No";
  screen->openFrom(overview);
  choose("ABC World");
  EXPECT_TRUE(chosen(screen->AllBrands));
  EXPECT_FALSE(screen->Brand1->isEnabled());
  EXPECT_EQ(titles()[0].TitleBrand, "All");
}

// "Add new Championship" appends record 2 dated the first day of the year list, "Sunday 1st
// January 2012". It also disables the interim box for the new title.
TEST_F(ChampionshipsScreenTest, AddConfirmWithBlanksThenWrite) {
  choose("Add new Championship");
  ASSERT_EQ(titles().size(), 3u);
  EXPECT_EQ(screen->PosInTitlesList, 2);
  EXPECT_EQ(titles()[2].TitleWonDate, "Sunday 1st January 2012");
  EXPECT_FALSE(screen->Check3->isEnabled());
  setEditText(screen->DefencesTxt, QString());
  // A blank confirm warns once per blank field, in the order name, holder, history, defences.
  click(screen->ConfirmChangesLabel);
  EXPECT_THAT(fakes.dialogs.take(),
              ElementsAre(warningBox("Title name cannot be blank!"), warningBox("Holder name cannot be blank!"),
                          warningBox("Title History text cannot be blank!"),
                          warningBox("Title Defences cannot be blank!")));
  setEditText(screen->TitleNameTxt, QStringLiteral("ABC Tag Team"));
  setEditText(screen->HolderNameTxt, QStringLiteral("Tag Champion"));
  setEditText(screen->TitleHistoryTxt, QStringLiteral("Created"));
  setEditText(screen->DefencesTxt, QStringLiteral("0"));
  // Making the title a team title adds an "s" to the holder name, so "Tag Champion" becomes "Tag
  // Champions" (checked below).
  click(screen->TagTeamLab);
  click(screen->ConfirmChangesLabel);
  // A name already used in the promotion is refused after the blank checks pass; "[#1]" in the
  // next name is accepted as typed.
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(warningBox("There is already a title with this name in this promotion.")));
  EXPECT_EQ(screen->HolderNameTxt->text(), "Tag Champions");
  setEditText(screen->TitleNameTxt, QStringLiteral("ABC Trios [#1]"));
  click(screen->ConfirmChangesLabel);
  EXPECT_THAT(fakes.dialogs.take(), IsEmpty());
  EXPECT_EQ(titles()[2].TitleName, "ABC Trios [#1]");
  EXPECT_EQ(titles()[2].TitleHolderName, "Tag Champions");
  // The new record had no TYP tag; the Tag Team choice is appended to the tags only when
  // confirmed.
  EXPECT_EQ(titles()[2].TitleTags, "<GEN=A><WEI=A><TITLE><TYP=TAG>");
  EXPECT_EQ(titles()[2].TitleHistoryText, "Created");
  EXPECT_TRUE(screen->Label34->isEnabled());
  EXPECT_TRUE(screen->TitlesCombo->isEnabled());
  EXPECT_FALSE(screen->ConfirmChangesLabel->isEnabled());
}

// Creating an interim title rebuilds the selector, shows the created box, then rebuilds it again.
// Removing it shows the deleted box, then rebuilds once.
TEST_F(ChampionshipsScreenTest, InterimCreatedLockedAndRemoved) {
  // The boxes and the selector's rebuilds, in the order they happen.
  QStringList events;
  const auto takeBoxes = [&] {
    for (const ShownBox& box : fakes.dialogs.take()) events << box.text;
  };
  // Only a rebuild empties the selector, so only a count of 0 marks one. The boxes are drained
  // before "reselect" is recorded, so a box shown before the rebuild stays ahead of it in the
  // list.
  QObject::connect(screen->TitlesCombo->model(), &QAbstractItemModel::rowsRemoved, screen, [&] {
    if (screen->TitlesCombo->count() != 0) return;
    takeBoxes();
    events << QStringLiteral("reselect");
  });
  const auto eventsOfClick = [&](QWidget* w) {
    events.clear();
    click(w);
    takeBoxes();
    return events;
  };
  choose("ABC World");
  click(screen->Check3);
  EXPECT_EQ(eventsOfClick(screen->ConfirmChangesLabel),
            (QStringList{"reselect", "ABC Interim World has now been created.", "reselect"}));
  ASSERT_EQ(titles().size(), 3u);
  // The parent gains "<HASINT>", which locks its name and rows. The interim record is dated the
  // pack's start date, not the parent's.
  EXPECT_EQ(titles()[0].TitleTags, "<TYP=SING><GEN=M><WEI=H><TITLE><HASINT>");
  EXPECT_EQ(titles()[2].TitleWonDate, "Sunday 1st May 2022");
  EXPECT_FALSE(screen->TitleNameTxt->isEnabled());
  EXPECT_FALSE(screen->SinglesLab->isEnabled());
  EXPECT_TRUE(screen->Check3->isChecked());

  choose("ABC Interim World");
  EXPECT_THAT(fakes.dialogs.take(),
              ElementsAre(informationBox("This is an Interim title, some details cannot be edited.")));
  // The interim record is marked by Check2, yet unlike its parent its name stays editable.
  EXPECT_TRUE(screen->Check2->isChecked());
  EXPECT_TRUE(screen->TitleNameTxt->isEnabled());
  click(screen->ConfirmChangesLabel);

  choose("ABC World");
  fakes.dialogs.take();
  click(screen->Check3);
  EXPECT_EQ(eventsOfClick(screen->ConfirmChangesLabel),
            (QStringList{"ABC Interim World has been deleted.", "reselect"}));
  EXPECT_EQ(titles().size(), 2u);
  EXPECT_EQ(titles()[0].TitleTags, "<TYP=SING><GEN=M><WEI=H><TITLE>");
}

// The interim name "ABC Interim World" is refused when any title in the pack already holds it.
// This covers another promotion's saved file as well as an unsaved record here. A refusal unchecks
// the box, adds nothing and still returns the screen to viewing.
TEST_F(ChampionshipsScreenTest, InterimRefusedByANameInUseOrDroppedForATeamTitle) {
  const auto refused = warningBox(
      QStringLiteral("Cannot create Interim title as there is already a title named ABC Interim World in this Data Pack."));
  const auto askForInterim = [this] {
    choose("ABC World");
    fakes.dialogs.take();
    click(screen->Check3);
    ASSERT_TRUE(screen->Check3->isChecked());
  };
  // Another promotion's saved file holds the name.
  std::ofstream((session.model.packFolder() / "xyz.titles").disk(), std::ios::binary) << "XYZ\r\nABC Interim World\r\n";
  askForInterim();
  click(screen->ConfirmChangesLabel);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(refused));
  EXPECT_FALSE(screen->Check3->isChecked());
  EXPECT_EQ(titles().size(), 2u);
  EXPECT_FALSE(screen->ConfirmChangesLabel->isEnabled());
  EXPECT_TRUE(screen->TitlesCombo->isEnabled());

  // An unsaved title of the promotion holds it.
  std::filesystem::remove(session.model.packFolder() / "xyz.titles");
  titles().push_back(titles::newTitleRecord("ABC"));
  titles().back().TitleName = "ABC Interim World";
  askForInterim();
  click(screen->ConfirmChangesLabel);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(refused));
  EXPECT_EQ(titles().size(), 3u);
  // Removes the record this test added, so the third part starts from the fixture's two titles.
  titles().pop_back();

  // Asked for, then the title made a tag title: the request is dropped and the box cleared.
  askForInterim();
  // Turning the title into a tag title drops the pending interim request. The box ends unchecked
  // and unusable, and confirming adds no record.
  click(screen->TagTeamLab);
  setEditText(screen->TitleHistoryTxt, QStringLiteral("Title Vacated"));
  click(screen->ConfirmChangesLabel);
  EXPECT_THAT(fakes.dialogs.take(), IsEmpty());
  EXPECT_EQ(titles().size(), 2u);
  EXPECT_EQ(titles()[0].TitleTags, "<GEN=M><WEI=H><TITLE><TYP=TAG>");
  EXPECT_FALSE(screen->Check3->isChecked());
  EXPECT_FALSE(screen->Check3->isEnabled());
}

// Choosing "- Vacant -" on either champion list vacates both lists. It sets the champion text to
// "Vacant", clears both names and resets defences to "0". The history is kept because it is not
// empty. The team name returns only once both lists name the pair again, stored in the order
// chosen.
TEST_F(ChampionshipsScreenTest, TagChampionsVacateAndTeamName) {
  choose("ABC Tag Team");
  EXPECT_EQ(screen->Champion1Combo->currentText(), "Tag One");
  EXPECT_EQ(screen->Champion2Combo->currentText(), "Tag Two");
  EXPECT_EQ(items(screen->Champion1Combo).mid(0, 2), QStringList({"- Champion Not Found! -", "- Vacant -"}));
  setChoiceText(screen->Champion2Combo, QStringLiteral("- Vacant -"));
  EXPECT_EQ(screen->Champion1Combo->currentText(), "- Vacant -");
  EXPECT_EQ(titles()[1].TitleChampionText, "Vacant");
  EXPECT_EQ(titles()[1].TitleChampion1 + titles()[1].TitleChampion2, "");
  EXPECT_EQ(titles()[1].TitleDefences, "0");
  EXPECT_EQ(titles()[1].TitleHistoryText, "The Pair");  // not empty: kept
  setChoiceText(screen->Champion1Combo, QStringLiteral("Tag Two"));
  EXPECT_EQ(titles()[1].TitleChampionText, "Vacant");
  setChoiceText(screen->Champion2Combo, QStringLiteral("Tag One"));
  EXPECT_EQ(titles()[1].TitleChampionText, "The Pair");
  EXPECT_EQ(titles()[1].TitleChampion1, "Tag Two");
}

TEST_F(ChampionshipsScreenTest, ProgramSetTextIsNeverCut) {
  // "ABC " plus 44 letters is 48 characters. The derived interim name, "ABC Interim " plus the
  // same 44 letters, is 56 characters, and it must survive being shown and confirmed without being
  // cut.
  const std::string longName = "ABC " + std::string(44, 'W');  // its interim name has 56 characters
  titles()[0].TitleName = longName;
  screen->openFrom(overview);
  choose(QString::fromStdString(longName));
  click(screen->Check3);
  click(screen->ConfirmChangesLabel);
  const std::string interim = "ABC Interim " + std::string(44, 'W');
  ASSERT_EQ(titles().size(), 3u);
  EXPECT_EQ(titles()[2].TitleName, interim);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(informationBox(QString::fromStdString(interim + " has now been created."))));
  choose(QString::fromStdString(interim));
  fakes.dialogs.take();
  EXPECT_EQ(screen->TitleNameTxt->text().toStdString(), interim);
  click(screen->ConfirmChangesLabel);
  EXPECT_EQ(titles()[2].TitleName, interim);

  // A team name longer than the history box: the box keeps 60 characters, the champions' text all.
  const std::string team(70, 'T');
  for (WrestlerRecord& w : session.model.roster)
    if (w.NormalName == "Tag One" || w.NormalName == "Tag Two") w.TagTeamName = team;
  choose("ABC Tag Team");
  ASSERT_TRUE(setChoiceText(screen->Champion2Combo, QStringLiteral("Tag Two")));
  EXPECT_EQ(titles()[1].TitleChampionText, team);
  EXPECT_EQ(titles()[1].TitleHistoryText, team.substr(0, 60));
}

TEST_F(ChampionshipsScreenTest, DeleteAnsweredNoThenYes) {
  // Flattens every field of every record, so a deletion can be checked to leave the rest exactly
  // as before.
  const auto lines = [this] {
    std::vector<std::string> out;
    for (const TitleRecord& t : titles())
      for (const auto field : TitleRecord::kFields) out.push_back(t.*field);
    return out;
  };
  const auto before = lines();
  // The new record makes three; No keeps it, and Yes removes it and returns the selector to its
  // placeholder.
  choose("Add new Championship");
  fakes.dialogs.answer(Answer::No);
  click(screen->DeleteTitleLabel);
  fakes.dialogs.take();
  EXPECT_EQ(titles().size(), 3u);
  fakes.dialogs.answer(Answer::Yes);
  click(screen->DeleteTitleLabel);
  fakes.dialogs.take();
  EXPECT_EQ(lines(), before);
  EXPECT_EQ(screen->PosInTitlesList, -1);
  EXPECT_EQ(screen->TitlesCombo->currentText(), "- Select a Championship -");
  EXPECT_TRUE(screen->Label34->isEnabled());
}

// A value of 101 is outside 1-100, so leaving opens the error log instead and neither callback
// runs. At 100 the screen leaves once and confirms "Championships (2)", with the count of titles
// in the label.
TEST_F(ChampionshipsScreenTest, ReturnWithErrorsStaysThenLeavesGreen) {
  titles()[1].TitleValue = "101";
  click(screen->Label34);
  EXPECT_TRUE(errorLog->isVisible());
  const QString log = errorLog->ErrorLogText->toPlainText();
  EXPECT_TRUE(log.startsWith("The following errors have been found which will prevent the Data Pack being saved:"));
  EXPECT_TRUE(log.endsWith("- Title Value for the title 'ABC Tag Team' is not valid.")) << log.toStdString();
  EXPECT_EQ(returned, 0);
  EXPECT_THAT(confirmed, IsEmpty());
  titles()[1].TitleValue = "100";
  click(screen->Label34);
  EXPECT_EQ(returned, 1);
  EXPECT_THAT(confirmed, ElementsAre(checkedSection("Championships (2)", false)));
}

// The promotion's initials and each title's owner initials are changed together, so no title is
// left with the wrong owner and leaving succeeds.
TEST_F(ChampionshipsScreenTest, LeavesAfterAnInitialsChange) {
  session.model.openPromotion.PromEditing = "NEW";
  for (TitleRecord& t : titles()) t.TitleOwnerInitials = "NEW";
  click(screen->Label34);
  EXPECT_EQ(returned, 1);
  EXPECT_THAT(confirmed, ElementsAre(checkedSection("Championships (2)", false)));
}

// The picture list is read from the pack's Images/Championships folder, and entry 1 is the one
// saved picture.
TEST_F(ChampionshipsScreenTest, PickerStoresTheChosenPicture) {
  const auto dir = session.model.packFolder() / "Images" / "Championships";
  std::filesystem::create_directories(dir);
  QImage(4, 4, QImage::Format_RGB32).save(QString::fromStdString((dir / "belt.bmp").disk().string()));
  choose("ABC World");
  click(screen->ConfirmChangesLabel);
  click(screen->TitlePicture);
  ASSERT_TRUE(screen->picker->isOpen());
  // The selector is hidden while the picker is open and shown again on close.
  EXPECT_TRUE(screen->TitlesCombo->isHidden());
  setChoice(screen->picker->BoxList1, 1);
  click(screen->picker->BoxConfirm);
  EXPECT_FALSE(screen->picker->isOpen());
  EXPECT_EQ(titles()[0].TitleImage, "belt.bmp");
  EXPECT_FALSE(screen->TitlesCombo->isHidden());
  // The picture is stored at once; the viewing state stays.
  EXPECT_FALSE(screen->ConfirmChangesLabel->isEnabled());
  EXPECT_TRUE(screen->TitlesCombo->isEnabled());
  EXPECT_TRUE(screen->Label34->isEnabled());

  // A pick that "Refresh List" no longer lists is stored as no picture.
  click(screen->TitlePicture);
  std::filesystem::remove(dir / "belt.bmp");
  screen->picker->PictureListRefresh();
  click(screen->picker->BoxConfirm);
  EXPECT_EQ(titles()[0].TitleImage, "-");
}

// notNamedOnce returns each listed name not held by exactly one control, so an empty list means
// all are present and unique.
TEST_F(ChampionshipsScreenTest, TheControlsBearTheirNamesAndTheNoteAndMarkAreThere) {
  EXPECT_EQ(notNamedOnce(screen, {"label1", "Label4", "TitlesCombo", "Check1", "Check2", "Check3",
                                  "Label11", "TitleValueTxt", "Label35", "Shape1", "Label36",
                                  "Label38", "TitleHistoryTxt", "infoi", "InfoShape", "Label34",
                                  "BoxHeader", "BoxInfo", "BoxList1", "BoxImage", "BoxConfirm",
                                  "BoxCancel", "BoxButton", "Shape2"}),
            QStringList());
  EXPECT_EQ(screen->Label35->text(),
            "(1-100) The title value has no relation to promotion size - it reflects how well the "
            "title is booked.");
  EXPECT_TRUE(screen->Label35->font().italic());
  EXPECT_TRUE(screen->findChild<QLabel*>("infoi")->toolTip().startsWith(
      "This will usually just be the name of the current champion(s)"));
  // The frame stands behind the champion area's controls.
  EXPECT_TRUE(screen->Shape1->geometry().contains(screen->Champion1Combo->geometry()));
  EXPECT_EQ(controlAt(screen, screen->Champion1Combo->geometry().center()), screen->Champion1Combo);
}

// Runs for a singles and a tag title, since the two show different rows behind the picker. While
// the picker is open, only its own parts can be reached.
TEST_F(ChampionshipsScreenTest, NothingBesideThePickerCanBeReachedAndCancelRestoresTheScreen) {
  for (const char* title : {"ABC World", "ABC Tag Team"}) {
    choose(title);
    click(screen->ConfirmChangesLabel);
    const std::vector<TitleRecord> before = titles();
    const QStringList shownBefore = shownControls(screen);
    click(screen->TitlePicture);
    PickerBox* box = screen->picker;
    ASSERT_TRUE(box->isOpen());
    for (QWidget* option : {screen->TagTeamLab, screen->TriosLab, screen->LabLevelU,
                            screen->AllBrands, screen->AllGenders, screen->AllWeights, screen->HCNo})
      EXPECT_TRUE(option->isHidden()) << option->objectName().toStdString();
    EXPECT_EQ(reachableBesideBox(screen, box->Shape2, box->parts()), QStringList()) << title;
    // A click on what stays under the frame lands on the frame.
    const std::vector<QWidget*> parts = box->parts();
    // SinglesLab stays under the picker's frame; a click at its centre must land on a part of the
    // picker.
    EXPECT_THAT(parts, ::testing::Contains(controlAt(screen, screen->SinglesLab->geometry().center())));
    click(box->BoxCancel);
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(shownControls(screen), shownBefore) << title;
    ASSERT_EQ(titles().size(), before.size());
    // Cancel leaves every field of every record unchanged, as well as the set of shown controls.
    for (std::size_t i = 0; i < before.size(); ++i)
      for (auto field : TitleRecord::kFields) EXPECT_EQ(titles()[i].*field, before[i].*field);
  }
}

// The weekday is always worked out from the day, month and year. Stored "Monday 2nd January 2022"
// is shown and rewritten as Sunday. The day is clamped to the month: 31 in February 2020 becomes
// 29 (a leap year), and in 2021 it becomes 28. July keeps 30 until 31 is picked again.
TEST_F(ChampionshipsScreenTest, ShownDateTakesItsWeekdayAndTheListsClampTheDay) {
  titles()[0].TitleWonDate = "Monday 2nd January 2022";  // a Sunday
  titles()[1].TitleWonDate = "Sat 30th March 2019";      // no weekday name: cannot be shown
  choose("ABC World");
  EXPECT_EQ(shownDate(), "Sunday 2 January 2022");
  EXPECT_EQ(titles()[0].TitleWonDate, "Sunday 2nd January 2022");

  const struct {
    QComboBox* list;
    const char* choice;
    const char* stored;
  } steps[] = {
      {screen->YearCombo, "2020", "Thursday 2nd January 2020"},
      {screen->NumCombo, "31", "Friday 31st January 2020"},
      {screen->MonthCombo, "February", "Saturday 29th February 2020"},
      {screen->YearCombo, "2021", "Sunday 28th February 2021"},
      {screen->NumCombo, "31", "Sunday 28th February 2021"},
      {screen->MonthCombo, "June", "Monday 28th June 2021"},
      {screen->NumCombo, "31", "Wednesday 30th June 2021"},
      {screen->MonthCombo, "July", "Friday 30th July 2021"},
      {screen->NumCombo, "31", "Saturday 31st July 2021"},
  };
  for (const auto& step : steps) {
    ASSERT_TRUE(setChoiceText(step.list, QString::fromLatin1(step.choice))) << step.choice;
    EXPECT_EQ(titles()[0].TitleWonDate, step.stored) << step.choice;
  }
  // A weekday picked by hand is stored as shown, until the date changes again.
  ASSERT_TRUE(setChoiceText(screen->DayCombo, QStringLiteral("Monday")));
  EXPECT_EQ(titles()[0].TitleWonDate, "Monday 31st July 2021");
  click(screen->ConfirmChangesLabel);

  // Shown right after a date in July, a stored date the lists cannot show stays.
  choose("ABC Tag Team");
  EXPECT_EQ(titles()[1].TitleWonDate, "Sat 30th March 2019");
}

// The year list ends at the start year. 2100 is not a leap year (divisible by 100 but not by 400),
// so 29 February clamps to 28. A start year that is not a number still lets the title be shown and
// confirmed.
TEST_F(ChampionshipsScreenTest, OddStartYearsNeverFail) {
  const struct {
    const char* startYear;
    const char* year;
    const char* stored;
  } cases[] = {
      {"2100", "2100", "Sunday 28th February 2100"},  // 29 February 2100 is no calendar day
      {"20x2", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    session.model.identity.DataPackStartYear = c.startYear;
    screen->openFrom(overview);
    choose("ABC World");
    ASSERT_TRUE(setChoiceText(screen->NumCombo, QStringLiteral("29"))) << c.startYear;
    ASSERT_TRUE(setChoiceText(screen->MonthCombo, QStringLiteral("February"))) << c.startYear;
    if (c.year) {
      ASSERT_TRUE(setChoiceText(screen->YearCombo, QString::fromLatin1(c.year)));
      EXPECT_EQ(titles()[0].TitleWonDate, c.stored);
    }
    click(screen->ConfirmChangesLabel);
    EXPECT_TRUE(screen->TitlesCombo->isEnabled()) << c.startYear;
  }
}

// Only briefcases of this promotion whose target matches the name exactly give a notice. Here that
// is Case A and Case B; the "XYZ" owner and the lower-case "abc world" are left out. Deleting the
// title removes the same two, with one box each after the question.
TEST_F(ChampionshipsScreenTest, BriefcasesAimedAtTheTitleAreNoticedAndDeletedWithIt) {
  titles().push_back(briefcase("ABC", "ABC Case A", "ABC World"));
  titles().push_back(briefcase("XYZ", "XYZ Case", "ABC World"));
  titles().push_back(briefcase("ABC", "ABC Case B", "ABC World"));
  titles().push_back(briefcase("ABC", "ABC Case C", "abc world"));
  const auto notice = [](const char* name) {
    return informationBox(QStringLiteral("The briefcase %1 is for a shot at this title. If you change the name of this "
                                         "title, you should then edit the %1 to re-select the title that it is for.")
                              .arg(QString::fromLatin1(name)));
  };
  screen->openFrom(overview);
  choose("ABC World");
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(notice("ABC Case A"), notice("ABC Case B")));
  // CONFIRM CHANGES shows the title again: the interim notices are muted, these are not.
  click(screen->ConfirmChangesLabel);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(notice("ABC Case A"), notice("ABC Case B")));
  // A briefcase itself carries no "<TITLE>": showing it gives no notice.
  choose("ABC Case A");
  EXPECT_THAT(fakes.dialogs.take(), IsEmpty());
  click(screen->ConfirmChangesLabel);

  choose("ABC World");
  fakes.dialogs.take();
  fakes.dialogs.answer(Answer::Yes);
  click(screen->DeleteTitleLabel);
  const auto alsoDeleted = informationBox(QStringLiteral("A briefcase for a shot at this title has also been deleted."));
  EXPECT_THAT(fakes.dialogs.take(),
              ElementsAre(questionBox(QStringLiteral("Are you sure you want to delete this title?\r\n\r\nAny Interim "
                                                     "title attached to this title will also be deleted.")),
                          alsoDeleted, alsoDeleted));
  std::vector<std::string> left;
  for (const TitleRecord& t : titles()) left.push_back(t.TitleName);
  EXPECT_THAT(left, ElementsAre("ABC Tag Team", "XYZ Case", "ABC Case C"));
}

// A briefcase record with the "<BC>" tag passes the leave checks. Its target and tags are left as
// stored.
TEST_F(ChampionshipsScreenTest, LeavingKeepsABriefcaseTarget) {
  TitleRecord b = briefcase("ABC", "ABC Money Case", "ABC World");
  b.TitleChampionText = "Max Power";
  b.TitleHistoryText = "Max Power";
  b.TitleWonDate = "Sunday 1st May 2022";
  b.TitleTags = "<TYP=SING><GEN=A><WEI=A><BC>";
  titles().push_back(b);
  click(screen->Label34);
  ASSERT_EQ(returned, 1) << session.checks.FedErrors;
  EXPECT_EQ(titles()[2].TitleBriefcaseTarget, "ABC World");
  EXPECT_EQ(titles()[2].TitleTags, "<TYP=SING><GEN=A><WEI=A><BC>");
}

// The saved file is every field of every record in kFields order, each line ended by CRLF. The new
// title keeps its default date of 1 January 2012, so its reign to the start date of 1 May 2022 is
// 3653 days for ten years with three leap days, plus 31+28+31+30 = 3773.
TEST_F(ChampionshipsScreenTest, ThePromotionSaveWritesTheRecordsAsEditedWithCrLf) {
  choose("ABC World");
  setEditText(screen->HolderNameTxt, QStringLiteral("World Champ"));
  click(screen->HCYes);
  click(screen->ConfirmChangesLabel);
  choose("Add new Championship");
  setEditText(screen->TitleNameTxt, QStringLiteral("ABC Women"));
  setEditText(screen->HolderNameTxt, QStringLiteral("Women's Champion"));
  setEditText(screen->TitleHistoryTxt, QStringLiteral("Title Created"));
  click(screen->FemaleLabel);
  click(screen->ConfirmChangesLabel);
  click(screen->Label34);
  ASSERT_EQ(returned, 1) << session.checks.FedErrors;

  const auto saved = savePromotion(session.model, session.checks, session.promotionOverview, [] { return false; });
  ASSERT_EQ(saved.outcome, PromotionSaveResult::Outcome::Saved) << saved.failure;
  std::string expected;
  for (const TitleRecord& t : titles())
    for (const auto field : TitleRecord::kFields) expected += t.*field + "\r\n";
  EXPECT_EQ(readBytes(session.model.packFolder() / "abc.titles").value(), expected);
  ASSERT_EQ(titles().size(), 3u);
  EXPECT_EQ(titles()[0].TitleHolderName, "World Champ");
  EXPECT_EQ(titles()[0].TitleTags, "<TYP=SING><GEN=M><WEI=H><TITLE><HC>");
  EXPECT_EQ(titles()[2].TitleTags, "<TYP=SING><WEI=A><TITLE><GEN=F>");
  EXPECT_EQ(titles()[2].TitleReignDays, "3773");  // from 1 January 2012
}

// The article link turns spaces into underscores, "ABC_World", and the search link encodes them as
// plus signs, "Max+Power"; both use https.
TEST_F(ChampionshipsScreenTest, LinksOpenTheTitleArticleAndTheChampionSearch) {
  choose("ABC World");
  ASSERT_TRUE(screen->WikiLabel->isEnabled());
  click(screen->WikiLabel);
  click(screen->ChampionSearchLabel);
  ASSERT_EQ(fakes.web.opened.size(), 2u);
  EXPECT_EQ(fakes.web.opened[0].scheme(), "https");
  EXPECT_TRUE(fakes.web.opened[0].toString().contains("ABC_World")) << fakes.web.opened[0].toString().toStdString();
  EXPECT_EQ(fakes.web.opened[1].scheme(), "https");
  EXPECT_TRUE(fakes.web.opened[1].toString().contains("Max+Power")) << fakes.web.opened[1].toString().toStdString();
}

}  // namespace
}  // namespace editor
