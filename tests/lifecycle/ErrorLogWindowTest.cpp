/*
 * Tests the error log window by driving its button and checking what each caption does to the
 * report text, the caption, visibility, the session's WarningsFound and the hooks. The fixture
 * points each hook at a lambda that records its name in calls, so a test can compare the exact
 * hooks run and their order. Each case sets the session's warnings, a starting report and a
 * caption, shows the window and clicks, then checks all five results together.
 */
#include "ui/ErrorLogWindow.h"

#include <gmock/gmock.h>

#include <QPlainTextEdit>
#include <QTest>

#include "ui/session.h"
#include "support/FakeServices.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "common/check_state.h"

namespace editor {
namespace {

const QString kHeading = QString::fromLatin1(kWarningsHeading);

class ErrorLogWindowTest : public ::testing::Test {
 protected:
  ErrorLogWindowTest() {
    log.hooks.wrestlersStatusChanged = [this] { calls.push_back("wrestlersStatusChanged"); };
    log.hooks.continueChecks = [this] { calls.push_back("continueChecks"); };
    log.hooks.nextPromotion = [this] { calls.push_back("nextPromotion"); };
    // Recording whether the window is still visible lets the Proceed case show the window is
    // hidden before the hook runs, since that case expects plain "proceed".
    log.hooks.proceed = [this] {
      calls.push_back(log.isVisible() ? "proceed while shown" : "proceed");
    };
  }

  // A real mouse event on the button, so the window's own click handling runs rather than a direct
  // call.
  void click() { QTest::mouseClick(log.ErrorLogButton, Qt::LeftButton); }

  // Declared first because window and log are given it in their initializers and members are built
  // in declaration order.
  FakeProgramEnd programEnd;
  MainWindow window{programEnd};
  Session session;
  ErrorLogWindow log{session, programEnd, &window};
  std::vector<std::string> calls;
};

TEST_F(ErrorLogWindowTest, window_hasItsCaptionSizeAndDesignCaption) {
  EXPECT_EQ(log.windowTitle(), QStringLiteral("Error Log"));
  EXPECT_EQ(log.size(), QSize(585, 349));
  EXPECT_EQ(log.action(), QStringLiteral("Close Window"));
  EXPECT_TRUE(log.ErrorLogText->isReadOnly());
  EXPECT_EQ(log.ErrorLogButton->textFormat(), Qt::PlainText);
}

TEST_F(ErrorLogWindowTest, buttonCaption_decidesTheClick) {
  struct Case {
    const char* caption;
    std::string warnings;
    QString textAfter;  // empty: the report shown before stays
    const char* captionAfter;
    bool shownAfter;
    std::string warningsAfter;
    std::vector<std::string> calls;
  };
  // After a click on Next or See Warnings, the leading CR LF and each inner CR LF come out as
  // single newlines after the heading: the heading, a blank line, then one warning per line, with
  // the angle brackets kept as typed.
  const std::string someWarnings = "\r\n- Too tall\r\n- Too <old>";
  const QString warningsText = kHeading + QStringLiteral("\n\n- Too tall\n- Too <old>");
  const QString noWarnings = QStringLiteral("No warnings found.");
  // Next and See Warnings rewrite the report from WarningsFound, stay open and become Close Window
  // and Proceed. Close Window hides the window and empties the warnings. The three hook captions
  // hide it, keep the warnings and run their hooks. A caption matching none, even one differing
  // only in case or an empty one, changes nothing.
  const Case cases[] = {
      {"Next", someWarnings, warningsText, "Close Window", true, someWarnings, {}},
      {"Next", "", noWarnings, "Close Window", true, "", {}},
      {"See Warnings", someWarnings, warningsText, "Proceed", true, someWarnings, {}},
      {"See Warnings", "", noWarnings, "Proceed", true, "", {}},
      {"Close Window", someWarnings, {}, "Close Window", false, "", {}},
      {"Continue Checks", someWarnings, {}, "Continue Checks", false, someWarnings,
       {"wrestlersStatusChanged", "continueChecks"}},
      {"Next Promotion", someWarnings, {}, "Next Promotion", false, someWarnings, {"nextPromotion"}},
      {"Proceed", someWarnings, {}, "Proceed", false, someWarnings, {"proceed"}},
      {"close window", someWarnings, {}, "close window", true, someWarnings, {}},
      {"", someWarnings, {}, "", true, someWarnings, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    calls.clear();
    session.checks.WarningsFound = c.warnings;
    // A known report before each case, so a case that keeps the report can be compared with it.
    log.setReport("The following errors...\r\n\r\n- Broken");
    const QString before = log.ErrorLogText->toPlainText();
    log.setAction(QString::fromLatin1(c.caption));
    log.showWhereItStands();

    click();
    // An empty textAfter means the case must leave the report exactly as it was before the click.
    EXPECT_EQ(log.ErrorLogText->toPlainText(), c.textAfter.isEmpty() ? before : c.textAfter);
    EXPECT_EQ(log.action(), QString::fromLatin1(c.captionAfter));
    EXPECT_EQ(log.isVisible(), c.shownAfter);
    EXPECT_EQ(session.checks.WarningsFound, c.warningsAfter);
    EXPECT_EQ(calls, c.calls);
  }
}

// Continue Checks sets the wrestlers' status to the green checked label even though WarningsFound
// is not empty.
TEST_F(ErrorLogWindowTest, continueChecks_marksTheWrestlersCheckedDespiteWarnings) {
  session.checks.WarningsFound = "\r\n- A warning";
  log.setAction(QStringLiteral("Continue Checks"));
  log.showWhereItStands();
  click();
  EXPECT_EQ(session.overview.WrestlersInfo2,
            (StatusLabel{"Checked\r\nNo Errors Found", StatusColour::Green}));
}

// With every hook cleared, the three hook captions still hide the window and nothing else fails.
TEST_F(ErrorLogWindowTest, unsetHooks_doNothing) {
  log.hooks = {};
  for (const char* caption : {"Continue Checks", "Next Promotion", "Proceed"}) {
    log.setAction(QString::fromLatin1(caption));
    log.showWhereItStands();
    click();
    EXPECT_FALSE(log.isVisible()) << caption;
  }
}

TEST_F(ErrorLogWindowTest, showOver_centresOnTheCallerAndKeepsThePlace) {
  window.move(100, 50);
  window.show();
  log.showOver(&window);
  const QPoint placed = log.pos();
  EXPECT_EQ(placed, centredPosition(window.frameGeometry(), log.frameGeometry().size()));
  // Rules out the position check passing on a window left at the origin.
  EXPECT_NE(placed, QPoint(0, 0));
  log.hide();
  window.move(300, 200);
  log.showWhereItStands();
  // Showing again in place keeps the centred position even though the caller has moved.
  EXPECT_EQ(log.pos(), placed);
}

// Escape does what the button says, whatever it says; the window opens with
// the focus on the button.
TEST_F(ErrorLogWindowTest, escapeDoesWhatTheButtonSays_focusOnTheButton) {
  log.setAction(QString::fromLatin1(ErrorLogAction::Next));
  log.showOver(&window, true);
  EXPECT_EQ(log.focusWidget(), log.ErrorLogButton);
  // Escape in the text box clicks the Next button, so the window stays open and the caption turns
  // to Close Window.
  QTest::keyClick(log.ErrorLogText, Qt::Key_Escape);
  EXPECT_TRUE(log.isVisible());
  EXPECT_EQ(log.action(), QString::fromLatin1(ErrorLogAction::CloseWindow));
  QTest::keyClick(log.ErrorLogButton, Qt::Key_Escape);
  EXPECT_FALSE(log.isVisible());
  log.setAction(QString::fromLatin1(ErrorLogAction::ContinueChecks));
  log.show();
  QTest::keyClick(log.ErrorLogText, Qt::Key_Escape);
  EXPECT_FALSE(log.isVisible());
  EXPECT_THAT(calls, ::testing::ElementsAre("wrestlersStatusChanged", "continueChecks"));
  // Hiding through any caption never counts as ending the program; only the close box does, as the
  // next test shows.
  EXPECT_EQ(programEnd.ends, 0);
}

TEST_F(ErrorLogWindowTest, closeBox_endsTheProgram) {
  log.showWhereItStands();
  log.close();
  EXPECT_EQ(programEnd.ends, 1);
}

}  // namespace
}  // namespace editor
