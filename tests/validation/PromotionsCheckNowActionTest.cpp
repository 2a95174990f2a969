/*
 * Tests the promotions Check Now action, which asks a question first and then walks the promotion
 * table one promotion at a time through the error log window. For each promotion the window shows
 * its error report, then "See Warnings" shows its warnings, then "Proceed" moves on to the next
 * promotion. The action changes the promotions status label, signals the change and shows the
 * closing information box only after the last promotion. During the walk the overview shows a wait
 * cursor. The fixture's table holds the promotions ABC and XYZ.
 */
#include "validation/PromotionsCheckNowAction.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>

#include "common/text_file.h"
#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "ui/session.h"
#include "support/FakeServices.h"
#include "support/promotion_fixture.h"
#include "ui/Colours.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

// The stored labels use CR LF between lines; a widget shows "\n" in its place, as the last test
// checks.
const StatusLabel kUnchecked{"Unchecked", StatusColour::Red};
const StatusLabel kPassed{"Checked\r\nNo Errors Found", StatusColour::Green};
const StatusLabel kFailed{"Checked\r\nErrors Found", StatusColour::Red};

class PromotionsCheckNowActionTest : public ::testing::Test {
 protected:
  // Setting the label to Unchecked first lets each test see whether the run changed it and when.
  PromotionsCheckNowActionTest() {
    session.model = fixture.model;
    session.overview.PromotionsInfo2 = kUnchecked;
    checkNow.statusChanged = [this] { ++statusShown; };
    // The Proceed clicks below move the walk on only through this hook, which sends the error
    // log's proceed to the action.
    errorLog.hooks.proceed = [this] { checkNow.proceed(); };
  }

  QString reportText() { return errorLog.ErrorLogText->toPlainText(); }
  void click() { QTest::mouseClick(errorLog.ErrorLogButton, Qt::LeftButton); }
  // "See Warnings" shows the promotion's warnings; "Proceed" goes on.
  void seeWarningsAndProceed(const QString& warnings) {
    // Each promotion needs two clicks: one to show its warnings and one to go on.
    ASSERT_EQ(errorLog.action(), "See Warnings");
    click();
    EXPECT_EQ(reportText(), warnings);
    ASSERT_EQ(errorLog.action(), "Proceed");
    click();
  }

  PromotionFixture fixture;
  Session session;
  FakeServices fakes;
  QWidget overview;
  QWidget button;
  // Members are built in declaration order, so session, fakes and errorLog exist before checkNow
  // takes references to them.
  ErrorLogWindow errorLog{session, fakes.programEnd};
  PromotionsCheckNowAction checkNow{session, fakes.services, errorLog, overview, button};
  int statusShown = 0;
};

TEST_F(PromotionsCheckNowActionTest, cleanPromotions_oneTurnEachThenGreen) {
  fakes.dialogs.answer(Answer::Yes);
  checkNow.run();
  // The question box comes before any promotion is checked.
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{questionBox(PromotionsCheckNowAction::kQuestion)});
  ASSERT_TRUE(errorLog.isVisible());
  EXPECT_EQ(overview.cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(reportText(), "No errors were found for the promotion ABC that would prevent the Data Pack being saved.");
  seeWarningsAndProceed("No warnings found.");

  ASSERT_TRUE(errorLog.isVisible());
  EXPECT_EQ(reportText(), "No errors were found for the promotion XYZ that would prevent the Data Pack being saved.");
  // Between promotions the label is still Unchecked; the verdict is written once, at the end of
  // the walk.
  EXPECT_EQ(session.overview.PromotionsInfo2, kUnchecked);  // changes only at the end
  seeWarningsAndProceed("No warnings found.");

  EXPECT_FALSE(errorLog.isVisible());
  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{informationBox("All promotions have now been checked.")});
  EXPECT_EQ(session.overview.PromotionsInfo2, kPassed);
  EXPECT_EQ(statusShown, 1);
  // When the walk ends, the overview cursor is restored and the button gets the pointing hand.
  EXPECT_EQ(overview.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PromotionsCheckNowActionTest, failedAndMissingPromotions_walkGoesOnAndEndsRed) {
  Lines abc = validFedFile("ABC");
  // The logo names an image that does not exist, which gives a warning; the blank description
  // gives an error.
  abc[fedIdx(fed_line::FedLogo)] = "gone.jpg";
  abc[fedIdx(fed_line::FedDescription)] = "";
  ASSERT_TRUE(saveLines(fixture.pack() / "abc.fed", abc));
  // Row 1's file is renamed to one that is not in the pack, so XYZ is reported as missing rather
  // than checked.
  session.model.fedTable[1].ListOfFedFiles = "gone.fed";
  fakes.dialogs.answer(Answer::Yes);
  checkNow.run();
  fakes.dialogs.take();

  EXPECT_EQ(reportText(),
            "The following errors were found in promotion ABC that will prevent the Data Pack being saved:\n\n"
            "- Promotion Description cannot be blank.");
  seeWarningsAndProceed(
      "The following warnings were found, but they won't prevent the Data Pack being saved:\n\n"
      "- The image file for the Promotion Logo cannot be found in the Images folder - changed to None.");
  // The logo repair never reaches disk, because a promotion with errors is not saved.
  EXPECT_EQ(readLines(fixture.pack() / "abc.fed").value(), abc);  // a failed promotion is not written

  EXPECT_EQ(reportText(),
            "The following errors have been found which will prevent the Data Pack being saved:\n\n"
            "- XYZ (gone.fed not found)");
  seeWarningsAndProceed("No warnings found.");

  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{informationBox("All promotions have now been checked.")});
  // A single failed promotion is enough to turn the label red at the end.
  EXPECT_EQ(session.overview.PromotionsInfo2, kFailed);
}

TEST_F(PromotionsCheckNowActionTest, noPromotions_asksThenSaysSo) {
  session.model.fedTable.clear();
  fakes.dialogs.answer(Answer::Yes);
  checkNow.run();
  // With no rows, the question is still asked, and then the action says there are no promotions.
  EXPECT_EQ(fakes.dialogs.take(), (std::vector<ShownBox>{questionBox(PromotionsCheckNowAction::kQuestion),
                                                          informationBox("No promotion files found!")}));
  EXPECT_FALSE(errorLog.isVisible());
  EXPECT_EQ(session.overview.PromotionsInfo2, kUnchecked);
}

TEST_F(PromotionsCheckNowActionTest, answeredNo_checksNothing) {
  fakes.dialogs.answer(Answer::No);
  checkNow.run();
  fakes.dialogs.take();
  EXPECT_FALSE(errorLog.isVisible());
  // Answering No leaves the fixture's open promotion in place, because no promotion was loaded.
  EXPECT_EQ(session.model.openPromotion.PromEditing, "ABC");  // the fixture's, untouched
  EXPECT_EQ(overview.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PromotionsCheckNowActionTest, overviewButton_startsTheWalkAndShowsThePanelAtTheEnd) {
  MainWindow window(fakes.programEnd);
  OverviewScreen screen(session, fakes.services, window);
  connectPromotionsCheckNow(screen, session, fakes.services, errorLog);
  // Removing the last row leaves one promotion, so a single round of warnings and proceed ends the
  // walk.
  session.model.fedTable.pop_back();
  fakes.dialogs.answer(Answer::Yes);

  QTest::mouseClick(screen.PromotionsCheckNow, Qt::LeftButton);
  fakes.dialogs.take();
  seeWarningsAndProceed("No warnings found.");

  EXPECT_EQ(fakes.dialogs.take(), std::vector<ShownBox>{informationBox("All promotions have now been checked.")});
  // The screen shows the label with "\n" where the stored label holds "\r\n".
  EXPECT_EQ(screen.PromotionsInfo2->text(), "Checked\nNo Errors Found");
  EXPECT_EQ(foreColour(screen.PromotionsInfo2), toQColor(StatusGreen));
}

}  // namespace
}  // namespace editor
