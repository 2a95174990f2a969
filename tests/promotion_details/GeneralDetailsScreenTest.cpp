#include "promotion_details/GeneralDetailsScreen.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <fstream>

#include "lifecycle/ErrorLogWindow.h"
#include "lifecycle/session.h"
#include "promotions/promotion_create.h"
#include "support/FakeServices.h"
#include "support/promotion_fixture.h"
#include "ui/Colours.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"

namespace editor {
namespace {

namespace L = fed_line;

bool chosen(const QWidget* w) { return backColour(w) == toQColor(ChosenNavy); }

class GeneralDetailsScreenTest : public ::testing::Test {
 protected:
  GeneralDetailsScreenTest() {
    session.model = fx.model;
    window.addScreen(overview);
    window.show();
    screen->sectionConfirmed = [this](const FedSectionLabel& l) { confirmed.push_back(l); };
    screen->returnToPromotionOverview = [this](QWidget* caller) {
      window.SwitchScreen(caller, overview);
      ++returns;
    };
  }
  ~GeneralDetailsScreenTest() override { errorLog.hide(); }
  std::string& line(int n) { return session.model.openPromotion.fedfile[fedIdx(n)]; }
  void click(LabelButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

  PromotionFixture fx;
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  ErrorLogWindow errorLog{session, fakes.programEnd, &window};
  QWidget* overview = new QWidget;
  GeneralDetailsScreen* screen = new GeneralDetailsScreen(session, fakes.services, window, errorLog);
  std::vector<FedSectionLabel> confirmed;
  int returns = 0;
};

TEST_F(GeneralDetailsScreenTest, aStoredPromotionOpensWithItsLinesAndToggles) {
  line(L::FedOwner) = "Max Power";
  line(L::FedOwnerJobTitle) = "Boss";
  line(L::FedLevel) = "4";
  screen->openFrom(overview);
  EXPECT_TRUE(screen->isVisible());
  EXPECT_EQ(screen->InitialsTxt->text(), "ABC");
  EXPECT_TRUE(chosen(screen->LevelToggles[3]));
  EXPECT_FALSE(chosen(screen->LevelToggles[0]));
  EXPECT_EQ(screen->OwnerCombo->itemText(0), "N/A");
  EXPECT_EQ(screen->OwnerCombo->currentText(), "Max Power");
  EXPECT_TRUE(screen->JobTitleTxt->isVisible());
  EXPECT_EQ(screen->JobTitleTxt->text(), "Boss");
  click(screen->LevelToggles[1]);
  EXPECT_TRUE(chosen(screen->LevelToggles[1]));
  EXPECT_FALSE(chosen(screen->LevelToggles[3]));
}

TEST_F(GeneralDetailsScreenTest, aTemplatePromotionOpensEmptyWithoutBrands) {
  createPromotion(session.model.openPromotion, session.promotionOverview);
  screen->openFrom(overview);
  EXPECT_EQ(screen->InitialsTxt->text(), "");
  EXPECT_EQ(screen->PromotionLogoFilename, "default.jpg");
  EXPECT_TRUE(chosen(screen->SplitNo));
  EXPECT_FALSE(screen->Brand1Txt->isEnabled());
  EXPECT_FALSE(screen->JobTitleTxt->isVisible());
  EXPECT_EQ(screen->HProdValTXT->text(), "1");
}

TEST_F(GeneralDetailsScreenTest, cancelAsksAndLeavesOnlyOnYes) {
  screen->openFrom(overview);
  fakes.dialogs.answer(Answer::No);
  click(screen->Label17);
  EXPECT_EQ(fakes.dialogs.take().size(), 1u);
  EXPECT_EQ(returns, 0);
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label17);
  EXPECT_EQ(fakes.dialogs.take().size(), 1u);
  EXPECT_EQ(returns, 1);
  EXPECT_TRUE(confirmed.empty());
}

TEST_F(GeneralDetailsScreenTest, confirmWithErrorsShowsTheReportAndChangesNothing) {
  screen->openFrom(overview);
  screen->LongNameTxt->clear();
  const Lines before = session.model.openPromotion.fedfile;
  click(screen->Label34);
  EXPECT_TRUE(errorLog.isVisible());
  EXPECT_EQ(errorLog.action(), "Close Window");
  EXPECT_EQ(session.model.openPromotion.fedfile, before);
  EXPECT_EQ(returns, 0);
}

TEST_F(GeneralDetailsScreenTest, aCleanConfirmReturnsGreen) {
  screen->openFrom(overview);
  screen->LongNameTxt->setText("Renamed");
  click(screen->Label34);
  ASSERT_EQ(confirmed.size(), 1u) << session.checks.FedErrors;
  EXPECT_EQ(confirmed[0].status, FedSectionStatus::Green);
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(line(L::FedLongName), "Renamed");
}

TEST_F(GeneralDetailsScreenTest, theDescriptionBoxRefusesAnEmptyTextAndHidesTheFields) {
  screen->openFrom(overview);
  screen->openDescription();
  EXPECT_TRUE(screen->popupOpen());
  EXPECT_FALSE(screen->Label34->isVisible());
  EXPECT_FALSE(screen->LongNameTxt->isVisible());
  screen->BoxText->clear();
  click(screen->DescConfirm);
  EXPECT_EQ(fakes.dialogs.take().size(), 1u);
  EXPECT_TRUE(screen->popupOpen());
  screen->BoxText->setText("New words");
  click(screen->DescConfirm);
  EXPECT_FALSE(screen->popupOpen());
  EXPECT_EQ(screen->PromDesc, "New words");
  EXPECT_TRUE(screen->Label34->isVisible());
}

TEST_F(GeneralDetailsScreenTest, aLogoStoredInAnotherCaseIsPickedAndConfirmed) {
  std::filesystem::create_directories(session.model.packFolder() / "Images");
  std::ofstream(session.model.packFolder() / "Images" / "Logo.jpg") << "x";
  screen->openFrom(overview);
  screen->PromotionLogoFilename = "logo.jpg";
  screen->openLogo(0);
  EXPECT_EQ(screen->picker->pendingChoice(), "Logo.jpg");
  click(screen->picker->BoxCancel);
  EXPECT_EQ(screen->PromotionLogoFilename, "logo.jpg");
  screen->openLogo(0);
  click(screen->picker->BoxConfirm);
  EXPECT_EQ(screen->PromotionLogoFilename, "Logo.jpg");
  EXPECT_FALSE(screen->popupOpen());
}

}  // namespace
}  // namespace editor
