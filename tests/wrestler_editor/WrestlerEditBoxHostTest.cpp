/*
 * Tests the edit box through its host on a full editor screen. The fixture builds the editor over
 * a three-wrestler roster, places a host on it, and snapshots which direct-child controls are
 * shown and enabled, so each test can compare the screen before a box opens with the screen after
 * it closes. openKind opens each box kind by the same click or choice a user makes. The tests
 * cover refused opens that raise one dialog and leave the screen alone, Cancel restoring the
 * screen, confirmed values written back, custom initials rebuilding both promotion selectors, Tab
 * order, and a new wrestler saved through the roster. Fake dialog answers and random draws are
 * queued before the action that uses them, and dialogs are drained with take so later checks see
 * only their own.
 */
#include "wrestler_editor/WrestlerEditBoxHost.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <map>

#include "common/text_file.h"
#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "ui/session.h"
#include "roster/RosterScreen.h"
#include "roster/RosterWiring.h"
#include "pack/wrestlers_file.h"
#include "support/FakeServices.h"
#include "support/WrestlerEditorFixture.h"
#include "support/pack_builder.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "wrestler_editor/WrestlerEditBox.h"
#include "wrestler_editor/edit_box_lists.h"
#include "wrestler_editor/WrestlerEditorScreen.h"
#include "wrestler_editor/WrestlerEditorWiring.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Ann is of ABC (Brand 2), Bob of NOD, Fay a free agent.
std::vector<WrestlerRecord> hostRoster() {
  // validRoster keeps the order of the names, so index 0 is Ann, 1 is Bob and 2 is Fay.
  auto wrestlers = validRoster({"Ann", "Bob", "Fay"});
  wrestlers[0].BrandAssignment = "Brand 2";
  wrestlers[1].ContractPromotion = "NOD";
  wrestlers[2].ContractPromotion = "Free Agent";
  // Fay needs both fields set to the free-agent value so that she counts as uncontracted, which is
  // why the contract-only boxes refuse to open for her.
  wrestlers[2].ContractExpiry = "Free Agent";
  wrestlers[2].TagTeamName = "Dock Boys";
  return wrestlers;
}

// Members are built in declaration order after the base fixture, so the host is made over the
// fixture's editor and session, and box is read from the host only after the host exists.
struct HostFixture : WrestlerEditorFixture {
  WrestlerEditBoxHost* host = new WrestlerEditBoxHost(*editor, session, fakes.services);
  WrestlerEditBox* box = host->box;

  explicit HostFixture(std::vector<WrestlerRecord> wrestlers = hostRoster())
      : WrestlerEditorFixture(std::move(wrestlers)) {
    // Creates the images folder tree so the profile picture box has a folder to list.
    pack.imagesTree();
  }
  // Every control of the editor screen but the box's own: shown and enabled.
  std::map<std::string, std::pair<bool, bool>> screenStates() const {
    // Maps each control to a pair of (shown, enabled). Shown uses isHidden rather than isVisible,
    // so the result does not depend on whether the window itself is on screen.
    std::map<std::string, std::pair<bool, bool>> states;
    int unnamed = 0;
    for (QWidget* w : editor->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      // The skipped names are the edit box's own controls, which change by design while a box is
      // open, so they are left out of the comparison.
      if (w->objectName().startsWith("Box") || w->objectName().startsWith("GreyGold") ||
          w->objectName().startsWith("Combo") || w->objectName() == "Shape2" ||
          w->objectName() == "DescriptionText")
        continue;
      // Unnamed controls are keyed by their position among the unnamed children plus any label
      // text. The keys stay equal between two calls only while the child order stays the same.
      const QString key = w->objectName().isEmpty()
                              ? QStringLiteral("#%1 %2").arg(unnamed++).arg(
                                    qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : "")
                              : w->objectName();
      states[key.toStdString()] = {!w->isHidden(), w->isEnabled()};
    }
    return states;
  }
};

// Each opener as the user reaches it on the screen.
void openKind(HostFixture& f, EditBoxKind kind) {
  WrestlerEditorScreen* e = f.editor;
  switch (kind) {
    case EditBoxKind::ProfilePicture: f.click(e->ProfilePic); return;
    case EditBoxKind::Description: f.click(e->DescText->viewport()); return;
    case EditBoxKind::RingStyle: f.click(e->RingStyle); return;
    case EditBoxKind::Manager: f.click(e->Valet); return;
    case EditBoxKind::TagTeam: f.click(e->TagTeam); return;
    case EditBoxKind::Stable: f.click(e->Stable); return;
    case EditBoxKind::Finisher: f.click(e->Finisher); return;
    case EditBoxKind::ContractExpires: f.click(e->ContractExpires); return;
    case EditBoxKind::Retire: f.click(e->Retire); return;
    case EditBoxKind::PromotionsTheyWorkIn: f.click(e->OtherProms); return;
    case EditBoxKind::Status: f.click(e->InjuryStatus); return;
    case EditBoxKind::CustomPromotionInitials:
      ASSERT_TRUE(setChoiceText(e->PromotionCombo, "Other..."));
      return;
    case EditBoxKind::DateOfBirth: f.click(e->DOBLabel); return;
    case EditBoxKind::Height: f.click(e->HeightLabel); return;
    case EditBoxKind::Weight: f.click(e->WeightLabel); return;
    case EditBoxKind::YearOfInRingDebut: f.click(e->DebutLabel); return;
    case EditBoxKind::Division: f.click(e->DivName); return;
    case EditBoxKind::Attributes: f.click(e->Label8); return;
  }
}

// A line of more entries than the box takes (damage) is never split into it:
// the box says so and stays shut, and the screen stays as it was.
TEST(WrestlerEditBoxHostTest, workInLineOfTooManyEntries_isNamedAndTheBoxStaysShut) {
  auto wrestlers = hostRoster();
  // A line of kWorkInEntriesMax commas splits into one more entry than that maximum, so the editor
  // caption reports the overflow instead of listing the entries.
  wrestlers[0].OtherPromotions = std::string(kWorkInEntriesMax, ',');
  HostFixture f(wrestlers);
  f.openListed("Ann");
  // Drains any dialogs raised while opening Ann, so the take after the click holds only the one
  // raised by the opener.
  f.fakes.dialogs.take();
  EXPECT_EQ(f.editor->OtherProms->text(), QString("More than 10000 entries"));
  const auto before = f.screenStates();
  openKind(f, EditBoxKind::PromotionsTheyWorkIn);
  const auto boxes = f.fakes.dialogs.take();
  ASSERT_EQ(boxes.size(), 1u);
  // The dialog text must match exactly the problem that WorkInLineProblem reports for the same
  // line.
  EXPECT_EQ(boxes[0].text, QString::fromLatin1(*WorkInLineProblem(wrestlers[0].OtherPromotions)));
  EXPECT_FALSE(f.box->isOpen());
  // The at() call throws if the opener added or removed a control, so a changed set of controls
  // fails the test as well as a changed state.
  for (const auto& [control, state] : f.screenStates()) EXPECT_EQ(state, before.at(control)) << control;
}

TEST(WrestlerEditBoxHostTest, everyKindOpensOverTheScreenAndCancelRestoresIt) {
  HostFixture f;
  // Ann: contracted under a split; Bob: contracted, no split; Fay: free agent.
  for (const char* name : {"Ann", "Bob", "Fay"}) {
    SCOPED_TRACE(name);
    f.openListed(name);
    f.editor->CompareLabel->hide();
    const auto before = f.screenStates();
    const QString contract = f.editor->PromotionCombo->currentText();
    for (EditBoxKind kind : kEditBoxKinds) {
      SCOPED_TRACE(editBoxCaption(kind));
      openKind(f, kind);
      // Fay has no contract, so her ContractExpires and Division boxes refuse to open, and Bob has
      // no split, so his Division box refuses. Every other pairing must open.
      const bool opens = !(name == std::string("Fay") &&
                           (kind == EditBoxKind::ContractExpires || kind == EditBoxKind::Division)) &&
                         !(name == std::string("Bob") && kind == EditBoxKind::Division);
      if (!opens) {
        // A refused open raises exactly one dialog and leaves the box shut, so the loop moves on
        // without a Cancel.
        EXPECT_EQ(f.fakes.dialogs.take().size(), 1u);
        EXPECT_FALSE(f.box->isOpen());
        continue;
      }
      ASSERT_TRUE(f.box->isOpen());
      EXPECT_EQ(f.box->BoxHeader->text(), QString::fromLatin1(editBoxCaption(kind)));
      // While any box is open, the contract selector and picture are hidden, and the face label
      // stays visible but disabled.
      EXPECT_TRUE(f.editor->PromotionCombo->isHidden());
      EXPECT_TRUE(f.editor->ProfilePic->isHidden());
      EXPECT_FALSE(f.editor->FaceLabel->isEnabled());
      EXPECT_FALSE(f.editor->FaceLabel->isHidden());
      EXPECT_FALSE(f.editor->CompareLabel->isEnabled());
      // hiddenByFrame lists the controls the host hides under the box frame. Each of them must
      // actually be hidden, not just disabled.
      for (QWidget* w : f.host->hiddenByFrame()) EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
      f.click(f.box->BoxCancel);
      EXPECT_FALSE(f.box->isOpen());
      for (const auto& [control, state] : f.screenStates())
        EXPECT_EQ(state, before.at(control)) << control;
      // Cancel must also put back the contract choice, which the CustomPromotionInitials opener
      // changed to "Other...".
      EXPECT_EQ(f.editor->PromotionCombo->currentText(), contract);
    }
    // Queues the Yes answer to the question that the Label7 click raises, then drains that dialog
    // before the next wrestler is opened.
    f.fakes.dialogs.answer(Answer::Yes);
    f.click(f.editor->Label7);
    f.fakes.dialogs.take();
  }
}

TEST(WrestlerEditBoxHostTest, aConfirmedValueReachesTheScreenAndValetOnlyThen) {
  HostFixture f;
  f.openListed("Ann");
  // A valet name that is not in the roster. Neither opening the box, switching its filter nor
  // cancelling it may change this caption.
  f.editor->Valet->setText("Someone Gone");
  f.click(f.editor->Valet);
  EXPECT_EQ(f.editor->Valet->text(), "Someone Gone");
  f.click(f.box->GreyGold2);
  f.click(f.box->BoxCancel);
  EXPECT_EQ(f.editor->Valet->text(), "Someone Gone");
  f.click(f.editor->Valet);
  // Chooses Fay by her text rather than a fixed row, so changes to the list order do not break the
  // test.
  setChoice(f.box->BoxList1, f.box->BoxList1->row(f.box->BoxList1->findItems("Fay", Qt::MatchExactly)[0]));
  f.click(f.box->BoxConfirm);
  EXPECT_EQ(f.editor->Valet->text(), "Fay");

  f.click(f.editor->HeightLabel);
  f.box->BoxText->setText("abc");
  f.click(f.box->BoxConfirm);
  // A non-numeric height is refused with a single warning, and the box stays open for another try.
  EXPECT_THAT(f.fakes.dialogs.take(), ElementsAre(warningBox("Height must be a numeric value only.")));
  EXPECT_TRUE(f.box->isOpen());
  f.box->BoxText->setText("188");
  f.click(f.box->BoxConfirm);
  // The stored stat is the bare number, and the caption adds the unit.
  EXPECT_EQ(f.editor->HeightLabel->text(), "188 cm");
  EXPECT_EQ(f.editor->readState().HeightStat, "188");
}

TEST(WrestlerEditBoxHostTest, customInitialsContractAFreeAgentAndRebuildTheSelectors) {
  HostFixture f;
  // Bob is opened and left while the roster filter shows NOD. The filter is then reset to "All
  // Wrestlers" so Fay is listed, and the end of the test checks that this choice survives the
  // rebuild.
  ASSERT_TRUE(setChoiceText(f.roster->PromotionCombo, "NOD"));
  f.openListed("Bob");
  f.fakes.dialogs.answer(Answer::Yes);
  f.click(f.editor->Label7);
  f.fakes.dialogs.take();
  ASSERT_TRUE(setChoiceText(f.roster->PromotionCombo, "All Wrestlers"));
  f.openListed("Fay");

  // Cancel puts the earlier choice back.
  ASSERT_TRUE(setChoiceText(f.editor->PromotionCombo, "Other..."));
  f.click(f.box->BoxCancel);
  EXPECT_EQ(f.editor->PromotionCombo->currentText(), "Free Agent");
  EXPECT_TRUE(f.editor->LowerLabel->isHidden());

  // Each refusal is tried in the same open box: blank after spaces, two spellings close to the
  // free-agent value, and initials already in the pack.
  const struct {
    const char* typed;
    const char* message;
  } refusals[] = {
      {"  ", "Promotion Initials cannot be blank."},
      {"Free agent", "Invalid Promotion Initials."},
      {"free agents", "Invalid Promotion Initials."},
      {"NOD", "There is already a promotion with those initials in this Data Pack, please enter "
              "different initials."},
  };
  ASSERT_TRUE(setChoiceText(f.editor->PromotionCombo, "Other..."));
  for (const auto& r : refusals) {
    f.box->BoxText->setText(r.typed);
    f.click(f.box->BoxConfirm);
    EXPECT_THAT(f.fakes.dialogs.take(), ElementsAre(warningBox(r.message))) << r.typed;
    EXPECT_TRUE(f.box->isOpen());
  }
  // The two draws set the expiry: 8 from 1–12 becomes August, and 2 from 1–5 lands two years past
  // the start year, giving "Expires August 2024".
  f.fakes.random.queueBetween(1, 12, 8);
  f.fakes.random.queueBetween(1, 5, 2);
  // The surrounding spaces are trimmed, so "CWX" is stored.
  f.box->BoxText->setText(" CWX ");
  f.click(f.box->BoxConfirm);
  EXPECT_FALSE(f.box->isOpen());
  EXPECT_EQ(f.editor->PromotionCombo->currentText(), "CWX");
  EXPECT_EQ(f.editor->ContractExpires->text(), "Expires August 2024");
  // Once contracted, the role and indie rows show, indie defaults to No, and CWX has no split, so
  // no brand buttons appear.
  EXPECT_FALSE(f.editor->LowerLabel->isHidden());
  EXPECT_FALSE(f.editor->NWLabel->isHidden());
  EXPECT_FALSE(f.editor->IndieNo->isHidden());
  EXPECT_EQ(backColour(f.editor->IndieNo), toQColor(ChosenNavy));
  EXPECT_TRUE(f.editor->Brand1->isHidden());
  EXPECT_TRUE(f.editor->Brand2->isHidden());
  EXPECT_EQ(f.editor->OtherProms->text(), "No other promotions");
  QStringList editorItems, rosterItems;
  for (int i = 0; i < f.editor->PromotionCombo->count(); ++i)
    editorItems << f.editor->PromotionCombo->itemText(i);
  for (int i = 0; i < f.roster->PromotionCombo->count(); ++i)
    rosterItems << f.roster->PromotionCombo->itemText(i);
  // The editor selector puts the free agent entry first, then the initials in order, with
  // "Other..." last. The roster selector has its own two leading entries and no "Other...".
  EXPECT_EQ(editorItems, QStringList({"Free Agent", "ABC", "CWX", "NOD", "Other..."}));
  EXPECT_EQ(rosterItems, QStringList({"All Wrestlers", "Free Agents", "ABC", "CWX", "NOD"}));
  EXPECT_EQ(f.roster->PromotionCombo->currentText(), "All Wrestlers");
}

// "Other..." is a command: an arrow or a typed name in the closed contract
// box only shows it; Enter opens the initials box. Tab walks the names down.
TEST(WrestlerEditBoxHostTest, otherContractByKeysAndNamesColumn) {
  HostFixture f;
  ASSERT_TRUE(setChoiceText(f.roster->PromotionCombo, "NOD"));
  f.openListed("Bob");
  // The names, one under the other, come one after the other: no zig-zag
  // into the options beside them.
  QStringList names;
  // readingOrder gives the Tab order of the screen. The five name fields must be consecutive in
  // it.
  for (QWidget* w : readingOrder(f.editor)) names << w->objectName();
  const auto at = names.indexOf(QStringLiteral("LongNameTxt"));
  ASSERT_GE(at, 0);
  EXPECT_EQ(names.mid(at, 5),
            (QStringList{"LongNameTxt", "NormalNameTxt", "ShortNameTxt", "AKAText", "infoi"}));

  QComboBox* contract = f.editor->PromotionCombo;
  contract->setFocus();
  // The loop is bounded by the item count, so a missing "Other..." fails the ASSERT instead of
  // looping forever.
  for (int i = 0; i < contract->count() && contract->currentText() != "Other..."; ++i)
    QTest::keyClick(contract, Qt::Key_Down);
  ASSERT_EQ(contract->currentText(), "Other...");
  EXPECT_FALSE(f.box->isOpen());
  // Steps off "Other..." and then types a prefix, which lands on it again by keyboard search.
  // Neither way of selecting it may open the box.
  QTest::keyClick(contract, Qt::Key_Up);
  QTest::keyClicks(contract, QStringLiteral("Ot"));
  ASSERT_EQ(contract->currentText(), "Other...");
  EXPECT_FALSE(f.box->isOpen());
  // Only Return on the selected "Other..." opens the initials box.
  QTest::keyClick(contract, Qt::Key_Return);
  ASSERT_TRUE(f.box->isOpen());
  EXPECT_EQ(f.box->BoxHeader->text(), "Custom Promotion Initials");
}

// Once the left side is done, Tab walks the contract box and the option rows
// beside the names row by row, passing over the rows this wrestler does not
// have; Shift+Tab walks the same way back. Rows a contract chosen by keys
// shows join the walk.
TEST(WrestlerEditBoxHostTest, tabWalksTheOptionsColumnPastTheRowsThatHide) {
  HostFixture f;
  const auto focusName = [] {
    // Gives an empty name when no widget has focus, so the comparison in walk stays defined.
    return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName() : QString();
  };
  // From `from`, by Tab (or Shift+Tab) up to `to`, the controls reached.
  const auto walk = [&](QWidget* from, const char* to, bool forward) {
    from->setFocus(Qt::OtherFocusReason);
    QStringList walked;
    // Capped at 30 steps, so a chain that never reaches `to` fails the comparison instead of
    // hanging. The result includes `to` itself as the last name.
    for (int i = 0; i < 30 && focusName() != QLatin1String(to); ++i) {
      if (forward) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      else QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      walked << focusName();
    }
    return walked.join(' ').toStdString();
  };
  const QStringList top{"PromotionCombo", "FaceLabel", "HeelLabel", "MaleLabel", "FemaleLabel", "LightLabel",
                        "HeavyLabel"};
  const QStringList role{"LowerLabel", "MidLabel", "UpperLabel", "NWLabel"};
  const QStringList brand{"Brand1", "Brand2", "AllBrands"};
  const QStringList base{"BaseUSA", "BaseUK", "BaseJapan", "BaseOther"};
  const QStringList indie{"IndieYes", "IndieNo"};
  const QStringList stats{"DrawTxt"};
  const struct {
    const char* name;
    QStringList column;
  } cases[] = {
      {"Ann", top + role + brand + base + indie},  // contracted under a split
      {"Bob", top + role + base + indie},          // no split: no brand
      {"Fay", top + base},                         // a free agent: no role, brand or indie
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(setChoiceText(f.roster->PromotionCombo, "All Wrestlers"));
    f.openListed(c.name);
    // Starts on DescText, the last control of the left side, so the first Tab lands on the
    // contract selector.
    EXPECT_EQ(walk(f.editor->DescText, "DrawTxt", true), (c.column + stats).join(' ').toStdString());
    QStringList back = c.column;
    std::reverse(back.begin(), back.end());
    // The walk back ends on DescText, so the reversed column is followed by that name.
    EXPECT_EQ(walk(f.editor->DrawTxt, "DescText", false), (back << "DescText").join(' ').toStdString());
    // Fay is not closed here, because the contract change below needs her editor still open.
    if (std::string(c.name) == "Fay") break;  // stays open for the contract below
    f.fakes.dialogs.answer(Answer::Yes);
    f.click(f.editor->Label7);
    (void)f.fakes.dialogs.take();
  }
  // Fay signs with NOD by arrows: her role and indie rows show, and Tab takes them in.
  QComboBox* contract = f.editor->PromotionCombo;
  contract->setFocus(Qt::OtherFocusReason);
  // Queued for the expiry date that a new contract draws, in the same order as in the
  // custom-initials test.
  f.fakes.random.queueBetween(1, 12, 8);
  f.fakes.random.queueBetween(1, 5, 2);
  for (int i = 0; i < contract->count() && contract->currentText() != "NOD"; ++i)
    QTest::keyClick(contract, Qt::Key_Down);
  ASSERT_EQ(contract->currentText(), "NOD");
  ASSERT_FALSE(f.editor->LowerLabel->isHidden());
  // The walk starts on the selector itself, so the first name reached is the one after it. NOD has
  // no split, so the brand rows stay out of the walk.
  EXPECT_EQ(walk(contract, "DrawTxt", true), (top.mid(1) + role + base + indie + stats).join(' ').toStdString());
}

TEST(WrestlerEditBoxHostTest, aNewWrestlerMadeThroughTheBoxIsSavedByTheRoster) {
  HostFixture f;
  // Label4 starts a new wrestler, and the ASSERT checks that the editor screen is now current.
  f.click(f.roster->Label4);
  ASSERT_EQ(f.window.currentScreen(), f.editor);
  f.editor->LongNameTxt->setText("Quentin Marsh");
  f.editor->NormalNameTxt->setText("Quentin Marsh");
  f.editor->ShortNameTxt->setText("Marsh");
  const auto confirmBox = [&] {
    // A box that is still open after Confirm means the value was refused. Every box in this test
    // is expected to close.
    f.click(f.box->BoxConfirm);
    EXPECT_FALSE(f.box->isOpen());
  };
  const auto choose = [&](QListWidget* list, const char* text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    // The ASSERT only leaves the lambda, so a missing item skips the choice and the following
    // checks then fail.
    ASSERT_FALSE(found.isEmpty()) << text;
    setChoice(list, list->row(found[0]));
  };
  f.click(f.editor->DescText->viewport());
  f.box->BoxText->setText("A brawler from the docks.");
  confirmBox();
  f.click(f.editor->Finisher);
  f.box->BoxText->setText("Dock Drop");
  f.click(f.box->GreyGold3);
  confirmBox();
  f.click(f.editor->DOBLabel);
  // Index 4 is day 5 and index 9 is October, so together with 1990 the record holds DOB=05Oct1990.
  setChoice(f.box->ComboNumber, 4);
  setChoice(f.box->ComboMonth, 9);
  setChoice(f.box->ComboYear, f.box->ComboYear->findText("1990"));
  confirmBox();
  f.click(f.editor->HeightLabel);
  f.box->BoxText->setText("185");
  confirmBox();
  f.click(f.editor->WeightLabel);
  f.box->BoxText->setText("240");
  confirmBox();
  f.click(f.editor->DebutLabel);
  f.box->BoxText->setText("2010");
  confirmBox();
  f.click(f.editor->RingStyle);
  choose(f.box->BoxList1, "Hardcore");
  confirmBox();
  f.click(f.editor->Valet);
  choose(f.box->BoxList1, "Ann");
  confirmBox();
  f.click(f.editor->TagTeam);
  // Choosing "-- Add New --" reveals the name field, and the typed name becomes the team.
  choose(f.box->BoxList1, "-- Add New --");
  f.box->BoxText->setText("Dock Boys");
  confirmBox();
  f.click(f.editor->Retire);
  // Row 6 of the retirement list is stored as 5 in the record's retirement field.
  setChoice(f.box->BoxList3, 6);
  confirmBox();
  f.click(f.editor->OtherProms);
  choose(f.box->BoxList1, "NOD");
  confirmBox();
  f.click(f.editor->Label8);
  choose(f.box->BoxList1, "Celebrity");
  confirmBox();
  f.click(f.editor->InjuryStatus);
  // GreyGold2 switches the status to injured. Day index 14 is the 15th, month index 5 is June, and
  // year index 0 is the start year, which gives the 45 days in the record.
  f.click(f.box->GreyGold2);
  setChoice(f.box->ComboNumber, 14);
  setChoice(f.box->ComboMonth, 5);
  setChoice(f.box->ComboYear, 0);
  f.box->BoxText->setText("Out until mid-June");
  confirmBox();
  // No dialog at all means every box accepted its value.
  EXPECT_THAT(f.fakes.dialogs.take(), IsEmpty());

  // Label34 returns to the roster. Label2 saves there once the queued Yes answers its question.
  f.click(f.editor->Label34);
  ASSERT_EQ(f.window.currentScreen(), f.roster);
  f.fakes.dialogs.answer(Answer::Yes);
  f.click(f.roster->Label2);
  EXPECT_EQ(f.fakes.dialogs.take().back(), informationBox("Saved successfully."));

  const std::string bytes = readBytes(f.pack.folder() / kWrestlersFileName).value_or("");
  // The record is cut from the first "Quentin Marsh" line, which is its NormalName. The fields the
  // test never set hold their defaults, and every line ends in CRLF.
  const std::string record = bytes.substr(bytes.find("Quentin Marsh\r\n"));
  EXPECT_EQ(record,
            "Quentin Marsh\r\n"   // NormalName
            "Marsh\r\n"           // ShortName
            "None\r\n"            // ProfilePicture
            "Free Agent\r\n"      // ContractPromotion
            "All\r\n"             // BrandAssignment
            "Male\r\n"            // Gender
            "50\r\n"              // DrawValue
            "50\r\n"              // AbilityValue
            "A brawler from the docks.\r\n"
            "Free Agent\r\n"      // ContractExpiry
            "1000\r\n"            // Wages
            "Yes\r\n"             // IndieBookings
            "<BASE=USA><DOB=05Oct1990><WEI=240><HEI=185><DEB=2010><CELEB>\r\n"
            "NOD\r\n"             // OtherPromotions
            "2\r\n"               // CardRole
            "Face\r\n"
            "Dock Drop\r\n"
            "t\r\n"
            "Dock Boys\r\n"
            "no\r\n"              // StableName
            "45\r\n"              // InjuryDays: 15 June 2022
            "Out until mid-June\r\n"
            "Inj\r\n"             // ConditionValue
            "Ann\r\n"             // ManagerName
            "Hardcore\r\n"
            "75\r\n"              // MoraleValue
            "5\r\n"               // RetirementStatus
            "50\r\n"              // MicSkillsValue
            "50\r\n"              // HardcoreValue
            "Heavy\r\n"
            "50\r\n"              // CharismaValue
            "Quentin Marsh\r\n"); // LongName
}

}  // namespace
}  // namespace editor
