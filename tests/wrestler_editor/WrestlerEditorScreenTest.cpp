/*
 * Exercises the wrestler editor screen through a fixture that wires it to a roster screen, a main
 * window, the session model, an error log and fake dialogs, random draws and web opener. Each test
 * opens a listed wrestler or creates a new one from the roster, clicks labels that act as buttons,
 * and then checks widget state, the dialogs raised, the edit box kinds requested and the session
 * model. Random draws must be queued before the action that consumes them, in the order it asks
 * for them. Dialog answers must likewise be set before the click that asks the question. Every
 * test starts from the roster built by editorRoster.
 */
#include "wrestler_editor/WrestlerEditorScreen.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "ui/session.h"
#include "roster/RosterScreen.h"
#include "roster/RosterWiring.h"
#include "pack/wrestlers_file.h"
#include "common/text_file.h"
#include "support/ScreenProbe.h"
#include "support/FakeServices.h"
#include "support/WrestlerEditorFixture.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "wrestler_editor/RandomizerWindow.h"
#include "wrestler_editor/StatsComparisonWindow.h"
#include "wrestler_editor/WrestlerEditorWiring.h"
#include "wrestler_editor/wrestler_record.h"

namespace editor {
namespace {
namespace fs = std::filesystem;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// "Ann" is an ABC Lower carder of Brand 2 in division slot 06, "Fay" a free
// agent, "Bob" twice.
std::vector<WrestlerRecord> editorRoster() {
  // Indices are fixed by this order: Ann is 0, the first Bob 1, Fay 2 and the second Bob 3; later
  // tests address the model by these positions.
  auto wrestlers = validRoster({"Ann", "Bob", "Fay", "Bob"});
  WrestlerRecord& ann = wrestlers[0];
  ann.ContractPromotion = "ABC";
  ann.BrandAssignment = "Brand 2";
  // Card role "1" shows as the first card role option, as the stored-wrestler test checks.
  ann.CardRole = "1";
  ann.IndieBookings = "Yes";
  ann.ContractExpiry = "June 2023";
  ann.WrestlerTags = "<BASE=UK><DIV=06>";
  // Only Fay is made a free agent, so clicks on her division or contract only explain and open
  // nothing.
  wrestlers[2].ContractPromotion = "Free Agent";
  wrestlers[2].ContractExpiry = "Free Agent";
  return wrestlers;
}

// Records the kind of each edit box the editor asks for instead of opening it, so tests can assert
// which box a click would open.
struct EditorFixture : WrestlerEditorFixture {
  std::vector<QString> boxesOpened;

  EditorFixture() : WrestlerEditorFixture(editorRoster()) {
    editor->openEditBox = [this](const QString& kind) { boxesOpened.push_back(kind); };
  }
  // Label4 on the roster screen starts a new wrestler and switches the window to the editor.
  void createWrestler() { click(roster->Label4); }
  void choosePromotion(const char* text) {
    // Fails the test at once if the combo has no item with this text, since later checks would be
    // meaningless.
    ASSERT_TRUE(setChoiceText(editor->PromotionCombo, QString::fromLatin1(text)));
  }
};

// An option counts as chosen when its background is ChosenNavy; other colours count as unchosen.
bool chosen(const QWidget* option) { return backColour(option) == toQColor(ChosenNavy); }

template <std::size_t N>
std::vector<bool> choices(const std::array<LabelButton*, N>& group) {
  std::vector<bool> out;
  for (LabelButton* b : group) out.push_back(chosen(b));
  return out;
}

// True when no widget is hidden; an empty list yields true.
bool shown(const std::vector<QWidget*>& widgets) {
  for (QWidget* w : widgets)
    if (w->isHidden()) return false;
  return true;
}
// True only when every widget is hidden; also true for an empty list, so shown and hidden are not
// opposites.
bool hidden(const std::vector<QWidget*>& widgets) {
  for (QWidget* w : widgets)
    if (!w->isHidden()) return false;
  return true;
}

TEST(WrestlerEditorScreenTest, theControlsBearTheirNames) {
  EditorFixture f;
  // notNamedOnce returns the names not found exactly once among the editor's children, so an empty
  // list means each name is unique and present.
  EXPECT_EQ(notNamedOnce(f.editor, {"ProfilePic", "Label4", "Label1", "Label5", "Label6",
                                    "infoi", "Shape1", "infoi2", "Shape3", "Label24", "Label31",
                                    "DOBHeader", "Label35", "Label40", "Label43", "Label47",
                                    "Label51", "WeightHeader", "HeightHeader", "DebutHeader",
                                    "Label53", "CompareLabel", "RndButton", "Label32", "Label8",
                                    "Label29", "Label7", "Label34", "BaseUSA", "BaseOther"}),
            QStringList());
  const std::vector<std::pair<const char*, const char*>> headings = {
      {"Label35", "Ring Style"}, {"Label40", "Tag Team"}, {"Label43", "Contract"},
      {"Label47", "Finisher"},   {"Label51", "Division"}, {"Label53", "Status"},
      {"Label24", "DRAW"},       {"Label31", "CONDITION"}};
  // The streamed name identifies which heading failed.
  for (const auto& [name, caption] : headings)
    EXPECT_EQ(f.editor->findChild<QLabel*>(name)->text(), caption) << name;
}

// A freshly created wrestler shows fixed defaults and the first option of each group before any
// contract is chosen.
TEST(WrestlerEditorScreenTest, newWrestlerShowsTheDefaultsAndTheScreensFirstChoices) {
  EditorFixture f;
  f.createWrestler();
  WrestlerEditorScreen* e = f.editor;
  ASSERT_EQ(f.window.currentScreen(), e);
  EXPECT_TRUE(e->isNew());
  EXPECT_EQ(e->NormalNameTxt->text(), "");
  EXPECT_EQ(e->DrawTxt->text(), "50");
  EXPECT_EQ(e->MoraleTxt->text(), "75");
  EXPECT_EQ(e->DescText->toPlainText(), "Click to enter a description.");
  EXPECT_EQ(e->ContractExpires->text(), "N/A");
  EXPECT_EQ(e->Finisher->text(), "Un-named (Pin)");
  EXPECT_EQ(e->PromotionCombo->currentText(), "Free Agent");
  EXPECT_THAT(e->readState().PromotionComboItems, ElementsAre("Free Agent", "ABC", "NOD", "Other..."));
  // Free agents have no contract, so the contract-only controls start hidden.
  EXPECT_TRUE(hidden(e->contractedControls()));
  EXPECT_THAT(choices(e->dispositionGroup()), ElementsAre(true, false));

  // Given a contract, the hidden groups show what the screen started with.
  f.fakes.random.queueBetween(1, 12, 3);
  // The first draw picks the month (3 gives March), the second the year step; choosing NOD
  // consumes both.
  f.fakes.random.queueBetween(1, 5, 2);
  f.choosePromotion("NOD");
  // The third card role and the second indie option are what the hidden groups held, not values
  // taken from a record.
  EXPECT_THAT(choices(e->cardRoleGroup()), ElementsAre(false, false, true, false));
  EXPECT_THAT(choices(e->indieGroup()), ElementsAre(false, true));
  EXPECT_EQ(e->ContractExpires->text(), "Expires March 2024");
}

TEST(WrestlerEditorScreenTest, storedWrestlerShowsHisRecordAndReadsBackTheSame) {
  EditorFixture f;
  // Shown beforehand so that opening a record is seen to hide it.
  f.editor->CompareLabel->show();
  f.openListed("Ann");
  WrestlerEditorScreen* e = f.editor;
  EXPECT_FALSE(e->isNew());
  EXPECT_EQ(e->NormalNameTxt->text(), "Ann");
  EXPECT_EQ(e->PromotionCombo->currentText(), "ABC");
  EXPECT_TRUE(shown(e->contractedControls()));
  EXPECT_THAT(choices(e->cardRoleGroup()), ElementsAre(true, false, false, false));
  EXPECT_THAT(choices(e->brandGroup()), ElementsAre(false, true, false));
  EXPECT_THAT(choices(e->indieGroup()), ElementsAre(true, false));
  // UK is the second of the four base options.
  EXPECT_THAT(choices(e->baseGroup()), ElementsAre(false, true, false, false));
  EXPECT_EQ(e->ContractExpires->text(), "Expires June 2023");
  // Division tag 06 under ABC is named Cruisers.
  EXPECT_EQ(e->DivName->text(), "Cruisers");
  EXPECT_TRUE(e->CompareLabel->isHidden());
  // Opening a stored record puts the focus in the long name box.
  EXPECT_TRUE(e->LongNameTxt->hasFocus());

  // Read back, the state stores the very record it was loaded from.
  const EditedWrestler read = e->readState();
  EXPECT_EQ(read.DivStat, "06");
  EXPECT_EQ(read.modelIndex, std::optional<std::size_t>(0));
  const WrestlerRecord& ann = f.session.model.roster[0];
  // The tags are passed back in, and the rebuilt record keeps them unchanged.
  EXPECT_EQ(WrestlerRecordOf(read, ann.WrestlerTags).WrestlerTags, ann.WrestlerTags);
  WrestlerRecord again = WrestlerRecordOf(read, ann.WrestlerTags);
  WrestlerRecord stored = ann;
  // Both sides get the same Wages so the tuple comparison ignores that field.
  stored.Wages = again.Wages = "1000";
  EXPECT_EQ(std::tie(again.NormalName, again.ContractPromotion, again.BrandAssignment,
                     again.CardRole, again.IndieBookings, again.ContractExpiry, again.Gender),
            std::tie(stored.NormalName, stored.ContractPromotion, stored.BrandAssignment,
                     stored.CardRole, stored.IndieBookings, stored.ContractExpiry, stored.Gender));
}

// showState with a promotion missing from the combo inserts it just before "Other..." rather than
// appending it.
TEST(WrestlerEditorScreenTest, shownContractMissingFromTheItemsIsAddedBeforeOther) {
  EditorFixture f;
  f.openListed("Ann");
  EditedWrestler state = f.editor->readState();
  state.PromotionComboChoice = "ZZ";
  f.editor->showState(state);
  EXPECT_THAT(f.editor->readState().PromotionComboItems,
              ElementsAre("Free Agent", "ABC", "NOD", "ZZ", "Other..."));
  EXPECT_EQ(f.editor->PromotionCombo->currentText(), "ZZ");
  // Shown, not chosen: the contract action did not run.
  EXPECT_EQ(f.editor->DivName->text(), "Cruisers");
  EXPECT_TRUE(shown({f.editor->Brand1}));
}

TEST(WrestlerEditorScreenTest, optionClickChoosesOneLabelAndHidesCompare) {
  EditorFixture f;
  f.openListed("Bob");
  WrestlerEditorScreen* e = f.editor;
  // HeelLabel is clicked twice: a second click on a chosen option leaves it chosen, and every
  // click hides the compare button again.
  for (LabelButton* b : {e->HeelLabel, e->HeelLabel, e->FemaleLabel, e->BaseJapan}) {
    e->CompareLabel->show();
    f.click(b);
    EXPECT_TRUE(e->CompareLabel->isHidden()) << b->objectName().toStdString();
  }
  EXPECT_THAT(choices(e->dispositionGroup()), ElementsAre(false, true));
  EXPECT_THAT(choices(e->genderGroup()), ElementsAre(false, true));
  EXPECT_THAT(choices(e->baseGroup()), ElementsAre(false, false, true, false));

  // Cancel answered No stays; Yes leaves with the model untouched.
  f.fakes.dialogs.answer(Answer::No);
  // Label7 is Cancel; with No the editor stays current.
  f.click(e->Label7);
  EXPECT_EQ(f.window.currentScreen(), e);
  f.fakes.dialogs.answer(Answer::Yes);
  f.click(e->Label7);
  // Both Cancel clicks ask the same question, one per answer given.
  EXPECT_THAT(f.fakes.dialogs.take(),
              ElementsAre(questionBox("No changes will be made.\r\n\r\nContinue?"),
                          questionBox("No changes will be made.\r\n\r\nContinue?")));
  EXPECT_EQ(f.window.currentScreen(), f.roster);
  // Leaving returns the focus to the roster's promotion combo.
  EXPECT_TRUE(f.roster->PromotionCombo->hasFocus());
  // Cancel stores nothing, so the clicked Female option never reaches the model.
  EXPECT_EQ(f.session.model.roster[1].Gender, "Male");
}

TEST(WrestlerEditorScreenTest, compareButtonFollowsTheFocusedStatBox) {
  EditorFixture f;
  f.openListed("Bob");
  WrestlerEditorScreen* e = f.editor;
  struct Case {
    QWidget* box;
    // A left of -1 means the compare button must be hidden for that box.
    int left;  // -1: hidden
  };
  // The five stat boxes place the button 2010 units apart, from 120 to 8160; morale, condition,
  // short name and the combo hide it, while the AKA and born boxes leave it where the last stat
  // put it.
  const Case cases[] = {{e->DrawTxt, 120},     {e->AbilityTxt, 2130}, {e->HardcoreTxt, 4140},
                        {e->CharismaTxt, 6150}, {e->MicSkillsTxt, 8160}, {e->MoraleTxt, -1},
                        {e->CharismaTxt, 6150}, {e->AKAText, 6150},    {e->BornText, 6150},
                        {e->ConditionTxt, -1},  {e->DrawTxt, 120},     {e->ShortNameTxt, -1},
                        {e->DrawTxt, 120},      {e->PromotionCombo, -1}};
  for (const Case& c : cases) {
    // TabFocusReason drives the same focus handling a keyboard user triggers.
    c.box->setFocus(Qt::TabFocusReason);
    const std::string name = c.box->objectName().toStdString();
    ASSERT_TRUE(c.box->hasFocus()) << name;
    EXPECT_EQ(e->CompareLabel->isHidden(), c.left < 0) << name;
    if (c.left >= 0) {
      // Positions are given in twips and converted with twipsToPixels; the top is 5300 for every
      // stat.
      EXPECT_EQ(e->CompareLabel->pos(), QPoint(twipsToPixels(c.left), twipsToPixels(5300))) << name;
    }
  }
  // The stat box's whole text is selected, so typing replaces it.
  e->AbilityTxt->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(e->AbilityTxt->selectedText(), e->AbilityTxt->text());
  EXPECT_FALSE(e->AbilityTxt->text().isEmpty());
}

TEST(WrestlerEditorScreenTest, infoButtonsShowTheirMessages) {
  EditorFixture f;
  f.createWrestler();
  // Each info button raises its own information box, in click order.
  f.click(f.editor->infoi);
  f.click(f.editor->infoi2);
  EXPECT_THAT(
      f.fakes.dialogs.take(),
      ElementsAre(informationBox(
                      "If the player searches in the game or the editor for the exact text you "
                      "enter here, it will display this wrestler in the results.\r\n\r\nThis can be "
                      "useful if the wrestler is better known by a name other than the one they "
                      "are currently using.\r\n\r\nThis is optional and can be left blank."),
                  informationBox("Birthplace is an optional stat and can be left blank if you wish.")));
}

// The four cases of a contract change, with and without a roster split.
TEST(WrestlerEditorScreenTest, contractChoiceSwitchesBetweenFreeAgentAndContracted) {
  struct Case {
    const char* wrestler;
    const char* choice;
    bool drawsExpiry;
    const char* expires;
    bool cardRoleAndIndie, brands;
    const char* otherProms;
    const char* division;
  };
  const Case cases[] = {
      {"Ann", "Free Agent", false, "N/A", false, false, "No regular promotions", "None"},
      {"Ann", "NOD", false, "Expires June 2023", true, false, "No other promotions", "None"},
      {"Ann", "ABC", false, "Expires June 2023", true, true, "No other promotions", "Cruisers"},
      {"Fay", "Free Agent", false, "N/A", false, false, "No regular promotions", "None"},
      {"Fay", "NOD", true, "Expires February 2027", true, false, "No other promotions", "None"},
      {"Fay", "ABC", true, "Expires February 2027", true, true, "No other promotions", "None"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.wrestler) + " to " + c.choice);
    EditorFixture f;
    // Ann's other promotions are set to "None" so her text matches Fay's in the expected results.
    f.session.model.roster[0].OtherPromotions = "None";
    f.openListed(QString::fromLatin1(c.wrestler));
    WrestlerEditorScreen* e = f.editor;
    const auto roles = choices(e->cardRoleGroup());
    if (c.drawsExpiry) {
      f.fakes.random.queueBetween(1, 12, 2);
      // Month 2 gives February and year step 5 gives the expected year.
      f.fakes.random.queueBetween(1, 5, 5);
    }
    f.choosePromotion(c.choice);
    EXPECT_EQ(e->ContractExpires->text(), c.expires);
    EXPECT_EQ(shown({e->LowerLabel, e->MidLabel, e->UpperLabel, e->NWLabel, e->IndieYes, e->IndieNo}),
              c.cardRoleAndIndie);
    // The hidden check on a subset catches a group that is partly shown, which the shown check
    // alone would miss.
    EXPECT_EQ(hidden({e->LowerLabel, e->IndieYes}), !c.cardRoleAndIndie);
    // Brands show only for ABC, the promotion with a brand split.
    EXPECT_EQ(shown({e->Brand1, e->Brand2, e->AllBrands}), c.brands);
    EXPECT_EQ(e->OtherProms->text(), c.otherProms);
    // The division survives only when the wrestler goes back to ABC with a division tag; Fay has
    // none, so she shows None.
    EXPECT_EQ(e->DivName->text(), c.division);
    EXPECT_EQ(choices(e->cardRoleGroup()), roles);  // the role is never changed
    if (c.drawsExpiry) {
      // A newly drawn contract sets indie bookings to No.
      EXPECT_THAT(choices(e->indieGroup()), ElementsAre(false, true));
    }
    // The stored date is the label text after the eight characters of "Expires ", or "Free Agent"
    // for N/A.
    EXPECT_EQ(e->readState().ContractExpiryDate,
              c.expires == std::string("N/A") ? "Free Agent" : std::string(c.expires).substr(8));
  }
}

TEST(WrestlerEditorScreenTest, otherPromotionsListStaysThroughAContractChange) {
  EditorFixture f;
  f.session.model.roster[0].OtherPromotions = "NOD,XYZ";
  f.openListed("Ann");
  f.choosePromotion("Free Agent");
  // The stored comma list is shown with a space after each comma.
  EXPECT_EQ(f.editor->OtherProms->text(), "NOD, XYZ");
  // "Other..." asks for custom initials and changes nothing else.
  f.choosePromotion("Other...");
  EXPECT_THAT(f.boxesOpened, ElementsAre("Custom Promotion Initials"));
  // The expiry keeps the N/A of the free agent choice made before.
  EXPECT_EQ(f.editor->ContractExpires->text(), "N/A");
}

// Each division and contract click either explains why nothing can open or asks for its edit box,
// depending on the promotion chosen.
TEST(WrestlerEditorScreenTest, divisionAndContractLabelsExplainWhyNothingOpens) {
  EditorFixture f;
  f.openListed("Fay");
  WrestlerEditorScreen* e = f.editor;
  f.click(e->DivName);
  f.click(e->ContractExpires);
  EXPECT_THAT(f.fakes.dialogs.take(),
              ElementsAre(informationBox("Divisions can only be set for contracted wrestlers."),
                          informationBox("Free Agents do not have contracts.")));
  EXPECT_THAT(f.boxesOpened, IsEmpty());

  f.fakes.random.queueBetween(1, 12, 1);
  f.fakes.random.queueBetween(1, 5, 1);
  // NOD is contracted but has no divisions, so the division click gives a different message.
  f.choosePromotion("NOD");
  f.click(e->DivName);
  EXPECT_THAT(f.fakes.dialogs.take(),
              ElementsAre(informationBox("No divisions have been set up for this promotion. You "
                                         "can create some from the Promotion Overview screen of "
                                         "the editor.")));
  f.choosePromotion("ABC");
  e->CompareLabel->show();
  f.click(e->DivName);
  f.click(e->ContractExpires);
  EXPECT_THAT(f.boxesOpened, ElementsAre("Division", "Contract Expires"));
  // Clicks that open a box also hide the compare button.
  EXPECT_TRUE(e->CompareLabel->isHidden());
}

TEST(WrestlerEditorScreenTest, valueLabelsAndPictureAskForTheirBoxKinds) {
  EditorFixture f;
  f.openListed("Ann");
  WrestlerEditorScreen* e = f.editor;
  // Clicks go in a fixed order so each widget pairs with the box kind at the same position below.
  for (QWidget* w : std::initializer_list<QWidget*>{
           e->ProfilePic, e->DOBLabel, e->WeightLabel, e->HeightLabel, e->RingStyle, e->Valet,
           e->TagTeam, e->Stable, e->DebutLabel, e->Retire, e->Finisher, e->OtherProms,
           e->InjuryStatus, e->Label8})
    f.click(w);
  // A QPlainTextEdit takes its mouse clicks on its viewport, so the click goes there instead of to
  // the widget.
  QTest::mouseClick(e->DescText->viewport(), Qt::LeftButton);
  EXPECT_THAT(f.boxesOpened,
              ElementsAre("Profile Picture", "Date of Birth", "Weight", "Height", "Ring Style",
                          "Manager", "Tag Team", "Stable", "Year of In-Ring Debut", "Retire",
                          "Finisher", "Promotions They Work In", "Status", "Attributes",
                          "Description"));
}

const QString kErrorsHeading = QStringLiteral(
    "The following errors have been found which will prevent the Data Pack being saved:");

TEST(WrestlerEditorScreenTest, failingConfirmListsErrorsAndKeepsWhatWasTyped) {
  EditorFixture f;
  f.openListed("Ann");
  WrestlerEditorScreen* e = f.editor;
  e->ShortNameTxt->setText(QString());
  e->NormalNameTxt->setText(QStringLiteral("Bob"));
  e->ConditionTxt->setText(QStringLiteral("Inj"));
  f.session.checks.WarningsFound = "left over";
  // Label34 is Confirm; the failing checks keep the editor current and open the error log.
  f.click(e->Label34);
  EXPECT_EQ(f.window.currentScreen(), e);
  EXPECT_TRUE(f.errorLog.isVisible());
  EXPECT_EQ(f.errorLog.ErrorLogText->toPlainText(),
            kErrorsHeading + "\n\n- This Normal Name already exists for a different wrestler."
                             "\n- This Normal Name already exists for a different wrestler."
                             "\n- Short Name cannot be blank.");
  EXPECT_EQ(f.errorLog.ErrorLogButton->text(), "Next");
  // The condition follows the injury on a failing check too.
  EXPECT_EQ(e->ConditionTxt->text(), "85");
  EXPECT_TRUE(e->ConditionTxt->isEnabled());
  EXPECT_EQ(e->NormalNameTxt->text(), "Bob");
  // A failed confirm leaves the stored record untouched.
  EXPECT_EQ(f.session.model.roster[0].NormalName, "Ann");

  f.click(f.errorLog.ErrorLogButton);
  // The warnings set before the confirm do not survive it; the Next page reports none.
  EXPECT_EQ(f.errorLog.ErrorLogText->toPlainText(), "No warnings found.");
  EXPECT_EQ(f.errorLog.ErrorLogButton->text(), "Close Window");
}

// A contract whose expiry has passed is renewed from fresh draws on Confirm, even when the checks
// then fail.
TEST(WrestlerEditorScreenTest, failingConfirmShowsTheRenewedExpiry) {
  EditorFixture f;
  f.session.model.roster[0].ContractExpiry = "March 2022";
  f.openListed("Ann");
  WrestlerEditorScreen* e = f.editor;
  e->LongNameTxt->setText(QString());
  f.fakes.random.queueBetween(1, 12, 9);
  // Month 9 gives September and year step 3 gives the shown year.
  f.fakes.random.queueBetween(1, 5, 3);
  f.click(e->Label34);
  EXPECT_EQ(e->ContractExpires->text(), "Expires September 2025");
  EXPECT_EQ(e->readState().ContractExpiryDate, "September 2025");
  EXPECT_EQ(f.session.model.roster[0].ContractExpiry, "March 2022");
}

TEST(WrestlerEditorScreenTest, passingConfirmStoresAndShowsTheRebuiltRoster) {
  EditorFixture f;
  f.openListed("Ann");
  WrestlerEditorScreen* e = f.editor;
  e->NormalNameTxt->setText(QStringLiteral("Anna"));
  f.click(e->FemaleLabel);
  f.click(e->Label34);
  EXPECT_EQ(f.window.currentScreen(), f.roster);
  EXPECT_FALSE(f.errorLog.isVisible());
  const WrestlerRecord& stored = f.session.model.roster[0];
  EXPECT_EQ(stored.NormalName, "Anna");
  // The stored record keeps the name it had before the rename.
  EXPECT_EQ(stored.OriginalName, "Ann");
  EXPECT_EQ(stored.Gender, "Female");
  // The roster lists its wrestlers sorted by name.
  EXPECT_THAT(f.listed(), ElementsAre("Anna", "Bob", "Bob", "Fay"));

  // A new wrestler is appended; one named like a stored one is refused.
  f.createWrestler();
  for (QLineEdit* box : {e->LongNameTxt, e->NormalNameTxt, e->ShortNameTxt})
    box->setText(QStringLiteral("Cid"));
  f.click(e->Label34);
  // The first confirm fails because a new wrestler has no description.
  EXPECT_EQ(f.window.currentScreen(), e);  // no description yet
  e->publicStrings.WrestlerDesc = "A new face.";
  // Written directly, as the description and finisher boxes would, so the second confirm passes.
  e->publicStrings.FinisherName = "Big Drop";
  f.click(e->Label34);
  EXPECT_EQ(f.window.currentScreen(), f.roster);
  ASSERT_EQ(f.session.model.roster.size(), 5u);
  EXPECT_EQ(f.session.model.roster[4].NormalName, "Cid");
  // A new wrestler is stored with the free agent default.
  EXPECT_EQ(f.session.model.roster[4].ContractPromotion, "Free Agent");
  EXPECT_THAT(f.listed(), ElementsAre("Anna", "Bob", "Bob", "Cid", "Fay"));
  // Hidden because the failed confirm above opened the error log.
  f.errorLog.hide();
}


// Confirm, then the roster's Save: the record's 32 lines as the game reads them.
TEST(WrestlerEditorScreenTest, confirmedRecordIsSavedByteForByte) {
  EditorFixture f;
  std::vector<WrestlerRecord>& roster = f.session.model.roster;
  // The second Bob is renamed so no two wrestlers share a name when the pack is saved.
  roster[3].NormalName = roster[3].ShortName = roster[3].LongName = roster[3].OriginalName = "Cal";
  WrestlerRecord& ann = roster[0];
  ann.Wages = "500";
  ann.RetirementStatus = "R";
  // The expected output drops the second BASE tag and moves XTRA to the end, so the saved tags are
  // rebuilt rather than copied.
  ann.WrestlerTags =
      "<XTRA=1><BASE=UK><DOB=07Oct1980><ASN=Kid Copper><WEI=230><HEI=180><DEB=1999>"
      "<BORN=Leeds><RET=2010><DIV=06><CELEB><BASE=USA>";
  // Relists the roster after the direct model edits, before Ann is opened from it.
  f.roster->ListWrestlers();
  f.openListed("Ann");
  f.editor->ShortNameTxt->setText(QStringLiteral("Annie"));
  f.editor->DrawTxt->setText(QStringLiteral("7"));
  f.click(f.editor->Label34);
  ASSERT_EQ(f.window.currentScreen(), f.roster);

  f.fakes.dialogs.answer(Answer::Yes);
  // Label2 is the roster's Save; its question is answered Yes, then the dialog queue is cleared.
  f.click(f.roster->Label2);
  f.fakes.dialogs.take();
  const auto bytes = readBytes(f.pack.folder() / kWrestlersFileName);
  ASSERT_TRUE(bytes);
  const std::string expected =
      "Ann\r\nAnnie\r\nNone\r\nABC\r\nBrand 2\r\nMale\r\n7\r\n50\r\nA wrestler.\r\n"
      "June 2023\r\n1000\r\nYes\r\n"
      "<BASE=UK><DOB=07Oct1980><ASN=Kid Copper><WEI=230><HEI=180><DEB=1999><BORN=Leeds>"
      "<RET=2010><DIV=06><CELEB><XTRA=1>\r\n"
      "None\r\n1\r\nFace\r\nDrop\r\np\r\nno\r\nno\r\n0\r\n\r\n100\r\nno\r\n"
      "Technical\r\n50\r\nR\r\n50\r\n50\r\nHeavy\r\n50\r\nAnn\r\n";
  // Only the prefix is compared, so the records written after Ann's are not checked.
  EXPECT_EQ(bytes->substr(0, expected.size()), expected);
}

TEST(WrestlerEditorScreenTest, deleteRemovesOnlyTheWrestlerOpened) {
  EditorFixture f;
  f.createWrestler();
  // Label29 is Delete; a wrestler not yet stored cannot be deleted and the editor stays open.
  f.click(f.editor->Label29);
  EXPECT_THAT(f.fakes.dialogs.take(),
              ElementsAre(informationBox("This wrestler has not yet been added to the Data "
                                         "Pack.\r\n\r\nIf you click Cancel on this screen, the "
                                         "changes to this wrestler will be lost.")));
  EXPECT_EQ(f.window.currentScreen(), f.editor);

  const QString question =
      QStringLiteral("**** WARNING! ****\r\n\r\n\r\nAre you sure you want to delete this wrestler?");
  f.openListed("Bob");  // the first Bob, roster entry 1
  f.editor->NormalNameTxt->setText(QStringLiteral("Robert"));
  f.fakes.dialogs.answer(Answer::No);
  // Answered No, the roster keeps all four wrestlers.
  f.click(f.editor->Label29);
  EXPECT_EQ(f.session.model.roster.size(), 4u);
  f.fakes.dialogs.answer(Answer::Yes);
  f.click(f.editor->Label29);
  EXPECT_THAT(f.fakes.dialogs.take(),
              ElementsAre(questionBox(question), questionBox(question),
                          informationBox("Bob has been deleted from the Data Pack.")));
  EXPECT_EQ(f.window.currentScreen(), f.roster);
  ASSERT_EQ(f.session.model.roster.size(), 3u);
  // Deleting entry 1 shifts the second Bob to index 2.
  EXPECT_EQ(f.session.model.roster[2].NormalName, "Bob");  // the other Bob stays
  EXPECT_THAT(f.listed(), ElementsAre("Ann", "Bob", "Fay"));
  // Counts are shown with two digits.
  EXPECT_EQ(f.roster->TotalsLabel->text(), "Total Wrestlers Listed: 03 (03 Male / 00 Female)");
}


TEST(WrestlerEditorScreenTest, compareShowsTheStatUnderTheButtonBesideTheEditor) {
  EditorFixture f;
  f.openListed("Ann");
  WrestlerEditorScreen* e = f.editor;
  e->CharismaTxt->setFocus(Qt::TabFocusReason);
  e->CharismaTxt->setText(QStringLiteral("77"));
  e->NormalNameTxt->setText(QString());
  // The compare click checks the normal name first and opens no window when it is blank.
  f.click(e->CompareLabel);
  EXPECT_THAT(f.fakes.dialogs.take(),
              ElementsAre(warningBox("Normal Name cannot be blank when clicking Compare.")));
  EXPECT_FALSE(e->comparisonWindow().isVisible());

  e->NormalNameTxt->setText(QStringLiteral("Ann"));
  f.click(e->CompareLabel);
  StatsComparisonWindow& w = e->comparisonWindow();
  ASSERT_TRUE(w.isVisible());
  // The window has no parent and the editor stays enabled, so both can be used at once.
  EXPECT_EQ(w.parentWidget(), nullptr);
  EXPECT_TRUE(e->isEnabled());
  EXPECT_TRUE(e->CharismaTxt->hasFocus());  // the button never takes the focus
  QTableWidget* grid = w.MSFlexGrid1;
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Charisma");
  // Ann (77, typed) and the two Bobs (50) of ABC; Fay is a free agent.
  ASSERT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(grid->item(2, 0)->text(), "Ann");
  EXPECT_EQ(grid->item(2, 1)->text(), "77");
  // The edited wrestler's row is marked in DarkYellow.
  EXPECT_EQ(grid->item(2, 0)->background().color(), toQColor(DarkYellow));

  // Made once: a second Compare refills the same window.
  StatsComparisonWindow* first = &w;
  e->DrawTxt->setFocus(Qt::TabFocusReason);
  f.click(e->CompareLabel);
  EXPECT_EQ(&e->comparisonWindow(), first);
  // The stat column follows the box focused at the time of the click.
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Draw Value");
  // Hidden so the top-level window does not outlive the test.
  w.hide();
}

TEST(WrestlerEditorScreenTest, randomizerWritesItsDrawsIntoTheEditor) {
  EditorFixture f;
  f.openListed("Ann");
  WrestlerEditorScreen* e = f.editor;
  f.click(e->RndButton);
  RandomizerWindow& r = e->randomizerWindow();
  ASSERT_TRUE(r.isVisible());
  EXPECT_EQ(r.parentWidget(), nullptr);
  // The randomizer is top-level and disables the editor while it is open.
  EXPECT_FALSE(e->isEnabled());

  // Cancel gives the editor back unchanged; the ticks stay for next time.
  r.Check[1]->setChecked(true);  // Draw
  r.Check[9]->setChecked(true);  // date of birth
  // Label13 is Cancel; it re-enables the editor without writing any draw.
  f.click(r.Label13);
  EXPECT_TRUE(e->isEnabled());
  EXPECT_EQ(e->DrawTxt->text(), "50");

  f.click(e->RndButton);
  EXPECT_EQ(&e->randomizerWindow(), &r);
  // The ticks set before Cancel remain on the same window.
  EXPECT_TRUE(r.Check[1]->isChecked());
  f.fakes.random.queueBetween(1, 99, 42);
  f.fakes.random.queueBetween(1, 12, 10);
  f.fakes.random.queueBetween(1, 31, 7);
  // The draws are consumed in this order: draw value, then birth month, day and year.
  f.fakes.random.queueBetween(1972, 2005, 1980);
  // Label1 applies the ticked draws, closes the window and re-enables the editor.
  f.click(r.Label1);
  EXPECT_FALSE(r.isVisible());
  EXPECT_TRUE(e->isEnabled());
  EXPECT_EQ(e->DrawTxt->text(), "42");
  EXPECT_EQ(e->DOBLabel->text(), "7th October 1980\n(41 years old)");
  const EditedWrestler state = e->readState();
  EXPECT_EQ(state.DOBcode, "07Oct1980");
  // The label shows a line feed but the state holds CR LF.
  EXPECT_EQ(state.DOBLabel, "7th October 1980\r\n(41 years old)");
  EXPECT_EQ(state.NormalNameTxt, "Ann");  // untouched fields stay
  // The model changes only on Confirm.
  EXPECT_EQ(f.session.model.roster[0].DrawValue, "50");
}

TEST(WrestlerEditorScreenTest, searchOpensTheDatabaseAddressForTheTypedName) {
  struct Case {
    const char* name;
    const char* query;
  };
  // Spaces become plus signs and the reserved characters &, #, + and ? are percent-encoded; a name
  // of only spaces is not blank and still searches.
  const Case cases[] = {
      {"Kid Copper Jones", "id=666&search=Kid+Copper+Jones"},
      {"  ", "id=666&search=++"},
      {"A&B", "id=666&search=A%26B"},
      {"No #1", "id=666&search=No+%231"},
      {"1+1", "id=666&search=1%2B1"},
      {"Who?", "id=666&search=Who%3F"},
  };
  EditorFixture f;
  f.openListed("Ann");
  WrestlerEditorScreen* e = f.editor;
  for (const Case& c : cases) {
    e->CompareLabel->show();
    e->NormalNameTxt->setText(QString::fromLatin1(c.name));
    f.click(e->Label32);
    // Asserted so back() is not called on an empty list.
    ASSERT_FALSE(f.fakes.web.opened.empty());
    const QUrl url = f.fakes.web.opened.back();
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_EQ(url.host(), "www.ringside-archive.example");
    EXPECT_EQ(url.path(), "/");
    EXPECT_EQ(url.query(QUrl::FullyEncoded), c.query) << c.name;
    EXPECT_TRUE(e->CompareLabel->isHidden());
  }
  e->NormalNameTxt->setText(QString());
  f.click(e->Label32);
  // The count still equals the number of cases, so the blank name opened nothing.
  EXPECT_EQ(f.fakes.web.opened.size(), std::size(cases));
  EXPECT_THAT(f.fakes.dialogs.take(),
              ElementsAre(warningBox("The Ringside Archive cannot be searched while the "
                                     "wrestler's Normal Name is blank.")));
  EXPECT_EQ(f.window.currentScreen(), e);
}

}  // namespace
}  // namespace editor
