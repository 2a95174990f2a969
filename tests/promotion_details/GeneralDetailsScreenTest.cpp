/*
 * Tests the general details editor on its own, with a plain widget as the screen it returns to and
 * callbacks that record each confirmed section and count each return. Each test writes fed lines
 * through line(), then calls openFrom to fill the controls from them. It then clicks toggles,
 * logos and popup buttons and checks the controls, the stored lines and the recorded dialogs. The
 * logo tests make small BMP pictures in the pack's Images folder, so a shown logo (4 x 4) can be
 * told from the 200 x 200 placeholder.
 */
#include "promotion_details/GeneralDetailsScreen.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "promotions/promotion_create.h"
#include "support/FakeServices.h"
#include "support/promotion_fixture.h"
#include "ui/Colours.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/ControlActions.h"
#include "ui/PickerBox.h"
#include "wrestler_editor/StatsComparisonWindow.h"

namespace editor {
namespace {

namespace L = fed_line;

// A toggle counts as chosen only when its background is ChosenNavy; every other colour reads as
// not chosen.
bool chosen(const QWidget* w) { return backColour(w) == toQColor(ChosenNavy); }

// A real 4 x 4 picture, so a shown logo can be told from the 200 x 200 NoPic.
void picture(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  QImage image(4, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
}
// Size of the pixmap the logo shows: 4 x 4 for a picture made by picture(), 200 x 200 for the
// placeholder.
QSize shownSize(const LabelButton* logo) { return logo->pixmap().size(); }
const QSize kNoPicSize(200, 200);

class GeneralDetailsScreenTest : public ::testing::Test {
 protected:
  GeneralDetailsScreenTest() {
    session.model = fx.model;
    window.addScreen(overview);
    window.show();
    // Each confirmed section label is kept in order, so a test can see how many confirms reached
    // the overview and with which status.
    screen->sectionConfirmed = [this](const FedSectionLabel& l) { confirmed.push_back(l); };
    // Switches to the overview widget and counts the return, so a test can tell a cancel that
    // stayed from one that left.
    screen->returnToPromotionOverview = [this](QWidget* caller) {
      window.SwitchScreen(caller, overview);
      ++returns;
    };
    screen->comparisonWindow = &comparison;
  }
  // The error log and comparison window are separate top-level windows, so they are hidden here
  // when the test ends.
  ~GeneralDetailsScreenTest() override {
    errorLog.hide();
    comparison.hide();
  }
  std::filesystem::path images() const { return session.model.packFolder() / "Images"; }
  // Highlights a row of the open picker as a click would.
  void pick(const QString& name) {
    // Exactly one row must match, or the picked name would be ambiguous; setting the current item
    // updates the picker's pending choice as a click would.
    const auto items = screen->picker->BoxList1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    screen->picker->BoxList1->setCurrentItem(items.front());
  }
  // A reference into the open promotion's fed lines, so a test can change a line before openFrom
  // reads it.
  std::string& line(int n) { return session.model.openPromotion.fedfile[fedIdx(n)]; }
  void click(LabelButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

  PromotionFixture fx;
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  ErrorLogWindow errorLog{session, fakes.programEnd, &window};
  StatsComparisonWindow comparison{fakes.programEnd, &window};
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
  // The welcome message's "i" and its circle go and come back with the owner.
  auto* circle = screen->findChild<QWidget*>("Shape3");
  // Owner index 0 is N/A; choosing it hides the welcome-message help and its circle, and choosing
  // the named owner shows them again.
  for (const int owner : {0, 1}) {
    setChoice(screen->OwnerCombo, owner == 0 ? 0 : screen->OwnerCombo->findText("Max Power"));
    EXPECT_EQ(screen->Label9->isVisible(), owner == 1);
    EXPECT_EQ(circle->isVisible(), owner == 1);
  }
  // Choosing level 2 clears level 4, so only one level toggle is chosen here.
  click(screen->LevelToggles[1]);
  EXPECT_TRUE(chosen(screen->LevelToggles[1]));
  EXPECT_FALSE(chosen(screen->LevelToggles[3]));
}

TEST_F(GeneralDetailsScreenTest, aTemplatePromotionOpensEmptyWithoutBrands) {
  // createPromotion fills the open promotion from the new promotion template, so openFrom sees
  // empty initials, default.jpg as the logo, no split and no owner.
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
  // Each cancel click asks once. Only Yes leaves, and neither answer reports a section as
  // confirmed.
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
  // An empty long name is refused by the checks; the report window offers only Close Window, and
  // the fed lines stay as they were.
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
  // Printing FedErrors on failure shows which check refused the confirm.
  ASSERT_EQ(confirmed.size(), 1u) << session.checks.FedErrors;
  EXPECT_EQ(confirmed[0].status, FedSectionStatus::Green);
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(line(L::FedLongName), "Renamed");
}

TEST_F(GeneralDetailsScreenTest, theControlsBearTheirNames) {
  const std::vector<std::pair<const char*, const char*>> named = {
      {"BaseUSA", "USA"}, {"BaseUK", "UK"}, {"BaseJapan", "Japan"}, {"BaseOther", "Other"},
      {"Lv1Label", "1"}, {"Lv2Label", "2"}, {"Lv3Label", "3"}, {"Lv4Label", "4"},
      {"Lv5Label", "5"}, {"Lv6Label", "6"}, {"GenderAll", "All"}, {"GenderMale", "Male"},
      {"GenderFemale", "Female"}, {"CompareLabel", "Compare"}, {"infoi", "i"}, {"Label9", "i"},
      {"BoxConfirm", "Confirm"}, {"BoxCancel", "Cancel"}};
  for (const auto& [name, caption] : named) {
    // findChildren searches by object name, so finding exactly one match for each name shows that
    // no two labels share it.
    const auto found = screen->findChildren<QLabel*>(name);
    ASSERT_EQ(found.size(), 1) << name;
    EXPECT_EQ(found[0]->text(), caption) << name;
  }
  for (const char* name : {"Shape2", "Shape3", "BoxHeader", "BoxInfo", "BoxText",
                           "DescriptionText2", "LevelCombo"})
    EXPECT_EQ(screen->findChildren<QWidget*>(name).size(), 1) << name;
  // The guides lend the box's Confirm the caption "Close"; a logo takes it back.
  screen->openFrom(overview);
  // infoi opens the levels guide, which gives the picker's Confirm the caption Close; opening a
  // logo picker afterwards restores Confirm.
  click(screen->infoi);
  EXPECT_EQ(screen->findChild<QLabel*>("BoxConfirm")->text(), "Close");
  click(screen->picker->BoxConfirm);
  click(screen->PromotionLogo);
  EXPECT_EQ(screen->findChild<QLabel*>("BoxConfirm")->text(), "Confirm");
}

TEST_F(GeneralDetailsScreenTest, theDescriptionBoxRefusesAnEmptyTextAndHidesTheFields) {
  screen->openFrom(overview);
  // The description is longer than the box can show, so the cursor check proves the text is shown
  // from its start.
  screen->PromDesc = std::string(300, 'w') + " the end";
  screen->openDescription();
  EXPECT_EQ(screen->BoxText->cursorPosition(), 0);  // read from its start
  EXPECT_TRUE(screen->popupOpen());
  EXPECT_FALSE(screen->Label34->isVisible());
  EXPECT_FALSE(screen->LongNameTxt->isVisible());
  // Confirming an empty text shows one dialog and keeps the popup open; only a non-empty text is
  // stored in PromDesc and closes the popup.
  screen->BoxText->clear();
  click(screen->picker->BoxConfirm);
  EXPECT_EQ(fakes.dialogs.take().size(), 1u);
  EXPECT_TRUE(screen->popupOpen());
  screen->BoxText->setText("New words");
  click(screen->picker->BoxConfirm);
  EXPECT_FALSE(screen->popupOpen());
  EXPECT_EQ(screen->PromDesc, "New words");
  EXPECT_TRUE(screen->Label34->isVisible());
}

TEST_F(GeneralDetailsScreenTest, aLogoStoredInAnotherCaseIsPickedAndConfirmed) {
  std::filesystem::create_directories(session.model.packFolder() / "Images");
  std::ofstream((session.model.packFolder() / "Images" / "Logo.jpg").disk()) << "x";
  screen->openFrom(overview);
  // The stored name differs from the file on disk only in case. The picker matches it to Logo.jpg.
  // Cancel keeps the stored spelling, and Confirm replaces it with the spelling on disk.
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

TEST_F(GeneralDetailsScreenTest, theSplitSwitchDropsTheBrandsAndBringsBackTheStoredLogos) {
  picture(images() / "b1.bmp");
  picture(images() / "b2.bmp");
  line(L::FedRosterSplit) = "Yes";
  line(L::FedBrand1Name) = "Red";
  line(L::FedBrand2Name) = "Blue";
  line(L::FedBrand1Logo) = "b1.bmp";
  // gone.bmp has no file, so brand 2 shows "-" and the placeholder, while brand 1 shows its 4 x 4
  // picture.
  line(L::FedBrand2Logo) = "gone.bmp";
  line(L::FedCountry) = "uk";  // another case chooses nothing
  screen->openFrom(overview);
  EXPECT_TRUE(chosen(screen->SplitYes));
  EXPECT_FALSE(chosen(screen->SplitNo));
  for (LabelButton* b : screen->BaseToggles) EXPECT_FALSE(chosen(b));
  EXPECT_EQ(screen->Brand1Txt->text(), "Red");
  EXPECT_TRUE(screen->Brand1Txt->isEnabled());
  EXPECT_EQ(screen->Brand1LogoFilename, "b1.bmp");
  EXPECT_EQ(shownSize(screen->Brand1Logo), QSize(4, 4));
  EXPECT_EQ(screen->Brand2LogoFilename, "-");
  EXPECT_EQ(shownSize(screen->Brand2Logo), kNoPicSize);

  // Index 2 opens the picker for brand 2's logo; confirming sets Brand2LogoFilename to the picked
  // name.
  screen->openLogo(2);
  pick("b2.bmp");
  click(screen->picker->BoxConfirm);
  EXPECT_EQ(screen->Brand2LogoFilename, "b2.bmp");

  // Switching the split off empties and disables both brands, drops their logo pictures, and makes
  // a click on a brand logo open nothing.
  click(screen->SplitNo);
  EXPECT_TRUE(chosen(screen->SplitNo));
  EXPECT_EQ(screen->Brand1Txt->text(), "");
  EXPECT_FALSE(screen->Brand2Txt->isEnabled());
  EXPECT_TRUE(screen->Brand1Logo->pixmap().isNull());
  click(screen->Brand1Logo);
  EXPECT_FALSE(screen->popupOpen());

  // Switching back enables the brands with empty names. The logo names come again from the stored
  // lines, so brand 1 is b1.bmp, and brand 2 falls back to "-" because gone.bmp is still missing.
  click(screen->SplitYes);
  EXPECT_TRUE(screen->Brand1Txt->isEnabled());
  EXPECT_EQ(screen->Brand1Txt->text(), "");
  EXPECT_EQ(screen->Brand1LogoFilename, "b1.bmp");
  EXPECT_EQ(screen->Brand2LogoFilename, "-");  // the pick before the switch is gone
  EXPECT_EQ(shownSize(screen->Brand2Logo), kNoPicSize);
}

TEST_F(GeneralDetailsScreenTest, everyPopupKindHidesTheFieldsAndClosingShowsThemAgain) {
  auto* heading = screen->findChild<QLabel*>("label1");
  ASSERT_TRUE(heading);
  // One entry per popup: how to open it, which picker button closes it, and whether it is a guide,
  // whose only button is Confirm captioned Close.
  struct Kind {
    const char* name;
    std::function<void()> open;
    std::function<LabelButton*()> close;
    bool guide;
  };
  const std::vector<Kind> kinds = {
      {"logo", [this] { click(screen->PromotionLogo); }, [this] { return screen->picker->BoxCancel; }, false},
      {"description", [this] { screen->openDescription(); }, [this] { return screen->picker->BoxCancel; }, false},
      {"levels", [this] { click(screen->infoi); }, [this] { return screen->picker->BoxConfirm; }, true},
      {"production values", [this] { click(screen->ProdValGuide); }, [this] { return screen->picker->BoxConfirm; }, true},
  };
  screen->openFrom(overview);  // owner "N/A", no split
  // Every control in this list must hide while a popup is open and show again once it closes.
  const std::vector<QWidget*> hidden = {heading, screen->CompareLabel, screen->ProdValGuide,
                                        screen->PromotionLogo, screen->Label17, screen->Label34,
                                        screen->TrainingCampTxt, screen->TrainingCampCombo,
                                        screen->LongNameTxt, screen->OwnerCombo,
                                        screen->HProdValTXT, screen->BigShowLabel};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    kind.open();
    ASSERT_TRUE(screen->popupOpen());
    for (QWidget* w : hidden) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(screen->LongNameTxt->isEnabled());
    // The level toggles stay visible but cannot be clicked while a popup is open.
    EXPECT_TRUE(screen->LevelToggles[0]->isVisible());
    EXPECT_FALSE(screen->LevelToggles[0]->isEnabled());
    EXPECT_FALSE(screen->infoi->isEnabled());
    if (kind.guide) {
      EXPECT_TRUE(screen->picker->BoxConfirm->isVisible());
      EXPECT_EQ(screen->picker->BoxConfirm->text(), "Close");
      EXPECT_FALSE(screen->picker->BoxCancel->isVisible());
    }
    click(kind.close());
    EXPECT_FALSE(screen->popupOpen());
    for (QWidget* w : hidden) EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(screen->LongNameTxt->isEnabled());
    EXPECT_TRUE(screen->infoi->isEnabled());
    // These stay hidden or disabled after closing because the owner is N/A and there is no split,
    // so closing restores the state the data asks for rather than showing everything.
    EXPECT_FALSE(screen->JobTitleTxt->isVisible());
    EXPECT_FALSE(screen->Label9->isVisible());
    EXPECT_FALSE(screen->Brand1Txt->isEnabled());
  }
}

TEST_F(GeneralDetailsScreenTest, aLogoIsChosenCancelledConfirmedAndRefreshed) {
  picture(images() / "a.bmp");
  picture(images() / "b.bmp");
  line(L::FedLogo) = "a.bmp";
  screen->openFrom(overview);
  EXPECT_EQ(shownSize(screen->PromotionLogo), QSize(4, 4));
  screen->openLogo(0);
  // The picker opens with the stored logo highlighted.
  EXPECT_EQ(screen->picker->BoxList1->currentItem()->text(), "a.bmp");
  pick("b.bmp");
  EXPECT_EQ(screen->picker->pendingChoice(), "b.bmp");
  click(screen->picker->BoxCancel);
  EXPECT_EQ(screen->PromotionLogoFilename, "a.bmp");

  screen->openLogo(0);
  pick("b.bmp");
  picture(images() / "c.bmp");
  // BoxButton hides the list and starts Timer1. Calling Timer1_Timer directly runs the refresh
  // without waiting. The list, read again, counts c.bmp, which was made after it first opened, and
  // keeps b.bmp highlighted.
  click(screen->picker->BoxButton);
  EXPECT_FALSE(screen->picker->BoxList1->isVisible());
  EXPECT_TRUE(screen->picker->Timer1->isActive());
  screen->picker->Timer1_Timer();
  EXPECT_TRUE(screen->picker->BoxList1->isVisible());
  EXPECT_EQ(screen->picker->BoxList1->count(), 4);
  EXPECT_EQ(screen->picker->BoxList1->currentItem()->text(), "b.bmp");
  EXPECT_EQ(screen->picker->pendingChoice(), "b.bmp");
  click(screen->picker->BoxConfirm);
  EXPECT_EQ(screen->PromotionLogoFilename, "b.bmp");
  EXPECT_EQ(shownSize(screen->PromotionLogo), QSize(4, 4));

  screen->openLogo(0);
  // Picking the no-image entry stores default.jpg and shows the placeholder.
  pick(PickerBox::kNoImage);
  click(screen->picker->BoxConfirm);
  EXPECT_EQ(screen->PromotionLogoFilename, "default.jpg");
  EXPECT_EQ(shownSize(screen->PromotionLogo), kNoPicSize);
}

TEST_F(GeneralDetailsScreenTest, aLogoLineNamingAPathShowsThePlaceholder) {
  picture(session.model.packFolder() / "outside.bmp");
  picture(images() / "inside.bmp");
  // A parent-folder name with either separator, an absolute path and a subfolder path each fall
  // back to default.jpg and the placeholder although the file exists.
  for (const std::string& stored :
       {std::string("../outside.bmp"), (session.model.packFolder() / "outside.bmp").disk().string(),
        std::string("..\\outside.bmp"), std::string("Images/inside.bmp")}) {
    line(L::FedLogo) = stored;
    screen->openFrom(overview);
    EXPECT_EQ(screen->PromotionLogoFilename, "default.jpg") << stored;
    EXPECT_EQ(shownSize(screen->PromotionLogo), kNoPicSize) << stored;
  }
}

TEST_F(GeneralDetailsScreenTest, boxesSelectOnFocusAsTheirKindAsks) {
  line(L::FedRosterSplit) = "Yes";
  line(L::FedBrand1Name) = "Red";
  line(L::FedHouseProdValues) = "12";
  screen->openFrom(overview);
  // Sends a focus-in event straight to the box, as tabbing would, without depending on which
  // window has focus.
  const auto focus = [](QLineEdit* box) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
  };
  // Each kind of box selects differently on focus: the long name selects all of its text, the
  // initials select from the caret on, and a brand name selects nothing.
  focus(screen->LongNameTxt);
  EXPECT_EQ(screen->LongNameTxt->selectedText(), screen->LongNameTxt->text());
  screen->InitialsTxt->setCursorPosition(1);
  focus(screen->InitialsTxt);
  EXPECT_EQ(screen->InitialsTxt->selectedText(), "BC");  // from the caret on
  focus(screen->Brand1Txt);
  EXPECT_EQ(screen->Brand1Txt->selectedText(), "");
  EXPECT_EQ(screen->HProdValTXT->selectedText(), "12");  // selected by the filling
}

TEST_F(GeneralDetailsScreenTest, theGuidesShowTheLevelsAndTheValuesOfTheLevelChosenNow) {
  line(L::FedLevel) = "2";
  screen->openFrom(overview);
  click(screen->infoi);
  EXPECT_EQ(screen->picker->BoxHeader->text(), "Promotion Levels");
  EXPECT_TRUE(screen->picker->BoxInfo->text().startsWith("Level 1 = Basic Independent\nLevel 2"));
  // The levels guide leaves the level combo hidden; the production values guide is the one that
  // shows it.
  EXPECT_FALSE(screen->LevelCombo->isVisible());
  click(screen->picker->BoxConfirm);

  click(screen->LevelToggles[3]);
  const QString primary = screen->PSprodvalTXT->text();
  // The guide's combo starts at the level just clicked (toggle 3, Level 4), not at the stored
  // level 2. Its text has eleven lines, the second giving 10 and the last giving 6 for that level.
  click(screen->ProdValGuide);
  EXPECT_EQ(screen->picker->BoxHeader->text(), "Production Values Guide");
  EXPECT_EQ(screen->LevelCombo->count(), 6);
  EXPECT_EQ(screen->LevelCombo->currentText(), "Level 4 Promotions");
  const QStringList lines = screen->picker->BoxInfo->text().split('\n');
  ASSERT_EQ(lines.size(), 11);
  EXPECT_EQ(lines[1], "Expected Production Values: 10");
  EXPECT_EQ(lines[10], "Expected Production Values: 6");
  // Choosing Level 1 in the guide changes only the guide's text: after closing, toggle 3 is still
  // chosen and the primary production value is unchanged.
  setChoice(screen->LevelCombo, 0);
  EXPECT_EQ(screen->picker->BoxInfo->text().split('\n')[1], "Expected Production Values: 2");
  click(screen->picker->BoxConfirm);
  EXPECT_TRUE(chosen(screen->LevelToggles[3]));
  EXPECT_EQ(screen->PSprodvalTXT->text(), primary);

  line(L::FedLevel) = "9";  // no level chosen: no entry, no text
  screen->openFrom(overview);
  click(screen->ProdValGuide);
  EXPECT_EQ(screen->LevelCombo->currentIndex(), -1);
  EXPECT_EQ(screen->picker->BoxInfo->text(), "");
}

TEST_F(GeneralDetailsScreenTest, theWelcomeMessageHelpNamesTheCodes) {
  line(L::FedOwner) = "Max Power";
  screen->openFrom(overview);
  ASSERT_TRUE(screen->Label9->isVisible());
  // The help is a single information dialog whose text ends by listing the two name codes.
  click(screen->Label9);
  const auto shown = fakes.dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].icon, DialogIcon::Information);
  EXPECT_TRUE(shown[0].text.endsWith(
      "codes:\n\n<PLAYERFULLNAME>\tFor the player's full name\n"
      "<PLAYERFIRSTNAME>\tFor the player's first name"));
}

TEST_F(GeneralDetailsScreenTest, compareListsTheSavedBalancesOrWarns) {
  // Writes a valid fed file with the given initials and start balance straight into the pack, so
  // the comparison has saved files to read.
  const auto save = [this](const char* file, const char* initials, const char* balance) {
    Lines fed = validFedFile(initials);
    fed[fedIdx(L::FedStartBalance)] = balance;
    ASSERT_TRUE(saveLines(session.model.packFolder() / file, fed).clean());
  };
  save("abc.fed", "ABC", "650000");
  save("xyz.fed", "XYZ", "75000");
  screen->openFrom(overview);
  screen->StartBalanceTxt->setText("1");  // typed, not saved
  // Clicked twice to show that a second opening rebuilds the grid rather than adding rows: still
  // two rows, XYZ's $75,000 ahead of ABC's $650,000, with the open promotion's row marked
  // DarkYellow.
  for (int clicks = 0; clicks < 2; ++clicks) {
    click(screen->CompareLabel);
    ASSERT_TRUE(comparison.isVisible());
    QTableWidget* grid = comparison.MSFlexGrid1;
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Start Balance");
    EXPECT_EQ(grid->item(0, 0)->text(), "XYZ");
    EXPECT_EQ(grid->item(0, 1)->text(), "$75,000");
    EXPECT_EQ(grid->item(1, 1)->text(), "$650,000");
    EXPECT_EQ(grid->item(1, 0)->background().color(), toQColor(DarkYellow));
    EXPECT_NE(grid->item(0, 0)->background().color(), toQColor(DarkYellow));
  }
  comparison.hide();
  // With one saved promotion left, the click shows a single warning and the comparison window
  // stays hidden.
  std::filesystem::remove(session.model.packFolder() / "xyz.fed");
  click(screen->CompareLabel);
  EXPECT_EQ(fakes.dialogs.take(),
            std::vector<ShownBox>{warningBox("Not enough saved promotions to show a comparison!")});
  EXPECT_FALSE(comparison.isVisible());
}

}  // namespace
}  // namespace editor
