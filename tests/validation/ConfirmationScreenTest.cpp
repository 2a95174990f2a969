/*
 * Runs the confirmation screen's check inside a main window, with the title, overview and error
 * log wired to it by connectConfirmationScreen. The fixture builds a pack of two promotion files,
 * turns ten overview status labels green and plugs in fake check steps; each test sets
 * wrestlerErrors or wrestlerWarnings before confirming. A run starts from the overview's Label1
 * once the question is answered Yes, then moves one step per Timer1Tick. runToRest ticks by hand
 * until the timer stops, so no test waits on real time. The tests follow each way a run ends:
 * verified and the distribution page, stopped on errors, or paused on warnings until the error
 * log's button resumes it.
 */
#include "validation/ConfirmationScreen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "common/text_file.h"
#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "support/FakeServices.h"
#include "support/temp_dir.h"
#include "ui/Colours.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/WebAddresses.h"
#include "validation/ConfirmationWiring.h"

namespace editor {
namespace {

const QString kQuestion =
    QStringLiteral("Perform full check on the Data Pack to confirm everything is correct?");
// Built from the fixture's pack name and author, so a change to either must be made here too.
const QString kVerified = QStringLiteral(
    "Data Pack 'Pack <&> One' by Ann has been verified as ready for distribution!");

// Sets every listed status label; the tests then turn single labels red to see which ones block
// the confirmation.
void setAll(OverviewStatus& o, StatusColour colour) {
  for (StatusLabel* l : {&o.KeyDetailsInfo, &o.ParametersInfo, &o.PromotionsInfo,
                         &o.PromotionsInfo2, &o.WrestlersInfo, &o.WrestlersInfo2, &o.VisualsInfo,
                         &o.AlterEgosInfo, &o.RecapInfo, &o.VenuesInfo})
    l->colour = colour;
}

// With no position given, the click lands on the widget's centre.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The confirmation screen among the screens it works with, running fake checks
// over a pack of two promotion files.
struct ConfirmationScreenTest : ::testing::Test {
  // Its path becomes the game folder, so the pack files are written under it.
  TempDir dir;
  Session session;
  FakeServices fakes;
  // Read by the fake wrestler check each time it runs, so a value set before confirm() applies to
  // that run and to any later one.
  std::string wrestlerErrors, wrestlerWarnings;
  MainWindow window{fakes.programEnd};
  OverviewScreen* overview;
  TitleScreen* title;
  ErrorLogWindow* errorLog;
  ConfirmationScreen* screen;

  ConfirmationScreenTest() {
    session.model.gameFolder = dir.path();
    session.model.identity.DataPackName = "Pack <&> One";
    session.model.identity.DataPackAuthor = "Ann";
    // The pack folder must exist before the promotion files are saved into it.
    std::filesystem::create_directories(session.model.packFolder());
    // Each promotion gets a fedTable row and a .fed file holding its initials and a long name,
    // giving the checks two promotions to go through.
    for (const char* initials : {"AAA", "BBB"}) {
      session.model.fedTable.push_back({std::string(initials) + ".fed", initials, initials, "1",
                                        "USA"});
      EXPECT_TRUE(saveLines(session.model.packFolder() / PackText(std::string(initials) + ".fed"),
                            {initials, std::string("Long ") + initials}));
    }
    // Everything starts green, so confirming is allowed until a test turns a required label red.
    setAll(session.overview, StatusColour::Green);

    ConfirmationSteps steps;
    steps.checkWrestlers = [this](PackModel&, CheckState& c) {
      c.ErrorsFound += wrestlerErrors;
      c.WarningsFound += wrestlerWarnings;
    };
    steps.writeWrestlers = [](PackModel&) { return Status(); };
    // Clears FedErrors and WarningsFound on every call, so the promotion step never adds errors,
    // drops any wrestler warnings and returns no error log to show.
    steps.checkPromotion = [](PackModel&, CheckState& c) -> std::optional<ErrorLogShow> {
      c.FedErrors.clear();
      c.WarningsFound.clear();
      return std::nullopt;
    };

    title = new TitleScreen(session, fakes.services, window);
    overview = new OverviewScreen(session, fakes.services, window);
    errorLog = new ErrorLogWindow(session, fakes.programEnd, &window);
    screen = new ConfirmationScreen(session, fakes.services, steps);
    window.addScreen(title);
    window.addScreen(overview);
    window.addScreen(screen);
    // Wired only after all three screens are added to the window, so each screen it connects is
    // already in place.
    connectConfirmationScreen(*screen, window, *overview, *title, *errorLog);
    window.SwitchScreen(title, overview);
  }

  // "Confirm Data Pack" on the overview, answered Yes.
  bool confirm() {
    // The queued Yes answers the question box; the result is false when the click left the window
    // on another screen, as when a required panel is red.
    fakes.dialogs.answer(Answer::Yes);
    click(overview->Label1);
    return window.currentScreen() == screen;
  }

  // Ticks until the timer stops.
  void runToRest() {
    // At most 100 ticks, so a run whose timer never stops ends the loop instead of hanging;
    // calling Timer1Tick directly skips the real intervals.
    for (int i = 0; i < 100 && screen->Timer1->isActive(); ++i) screen->Timer1Tick();
  }
};

TEST_F(ConfirmationScreenTest, confirmDataPack_refusedWhileARequiredPanelIsRed) {
  // A No answer leaves the overview in place and shows only the question.
  fakes.dialogs.answer(Answer::No);
  click(overview->Label1);
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{questionBox(kQuestion)});

  // WrestlersInfo2 is a required panel: red here refuses the run with a warning after the Yes.
  session.overview.WrestlersInfo2.colour = StatusColour::Red;
  EXPECT_FALSE(confirm());
  EXPECT_EQ(fakes.dialogs.take(),
            (std::vector<ShownBox>{
                questionBox(kQuestion),
                warningBox(QStringLiteral(
                    "Data Pack incomplete!\r\n\r\nPlease check the sections in red."))}));
  EXPECT_FALSE(screen->Timer1->isActive());

  // The optional panels never block.
  session.overview.WrestlersInfo2.colour = StatusColour::Green;
  session.overview.AlterEgosInfo.colour = StatusColour::Red;
  EXPECT_TRUE(confirm());
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{questionBox(kQuestion)});
  // The run opens on the wrestlers step in white with a 2000 ms first interval; later ticks use
  // 1000 ms, as the clean run shows.
  EXPECT_EQ(screen->CheckStatusLabel->text(), QStringLiteral("Checking Wrestlers File..."));
  EXPECT_EQ(foreColour(screen->CheckStatusLabel), toQColor(White));
  EXPECT_TRUE(screen->Timer1->isActive());
  EXPECT_EQ(screen->Timer1->interval(), 2000);
  // isVisibleTo(screen) asks whether the widget would show within the screen, so it holds even
  // though the window itself is never shown.
  EXPECT_FALSE(screen->ButtonLabel->isVisibleTo(screen));
  EXPECT_FALSE(screen->LinkLabel1->isVisibleTo(screen));
  EXPECT_EQ(screen->DataPackNameLabel->text(), QStringLiteral("Its name is:\n'Pack <&> One'"));
  EXPECT_EQ(window.currentScreen(), screen);
}

TEST_F(ConfirmationScreenTest, cleanRun_endsVerifiedThenShowsTheDistributionPage) {
  ASSERT_TRUE(confirm());
  fakes.dialogs.take();
  screen->Timer1Tick();
  EXPECT_EQ(screen->Timer1->interval(), 1000);
  runToRest();

  EXPECT_EQ(screen->CheckStatusLabel->text(), kVerified);
  EXPECT_TRUE(screen->ShadowLabel->isVisibleTo(screen));
  EXPECT_EQ(screen->ShadowLabel->text(), kVerified);
  // The shadow sits off the status label by the difference of the two labels' twip positions, each
  // converted on its own, so the expected offset keeps the same rounding as each label's
  // placement.
  EXPECT_EQ(screen->ShadowLabel->pos(),
            screen->CheckStatusLabel->pos() + QPoint(twipsToPixels(805) - twipsToPixels(765),
                                                     twipsToPixels(3520) - twipsToPixels(3480)));
  EXPECT_EQ(screen->ButtonLabel->text(), QStringLiteral("Continue"));
  EXPECT_TRUE(screen->ButtonLabel->isVisibleTo(screen));
  // Equal cache keys show the background is the same pixmap as OKPic's.
  EXPECT_EQ(screen->background().cacheKey(), screen->OKPic->pixmap().cacheKey());
  EXPECT_FALSE(screen->LinkLabel1->isVisibleTo(screen));
  EXPECT_FALSE(errorLog->isVisible());
  // The verified run also writes its result into the session's overview status.
  EXPECT_EQ(session.overview.PromotionsInfo2.caption, "Checked\r\nNo Errors Found");

  // Continue swaps the verified view for the distribution page: status labels hidden, steps, pack
  // name and three logo links shown.
  click(screen->ButtonLabel);
  EXPECT_FALSE(screen->CheckStatusLabel->isVisibleTo(screen));
  EXPECT_FALSE(screen->ShadowLabel->isVisibleTo(screen));
  EXPECT_EQ(screen->ButtonLabel->text(), QStringLiteral("Return To Title Screen"));
  EXPECT_EQ(screen->background().cacheKey(), screen->DistImage->pixmap().cacheKey());
  for (QWidget* w : std::initializer_list<QWidget*>{
           screen->StepsLabel1, screen->StepsLabel2, screen->StepsLabel3, screen->StepsLabel4,
           screen->StepsLabel5, screen->DataPackNameLabel, screen->LinkLabel1, screen->LinkLabel2,
           screen->LinkLabel3})
    EXPECT_TRUE(w->isVisibleTo(screen)) << w->objectName().toStdString();
  EXPECT_EQ(window.currentScreen(), screen);

  // A logo clicked twice opens its site twice; the page stays.
  click(screen->LinkLabel1);
  click(screen->LinkLabel1);
  click(screen->LinkLabel2);
  click(screen->LinkLabel3);
  EXPECT_EQ(fakes.web.opened, (std::vector<QUrl>{web::fileHost1Home(), web::fileHost1Home(),
                                                 web::fileHost2Home(), web::forumHome()}));
  for (const QUrl& url : fakes.web.opened) EXPECT_EQ(url.scheme(), QStringLiteral("https"));
  EXPECT_EQ(screen->ButtonLabel->text(), QStringLiteral("Return To Title Screen"));
  EXPECT_EQ(screen->LinkLabel1->cursor().shape(), Qt::PointingHandCursor);

  // The second press of the same button returns to the title without asking anything.
  click(screen->ButtonLabel);
  EXPECT_EQ(window.currentScreen(), title);
  EXPECT_TRUE(fakes.dialogs.take().empty());
}

// By keys alone: the button that appears takes the focus, so Enter goes on
// from "verified" without a Tab first.
TEST_F(ConfirmationScreenTest, verifiedByKeys_enterActsOnTheButton) {
  window.show();
  QApplication::setActiveWindow(&window);
  fakes.dialogs.answer(Answer::Yes);
  overview->Label1->setFocus();
  // Return on the overview's focused Label1 starts the run just as a click does.
  QTest::keyClick(overview->Label1, Qt::Key_Return);
  ASSERT_EQ(window.currentScreen(), screen);
  fakes.dialogs.take();
  runToRest();
  ASSERT_EQ(screen->CheckStatusLabel->text(), kVerified);
  // When the check finishes, the button that appears takes the focus, so Return goes straight on.
  EXPECT_EQ(QApplication::focusWidget(), screen->ButtonLabel);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_EQ(screen->ButtonLabel->text(), QStringLiteral("Return To Title Screen"));
  // The focus stays on the button when its caption changes, so a second Return leaves for the
  // title.
  EXPECT_EQ(QApplication::focusWidget(), screen->ButtonLabel);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(window.currentScreen(), title);
  EXPECT_TRUE(fakes.dialogs.take().empty());
}

TEST_F(ConfirmationScreenTest, stop_backToEditingReturnsToTheOverview) {
  // Any text in ErrorsFound stops the run at the wrestlers step.
  wrestlerErrors = "\r\n- Wrestlers data contains a blank Normal Name.";
  ASSERT_TRUE(confirm());
  fakes.dialogs.take();
  runToRest();
  EXPECT_EQ(screen->CheckStatusLabel->text(),
            QStringLiteral("Checking Wrestlers File...\n\nErrors Found"));
  EXPECT_EQ(foreColour(screen->CheckStatusLabel), toQColor(StatusRed));
  EXPECT_TRUE(errorLog->isVisible());
  // With errors, the error log offers Next rather than Continue Checks.
  EXPECT_EQ(errorLog->action(), QStringLiteral("Next"));
  EXPECT_THAT(errorLog->ErrorLogText->toPlainText().toStdString(),
              ::testing::HasSubstr("- Wrestlers data contains a blank Normal Name."));

  EXPECT_EQ(screen->ButtonLabel->text(), QStringLiteral("Back To Editing"));
  // Back To Editing explains the way back with an information box, then returns to the overview.
  click(screen->ButtonLabel);
  EXPECT_EQ(fakes.dialogs.take(),
            std::vector<ShownBox>{informationBox(QStringLiteral(
                "Return here once you've fixed the errors, to continue the check.\r\n\r\n"
                "The Editor will confirm when the Data Pack has passed all of the checks."))});
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_TRUE(errorLog->isVisible());  // left as it was
}

// Run 1 pauses on the wrestlers' warnings; before it goes on, run 2 finds an
// error and stops. Nothing left on the error log window leads to "verified".
TEST_F(ConfirmationScreenTest, staleContinueButton_neverResumesIntoVerified) {
  // Run 1 only warns, so it pauses with Continue Checks on the error log.
  wrestlerWarnings = "\r\n- A warning.";
  ASSERT_TRUE(confirm());
  runToRest();
  EXPECT_EQ(errorLog->action(), QStringLiteral("Continue Checks"));

  wrestlerErrors = "\r\n- An error.";
  // A second confirm starts a fresh run over the paused one; it now finds an error.
  ASSERT_TRUE(confirm());
  fakes.dialogs.take();
  runToRest();
  EXPECT_EQ(errorLog->action(), QStringLiteral("Next"));
  // The first press moves on to the warnings, the second closes the window.
  click(errorLog->ErrorLogButton);  // the warnings
  EXPECT_EQ(errorLog->action(), QStringLiteral("Close Window"));
  click(errorLog->ErrorLogButton);
  EXPECT_FALSE(errorLog->isVisible());

  // Even a stale caption put back on the button does not resume the run.
  errorLog->setAction(QStringLiteral("Continue Checks"));
  click(errorLog->ErrorLogButton);
  errorLog->setAction(QStringLiteral("Next Promotion"));
  click(errorLog->ErrorLogButton);
  EXPECT_FALSE(screen->Timer1->isActive());
  runToRest();
  EXPECT_FALSE(screen->sequence().verified());
  EXPECT_EQ(screen->ButtonLabel->text(), QStringLiteral("Back To Editing"));
  EXPECT_TRUE(fakes.dialogs.take().empty());
}

TEST_F(ConfirmationScreenTest, wrestlerWarnings_continueChecksGoesOnToVerified) {
  wrestlerWarnings = "\r\n- A warning.";
  ASSERT_TRUE(confirm());
  fakes.dialogs.take();
  runToRest();
  EXPECT_FALSE(screen->Timer1->isActive());
  // While paused on warnings, the timer is stopped but the wait cursor stays.
  EXPECT_EQ(screen->cursor().shape(), Qt::WaitCursor);
  // Continue Checks closes the error log and resumes at the promotions step with the 1000 ms
  // interval.
  click(errorLog->ErrorLogButton);
  EXPECT_FALSE(errorLog->isVisible());
  EXPECT_EQ(screen->CheckStatusLabel->text(), QStringLiteral("Checking Promotions Files..."));
  EXPECT_EQ(screen->Timer1->interval(), 1000);
  runToRest();
  EXPECT_EQ(screen->CheckStatusLabel->text(), kVerified);
  // Reaching verified puts the arrow cursor back.
  EXPECT_EQ(screen->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace editor
