/*
 * Tests drive the relationships screen through its widgets: clicks on list entries and label
 * buttons, combo indices and happiness text, with fake dialogs answering each question Yes or No.
 * The fixture seeds four federations with ABC as the promotion being edited, makes the overview a
 * screen of the main window, and records every section label passed to sectionConfirmed and every
 * return to the overview. Each test checks the stage, the list texts, the panel widgets, the
 * dialogs shown and the model's relationship list. Panel confirms change only the screen's working
 * copy. Label34 commits that copy, and savedBytes turns the model list into file bytes so a commit
 * can be compared with what the writer produces.
 */
#include "relationships_feuds/RelationshipsScreen.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <sstream>

#include "common/text_file.h"
#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "pack/promrel_file.h"
#include "support/FakeServices.h"
#include "support/promotion_fixture.h"
#include "support/temp_dir.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"

namespace editor {
namespace {

using ::testing::ElementsAre;

const QString kStart = QString::fromLatin1(kStartInfo);
const QString kPanel = QString::fromLatin1(kPanelInfo);

class RelationshipsScreenTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so fakes and session exist before the window, error
  // log and screen that take references to them.
  RelationshipsScreenTest() {
    for (const char* initials : {"ABC", "XYZ", "DEF", "QRS"}) {
      FedTableRow row;
      row.ListOfFedInitials = initials;
      session.model.fedTable.push_back(row);
    }
    // With ABC as the edited promotion, each existing pair is listed as "ABC x partner", and the
    // Create New list offers the other initials that have no pair with ABC yet.
    session.model.openPromotion.PromEditing = "ABC";
    window.addScreen(overview);
    window.show();
    // Tests read confirmed to see which section label a commit produced; it stays empty when the
    // editor is left without committing.
    screen->sectionConfirmed = [this](const FedSectionLabel& l) { confirmed.push_back(l); };
    // Switches back the way the overview's own flow would, and counts the switch so tests can tell
    // whether the editor closed.
    screen->returnToPromotionOverview = [this](QWidget* caller) {
      window.SwitchScreen(caller, overview);
      ++returns;
    };
  }
  ~RelationshipsScreenTest() override { errorLog.hide(); }

  void open() { screen->openFrom(overview); }
  // Texts come back in display order, so ElementsAre also checks the sort order of the list.
  QStringList list() const {
    QStringList texts;
    for (int i = 0; i < screen->List1->count(); ++i) texts << screen->List1->item(i)->text();
    return texts;
  }
  // Clicks the centre of the item's rectangle, as a user would. A missing entry fails the test and
  // returns from this helper only, so the caller keeps running.
  void choose(const QString& entry) {
    const auto found = screen->List1->findItems(entry, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
    const QRect r = screen->List1->visualItemRect(found.first());
    QTest::mouseClick(screen->List1->viewport(), Qt::LeftButton, {}, r.center());
  }
  void click(LabelButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
  // Index 0 of each combo is "- Nothing -". Types 0 and 0 together ask to end the relationship.
  void setPanel(int type1, int type2, const QString& happy1, const QString& happy2) {
    screen->PromRelCombo1->setCurrentIndex(type1);
    screen->PromRelCombo2->setCurrentIndex(type2);
    screen->Prom1HappyTxt->setText(happy1);
    screen->Prom2HappyTxt->setText(happy2);
  }
  // The panel Confirm answered Yes to `question`.
  std::vector<ShownBox> confirmPanel(const QString& question) {
    // Yes is queued before the click so the first question shown is accepted. take returns every
    // box shown since the last take: the question first, then any warnings. An empty result
    // therefore means the panel was accepted with no warning.
    fakes.dialogs.answer(Answer::Yes);
    click(screen->SubButton1);
    auto boxes = fakes.dialogs.take();
    EXPECT_FALSE(boxes.empty());
    if (!boxes.empty()) {
      EXPECT_EQ(boxes.front(), questionBox(question));
      boxes.erase(boxes.begin());
    }
    return boxes;
  }
  // The panel's visibility is judged by its first combo, which is hidden outside the Create and
  // Edit stages.
  bool panelShown() const { return screen->PromRelCombo1->isVisible(); }

  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  ErrorLogWindow errorLog{session, fakes.programEnd, &window};
  QWidget* overview = new QWidget;
  RelationshipsScreen* screen =
      new RelationshipsScreen(session, fakes.services, window, errorLog);
  std::vector<FedSectionLabel> confirmed;
  int returns = 0;
};

TEST_F(RelationshipsScreenTest, fourStagesWithTheirTextsListsAndButtons) {
  session.model.PromRelList = {promRel("ABC", "XYZ", "OWN", "UMB", "50", "50")};
  open();
  EXPECT_EQ(window.currentScreen(), screen);
  // Start is checked again after each way back, to prove that leaving a later stage restores every
  // widget.
  const auto startShown = [&] {
    EXPECT_EQ(screen->stage(), PromRelStage::Start);
    EXPECT_EQ(screen->InfoLabel->text(), kStart);
    EXPECT_THAT(list(), ElementsAre("- Create New -", "ABC x XYZ"));
    EXPECT_TRUE(screen->List1->isVisible());
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(screen->Label17->isEnabled());
    EXPECT_TRUE(screen->Label34->isEnabled());
  };
  startShown();

  choose("- Create New -");
  EXPECT_EQ(screen->stage(), PromRelStage::New);
  EXPECT_EQ(screen->InfoLabel->text(), "Create relationship between ABC and which promotion?");
  // ABC is left out as itself and XYZ because it already has a pair, leaving DEF and QRS from the
  // four seeded rows.
  EXPECT_THAT(list(), ElementsAre("- Back -", "DEF", "QRS"));
  EXPECT_FALSE(screen->Label17->isEnabled());
  EXPECT_FALSE(screen->Label34->isEnabled());
  // Label17 is disabled outside Start, so this click must not start the cancel question.
  click(screen->Label17);  // disabled: nothing asked
  choose("- Back -");
  startShown();

  choose("- Create New -");
  choose("QRS");
  EXPECT_EQ(screen->stage(), PromRelStage::Create);
  EXPECT_EQ(screen->partner(), "QRS");
  EXPECT_EQ(screen->InfoLabel->text(), kPanel);
  EXPECT_TRUE(panelShown());
  EXPECT_FALSE(screen->List1->isVisible());
  EXPECT_FALSE(screen->Label34->isEnabled());
  EXPECT_EQ(screen->ComboLabel1->text(), "For ABC:");
  EXPECT_EQ(screen->ComboLabel2->text(), "For QRS:");
  EXPECT_EQ(screen->PromRelCombo1->itemText(1), "1) They own QRS");
  EXPECT_EQ(screen->PromRelCombo2->itemText(6), "6) They can use ABC's Lower, Mid and Upper Carders");
  EXPECT_EQ(screen->PromRelCombo1->currentText(), "- Nothing -");
  EXPECT_EQ(screen->Prom1HappyName->text(), "ABC");
  EXPECT_EQ(screen->Prom2HappyName->text(), "QRS");
  // A new relationship starts each side's happiness at "80".
  EXPECT_EQ(screen->Prom1HappyTxt->text(), "80");
  EXPECT_EQ(screen->Prom2HappyTxt->text(), "80");
  EXPECT_EQ(screen->SubButton1->text(), "Confirm New Relationship");
  EXPECT_FALSE(screen->PromRelCombo1->isEditable());
  QTest::keyClicks(screen->Prom1HappyTxt, "5");
  EXPECT_EQ(screen->Prom1HappyTxt->text(), "805");
  // The happiness field holds three characters: "80" plus "5" gives "805", and a further "5" is
  // rejected.
  QTest::keyClicks(screen->Prom1HappyTxt, "5");
  EXPECT_EQ(screen->Prom1HappyTxt->text(), "805");  // three characters at most
  click(screen->SubButton2);
  startShown();

  choose("ABC x XYZ");
  EXPECT_EQ(screen->stage(), PromRelStage::Edit);
  EXPECT_EQ(screen->InfoLabel->text(), kPanel);
  EXPECT_EQ(screen->SubButton1->text(), "Confirm Changes");
  click(screen->SubButton2);
  startShown();
  EXPECT_EQ(session.model.PromRelList.size(), 1u);
}

TEST_F(RelationshipsScreenTest, newOfferFollowsPairsAddedOrEndedInTheVisit) {
  // DEF x ABC is stored with ABC on side B, yet it is still listed as "ABC x DEF" and DEF is not
  // offered, so pairs are matched from either side.
  session.model.PromRelList = {promRel("DEF", "ABC", "1", "2", "50", "50"),
                               promRel("XYZ", "QRS", "OWN", "UMB", "50", "50")};
  open();
  choose("- Create New -");
  // The table order is XYZ, DEF, QRS, but the offer reads QRS, XYZ, so offered partners are
  // sorted.
  EXPECT_THAT(list(), ElementsAre("- Back -", "QRS", "XYZ"));
  choose("XYZ");
  // Happiness "5.5" passes the panel checks; a decimal value is accepted.
  setPanel(4, 5, "70", "5.5");
  EXPECT_TRUE(confirmPanel("Add this Promotion Relationship to the Data Pack?").empty());
  EXPECT_THAT(list(), ElementsAre("- Create New -", "ABC x DEF", "ABC x XYZ"));

  choose("ABC x DEF");
  setPanel(0, 0, "50", "50");
  EXPECT_TRUE(confirmPanel("End the Promotion Relationship that these two promotions have?").empty());
  EXPECT_THAT(list(), ElementsAre("- Create New -", "ABC x XYZ"));
  choose("- Create New -");
  // Once the DEF pair is ended within the visit, DEF is offered as a partner again.
  EXPECT_THAT(list(), ElementsAre("- Back -", "DEF", "QRS"));

  // Nothing reaches the model before the editor's Confirm.
  EXPECT_EQ(session.model.PromRelList.size(), 2u);
  // Index 1 is the new pair: the DEF record is gone and the XYZ x QRS record sits at 0. It stores
  // ABC on side A and keeps the partner's happiness exactly as typed.
  EXPECT_THAT(Lines({screen->workingCopy().records[1].PromRelInitialsA,
                     screen->workingCopy().records[1].PromRelHappinessB}),
              ElementsAre("ABC", "5.5"));
}

TEST_F(RelationshipsScreenTest, editPanelOfARecordStoredFromTheOtherSide) {
  // Stored as XYZ, ABC, so the panel swaps sides: ABC's code OWN shows as combo item 1 and
  // happiness 90, while XYZ's UMB shows as item 2 and happiness 60.
  session.model.PromRelList = {promRel("XYZ", "ABC", "UMB", "OWN", "60", "90"),
                               promRel("ABC", "DEF", "OWN ", "-", "7", "")};
  open();
  EXPECT_THAT(list(), ElementsAre("- Create New -", "ABC x DEF", "ABC x XYZ"));
  choose("ABC x XYZ");
  EXPECT_EQ(screen->partner(), "XYZ");
  EXPECT_EQ(screen->ComboLabel1->text(), "For ABC:");
  EXPECT_EQ(screen->ComboLabel2->text(), "For XYZ:");
  EXPECT_EQ(screen->PromRelCombo1->currentText(), "1) They own XYZ");
  EXPECT_EQ(screen->PromRelCombo2->currentText(), "2) They are owned by ABC");
  EXPECT_EQ(screen->Prom1HappyTxt->text(), "90");
  EXPECT_EQ(screen->Prom2HappyTxt->text(), "60");
  click(screen->SubButton2);

  choose("ABC x DEF");
  // A code must match exactly, so "OWN " with its trailing space selects no item. "-" selects "-
  // Nothing -", and an empty happiness is shown empty.
  EXPECT_EQ(screen->PromRelCombo1->currentIndex(), -1);  // "OWN " is no code
  EXPECT_EQ(screen->PromRelCombo1->currentText(), "");
  EXPECT_EQ(screen->PromRelCombo2->currentText(), "- Nothing -");
  EXPECT_EQ(screen->Prom2HappyTxt->text(), "");
}

TEST_F(RelationshipsScreenTest, panelQuestionsAndNoKeepThePanel) {
  session.model.PromRelList = {promRel("ABC", "XYZ", "OWN", "UMB", "50", "50")};
  open();
  choose("ABC x XYZ");
  // With both types at 0 the panel asks to end the pair; any other choice asks to confirm the
  // details.
  struct Case {
    int type1, type2;
    const char* question;
  } cases[] = {{0, 0, "End the Promotion Relationship that these two promotions have?"},
               {4, 0, "Confirm the details of this Promotion Relationship?"}};
  for (const Case& c : cases) {
    setPanel(c.type1, c.type2, "1", "2");
    // Answering No must keep the stage, the panel and every typed value.
    fakes.dialogs.answer(Answer::No);
    click(screen->SubButton1);
    EXPECT_THAT(fakes.dialogs.take(), ElementsAre(questionBox(QString::fromLatin1(c.question))));
    EXPECT_EQ(screen->stage(), PromRelStage::Edit);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(screen->PromRelCombo1->currentIndex(), c.type1);
    EXPECT_EQ(screen->Prom2HappyTxt->text(), "2");
  }
  click(screen->SubButton2);
  choose("- Create New -");
  choose("DEF");
  fakes.dialogs.answer(Answer::No);
  click(screen->SubButton1);
  EXPECT_THAT(fakes.dialogs.take(),
              ElementsAre(questionBox("Add this Promotion Relationship to the Data Pack?")));
  EXPECT_EQ(screen->stage(), PromRelStage::Create);

  // Every failed check shows its own warning; nothing changes.
  setPanel(1, 3, "", "50");
  // Type 1 against type 3 is an invalid pair and the empty happiness is incomplete. Each check
  // adds its own warning in this order, and the working copy keeps its single record.
  EXPECT_THAT(confirmPanel("Add this Promotion Relationship to the Data Pack?"),
              ElementsAre(warningBox("This is not a valid combination for a Promotion Relationship."),
                          warningBox("Promotion Happiness is incomplete.")));
  EXPECT_EQ(screen->stage(), PromRelStage::Create);
  EXPECT_EQ(screen->PromRelCombo2->currentIndex(), 3);
  EXPECT_EQ(screen->workingCopy().records.size(), 1u);
}

TEST_F(RelationshipsScreenTest, editorCancelAnsweredYesDropsTheWholeVisit) {
  session.model.PromRelList = {promRel("ABC", "XYZ", "OWN", "UMB", "50", "50")};
  open();
  choose("- Create New -");
  choose("DEF");
  setPanel(4, 4, "50", "50");
  confirmPanel("Add this Promotion Relationship to the Data Pack?");
  choose("ABC x XYZ");
  setPanel(0, 0, "50", "50");
  confirmPanel("End the Promotion Relationship that these two promotions have?");
  EXPECT_THAT(list(), ElementsAre("- Create New -", "ABC x DEF"));

  // Label17 asks this question before leaving; the CRLF line breaks are part of the text compared.
  const QString question = QStringLiteral("No changes will be made.\r\n\r\nContinue?");
  fakes.dialogs.answer(Answer::No);
  click(screen->Label17);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(questionBox(question)));
  EXPECT_EQ(returns, 0);

  // Yes returns to the overview without a section label, and the model keeps its original XYZ
  // pair, dropping both the DEF addition and the ending.
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label17);
  EXPECT_THAT(fakes.dialogs.take(), ElementsAre(questionBox(question)));
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_TRUE(confirmed.empty());
  ASSERT_EQ(session.model.PromRelList.size(), 1u);
  EXPECT_EQ(session.model.PromRelList[0].PromRelInitialsB, "XYZ");

  // Reopening rebuilds the list from the model, so nothing from the dropped visit survives.
  open();
  EXPECT_THAT(list(), ElementsAre("- Create New -", "ABC x XYZ"));
}

TEST_F(RelationshipsScreenTest, editorConfirmErrorsAreShownAndNothingIsCommitted) {
  // OWN on both sides is an invalid pair, and happiness "0" for ABC is rejected as an invalid
  // value.
  session.model.PromRelList = {promRel("XYZ", "ABC", "OWN", "OWN", "50", "0")};
  // The stale text must be replaced: the log shows only the heading and the two current errors.
  session.checks.FedErrors = "stale";
  open();
  click(screen->Label34);
  EXPECT_TRUE(errorLog.isVisible());
  EXPECT_EQ(errorLog.ErrorLogText->toPlainText(),
            QString::fromLatin1(kErrorsHeading) +
                "\n\n- The Promotion Relationship between XYZ and ABC is not a valid combination."
                "\n- The Promotion Relationship between XYZ and ABC contains an invalid value for "
                "Happiness of ABC.");
  // With errors the editor stays at Start on its own screen, commits nothing and leaves happiness
  // "0" in the model.
  EXPECT_EQ(errorLog.action(), "Close Window");
  EXPECT_EQ(window.currentScreen(), screen);
  EXPECT_EQ(screen->stage(), PromRelStage::Start);
  EXPECT_TRUE(confirmed.empty());
  EXPECT_EQ(returns, 0);
  EXPECT_EQ(session.model.PromRelList[0].PromRelHappinessB, "0");
}

// What the promotion overview's Save writes: the model's list through the
// relationships writer.
std::string savedBytes(const std::vector<PromRelRecord>& list) {
  // Writes into a fresh temporary directory and requires a clean write. "unreadable" stands in
  // when the file can't be read back, so the byte comparison then fails.
  TempDir dir;
  EXPECT_TRUE(writePromRelFile(PackPath::fromDisk(dir.path()), list).clean());
  return readBytes(dir.path() / kPromRelFileName).value_or("unreadable");
}

TEST_F(RelationshipsScreenTest, confirmLeavesTheListAsSaveWritesIt) {
  // Each record is twelve CRLF lines: two initials, two type codes, two happiness values, then six
  // more fields. This one involves neither side as ABC and holds a "junk" code, yet it is saved
  // byte for byte ahead of ABC's records.
  const std::string foreign =
      "XYZ\r\nQRS\r\njunk\r\nOWN\r\n0\r\n\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n";
  auto opened = promRelFromBytes(foreign + "DEF\r\nABC\r\n1\r\n2\r\n50\r\n40\r\n0\r\n0\r\n0\r\n-\r\n0\r\n-\r\n");
  session.model.PromRelList = opened.records;
  open();
  choose("ABC x DEF");
  // Combo index 6 is saved as code "3" and index 1 as "OWN", and the edited pair is rewritten with
  // ABC as side A.
  setPanel(6, 1, "75", "5.5");
  confirmPanel("Confirm the details of this Promotion Relationship?");
  choose("- Create New -");
  // XYZ is offered even though the XYZ x QRS record exists, because only pairs with ABC count.
  choose("XYZ");
  setPanel(2, 1, "80", "80");
  confirmPanel("Add this Promotion Relationship to the Data Pack?");
  // The commit reports a count of 2 while the saved list holds three records.
  click(screen->Label34);

  ASSERT_EQ(returns, 1);
  EXPECT_THAT(confirmed, ElementsAre(FedSectionLabel{true, FedSectionStatus::Green,
                                                     "Promotion Relationships (2)"}));
  EXPECT_EQ(savedBytes(session.model.PromRelList),
            foreign +
                "ABC\r\nDEF\r\n3\r\nOWN\r\n75\r\n5.5\r\n0\r\n0\r\n0\r\n-\r\n0\r\n-\r\n"
                "ABC\r\nXYZ\r\nUMB\r\nOWN\r\n80\r\n80\r\n0\r\n0\r\n0\r\n-\r\n0\r\n-\r\n");

  // Ending the last relationship leaves an empty file.
  session.model.PromRelList = {promRel("ABC", "XYZ", "1", "1", "9", "9")};
  // Ending the only pair commits a count of 0, and the writer then produces an empty file.
  open();
  choose("ABC x XYZ");
  setPanel(0, 0, "9", "9");
  confirmPanel("End the Promotion Relationship that these two promotions have?");
  click(screen->Label34);
  EXPECT_THAT(confirmed.back(),
              (FedSectionLabel{true, FedSectionStatus::Green, "Promotion Relationships (0)"}));
  EXPECT_EQ(savedBytes(session.model.PromRelList), "");
}

TEST_F(RelationshipsScreenTest, cutShortListOpensRefusesChangesAndStaysRed) {
  // One complete record, then a second cut short after its first line, so the read is marked
  // incomplete.
  const auto opened = promRelFromBytes(
      "ABC\r\nDEF\r\n1\r\n2\r\n50\r\n50\r\n0\r\n0\r\n0\r\n-\r\n0\r\n-\r\nABC\r\n");
  ASSERT_FALSE(opened.complete);
  session.model.PromRelList = opened.records;
  session.model.PromRelWhole = false;
  open();
  // The cut record has no side B, so it is listed as "ABC x " and sorts before "ABC x DEF".
  EXPECT_THAT(list(), ElementsAre("- Create New -", "ABC x ", "ABC x DEF"));
  choose("ABC x ");
  EXPECT_EQ(screen->ComboLabel2->text(), "For :");
  EXPECT_EQ(screen->PromRelCombo1->currentIndex(), -1);
  setPanel(4, 4, "50", "50");
  // While the list is incomplete, an edit is refused with a damaged-file warning after the Yes,
  // and the panel stays open.
  const auto boxes = confirmPanel("Confirm the details of this Promotion Relationship?");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, DialogIcon::Warning);
  EXPECT_THAT(boxes[0].text.toStdString(), ::testing::HasSubstr("\"promrel.qz1\" is damaged"));
  EXPECT_EQ(screen->stage(), PromRelStage::Edit);
  click(screen->SubButton2);

  click(screen->Label34);  // the partial record lacks its types and happiness
  EXPECT_TRUE(errorLog.isVisible());
  EXPECT_TRUE(confirmed.empty());

  // Ending the cut record is allowed. After that the list is whole again, the commit is Green with
  // one pair, and only the complete record is saved.
  choose("ABC x ");
  setPanel(0, 0, "1", "1");
  confirmPanel("End the Promotion Relationship that these two promotions have?");
  EXPECT_THAT(list(), ElementsAre("- Create New -", "ABC x DEF"));
  click(screen->Label34);
  EXPECT_THAT(confirmed, ElementsAre(FedSectionLabel{true, FedSectionStatus::Green,
                                                     "Promotion Relationships (1)"}));
  EXPECT_TRUE(session.model.PromRelWhole);
  EXPECT_EQ(savedBytes(session.model.PromRelList),
            "ABC\r\nDEF\r\n1\r\n2\r\n50\r\n50\r\n0\r\n0\r\n0\r\n-\r\n0\r\n-\r\n");
}

TEST_F(RelationshipsScreenTest, cutShortRecordOfOthersCommitsRed) {
  // A cut record involving neither side as ABC never appears in the list, but it keeps the list
  // incomplete.
  const auto opened = promRelFromBytes("XYZ\r\nQRS\r\nOWN\r\n");
  session.model.PromRelList = opened.records;
  session.model.PromRelWhole = opened.complete;
  open();
  EXPECT_THAT(list(), ElementsAre("- Create New -"));
  // Committing still sends a label, but it is Red with "(Error)", and the list stays marked
  // incomplete.
  click(screen->Label34);
  EXPECT_THAT(confirmed, ElementsAre(FedSectionLabel{true, FedSectionStatus::Red,
                                                     "Promotion Relationships (Error)"}));
  EXPECT_FALSE(session.model.PromRelWhole);
}

}  // namespace
}  // namespace editor
