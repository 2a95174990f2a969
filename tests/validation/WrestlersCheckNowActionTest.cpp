/*
 * Tests the wrestlers Check Now action, which validates the roster in a single run() call and
 * writes wrestlers.qz1 only when no errors are found. If there are errors, nothing is written, the
 * status label turns red, and the error log shows the errors under "Next" and then the warnings
 * under "Close Window". A clean roster is written, turns the label green and is announced in an
 * information box. If warnings are the only findings, the repaired roster is written and the
 * warnings are shown. If the open refused the existing file, the file is replaced only after a
 * Yes, and the old bytes are kept as a backup.
 */
#include "validation/WrestlersCheckNowAction.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <fstream>

#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "ui/session.h"
#include "support/FakeServices.h"
#include "support/temp_dir.h"
#include "support/wrestler_builder.h"
#include "ui/Colours.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "validation/checked_wrestlers_write.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

const StatusLabel kUnchecked{"Unchecked", StatusColour::Red};
const StatusLabel kPassed{"Checked\r\nNo Errors Found", StatusColour::Green};
const StatusLabel kFailed{"Checked\r\nErrors Found", StatusColour::Red};

class WrestlersCheckNowActionTest : public ::testing::Test {
 protected:
  WrestlersCheckNowActionTest() {
    // Each test gets its own temporary game folder, and the pack folder is created under it so the
    // write has somewhere to go.
    session.model.gameFolder = dir.path();
    session.model.identity.DataPackName = "Test";
    setTestStartDate(session.model.identity);
    fs::create_directories(session.model.packFolder());
    session.overview.WrestlersInfo2 = kUnchecked;
    // statusShown counts the status-change signals; a run that ends in a verdict fires it once.
    checkNow.statusChanged = [this] { ++statusShown; };
  }

  fs::path file(const char* name = "wrestlers.qz1") { return session.model.packFolder() / name; }
  std::string fileBytes(const char* name = "wrestlers.qz1") {
    return readBytes(file(name)).value_or("<none>");
  }
  // The roster as the file must hold it: 32 lines a wrestler, each ended by CR LF.
  std::string rosterBytes() {
    std::string bytes;
    for (const auto& line : linesFromRecords(session.model.roster)) bytes += line + "\r\n";
    return bytes;
  }
  QString reportText() { return errorLog.ErrorLogText->toPlainText(); }
  void clickErrorLogButton() { QTest::mouseClick(errorLog.ErrorLogButton, Qt::LeftButton); }

  TempDir dir;
  Session session;
  FakeServices fakes;
  QWidget overview;
  ErrorLogWindow errorLog{session, fakes.programEnd};
  WrestlersCheckNowAction checkNow{session, fakes.services, errorLog, overview};
  int statusShown = 0;
};

TEST_F(WrestlersCheckNowActionTest, errors_reportedUnderNextAndNothingWritten) {
  auto ann = validWrestler("Ann");
  // "Brand 3" is rejected as an error, while the blank short name is only a warning and is
  // repaired.
  ann.BrandAssignment = "Brand 3";
  ann.ShortName = "";
  session.model.roster = {ann};

  checkNow.run();

  // Because of the brand error, the file must not be created at all.
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(session.overview.WrestlersInfo2, kFailed);
  EXPECT_EQ(statusShown, 1);
  // The short-name repair is made in memory even though the file is not written.
  EXPECT_EQ(session.model.roster[0].ShortName, "Ann");  // the repair stays in memory
  ASSERT_TRUE(errorLog.isVisible());
  EXPECT_EQ(reportText(),
            "The following errors have been found which will prevent the Data Pack being "
            "saved:\n\n- Brand for Ann is not valid.");
  // "Next" leads from the error page to the warnings page, whose button then closes the window.
  EXPECT_EQ(errorLog.action(), "Next");

  clickErrorLogButton();
  EXPECT_EQ(reportText(),
            "The following warnings were found, but they won't prevent the Data Pack being "
            "saved:\n\n- Short name missing (Ann) - Used normal name instead.");
  EXPECT_EQ(errorLog.action(), "Close Window");
  clickErrorLogButton();
  EXPECT_FALSE(errorLog.isVisible());
  // Once the window is closed, the session's warning text is left empty.
  EXPECT_EQ(session.checks.WarningsFound, "");
}

TEST_F(WrestlersCheckNowActionTest, clean_writesFileTurnsGreenAndSaysSo) {
  session.model.roster = validRoster({"Ann", "Bob"});
  checkNow.run();

  // The written file must match, byte for byte, the roster rendered with CR LF line ends.
  EXPECT_EQ(fileBytes(), rosterBytes());
  EXPECT_EQ(session.overview.WrestlersInfo2, kPassed);
  EXPECT_EQ(statusShown, 1);
  EXPECT_FALSE(errorLog.isVisible());
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{informationBox(
                                      "Check completed, no errors were found in any wrestlers.")});
}

TEST_F(WrestlersCheckNowActionTest, warningsOnly_writesTheRepairsAndShowsWarnings) {
  session.model.roster = validRoster({"Ann"});
  // A tag team name that only one wrestler carries is reported and reset.
  session.model.roster[0].TagTeamName = "Solo";
  checkNow.run();

  // The reset to "no" is part of the roster that gets written, so the file holds the repair.
  EXPECT_EQ(session.model.roster[0].TagTeamName, "no");
  EXPECT_EQ(fileBytes(), rosterBytes());
  EXPECT_EQ(session.overview.WrestlersInfo2, kPassed);
  ASSERT_TRUE(errorLog.isVisible());
  EXPECT_EQ(reportText(),
            "The following warnings were found, but they won't prevent the Data Pack being "
            "saved:\n\n- Tag Team Solo consists of less than 2 wrestlers - changed to None.");
  EXPECT_EQ(errorLog.action(), "Close Window");
}

TEST_F(WrestlersCheckNowActionTest, emptyRoster_onlySaysSo) {
  checkNow.run();
  EXPECT_EQ(fakes.dialogs.take(),
            std::vector<ShownBox>{informationBox("There are no wrestlers to check!")});
  EXPECT_EQ(session.overview.WrestlersInfo2, kUnchecked);
  // An empty roster fires no status signal, leaves the label unchanged and writes no file.
  EXPECT_EQ(statusShown, 0);
  EXPECT_FALSE(fs::exists(file()));
}

TEST_F(WrestlersCheckNowActionTest, refusedFile_replacedOnlyWithConsentAndKeptAside) {
  const std::string damaged = "Ann\r\nAnn\r\n";
  // Each pass restores the damaged file, removes any backup and clears the refusal state, so the
  // Yes pass does not depend on the No pass.
  for (const Answer answer : {Answer::No, Answer::Yes}) {
    SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
    std::ofstream(file(), std::ios::binary) << damaged;
    fs::remove(file("wrestlers.qz1.bak"));
    session.model.wrestlersFileRefused = true;
    session.overview.WrestlersInfo2 = kUnchecked;
    session.model.roster = validRoster({"Ann"});
    fakes.dialogs.answer(answer);

    checkNow.run();

    // The replacement question is asked in both passes; only Yes goes on to the check and its
    // closing box.
    std::vector<ShownBox> expected{questionBox(kReplaceRefusedWrestlersQuestion, DialogIcon::Question)};
    if (answer == Answer::Yes)
      expected.push_back(informationBox("Check completed, no errors were found in any wrestlers."));
    EXPECT_EQ(fakes.dialogs.take(), expected);
    if (answer == Answer::No) {
      // After No, the damaged bytes stay in place, no backup is made and the file is still marked
      // refused.
      EXPECT_EQ(fileBytes(), damaged);
      EXPECT_FALSE(fs::exists(file("wrestlers.qz1.bak")));
      EXPECT_TRUE(session.model.wrestlersFileRefused);
      EXPECT_EQ(session.overview.WrestlersInfo2, kUnchecked);
    } else {
      // After Yes, the old bytes sit in the backup, the roster replaces them and the refused flag
      // is cleared.
      EXPECT_EQ(fileBytes("wrestlers.qz1.bak"), damaged);
      EXPECT_EQ(fileBytes(), rosterBytes());
      EXPECT_FALSE(session.model.wrestlersFileRefused);
      EXPECT_EQ(session.overview.WrestlersInfo2, kPassed);
    }
  }
}

TEST_F(WrestlersCheckNowActionTest, writeFailure_reportedAndPanelNotGreen) {
  // A folder in the file's place cannot be replaced by the write.
  fs::create_directories(file() / "keep");
  session.model.roster = validRoster({"Ann"});
  checkNow.run();

  const auto boxes = fakes.dialogs.take();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, DialogIcon::Warning);
  // The warning dialog names the file that could not be written.
  EXPECT_TRUE(boxes[0].text.contains("wrestlers.qz1")) << boxes[0].text.toStdString();
  // A failed write leaves the label Unchecked rather than green.
  EXPECT_EQ(session.overview.WrestlersInfo2, kUnchecked);
  EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(WrestlersCheckNowActionTest, overviewButton_runsTheCheckAndShowsThePanel) {
  MainWindow window(fakes.programEnd);
  OverviewScreen screen(session, fakes.services, window);
  // Connecting the screen's button to the action is what makes the click below run the check.
  connectWrestlersCheckNow(screen, session, fakes.services, errorLog);
  session.model.roster = validRoster({"Ann"});

  QTest::mouseClick(screen.WrestlersCheckNow, Qt::LeftButton);

  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{informationBox(
                                      "Check completed, no errors were found in any wrestlers.")});
  EXPECT_EQ(fileBytes(), rosterBytes());
  EXPECT_EQ(screen.WrestlersInfo2->text(), "Checked\nNo Errors Found");
  EXPECT_EQ(foreColour(screen.WrestlersInfo2), toQColor(StatusGreen));
}

}  // namespace
}  // namespace editor
