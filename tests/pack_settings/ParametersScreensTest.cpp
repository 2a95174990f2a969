/*
 * Tests the TV parameters screen and the screen that runs in pay-per-view mode, then in financial
 * mode, on a temporary copy of the demo pack. The fixture opens the pack, builds the screens on
 * the main window and wires them to the overview and the error log. A figure is edited by clicking
 * its label button, found by object name, which opens the screen's value box. The test then types
 * into the box and clicks its Confirm. Checks cover the formatted figures, the warnings,
 * maindata.qz1 line by line and the model's copy of it. The tests follow the Confirm road from the
 * overview's Parameters edit through TV and pay-per-view to financial and back to a confirmed
 * overview, and the Back road the other way.
 */
#include <gmock/gmock.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "pack/main_data.h"
#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/pack_open.h"
#include "ui/session.h"
#include "pack_settings/PPVFinancialScreen.h"
#include "pack_settings/PackSettingsWiring.h"
#include "pack_settings/TVParametersScreen.h"
#include "pack_settings/VisualsScreen.h"
#include "support/ScreenProbe.h"
#include "support/FakeServices.h"
#include "support/read_only.h"
#include "support/temp_dir.h"
#include "ui/Colours.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/ValueBox.h"

namespace editor {
namespace {
namespace fs = std::filesystem;
namespace ml = maindata_line;

// With no position given, QTest clicks at the widget's centre with the left button.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// These question texts are compared exactly with what the fake dialogs record.
const QString kLoseChanges = QStringLiteral("This will lose any unconfirmed changes. Continue?");
const QString kUndo = QStringLiteral("Undo all unsaved changes to this screen?");
const QString kSave = QStringLiteral("Save these values to file?");

// The demo pack open on the overview, with the parameter screens wired.
struct ParametersScreensTest : ::testing::Test {
  TempDir dir;
  Session session;
  FakeServices fakes;
  MainWindow window{fakes.programEnd};
  OverviewScreen* overview;
  ErrorLogWindow* errorLog;
  TVParametersScreen* tv;
  PPVFinancialScreen* ppv;
  VisualsScreen* visuals;
  fs::path mainData;

  ParametersScreensTest() {
    // Each test works on its own copy, so writes never reach the shared demo game.
    session.model.gameFolder = copyDemoGame(dir.path());
    OpenPack(session, "Tollvane Demo");
    // All file checks read this path directly, apart from the model.
    mainData = session.model.packFolder() / "maindata.qz1";
    overview = new OverviewScreen(session, fakes.services, window);
    errorLog = new ErrorLogWindow(session, fakes.programEnd, &window);
    tv = new TVParametersScreen(session, fakes.services, window);
    ppv = new PPVFinancialScreen(session, fakes.services, window);
    visuals = new VisualsScreen(session, fakes.services, window);
    connectPackSettingsScreens(*tv, *ppv, *visuals, *overview, *errorLog);
    overview->showFrom(nullptr);
    window.show();
  }

  // An unreadable file reads as empty, so comparisons fail instead of throwing.
  std::string fileBytes() { return readBytes(mainData).value_or(""); }
  Lines fileLines() { return splitLines(fileBytes()); }

  template <class Screen>
  LabelButton* figure(Screen* s, const char* name) {
    // The template keyword is needed because findChild is a member template called through a
    // dependent type. A missing name is reported, but null is still returned.
    auto* f = s->template findChild<LabelButton*>(QString::fromLatin1(name));
    EXPECT_NE(f, nullptr) << name;
    return f;
  }
  // Types into the open box and clicks its "Confirm".
  void enter(ValueBox* box, const QString& text) {
    box->BoxText->setText(text);
    click(box->BoxConfirm);
  }
  // The ASSERT stops only this helper if the click did not open the box.
  void edit(QWidget* screen, ValueBox* box, const char* figureName, const QString& text) {
    click(figure(screen, figureName));
    ASSERT_TRUE(box->isOpen()) << figureName;
    enter(box, text);
  }
  // The Yes is queued before the click because the question is asked inside it.
  void answerYesTo(QWidget* button) {
    fakes.dialogs.answer(Answer::Yes);
    click(button);
  }
};

TEST_F(ParametersScreensTest, theFiguresBearTheirNames) {
  // An empty result means no listed name was reported, so each of these figures can be found by
  // its object name.
  EXPECT_EQ(notNamedOnce(ppv, {"ValueLabel1", "ValueLabel2", "ValueLabel3", "ValueLabel4",
                               "ValueLabel5", "ValueLabel6", "NewIndieMoneyLbl", "HeaderLabel1",
                               "HeaderLabel6", "Shape2", "BoxHeader", "BoxText", "BoxInfo",
                               "BoxCancel", "BoxConfirm"}),
            QStringList());
  EXPECT_EQ(notNamedOnce(tv, {"L4PrimaryStartLabel", "L6ExpPrimaryLabel", "Progress4to5Label",
                              "Progress5to6Label", "Shape2", "BoxConfirm"}),
            QStringList());
}

// Side-by-side columns: Tab goes down the axed column, then the expected one.
TEST_F(ParametersScreensTest, tvTabFollowsTheColumns) {
  tv->open(overview);
  QStringList walked;
  // Only the axe and expected labels are kept, in focus order, so the check concerns just the
  // order of the two columns.
  for (QWidget* w : readingOrder(tv))
    if (w->objectName().contains(QStringLiteral("PrimaryAxe")) ||
        w->objectName().contains(QStringLiteral("ExpPrimary")))
      walked << w->objectName();
  EXPECT_EQ(walked, (QStringList{"L4PrimaryAxeLabel", "L5PrimaryAxeLabel", "L6PrimaryAxeLabel",
                                 "L4ExpPrimaryLabel", "L5ExpPrimaryLabel", "L6ExpPrimaryLabel"}));
}

TEST_F(ParametersScreensTest, tvBox_opensFilledAndRefusesBlankAndOutOfRange) {
  click(overview->ParametersEdit);
  ASSERT_EQ(window.currentScreen(), tv);
  // Figures are shown with thousands separators.
  EXPECT_EQ(figure(tv, "L4PrimaryStartLabel")->text(), QStringLiteral("150,000"));
  EXPECT_EQ(figure(tv, "L6ExpPrimaryLabel")->text(), QStringLiteral("2,000,000"));

  click(figure(tv, "L5PrimaryAxeLabel"));
  ValueBox* box = tv->box;
  ASSERT_TRUE(box->Shape2->isVisibleTo(tv));
  EXPECT_EQ(box->BoxHeader->text(), QStringLiteral("Level 5 Primary Show Axed If Below This Viewership"));
  EXPECT_EQ(box->BoxCurrentValue->text(), QStringLiteral("Current Value: 180,000"));
  // The box holds the raw number with all of it selected, so typing replaces it.
  EXPECT_EQ(box->BoxText->text(), QStringLiteral("180000"));
  EXPECT_EQ(box->BoxText->selectedText(), QStringLiteral("180000"));
  EXPECT_EQ(box->BoxInfo->text(), QStringLiteral("Enter a value between 1000 and 100000000."));
  // While the box is open, the other figures and the navigation buttons are disabled.
  for (QWidget* w : {static_cast<QWidget*>(figure(tv, "L4PrimaryStartLabel")),
                     static_cast<QWidget*>(tv->BackButton), static_cast<QWidget*>(tv->ResetButton),
                     static_cast<QWidget*>(tv->ConfirmButton)})
    EXPECT_FALSE(w->isEnabled());

  // A blank entry has its own warning. A space, values just outside 1,000 to 100,000,000, and a
  // comma-formatted number all get the range warning, so the box does not accept separators.
  const std::pair<QString, QString> refused[] = {
      {"", "Cannot be left blank!"},
      {" ", "Value must be between 1000 and 100000000."},
      {"999", "Value must be between 1000 and 100000000."},
      {"100000001", "Value must be between 1000 and 100000000."},
      {"150,000", "Value must be between 1000 and 100000000."},
  };
  for (const auto& [typed, warning] : refused) {
    enter(box, typed);
    EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{warningBox(warning)}) << typed.toStdString();
    // A refused entry keeps the box open with the typed text left in it.
    EXPECT_TRUE(box->isOpen());
    EXPECT_EQ(box->BoxText->text(), typed);
  }
  box->BoxText->setText(QStringLiteral("100000000"));
  QTest::keyClick(box->BoxText, Qt::Key_Return);  // Enter confirms as "Confirm" does
  EXPECT_FALSE(box->Shape2->isVisibleTo(tv));
  EXPECT_TRUE(tv->ConfirmButton->isEnabled());
  EXPECT_EQ(figure(tv, "L5PrimaryAxeLabel")->text(), QStringLiteral("100,000,000"));

  // Cancel closes the box, leaves the figure at 50,000 and shows no dialog.
  click(figure(tv, "L4PrimaryAxeLabel"));
  click(box->BoxCancel);
  EXPECT_FALSE(box->isOpen());
  EXPECT_EQ(figure(tv, "L4PrimaryAxeLabel")->text(), QStringLiteral("50,000"));
  EXPECT_TRUE(fakes.dialogs.take().empty());
}

TEST_F(ParametersScreensTest, tvConfirmWithErrors_showsTheLogBesideAndWritesNothing) {
  const std::string before = fileBytes();
  click(overview->ParametersEdit);
  // An L4 axe of 180,000 equals the L5 axe and exceeds the L4 start of 150,000, which causes the
  // first two errors below.
  edit(tv, tv->box, "L4PrimaryAxeLabel", QStringLiteral("180000"));
  edit(tv, tv->box, "L6ExpPrimaryLabel", QStringLiteral("850000"));
  answerYesTo(tv->ConfirmButton);
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{questionBox(kSave)});

  ASSERT_TRUE(errorLog->isVisible());
  EXPECT_EQ(errorLog->action(), QStringLiteral("Close Window"));
  EXPECT_EQ(errorLog->ErrorLogText->toPlainText(),
            QStringLiteral("The following errors have been found which will prevent the Data Pack being saved:\n\n"
                           "- Viewership That Axes Level 4 Primary Show must be less than Viewership That Axes Level 5 Primary Show.\n"
                           "- Viewership That Axes Level 4 Primary Show must be less than Starting Viewership For Level 4 Primary Show.\n"
                           "- Expected viewership for Level 5 Primary Show must be lower than Expected viewership for Level 6 Primary Show."));
  // A failed check writes nothing, leaves the screen in place and keeps Confirm enabled.
  EXPECT_EQ(fileBytes(), before);
  EXPECT_EQ(window.currentScreen(), tv);
  EXPECT_TRUE(tv->ConfirmButton->isEnabled());

  // The screen stays usable beside the log.
  edit(tv, tv->box, "L4PrimaryAxeLabel", QStringLiteral("50000"));
  EXPECT_EQ(figure(tv, "L4PrimaryAxeLabel")->text(), QStringLiteral("50,000"));
  click(errorLog->ErrorLogButton);
  EXPECT_FALSE(errorLog->isVisible());
}

TEST_F(ParametersScreensTest, cleanRoad_tvPayPerViewFinancialThenOverviewConfirmed) {
  const Lines original = fileLines();
  // Returns the 1-based numbers of the lines that now differ from the original, matching the
  // maindata_line constants. The file must keep its 447 lines.
  auto changedLines = [&] {
    const Lines now = fileLines();
    EXPECT_EQ(now.size(), 447u);
    std::vector<int> changed;
    for (std::size_t i = 0; i < now.size() && i < original.size(); ++i)
      if (now[i] != original[i]) changed.push_back(static_cast<int>(i) + 1);
    return changed;
  };

  click(overview->ParametersEdit);
  edit(tv, tv->box, "L4PrimaryStartLabel", QStringLiteral("155555"));
  // Text after the number is accepted here, and only 200000 is saved.
  edit(tv, tv->box, "L4ExpPrimaryLabel", QStringLiteral("200000 viewers"));
  answerYesTo(tv->ConfirmButton);
  fakes.dialogs.take();
  EXPECT_THAT(changedLines(), ::testing::ElementsAre(ml::PrimaryStartViewersL4, ml::ExpectedViewersL4));
  // 155555 typed is stored as 15.5555, that is, divided by 10,000.
  EXPECT_EQ(fileLines()[idx(ml::PrimaryStartViewersL4)], "15.5555");
  EXPECT_EQ(fileLines()[idx(ml::ExpectedViewersL4)], "200000");
  // The file keeps its CR LF line ends after the rewrite.
  EXPECT_NE(fileBytes().find("\r\n"), std::string::npos);
  EXPECT_EQ(session.model.maindata, fileLines());

  ASSERT_EQ(window.currentScreen(), ppv);
  EXPECT_EQ(ppv->label1->text(), QStringLiteral("Pay-Per-View Parameters"));
  // The new indie balance is hidden in pay-per-view mode and shown in financial mode.
  EXPECT_FALSE(ppv->NewIndieMoneyLbl->isVisibleTo(ppv));
  EXPECT_EQ(figure(ppv, "ValueLabel1")->text(), QStringLiteral("10,000"));
  EXPECT_EQ(ppv->headers[3]->text(), QStringLiteral("Expected buys for Level 4 promotion's Pay-Per-Views"));
  edit(ppv, ppv->box, "ValueLabel1", QStringLiteral("1000"));
  EXPECT_EQ(figure(ppv, "ValueLabel1")->text(), QStringLiteral("1,000"));
  answerYesTo(ppv->ConfirmButton);
  fakes.dialogs.take();
  EXPECT_THAT(changedLines(), ::testing::ElementsAre(ml::PrimaryStartViewersL4, ml::PPVStartBuysL4,
                                                     ml::ExpectedViewersL4));
  EXPECT_EQ(fileLines()[idx(ml::PPVStartBuysL4)], "0.2899");

  ASSERT_EQ(window.currentScreen(), ppv);
  // Confirm in pay-per-view mode saves and switches the same screen to financial mode. It does not
  // leave the screen.
  EXPECT_EQ(ppv->mode(), PpvMode::Financial);
  EXPECT_EQ(ppv->label1->text(), QStringLiteral("Financial Parameters"));
  EXPECT_TRUE(ppv->NewIndieMoneyLbl->isVisibleTo(ppv));
  EXPECT_EQ(ppv->NewIndieMoneyLbl->text(), QStringLiteral("$300,000"));
  EXPECT_EQ(figure(ppv, "ValueLabel6")->text(), QStringLiteral("$25,000,000"));
  click(ppv->NewIndieMoneyLbl);
  // The balance has a wider range than the other figures, so 99,999 is refused.
  EXPECT_EQ(ppv->box->BoxInfo->text(), QStringLiteral("Enter a value between 100000 and 100000000."));
  enter(ppv->box, QStringLiteral("99999"));
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{warningBox(
                                      QStringLiteral("Value must be between 100000 and 100000000."))});
  enter(ppv->box, QStringLiteral("250000"));
  // Parameters stays Unconfirmed until the financial Confirm, which also returns to the overview.
  EXPECT_EQ(session.overview.ParametersInfo.caption, "Unconfirmed");
  answerYesTo(ppv->ConfirmButton);
  fakes.dialogs.take();
  EXPECT_THAT(changedLines(), ::testing::ElementsAre(ml::PrimaryStartViewersL4, ml::PPVStartBuysL4,
                                                     ml::ExpectedViewersL4, ml::NewIndieStartBalance));
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(overview->ParametersInfo->text(), QStringLiteral("Confirmed"));
  EXPECT_EQ(foreColour(overview->ParametersInfo), toQColor(StatusGreen));
  // Rejoining the split lines gives back the exact bytes only if every line ends with CR LF.
  EXPECT_EQ(fileBytes(), joinLines(fileLines()));  // every line ended by CR LF
  EXPECT_TRUE(fakes.dialogs.take().empty());
}

TEST_F(ParametersScreensTest, dashIndieBalance_becomes300000OnlyWithTheFinancialConfirm) {
  Lines md = fileLines();
  // A "-" balance is written straight to the file and to the model before the screens open.
  md[idx(ml::NewIndieStartBalance)] = "-";
  ASSERT_TRUE(writeMainData(session.model.packFolder(), md).clean());
  session.model.maindata = md;
  click(overview->ParametersEdit);
  answerYesTo(tv->ConfirmButton);
  answerYesTo(ppv->ConfirmButton);
  fakes.dialogs.take();
  // The screen shows the 300,000 default, but the file keeps "-" until the financial Confirm saves
  // it.
  EXPECT_EQ(ppv->NewIndieMoneyLbl->text(), QStringLiteral("$300,000"));
  EXPECT_EQ(fileLines()[idx(ml::NewIndieStartBalance)], "-");
  answerYesTo(ppv->ConfirmButton);
  fakes.dialogs.take();
  EXPECT_EQ(fileLines()[idx(ml::NewIndieStartBalance)], "300000");
}

TEST_F(ParametersScreensTest, backResetAndNo_walkTheRoadBackAndWriteNothing) {
  const std::string before = fileBytes();
  click(overview->ParametersEdit);
  edit(tv, tv->box, "L6PrimaryStartLabel", QStringLiteral("1300000"));

  // No to the undo question keeps the edit. Yes restores the stored 1,200,000.
  fakes.dialogs.answer(Answer::No);
  click(tv->ResetButton);
  EXPECT_EQ(figure(tv, "L6PrimaryStartLabel")->text(), QStringLiteral("1,300,000"));
  answerYesTo(tv->ResetButton);
  EXPECT_EQ(figure(tv, "L6PrimaryStartLabel")->text(), QStringLiteral("1,200,000"));
  EXPECT_EQ(fakes.dialogs.take(), (std::vector<ShownBox>{questionBox(kUndo), questionBox(kUndo)}));

  edit(tv, tv->box, "L6PrimaryStartLabel", QStringLiteral("1300000"));
  fakes.dialogs.answer(Answer::No);
  // No to the save question writes nothing and stays. No to the lose-changes question also stays,
  // and Yes returns to the overview without saving.
  click(tv->ConfirmButton);
  EXPECT_EQ(fileBytes(), before);
  EXPECT_EQ(window.currentScreen(), tv);
  fakes.dialogs.answer(Answer::No);
  click(tv->BackButton);
  EXPECT_EQ(window.currentScreen(), tv);
  answerYesTo(tv->BackButton);
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(fileBytes(), before);
  EXPECT_EQ(fakes.dialogs.take(), (std::vector<ShownBox>{questionBox(kSave), questionBox(kLoseChanges),
                                                         questionBox(kLoseChanges)}));

  // Through to the financial mode; an edited balance is dropped by "Back".
  click(overview->ParametersEdit);
  EXPECT_EQ(figure(tv, "L6PrimaryStartLabel")->text(), QStringLiteral("1,200,000"));
  answerYesTo(tv->ConfirmButton);
  edit(ppv, ppv->box, "ValueLabel4", QStringLiteral("13000"));
  answerYesTo(ppv->ConfirmButton);
  ASSERT_EQ(ppv->mode(), PpvMode::Financial);
  edit(ppv, ppv->box, "ValueLabel1", QStringLiteral("26000"));
  edit(ppv, ppv->box, "NewIndieMoneyLbl", QStringLiteral("400000"));
  // Reset in financial mode restores both the figures and the indie balance.
  answerYesTo(ppv->ResetButton);
  EXPECT_EQ(figure(ppv, "ValueLabel1")->text(), QStringLiteral("$25,000"));
  EXPECT_EQ(ppv->NewIndieMoneyLbl->text(), QStringLiteral("$300,000"));
  edit(ppv, ppv->box, "ValueLabel1", QStringLiteral("26000"));
  // Back from financial mode drops its unsaved edits and returns to pay-per-view mode. The value
  // confirmed there remains.
  answerYesTo(ppv->BackButton);
  EXPECT_EQ(ppv->mode(), PpvMode::PayPerView);
  EXPECT_EQ(ppv->label1->text(), QStringLiteral("Pay-Per-View Parameters"));
  EXPECT_FALSE(ppv->NewIndieMoneyLbl->isVisibleTo(ppv));
  EXPECT_EQ(figure(ppv, "ValueLabel4")->text(), QStringLiteral("13,000"));  // saved on the way
  answerYesTo(ppv->ConfirmButton);
  // Entering financial mode again reloads the saved $25,000, not the dropped 26,000.
  EXPECT_EQ(figure(ppv, "ValueLabel1")->text(), QStringLiteral("$25,000"));
  // The first Back leaves financial mode and the second leaves pay-per-view for the TV screen.
  answerYesTo(ppv->BackButton);
  answerYesTo(ppv->BackButton);
  EXPECT_EQ(window.currentScreen(), tv);
  answerYesTo(tv->BackButton);
  EXPECT_EQ(window.currentScreen(), overview);
  // The earlier saves stay in the file, but walking back leaves Parameters unconfirmed.
  EXPECT_EQ(session.overview.ParametersInfo.caption, "Unconfirmed");
  EXPECT_EQ(fileLines()[idx(ml::PPVExpectedBuysL4)], "13000");
  EXPECT_EQ(fileLines()[idx(ml::AcceptedBalanceL1)], "25000");
  fakes.dialogs.take();
}

TEST_F(ParametersScreensTest, refusedWrite_warnsNamingTheFileAndKeepsStepAndMode) {
  click(overview->ParametersEdit);
  answerYesTo(tv->ConfirmButton);
  answerYesTo(ppv->ConfirmButton);
  fakes.dialogs.take();
  ASSERT_EQ(ppv->mode(), PpvMode::Financial);

  ReadOnlyFolder readOnly(session.model.packFolder());
  // The test is skipped rather than failed where the pack folder cannot be made read-only.
  if (!readOnly.active()) GTEST_SKIP() << "the pack folder cannot be made read-only here";
  const std::string before = fileBytes();
  const Lines model = session.model.maindata;
  // Each refusal shows the save question and then a warning naming maindata.qz1. The screen, the
  // model, the file and the caption all stay as they were.
  auto expectRefusal = [&](QWidget* screen) {
    const auto shown = fakes.dialogs.take();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].icon, DialogIcon::Warning);
    EXPECT_THAT(shown[1].text.toStdString(), ::testing::HasSubstr("maindata.qz1"));
    EXPECT_EQ(window.currentScreen(), screen);
    EXPECT_EQ(session.model.maindata, model);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(session.overview.ParametersInfo.caption, "Unconfirmed");
  };

  edit(ppv, ppv->box, "ValueLabel2", QStringLiteral("120000"));
  answerYesTo(ppv->ConfirmButton);
  expectRefusal(ppv);
  EXPECT_EQ(ppv->mode(), PpvMode::Financial);
  // The refused value remains on screen, and so does the mode.
  EXPECT_EQ(figure(ppv, "ValueLabel2")->text(), QStringLiteral("$120,000"));

  answerYesTo(ppv->BackButton);
  answerYesTo(ppv->BackButton);
  ASSERT_EQ(window.currentScreen(), tv);
  fakes.dialogs.take();  // the two Back questions
  edit(tv, tv->box, "L4PrimaryStartLabel", QStringLiteral("160000"));
  answerYesTo(tv->ConfirmButton);
  expectRefusal(tv);
  EXPECT_EQ(figure(tv, "L4PrimaryStartLabel")->text(), QStringLiteral("160,000"));
}

// The sync after the rename fails: the file holds the new value, so the model
// takes it, the step goes on, and the next step's Confirm keeps it.
TEST_F(ParametersScreensTest, failedFinalFolderSync_savedWithCautionAndKeptByTheNextConfirm) {
  click(overview->ParametersEdit);
  edit(tv, tv->box, "L4PrimaryStartLabel", QStringLiteral("155555"));
  {
    // Only syncs of the pack folder fail. The braces end the fault object before the next step's
    // Confirm.
    FolderSyncFault fails([&](const fs::path& d) { return d == session.model.packFolder().disk(); });
    answerYesTo(tv->ConfirmButton);
  }
  const auto shown = fakes.dialogs.take();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].icon, DialogIcon::Warning);
  // The warning says the file was written and the change may not survive a power loss, without
  // claiming that no file changed.
  EXPECT_THAT(shown[1].text.toStdString(),
              ::testing::HasSubstr("The file 'maindata.qz1' has been written, but the change may "
                                   "not last a power loss"));
  EXPECT_THAT(shown[1].text.toStdString(), ::testing::Not(::testing::HasSubstr("No file")));
  EXPECT_EQ(fileLines()[idx(ml::PrimaryStartViewersL4)], "15.5555");
  // Because the file holds the new value, the model takes it and the screen moves on.
  EXPECT_EQ(session.model.maindata, fileLines());
  ASSERT_EQ(window.currentScreen(), ppv);

  edit(ppv, ppv->box, "ValueLabel1", QStringLiteral("1000"));
  answerYesTo(ppv->ConfirmButton);
  fakes.dialogs.take();
  // The next step's save keeps the value written under the failed sync.
  EXPECT_EQ(fileLines()[idx(ml::PrimaryStartViewersL4)], "15.5555");
  EXPECT_EQ(fileLines()[idx(ml::PPVStartBuysL4)], "0.2899");
  EXPECT_EQ(session.model.maindata, fileLines());
}

}  // namespace
}  // namespace editor
