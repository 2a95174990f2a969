/*
 * Runs the authority figures, divisions and general details editors through the real promotion
 * screens, with promotion ABC built into a test pack and opened from the list before each test.
 * Editors wires each editor to its overview label the way the program does. A test clicks a label,
 * then edits, confirms or cancels, and checks the overview captions, the open promotion's fed
 * lines and, after Save, the file on disk. The split argument chooses whether ABC has two brands,
 * which changes the rows and names the authority figures screen offers.
 */
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "common/check_state.h"
#include "common/text_file.h"
#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "ui/session.h"
#include "promotion_details/AuthorityFiguresScreen.h"
#include "promotion_details/DivisionsScreen.h"
#include "promotion_details/GeneralDetailsScreen.h"
#include "promotions/PromotionListScreen.h"
#include "promotions/PromotionOverviewScreen.h"
#include "promotions/PromotionsWiring.h"
#include "promotions/promotion_create.h"
#include "support/FakeServices.h"
#include "support/pack_builder.h"
#include "support/promotion_fixture.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"

namespace editor {
namespace {

namespace fs = std::filesystem;
namespace L = fed_line;
using ::testing::ElementsAre;

// The question each cancel asks; the tests compare the recorded dialogs against it.
const QString kCancelQuestion = QStringLiteral("No changes will be made.\r\n\r\nContinue?");

// Promotion ABC open on its overview, the editors wired as the program wires them.
struct Editors {
  PromotionFixture fixture;
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  OverviewScreen* hub = new OverviewScreen(session, fakes.services, window);
  ErrorLogWindow errorLog{session, fakes.programEnd, &window};
  PromotionScreens promotions = connectPromotions(*hub, window, session, fakes.services, errorLog);
  PromotionOverviewScreen& overview = *promotions.overview;
  AuthorityFiguresScreen* figures = new AuthorityFiguresScreen(session, fakes.services, window, errorLog);
  DivisionsScreen* divisions = new DivisionsScreen(session, fakes.services, window);
  GeneralDetailsScreen* details = new GeneralDetailsScreen(session, fakes.services, window, errorLog);

  // Brand names are written even with no split, so tests can check whether the editors show them.
  explicit Editors(const std::string& split = "No") {
    Lines file = validFedFile("ABC");
    file[fedIdx(L::FedRosterSplit)] = split;
    file[fedIdx(L::FedBrand1Name)] = "Raw";
    file[fedIdx(L::FedBrand2Name)] = "Smack";
    // abc.fed is written into the pack before the session copies the fixture's model, so opening
    // ABC from the list reads this file.
    PackBuilder(fixture.model.gameFolder, "Test Pack").promotion("abc.fed", file);
    session.model = fixture.model;
    session.model.openPromotion.clear();
    wireSectionEditor(overview, Section::LblAuthFigs, *figures);
    wireSectionEditor(overview, Section::LblDivisions, *divisions);
    wireSectionEditor(overview, Section::LblGenDetails, *details);
    window.show();
    window.SwitchScreen(nullptr, hub);
    click(hub->PromotionsEdit);
    // Clicks the ABC row to open it on the overview, then hides the error log so later visibility
    // checks start from hidden.
    const auto items = promotions.list->List1->findItems("ABC", Qt::MatchExactly);
    QTest::mouseClick(promotions.list->List1->viewport(), Qt::LeftButton, {},
                      promotions.list->List1->visualItemRect(items.front()).center());
    errorLog.hide();
  }
  ~Editors() { errorLog.hide(); }
  void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
  Lines& fed() { return session.model.openPromotion.fedfile; }
  fs::path pack() const { return session.model.packFolder(); }
  std::vector<fs::path> packFiles() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(pack()))
      if (e.is_regular_file()) files.push_back(e.path().filename());
    std::sort(files.begin(), files.end());
    return files;
  }
  // Item texts of one authority figure combo, in order, for comparing whole lists.
  QStringList entries(int slot) const {
    QStringList texts;
    for (int i = 0; i < figures->AuthFigCombo[slot]->count(); ++i)
      texts << figures->AuthFigCombo[slot]->itemText(i);
    return texts;
  }
};

TEST(AuthorityFiguresScreenTest, opensFromOverviewWithTheSplitsRowsAndHeadings) {
  {
    Editors s("No");
    ASSERT_EQ(s.window.currentScreen(), &s.overview);
    s.click(s.overview.LblAuthFigs);
    ASSERT_EQ(s.window.currentScreen(), s.figures);
    EXPECT_FALSE(s.figures->BrandHeader1->isVisible());
    EXPECT_FALSE(s.figures->BrandHeader2->isVisible());
    // With no split only the first two slots show, and the combos do not accept typed names.
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(s.figures->AuthFigCombo[slot]->isVisible(), slot < 2);
      EXPECT_EQ(s.figures->AuthFigTitle[slot]->isVisible(), slot < 2);
      EXPECT_EQ(s.figures->figureCaptions[slot]->isVisible(), slot < 2);
      EXPECT_FALSE(s.figures->AuthFigCombo[slot]->isEditable());
    }
    // The choices start with - None - and then list the roster names.
    EXPECT_THAT(s.entries(0), ElementsAre("- None -", "Ava Stone", "Cal Reed", "Max Power", "Tag One", "Tag Two"));
    EXPECT_EQ(s.figures->AuthFigCombo[0]->currentText(), "Ava Stone");
    EXPECT_EQ(s.figures->AuthFigTitle[0]->text(), "General Manager");
    EXPECT_EQ(s.figures->AuthFigCombo[1]->currentText(), "- None -");
    // Slot 2 is hidden and has no current entry when there is no split.
    EXPECT_EQ(s.figures->AuthFigCombo[2]->currentIndex(), -1);
    EXPECT_EQ(s.figures->PowerFigName()[0], "Ava Stone");
    EXPECT_EQ(s.figures->PowerFigTitle()[0], "General Manager");
  }
  Editors s("Yes");
  // Moving Max Power to Brand 2 takes him out of slot 0's list and puts him into slot 2's, so
  // slots 0 and 1 offer brand 1's roster and slot 2 offers brand 2's.
  s.session.model.roster[0].BrandAssignment = "Brand 2";  // Max Power
  s.click(s.overview.LblAuthFigs);
  EXPECT_TRUE(s.figures->BrandHeader1->isVisible());
  EXPECT_EQ(s.figures->BrandHeader1->text(), "Brand 1 - Raw");
  EXPECT_EQ(s.figures->BrandHeader2->text(), "Brand 2 - Smack");
  EXPECT_TRUE(s.figures->AuthFigCombo[3]->isVisible());
  EXPECT_FALSE(s.entries(0).contains("Max Power"));
  EXPECT_TRUE(s.entries(2).contains("Max Power"));
  EXPECT_EQ(s.figures->AuthFigCombo[2]->currentText(), "- None -");
}

TEST(AuthorityFiguresScreenTest, confirmReportsErrorsThenCommitsAndReturns) {
  Editors s("No");
  s.click(s.overview.LblAuthFigs);
  const Lines before = s.fed();
  // Slot 0 keeps its title General Manager with no figure, and slot 1 gets a figure whose title is
  // only "-". The report names both, numbering slots from 1, and treats the "-" title as missing.
  ASSERT_TRUE(setChoiceText(s.figures->AuthFigCombo[0], "- None -"));
  EXPECT_EQ(s.figures->PowerFigName()[0], "");
  ASSERT_TRUE(setChoiceText(s.figures->AuthFigCombo[1], "Max Power"));
  QTest::keyClicks(s.figures->AuthFigTitle[1], "-");
  s.click(s.figures->ConfirmButton);
  ASSERT_TRUE(s.errorLog.isVisible());
  EXPECT_EQ(s.errorLog.action(), "Close Window");
  EXPECT_EQ(s.errorLog.ErrorLogText->toPlainText().toStdString(),
            std::string(kErrorsHeading) +
                "\n\n- Job Title entered for Authority Figure #1 but no Authority Figure chosen."
                "\n- Job Title missing for Authority Figure #2.");
  EXPECT_EQ(s.window.currentScreen(), s.figures);
  EXPECT_EQ(s.fed(), before);
  s.errorLog.hide();

  // With both fixed, the confirm returns to the overview, whose caption counts one filled figure,
  // and writes the figure's name and title lines.
  s.figures->AuthFigTitle[0]->clear();
  setEditText(s.figures->AuthFigTitle[1], QStringLiteral("Champ"));
  s.click(s.figures->ConfirmButton);
  EXPECT_FALSE(s.errorLog.isVisible());
  ASSERT_EQ(s.window.currentScreen(), &s.overview);
  EXPECT_EQ(s.overview.LblAuthFigs->text(), "Authority Figures (1)");
  EXPECT_EQ(backColour(s.overview.LblAuthFigs), toQColor(StatusGreen));
  EXPECT_EQ(s.fed()[fedIdx(L::authorityFigureLine(0, L::AuthorityFigureName))], "");
  EXPECT_EQ(s.fed()[fedIdx(L::authorityFigureLine(1, L::AuthorityFigureName))], "Max Power");
  EXPECT_EQ(s.fed()[fedIdx(L::authorityFigureLine(1, L::AuthorityFigureTitle))], "Champ");
}

TEST(AuthorityFiguresScreenTest, cancelNoStaysYesReturnsUnchanged) {
  Editors s("Yes");
  const QString caption = s.overview.LblAuthFigs->text();
  s.click(s.overview.LblAuthFigs);
  const Lines before = s.fed();
  setEditText(s.figures->AuthFigTitle[0], QStringLiteral("Boss"));
  s.fakes.dialogs.answer(Answer::No);
  s.click(s.figures->CancelButton);
  EXPECT_EQ(s.window.currentScreen(), s.figures);
  s.fakes.dialogs.answer(Answer::Yes);
  s.click(s.figures->CancelButton);
  // Both clicks asked the same question. The No left the editor open, and the Yes returned with
  // the fed lines and the caption unchanged.
  EXPECT_EQ(s.fakes.dialogs.take(), std::vector<ShownBox>(2, questionBox(kCancelQuestion)));
  EXPECT_EQ(s.window.currentScreen(), &s.overview);
  EXPECT_EQ(s.fed(), before);
  EXPECT_EQ(s.overview.LblAuthFigs->text(), caption);
  s.click(s.overview.LblAuthFigs);  // reopening shows the stored values
  EXPECT_EQ(s.figures->AuthFigTitle[0]->text(), "General Manager");
}

TEST(DivisionsScreenTest, warningsKeepEverythingAndNoAndBackDropTyping) {
  Editors s;
  s.fed()[fedIdx(L::divisionLine(1))] = "Heavy";
  const QString caption = s.overview.LblDivisions->text();
  s.click(s.overview.LblDivisions);
  ASSERT_EQ(s.window.currentScreen(), s.divisions);
  EXPECT_EQ(s.divisions->DivTxt[0]->text(), "Heavy");
  EXPECT_EQ(s.divisions->DivTxt[1]->text(), "");
  EXPECT_EQ(s.divisions->DivTxt[9]->objectName(), "Div10Txt");
  const Lines before = s.fed();

  setEditText(s.divisions->DivTxt[1], QStringLiteral("Heavy"));
  setEditText(s.divisions->DivTxt[2], QStringLiteral("-"));
  // A Yes to the question still leads to two warnings, one for the repeated Heavy and one for the
  // dash. The editor keeps the typing and writes no line.
  s.fakes.dialogs.answer(Answer::Yes);
  s.click(s.divisions->SaveButton);
  EXPECT_EQ(s.fakes.dialogs.take(),
            (std::vector<ShownBox>{questionBox("Confirm changes?"),
                                   warningBox(QString::fromLatin1(kDuplicateDivisionsMessage)),
                                   warningBox(QString::fromLatin1(kDashDivisionMessage))}));
  EXPECT_EQ(s.window.currentScreen(), s.divisions);
  EXPECT_EQ(s.divisions->DivTxt[2]->text(), "-");
  EXPECT_EQ(s.fed(), before);

  setEditText(s.divisions->DivTxt[2], QStringLiteral("Tag"));
  s.fakes.dialogs.answer(Answer::No);
  s.click(s.divisions->SaveButton);
  // No keeps the typed text; Back then leaves without asking and drops it, so reopening shows the
  // stored empty slot.
  EXPECT_EQ(s.fakes.dialogs.take(), std::vector<ShownBox>{questionBox("Confirm changes?")});
  EXPECT_EQ(s.divisions->DivTxt[2]->text(), "Tag");
  s.click(s.divisions->BackButton);
  EXPECT_TRUE(s.fakes.dialogs.take().empty());
  EXPECT_EQ(s.window.currentScreen(), &s.overview);
  EXPECT_EQ(s.fed(), before);
  EXPECT_EQ(s.overview.LblDivisions->text(), caption);
  s.click(s.overview.LblDivisions);
  EXPECT_EQ(s.divisions->DivTxt[1]->text(), "");
}

TEST(DivisionsScreenTest, bothConfirmsReachTheFileThroughSave) {
  Editors s("Yes");
  const Lines onDisk = *readLines(s.session.model.packFolder() / "abc.fed");
  s.session.model.roster[0].BrandAssignment = "Brand 2";
  s.click(s.overview.LblDivisions);
  setEditText(s.divisions->DivTxt[0], QStringLiteral("Heavy"));
  // Heavy and "heavy " differ in case and a trailing space, and they are accepted together, giving
  // the caption Divisions (2).
  setEditText(s.divisions->DivTxt[4], QStringLiteral("heavy "));
  s.fakes.dialogs.answer(Answer::Yes);
  s.click(s.divisions->SaveButton);
  EXPECT_EQ(s.fakes.dialogs.take(), std::vector<ShownBox>{questionBox("Confirm changes?")});
  ASSERT_EQ(s.window.currentScreen(), &s.overview);
  EXPECT_EQ(s.overview.LblDivisions->text(), "Divisions (2)");

  s.click(s.overview.LblAuthFigs);
  ASSERT_TRUE(setChoiceText(s.figures->AuthFigCombo[2], "Max Power"));
  setEditText(s.figures->AuthFigTitle[2], QStringLiteral("Owner"));
  s.click(s.figures->ConfirmButton);
  ASSERT_EQ(s.window.currentScreen(), &s.overview);
  EXPECT_EQ(s.overview.LblAuthFigs->text(), "Authority Figures (2)");

  // Save goes back to the list and writes abc.fed, which keeps its line count and differs from the
  // earlier file only in the four lines the two editors confirmed.
  s.click(s.overview.Label10);
  EXPECT_EQ(s.window.currentScreen(), s.promotions.list);
  const Lines saved = *readLines(s.session.model.packFolder() / "abc.fed");
  ASSERT_EQ(saved.size(), onDisk.size());
  Lines expected = onDisk;
  expected[fedIdx(L::authorityFigureLine(2, L::AuthorityFigureName))] = "Max Power";
  expected[fedIdx(L::authorityFigureLine(2, L::AuthorityFigureTitle))] = "Owner";
  expected[fedIdx(L::divisionLine(1))] = "Heavy";
  expected[fedIdx(L::divisionLine(5))] = "heavy ";
  EXPECT_EQ(saved, expected);
}

TEST(GeneralDetailsSaveTest, aConfirmedNewPromotionIsTheTemplateWithTheConfirmedLines) {
  Editors s;
  // ABC starts open, so Back, answered Yes, returns to the list before a new promotion is begun.
  s.fakes.dialogs.answer(Answer::Yes);
  s.click(s.overview.Label9);  // back to the list
  s.fakes.dialogs.take();
  const std::vector<fs::path> before = s.packFiles();
  s.click(s.promotions.list->Label4);
  s.click(s.overview.LblGenDetails);
  ASSERT_EQ(s.window.currentScreen(), s.details);
  s.details->LongNameTxt->setText("New One");
  s.details->PromDesc = "Fresh";
  // Initials that would leave the pack folder are refused and create nothing.
  for (const char* bad : {"../up", "a/b", "..", "-NEW-"}) {
    s.details->InitialsTxt->setText(bad);
    s.click(s.details->Label34);
    EXPECT_TRUE(s.errorLog.isVisible()) << bad;
    s.errorLog.hide();
    EXPECT_EQ(s.window.currentScreen(), s.details);
  }
  // Still two promotions in the table, so none of the refused initials added one.
  EXPECT_EQ(s.session.model.fedTable.size(), 2u);
  s.details->InitialsTxt->setText("NEW");
  s.click(s.details->Label34);
  ASSERT_EQ(s.window.currentScreen(), &s.overview) << s.session.checks.FedErrors;
  EXPECT_EQ(backColour(s.overview.LblGenDetails), toQColor(StatusGreen));
  EXPECT_TRUE(s.overview.LblAuthFigs->isEnabled());
  EXPECT_EQ(s.packFiles(), before);  // nothing on disk before Save

  s.click(s.overview.Label10);
  s.fakes.dialogs.take();
  const auto bytes = readBytes(s.pack() / "new.fed");
  ASSERT_TRUE(bytes);
  // The saved file is the new promotion template with only these lines replaced; NA is the stored
  // value for no owner.
  Lines expected = NewPromotionTemplate();
  for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
           {L::FedInitials, "NEW"}, {L::FedLongName, "New One"}, {L::FedLogo, "default.jpg"},
           {L::FedDescription, "Fresh"}, {L::FedOwner, "NA"}, {L::FedTrainingCampName, ""},
           {L::FedTrainingCampLevel, "0"}, {L::FedHouseProdValues, "1"}})
    expected[fedIdx(n)] = text;
  ASSERT_EQ(expected.size(), 164u);
  EXPECT_EQ(splitLines(*bytes), expected);
  EXPECT_EQ(*bytes, joinLines(expected));  // CR LF after every line
}

TEST(GeneralDetailsSaveTest, aRenameKeepsEveryFileName) {
  Editors s;
  const std::vector<fs::path> before = s.packFiles();
  s.click(s.overview.LblGenDetails);
  // ABC's file keeps its name after the initials become QRS; only the initials line inside it
  // changes.
  s.details->InitialsTxt->setText("QRS");
  s.click(s.details->Label34);
  ASSERT_EQ(s.window.currentScreen(), &s.overview) << s.session.checks.FedErrors;
  EXPECT_EQ(s.overview.label1->text(), "Promotion Overview (QRS)");
  s.click(s.overview.Label10);
  s.fakes.dialogs.take();
  EXPECT_EQ(s.packFiles(), before);
  EXPECT_EQ((*readLines(s.pack() / "abc.fed"))[fedIdx(L::FedInitials)], "QRS");
}

// The list counts and filters a promotion by the level and country its General
// Details confirmed, without the pack being opened again; Back puts them back.
TEST(GeneralDetailsSaveTest, aNewLevelAndCountryReachTheListAtOnce) {
  Editors s;
  PromotionListScreen& list = *s.promotions.list;
  // Chooses a filter entry and returns the names the list then shows.
  const auto listed = [&list](int filter) {
    setChoice(list.FilterCombo, filter);
    QStringList entries;
    for (int i = 0; i < list.List1->count(); ++i) entries << list.List1->item(i)->text();
    return entries;
  };
  // Opens general details, chooses level 6 and the second base toggle (UK), and confirms back to
  // the overview.
  const auto confirmLevel6InUK = [&s] {
    s.click(s.overview.LblGenDetails);
    s.click(s.details->LevelToggles[5]);
    s.click(s.details->BaseToggles[1]);
    s.click(s.details->Label34);
    ASSERT_EQ(s.window.currentScreen(), &s.overview) << s.session.checks.FedErrors;
  };
  // Filter combo indices this test relies on.
  constexpr int kUK = 2, kLevel4 = 8, kLevel6 = 10;
  const QStringList level4 = listed(kLevel4);
  ASSERT_TRUE(level4.contains("ABC"));
  ASSERT_FALSE(listed(kUK).contains("ABC"));

  confirmLevel6InUK();
  s.fakes.dialogs.answer(Answer::Yes);
  s.click(s.overview.Label9);  // Back: nothing saved
  s.fakes.dialogs.take();
  // After Back the list again follows the stored level: ABC is still under level 4 and not under
  // level 6.
  EXPECT_EQ(listed(kLevel4), level4);
  EXPECT_FALSE(listed(kLevel6).contains("ABC"));

  setChoice(list.FilterCombo, 0);
  // LevelCounts[3] holds the level 4 count under Show All.
  const int level4Count = list.LevelCounts[3]->text().toInt();
  const auto items = list.List1->findItems("ABC", Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  QTest::mouseClick(list.List1->viewport(), Qt::LeftButton, {},
                    list.List1->visualItemRect(items.front()).center());
  s.errorLog.hide();
  ASSERT_EQ(s.window.currentScreen(), &s.overview);
  confirmLevel6InUK();
  s.click(s.overview.Label10);  // Save
  s.fakes.dialogs.take();
  ASSERT_EQ(s.window.currentScreen(), &list);
  EXPECT_EQ(list.FilterCombo->currentIndex(), 0);  // "Show All", refreshed by the Save
  EXPECT_EQ(list.LevelCounts[3]->text().toInt(), level4Count - 1);
  // ABC is now the only level 6 promotion, counted by LevelCounts[5].
  EXPECT_EQ(list.LevelCounts[5]->text(), "1");
  EXPECT_EQ(listed(kLevel6), QStringList{"ABC"});
  EXPECT_TRUE(listed(kUK).contains("ABC"));
}

}  // namespace
}  // namespace editor
