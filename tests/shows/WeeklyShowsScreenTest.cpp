/*
 * Drives the weekly shows screen through its widgets, with the same harness as the big shows test:
 * a fixture promotion in a Session, the screen in a MainWindow next to a blank overview, fake
 * dialogs, and captured callbacks. It covers the show slots chosen through WhichShowCombo,
 * coverage buttons limited by the promotion's level, the people boxes that share one name model
 * per list, the logo and commentary picker box, focus and Tab order, and confirm or cancel. Each
 * test sets fed lines or roster brands, opens the screen, then acts and checks widgets, the
 * working copy or the fed lines written on confirm.
 */
#include "shows/WeeklyShowsScreen.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QFocusEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <array>
#include <fstream>

#include "pack/main_data.h"
#include "common/paths.h"
#include "ui/ErrorLogWindow.h"
#include "ui/session.h"
#include "pack/promotion_file.h"
#include "support/ScreenProbe.h"
#include "support/FakeServices.h"
#include "support/promotion_fixture.h"
#include "ui/Colours.h"
#include "ui/ControlActions.h"
#include "ui/ControlLook.h"
#include "ui/FocusOrder.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "ui/PickerBox.h"

namespace editor {
namespace {

namespace line = fed_line;
// The information box the screen shows when a slot's type box changes to TV Show while coverage is
// not National.
const QString kInfo = QStringLiteral(
    "For Info: Viewership is only entered when Television Coverage is set to National.");

class WeeklyShowsScreenTest : public ::testing::Test {
 protected:
  WeeklyShowsScreenTest() {
    session.model = fixture.model;
    window.addScreen(overview);
    window.show();
    screen->sectionConfirmed = [this](const FedSectionLabel& l) { confirmed.push_back(l); };
    screen->returnToPromotionOverview = [this](QWidget* caller) {
      window.SwitchScreen(caller, overview);
      ++returns;
    };
  }
  ~WeeklyShowsScreenTest() override { errorLog.hide(); }

  std::string& fed(int n) { return session.model.openPromotion.fedfile[fedIdx(n)]; }
  // The images folder is looked up without regard to case on each call, so it follows a folder
  // created later in a test.
  std::filesystem::path images() { return entryNoCase(session.model.packFolder(), kImagesFolder); }
  void open() { screen->openFrom(overview); }
  void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
  // Sends a plain mouse move with no button held, which is enough to trigger the hover marks of
  // the commentary seats.
  void hover(QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
  }
  // Fails loudly when the item is missing instead of picking index -1.
  void choose(QComboBox* box, const QString& item) {
    const int at = box->findText(item);
    ASSERT_GE(at, 0) << item.toStdString();
    setChoice(box, at);
  }
  // The box is cleared first so the typed text replaces the old text, and each key goes through
  // the usual edit signals.
  void type(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
  }
  // A Navy background marks a lit coverage button.
  bool lit(QWidget* w) const { return backColour(w) == toQColor(Navy); }
  QStringList items(QComboBox* box) const {
    QStringList all;
    for (int i = 0; i < box->count(); ++i) all << box->itemText(i);
    return all;
  }

  PromotionFixture fixture;
  FakeServices fakes;
  Session session;
  MainWindow window{fakes.programEnd};
  ErrorLogWindow errorLog{session, fakes.programEnd, &window};
  QWidget* overview = new QWidget;
  WeeklyShowsScreen* screen = new WeeklyShowsScreen(session, fakes.services, window, errorLog);
  std::vector<FedSectionLabel> confirmed;
  int returns = 0;
};

TEST_F(WeeklyShowsScreenTest, TheControlsBearTheirNames) {
  // notNamedOnce returns each name that does not occur exactly once among the screen's controls;
  // an empty list means every name listed is unique and present.
  EXPECT_EQ(notNamedOnce(screen, {"label1", "WhichShowCombo", "Shape1", "ShowLogo", "CommTeam",
                                  "Shape2", "BoxHeader", "BoxList1", "BoxImage", "BoxButton",
                                  "BoxInfo", "BoxCancel", "BoxConfirm", "commBG", "Comm1Label",
                                  "Comm2Label", "Comm3Label", "Comm4Label", "comm1X", "comm4X"}),
            QStringList());
}

TEST_F(WeeklyShowsScreenTest, OpensWithoutSplitAndLoadsTheFirstSlot) {
  // A freshness of "-" is shown as 70. The tag on the code line leaves shows[2] unlocked, as
  // checked below.
  fed(line::FedTVFreshness) = "-";
  fed(line::FedCodeLine) = "-<UNLSS1>";
  open();
  EXPECT_EQ(window.currentScreen(), screen);
  EXPECT_EQ(screen->WhichShowCombo->currentText(), "Primary Show 1");
  EXPECT_EQ(screen->ShowNameTxt->text(), QString::fromStdString(fed(line::weeklyShowLine(0, 0))));
  EXPECT_EQ(screen->TVFreshTXT->text(), "70");
  EXPECT_FALSE(screen->BrandCombo->isEnabled());
  EXPECT_TRUE(lit(screen->TVNational));
  EXPECT_TRUE(screen->ViewershipTxt->isVisibleTo(screen));
  EXPECT_EQ(screen->Label10->text(), "Talk Show Segment");
  EXPECT_FALSE(screen->Label20->isVisibleTo(screen));
  EXPECT_EQ(screen->HoursCombo->currentText(), "1");
  // Loading a slot writes its hours back into the working copy.
  EXPECT_EQ(screen->workingCopy().shows[0].hours, "1");  // the load's write-back
  EXPECT_TRUE(screen->workingCopy().shows[2].unlocked);
  // Interviewers list every contracted wrestler, "- None -" in its sorted place.
  EXPECT_EQ(screen->Interviewer1Combo->currentText(), "- None -");
  // The interviewer boxes offer only contracted wrestlers, so Other Guy, who is contracted
  // elsewhere, is missing.
  EXPECT_TRUE(items(screen->Interviewer1Combo).contains("Cal Reed"));
  EXPECT_FALSE(items(screen->Interviewer1Combo).contains("Other Guy"));
  EXPECT_TRUE(fakes.dialogs.take().empty());
}

TEST_F(WeeklyShowsScreenTest, SplitAndLevelsDecideListsAndCoverage) {
  fed(line::FedRosterSplit) = "Yes";
  for (WrestlerRecord& w : session.model.roster)
    if (w.NormalName == "Cal Reed") w.BrandAssignment = "Brand 2";
  fed(line::talkShowLine(0, 0)) = "Chat";
  fed(line::talkShowLine(0, 1)) = "Cal Reed";  // Brand 2: not offered for Brand 1
  struct Case {
    const char* level;
    const char* stored;
    bool local, regional, national;
    bool anyLit;
  };
  // The level decides which coverage buttons are enabled. At level 2 only Local is enabled, so a
  // stored National lights nothing; at level 1 the stored None stays lit; from level 3 Regional is
  // enabled, and at level 6 National is too.
  const Case cases[] = {{"1", "None", false, false, false, true},
                        {"2", "National", true, false, false, false},
                        {"3", "Regional", true, true, false, true},
                        {"6", "National", true, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    fed(line::FedLevel) = c.level;
    fed(line::FedTVCoverage) = c.stored;
    open();
    (void)fakes.dialogs.take();
    EXPECT_EQ(screen->TVLocal->isEnabled(), c.local);
    EXPECT_EQ(screen->TVRegional->isEnabled(), c.regional);
    EXPECT_EQ(screen->TVNational->isEnabled(), c.national);
    EXPECT_EQ(!screen->chosenCoverage().empty(), c.anyLit);
  }
  // Under a split the segment captions name the brand and the second segment row is shown.
  EXPECT_EQ(screen->Label10->text(), "Brand 1 Talk Show Segment");
  EXPECT_TRUE(screen->Label20->isVisibleTo(screen));
  EXPECT_TRUE(screen->BrandCombo->isEnabled());
  EXPECT_EQ(screen->TalkShowNameTxt->text(), "Chat");
  EXPECT_EQ(screen->TalkShowHostCombo->currentText(), "- None -");
  EXPECT_TRUE(items(screen->TalkShowHostCombo2).contains("Cal Reed"));
  EXPECT_FALSE(items(screen->Interviewer1Combo).contains("Cal Reed"));
}

// The people boxes of one list show one set of names built for the screen;
// each box keeps its own choice, clicked or typed, and a reopen under another
// split gives every box the names it offers now.
TEST_F(WeeklyShowsScreenTest, PeopleBoxesShareTheirNamesButNotTheirChoice) {
  // The pack stores the name as single bytes, and the boxes show it as the QString below; the pair
  // checks that names are converted in both directions.
  const std::string zoe = "Zo\xEB \xC1vila";  // as the pack stores it
  const QString zoeShown = QStringLiteral("Zo\u00EB \u00C1vila");
  for (WrestlerRecord& w : session.model.roster)
    if (w.NormalName == "Ava Stone") w.NormalName = zoe;
  fed(line::talkShowLine(0, 0)) = "Chat";
  fed(line::talkShowLine(0, 1)) = "Cal Reed";
  fed(line::FedInterviewer1) = zoe;
  fed(line::FedInterviewer2) = "";
  open();
  QComboBox* host = screen->TalkShowHostCombo;
  QComboBox* first = screen->Interviewer1Combo;
  QComboBox* second = screen->Interviewer2Combo;
  // All three boxes share one model, so the names are built once and each box still keeps its own
  // current item.
  EXPECT_EQ(first->model(), host->model());
  EXPECT_EQ(second->model(), host->model());
  EXPECT_EQ(items(second), (QStringList{"- None -", "Cal Reed", "Max Power", "Tag One", "Tag Two", zoeShown}));
  EXPECT_EQ(host->currentText(), "Cal Reed");
  EXPECT_EQ(first->currentText(), zoeShown);
  EXPECT_EQ(second->currentText(), "- None -");

  const int interval = QApplication::keyboardInputInterval();
  // A long input interval makes "ma" a single incremental search that lands on Max Power, however
  // slowly the keys arrive.
  QApplication::setKeyboardInputInterval(3600 * 1000);  // however slow the machine types
  second->setFocus();
  QTest::keyClicks(second, QStringLiteral("ma"));
  QApplication::setKeyboardInputInterval(interval);
  EXPECT_EQ(second->currentText(), "Max Power");
  EXPECT_EQ(first->currentText(), zoeShown);
  EXPECT_EQ(host->currentText(), "Cal Reed");
  // The interviewers are reported in their stored byte form, not as shown.
  EXPECT_EQ(screen->controls().interviewers, (std::array<std::string, 2>{zoe, "Max Power"}));
  EXPECT_EQ(screen->controls().segments[0].host, "Cal Reed");

  // Under a split each brand's host and interviewer share their brand's names.
  fed(line::FedRosterSplit) = "Yes";
  for (WrestlerRecord& w : session.model.roster)
    if (w.NormalName == "Cal Reed" || w.NormalName == zoe) w.BrandAssignment = "Brand 2";
  fed(line::FedInterviewer2) = zoe;
  open();
  QComboBox* host2 = screen->TalkShowHostCombo2;
  EXPECT_EQ(first->model(), host->model());
  EXPECT_EQ(second->model(), host2->model());
  EXPECT_NE(first->model(), second->model());
  EXPECT_EQ(items(first), (QStringList{"- None -", "Max Power", "Tag One", "Tag Two"}));
  EXPECT_EQ(items(host2), (QStringList{"- None -", "Cal Reed", "Max Power", "Tag One", "Tag Two", zoeShown}));
  EXPECT_EQ(host->currentText(), "- None -");  // Cal Reed is Brand 2 now
  EXPECT_EQ(first->currentText(), "- None -");
  EXPECT_EQ(second->currentText(), zoeShown);

  // Without the split again, the second interviewer offers everyone once more.
  fed(line::FedRosterSplit) = "No";
  for (WrestlerRecord& w : session.model.roster)
    if (w.NormalName == "Max Power") w.BrandAssignment = "Brand 1";
  open();
  EXPECT_EQ(second->model(), first->model());
  EXPECT_EQ(items(second), (QStringList{"- None -", "Cal Reed", "Max Power", "Tag One", "Tag Two", zoeShown}));
  EXPECT_EQ(second->currentText(), zoeShown);
  EXPECT_EQ(host->currentText(), "Cal Reed");
}

TEST_F(WeeklyShowsScreenTest, InformationMessageOnlyWhenTheTypeBoxChanges) {
  fed(line::FedTVCoverage) = "Regional";
  // The type box is refilled on open and first shows no item, so the first load counts as a change
  // and the message appears.
  open();  // the refilled box shows no item: the first load changes it
  EXPECT_THAT(fakes.dialogs.take(), ::testing::ElementsAre(informationBox(kInfo)));
  EXPECT_FALSE(screen->ViewershipTxt->isVisibleTo(screen));
  // Slot 2 is unnamed and still a TV Show, so the type box does not change and no message is
  // shown.
  choose(screen->WhichShowCombo, "Primary Show 2");  // unnamed, still "TV Show"
  EXPECT_TRUE(fakes.dialogs.take().empty());
  choose(screen->ShowTypeCombo, "Weekly PPV");
  EXPECT_EQ(screen->Label6->text(), "Ave. Buys");
  EXPECT_TRUE(screen->ViewershipTxt->isVisibleTo(screen));
  // Moving from the PPV slot back to a TV slot changes the type box, so the message appears again.
  choose(screen->WhichShowCombo, "Primary Show 1");  // PPV -> TV
  EXPECT_THAT(fakes.dialogs.take(), ::testing::ElementsAre(informationBox(kInfo)));
}

TEST_F(WeeklyShowsScreenTest, SlotEditsSurviveSwitchingAndTypeSwitchRescales) {
  open();
  type(screen->ShowNameTxt, "Fresh Name");
  type(screen->ViewershipTxt, "1000000");
  // TV viewership is stored scaled: 1000000 typed is kept as 125.0000, that is 8000 per unit.
  EXPECT_EQ(screen->workingCopy().shows[0].showviewership, "125.0000");
  choose(screen->ShowTypeCombo, "Weekly PPV");
  // For a Weekly PPV the figure counts buys and is stored as typed; switching back to TV Show
  // scales it again.
  EXPECT_EQ(screen->workingCopy().shows[0].showviewership, "1000000");  // buys as typed
  choose(screen->ShowTypeCombo, "TV Show");
  EXPECT_EQ(screen->workingCopy().shows[0].showviewership, "125.0000");
  choose(screen->WhichShowCombo, "Primary Show 2");
  EXPECT_EQ(screen->ShowNameTxt->text(), "");
  // An unnamed slot loads empty defaults: no name, Monday, no commentary team and locked.
  EXPECT_EQ(screen->ShowDayCombo->currentText(), "Monday");
  EXPECT_EQ(screen->CommTeam->text(), "None Chosen");
  EXPECT_FALSE(screen->IsShowUnlocked->isChecked());
  click(screen->IsShowUnlocked);
  choose(screen->WhichShowCombo, "Primary Show 1");
  EXPECT_EQ(screen->ShowNameTxt->text(), "Fresh Name");
  // The unlock clicked on slot 2 is held in the working copy when switching back to slot 1.
  EXPECT_TRUE(screen->workingCopy().shows[1].unlocked);
  // A stored "100" shows 800000 and is taken back scaled.
  fed(line::weeklyShowLine(0, 6)) = "100";
  open();
  EXPECT_EQ(screen->ViewershipTxt->text(), "800000");
  EXPECT_EQ(screen->workingCopy().shows[0].showviewership, "100.0000");
}

TEST_F(WeeklyShowsScreenTest, CoverageClicks) {
  fed(line::FedTVCoverage) = "None";
  open();
  (void)fakes.dialogs.take();
  click(screen->TVNational);
  EXPECT_TRUE(lit(screen->TVNational));
  EXPECT_FALSE(lit(screen->TVNone));
  EXPECT_TRUE(screen->ViewershipTxt->isVisibleTo(screen));
  click(screen->TVRegional);
  EXPECT_EQ(screen->chosenCoverage(), "Regional");
  // Clicking a coverage button does not rerun the viewership rule; the row stays visible until a
  // slot is loaded again.
  EXPECT_TRUE(screen->ViewershipTxt->isVisibleTo(screen));  // stays until the next load
}

TEST_F(WeeklyShowsScreenTest, LogoBoxIsModalAndShowsWhatItStores) {
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(Qt::red);
  std::filesystem::create_directories(images());
  ASSERT_TRUE(img.save(QString::fromStdString((images() / "show.bmp").string())));
  ASSERT_TRUE(img.save(QString::fromStdString((images() / "gone.bmp").string())));
  // A stored logo with a path is never listed or loaded, so the box opens on row 0 with NA
  // pending.
  fed(line::weeklyShowLine(0, 2)) = "../outside.bmp";  // not bare: never listed or loaded
  open();
  const QStringList shownBefore = shownControls(screen);
  click(screen->ShowLogo);
  PickerBox* box = screen->picker;
  ASSERT_TRUE(box->isOpen());
  EXPECT_EQ(box->BoxHeader->text(), "Primary Show 1 Logo");
  EXPECT_EQ(box->BoxList1->currentRow(), 0);
  EXPECT_EQ(box->pendingChoice(), "NA");
  // The box hides the screen controls under it, and no control is reachable or visible beside or
  // under its frame.
  EXPECT_FALSE(screen->WhichShowCombo->isVisible());
  EXPECT_EQ(reachableBesideBox(screen, box->Shape2, box->parts()), QStringList());
  EXPECT_EQ(shownUnderFrame(screen, box->Shape2, box->parts()), QStringList());
  // Beneath the box: a click there lands on one of its parts.
  EXPECT_THAT(box->parts(), ::testing::Contains(controlAt(screen, screen->TVNone->geometry().center())));

  const auto rows = box->BoxList1->findItems("gone.bmp", Qt::MatchExactly);
  ASSERT_EQ(rows.size(), 1);
  box->BoxList1->setCurrentItem(rows.first());
  // The click on the row, and not setCurrentItem alone, is what sets the pending choice.
  QTest::mouseClick(box->BoxList1->viewport(), Qt::LeftButton, {},
                    box->BoxList1->visualItemRect(rows.first()).center());
  EXPECT_EQ(box->pendingChoice(), "gone.bmp");
  // A refresh just before cancel must not leave the timer running after the box closes.
  box->PictureListRefresh();
  click(box->BoxCancel);
  EXPECT_FALSE(box->isOpen());
  EXPECT_FALSE(box->Timer1->isActive());  // no tick after close
  EXPECT_EQ(shownControls(screen), shownBefore);
  // Cancel keeps the stored logo even though the box could not show it.
  EXPECT_EQ(screen->workingCopy().shows[0].showlogo, "../outside.bmp");  // kept

  click(screen->ShowLogo);
  const auto show = box->BoxList1->findItems("show.bmp", Qt::MatchExactly);
  ASSERT_EQ(show.size(), 1);
  box->BoxList1->setCurrentItem(show.first());
  click(box->BoxConfirm);
  EXPECT_EQ(screen->workingCopy().shows[0].showlogo, "show.bmp");
  EXPECT_EQ(screen->PickedLogo(), "show.bmp");
}

TEST_F(WeeklyShowsScreenTest, ARefreshThatLosesThePickStoresNone) {
  QImage img(4, 4, QImage::Format_RGB32);
  img.fill(Qt::blue);
  std::filesystem::create_directories(images());
  ASSERT_TRUE(img.save(QString::fromStdString((images() / "gone.bmp").string())));
  // The main data's images line leading out of the pack is never followed.
  const std::filesystem::path outside = session.model.packFolder().disk().parent_path() / "Outside";
  std::filesystem::create_directories(outside);
  ASSERT_TRUE(img.save(QString::fromStdString((outside / "stray.bmp").string())));
  session.model.maindata.resize(447);
  session.model.maindata[idx(maindata_line::ImagesFolder)] = "Data Packs\\Outside\\";
  fed(line::FedTVCoverage) = "Regional";
  open();
  (void)fakes.dialogs.take();
  // Coverage is switched to National and back to Regional, so the viewership row is visible before
  // the box opens.
  click(screen->TVNational);
  click(screen->TVRegional);
  ASSERT_TRUE(screen->ViewershipTxt->isVisibleTo(screen));
  click(screen->ShowLogo);
  PickerBox* box = screen->picker;
  EXPECT_TRUE(box->BoxList1->findItems("stray.bmp", Qt::MatchExactly).isEmpty());
  EXPECT_TRUE(box->BoxInfo->text().contains(QString::fromStdString(images().string())));
  box->BoxList1->setCurrentRow(1);
  ASSERT_EQ(box->pendingChoice(), "gone.bmp");
  std::filesystem::remove(images() / "gone.bmp");
  // BoxButton refreshes the list; the pending file is gone, so the selection moves to row 0, NA
  // and an empty preview.
  click(box->BoxButton);
  EXPECT_EQ(box->BoxList1->currentRow(), 0);
  EXPECT_EQ(box->pendingChoice(), "NA");
  EXPECT_TRUE(box->preview().isNull());
  click(box->BoxConfirm);
  EXPECT_EQ(screen->workingCopy().shows[0].showlogo, "NA");
  // A logo of NA shows the built-in no-picture image.
  EXPECT_EQ(screen->ShowLogo->pixmap().toImage(),
            QPixmap(QStringLiteral(":/images/nopic.png")).toImage());
  // Closing applies the viewership rule again: a TV show without National hides the row.
  EXPECT_FALSE(screen->ViewershipTxt->isVisibleTo(screen));
  EXPECT_TRUE(fakes.dialogs.take().empty());
}

TEST_F(WeeklyShowsScreenTest, CommentaryTeamBox) {
  fed(line::FedRosterSplit) = "Yes";
  fed(line::weeklyShowLine(1, 0)) = "Second";
  // Slot 2 is named and stored as Brand 1, with seats 1 and 3 holding Other Guy, who is not
  // contracted, and Cal Reed.
  fed(line::weeklyShowLine(1, line::WeeklyShowBrand)) = "Brand 1";
  fed(line::commentatorLine(1, 0)) = "-";
  fed(line::commentatorLine(1, 1)) = "Other Guy";  // contracted elsewhere
  fed(line::commentatorLine(1, 2)) = "-";
  fed(line::commentatorLine(1, 3)) = "Cal Reed";
  for (WrestlerRecord& w : session.model.roster) {
    if (w.NormalName == "Max Power") w.BrandAssignment = "Brand 2";
    if (w.NormalName == "Tag One" || w.NormalName == "Tag Two") w.BrandAssignment = "Brand 1";
    if (w.NormalName == "Ava Stone") w.BrandAssignment = "All";
  }
  open();
  (void)fakes.dialogs.take();
  choose(screen->WhichShowCombo, "Primary Show 2");
  // The brand box is changed but not confirmed, so the offer still uses the stored Brand 1: Ava
  // Stone (All) and the two Brand 1 tag wrestlers, but not Max Power.
  choose(screen->BrandCombo, "Brand 2");  // not confirmed: the offer keeps the stored brand
  click(screen->CommTeam);
  PickerBox* box = screen->picker;
  ASSERT_TRUE(box->isTeam());
  EXPECT_EQ(box->BoxHeader->text(), "Primary Show 2 Commentary Team");
  EXPECT_FALSE(screen->CommTeam->isVisibleTo(screen));
  EXPECT_EQ(reachableBesideBox(screen, box->Shape2, box->parts()), QStringList());
  EXPECT_EQ(shownUnderFrame(screen, box->Shape2, box->parts()), QStringList());
  EXPECT_FALSE(box->BoxImage->isVisibleTo(screen));
  auto seatColour = [&](int k) { return backColour(box->CommLabel[static_cast<std::size_t>(k)]); };
  // Seat 0 is DarkYellow as the first empty seat, the seat to fill next. Seat 1, holding someone
  // not under contract, has its own colour, which the warning below calls red. The rest are Navy.
  EXPECT_EQ(seatColour(0), toQColor(DarkYellow));
  EXPECT_EQ(seatColour(1), toQColor(0x000000FF));
  EXPECT_EQ(seatColour(2), toQColor(Navy));
  EXPECT_EQ(seatColour(3), toQColor(Navy));
  QStringList offered;
  for (int i = 0; i < box->BoxList1->count(); ++i) offered << box->BoxList1->item(i)->text();
  EXPECT_EQ(offered, (QStringList{"Ava Stone", "Tag One", "Tag Two"}));

  auto pick = [&](const QString& name) {
    const auto found = box->BoxList1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(box->BoxList1->viewport(), Qt::LeftButton, {},
                      box->BoxList1->visualItemRect(found.first()).center());
  };
  // Keys that move seat nobody; Enter seats the highlighted name.
  const PickerBox::Seats before = box->seats();
  // Traced over the three names: End reaches Tag Two, Up Tag One, Home Ava Stone, A stays on Ava
  // Stone, and two Downs return to Tag Two; none of these seats anyone.
  for (Qt::Key key : {Qt::Key_End, Qt::Key_Up, Qt::Key_Home, Qt::Key_A, Qt::Key_Down, Qt::Key_Down})
    QTest::keyClick(box->BoxList1, key);
  EXPECT_EQ(box->seats(), before);
  ASSERT_EQ(box->BoxList1->currentItem()->text(), "Tag Two");
  QTest::keyClick(box->BoxList1, Qt::Key_Return);
  pick("Ava Stone");
  // Enter seated Tag Two in the first empty seat, 0, and the click seated Ava Stone in the next,
  // 2.
  EXPECT_EQ(box->seats(), (PickerBox::Seats{"Tag Two", "Other Guy", "Ava Stone", "Cal Reed"}));
  EXPECT_FALSE(box->BoxList1->isEnabled());  // all four filled

  // A red name blocks the box's Confirm; its mark drops it without offering it.
  click(box->BoxConfirm);
  EXPECT_THAT(fakes.dialogs.take(),
              ::testing::ElementsAre(warningBox(QStringLiteral(
                  "This Commentary Team contains people not under contract to this promotion "
                  "(marked red)."))));
  EXPECT_TRUE(box->isOpen());
  // The x mark shows only while its seat is hovered and goes when the pointer moves to the
  // background.
  hover(box->CommLabel[1]);
  ASSERT_TRUE(box->commX[1]->isVisibleTo(screen));
  hover(box->commBG);
  EXPECT_FALSE(box->commX[1]->isVisibleTo(screen));
  hover(box->CommLabel[1]);
  // Dropping Other Guy does not add him to the list, because he is not offered here; dropping Tag
  // Two returns him.
  click(box->commX[1]);
  hover(box->CommLabel[0]);
  click(box->commX[0]);  // "Tag Two" goes back, in its sorted place
  // With seats 0 and 1 empty, seat 0 is again the next to fill.
  EXPECT_EQ(seatColour(0), toQColor(DarkYellow));  // the first empty seat, before the one emptied
  EXPECT_EQ(seatColour(1), toQColor(Navy));
  EXPECT_TRUE(box->BoxList1->isEnabled());
  offered.clear();
  for (int i = 0; i < box->BoxList1->count(); ++i) offered << box->BoxList1->item(i)->text();
  EXPECT_EQ(offered, (QStringList{"Tag One", "Tag Two"}));

  fakes.dialogs.answer(Answer::No);
  // Answering No closes the box, and the working copy keeps the old team.
  click(box->BoxConfirm);
  EXPECT_THAT(fakes.dialogs.take(), ::testing::ElementsAre(questionBox(
                                        "Confirm Primary Show 2 Commentary Team?")));
  EXPECT_FALSE(box->isOpen());
  EXPECT_TRUE(screen->CommTeam->isVisibleTo(screen));
  EXPECT_EQ(screen->workingCopy().shows[1].comm[1], "Other Guy");  // nothing stored

  // The reopened box reloads the stored seats, so Other Guy is back in seat 1.
  click(screen->CommTeam);
  hover(box->CommLabel[2]);  // an empty seat shows no mark
  EXPECT_FALSE(box->commX[2]->isVisibleTo(screen));
  hover(box->CommLabel[1]);
  click(box->commX[1]);
  fakes.dialogs.answer(Answer::Yes);
  click(box->BoxConfirm);
  (void)fakes.dialogs.take();
  EXPECT_THAT(screen->workingCopy().shows[1].comm, ::testing::ElementsAre("-", "-", "-", "Cal Reed"));
  // The caption joins the stored seats, "-" included, so "-", "-", "-", "Cal Reed" reads "- Cal
  // Reed".
  EXPECT_EQ(screen->CommTeam->text(), "- Cal Reed");
  EXPECT_FALSE(screen->Label20->isHidden());  // the split's second segment is back
}

// With four seated, keys alone change a seat: Tab reaches each seat, which
// shows the focus and its "x"; Delete empties it; the list then seats the
// name Enter takes.
TEST_F(WeeklyShowsScreenTest, CommentarySeatsByKeysAlone) {
  const std::array<const char*, 4> four{"Max Power", "Tag One", "Tag Two", "Ava Stone"};
  // Slot 2 has all four seats filled, so the list opens disabled.
  for (int k = 0; k < 4; ++k) fed(line::commentatorLine(1, k)) = four[static_cast<std::size_t>(k)];
  open();
  (void)fakes.dialogs.take();
  QApplication::setActiveWindow(&window);
  choose(screen->WhichShowCombo, "Primary Show 2");
  screen->CommTeam->setFocus();
  QTest::keyClick(screen->CommTeam, Qt::Key_Return);
  PickerBox* box = screen->picker;
  ASSERT_TRUE(box->isTeam());
  ASSERT_FALSE(box->BoxList1->isEnabled());
  const auto focus = [] { return QApplication::focusWidget(); };
  QLabel* second = box->CommLabel[1];
  // Tab is pressed at most ten times to reach seat 1; the focused seat alone shows its x.
  for (int i = 0; i < 10 && focus() != second; ++i) QTest::keyClick(focus(), Qt::Key_Tab);
  ASSERT_EQ(focus(), second);
  EXPECT_TRUE(box->commX[1]->isVisible());
  EXPECT_FALSE(box->commX[0]->isVisible());
  // The seat's mark: white on navy, plainly.
  int strong = 0;
  const QImage seat = second->grab().toImage();
  for (int y = 0; y < seat.height(); ++y)
    for (int x = 0; x < seat.width() / 2; ++x)  // clear of the "x"
      if (contrastRatio(seat.pixelColor(x, y), toQColor(Navy)) >= 3.0) ++strong;
  const int name = strong;
  box->CommLabel[0]->setFocus();  // the list takes none while all four are seated
  const QImage plain = second->grab().toImage();
  strong = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width() / 2; ++x)
      if (contrastRatio(plain.pixelColor(x, y), toQColor(Navy)) >= 3.0) ++strong;
  EXPECT_GE(name - strong, 200) << "no focus mark on the seat";
  EXPECT_FALSE(box->commX[1]->isVisible());
  EXPECT_TRUE(box->commX[0]->isVisible());

  second->setFocus();
  // Delete empties the focused seat, hides its x and enables the list.
  QTest::keyClick(second, Qt::Key_Delete);
  EXPECT_EQ(box->seats(), (PickerBox::Seats{"Max Power", "", "Tag Two", "Ava Stone"}));
  EXPECT_FALSE(box->commX[1]->isVisible());
  ASSERT_TRUE(box->BoxList1->isEnabled());
  for (int i = 0; i < 10 && focus() != box->BoxList1; ++i) QTest::keyClick(focus(), Qt::Key_Backtab);
  ASSERT_EQ(focus(), box->BoxList1);
  ASSERT_GT(box->BoxList1->count(), 0);
  const QString first = box->BoxList1->item(0)->text();
  // Enter on the list's first name fills seat 1, the seat just emptied.
  QTest::keyClick(box->BoxList1, Qt::Key_Return);
  EXPECT_EQ(box->seats()[1], first.toStdString());
  QTest::keyClick(box->BoxList1, Qt::Key_Escape);
  EXPECT_FALSE(box->isOpen());
}

// Tab walks down each column before the one beside it.
TEST_F(WeeklyShowsScreenTest, TabFollowsTheColumns) {
  fed(line::FedRosterSplit) = "Yes";
  open();
  (void)fakes.dialogs.take();
  QStringList walked;
  // readingOrder gives the Tab order; after() returns the name that follows, or an empty string
  // when the name is missing or last.
  for (QWidget* w : readingOrder(screen)) walked << w->objectName();
  const auto after = [&walked](const char* name) {
    const auto at = walked.indexOf(QString::fromLatin1(name));
    return at >= 0 && at + 1 < walked.size() ? walked[at + 1] : QString();
  };
  EXPECT_EQ(after("IsShowUnlocked"), "ShowLogo") << walked.join(' ').toStdString();
  EXPECT_EQ(after("ShowLogo"), "CommTeam");
  EXPECT_EQ(after("Interviewer2Combo"), "TalkShowNameTxt");
  EXPECT_EQ(after("TalkShowHostCombo"), "TalkShowNameTxt2");
  EXPECT_LT(walked.indexOf("ShowNameTxt"), walked.indexOf("ShowLogo"));
  EXPECT_LT(walked.indexOf("TVAttTxt"), walked.indexOf("TalkShowNameTxt"));
}

TEST_F(WeeklyShowsScreenTest, EnteringATextBoxSelectsToItsEnd) {
  open();
  // The FocusIn event is sent with its reason and processed, and the selection is then read back.
  auto enter = [](QLineEdit* edit, int caret, Qt::FocusReason reason = Qt::TabFocusReason) {
    edit->deselect();
    edit->setCursorPosition(caret);
    QFocusEvent in(QEvent::FocusIn, reason);  // by Tab the box selects all by itself
    QCoreApplication::sendEvent(edit, &in);
    QCoreApplication::processEvents();
    return edit->selectedText();
  };
  const QString name = screen->ShowNameTxt->text();
  ASSERT_GT(name.size(), 2);
  // Entering by Tab selects from the caret to the end: the whole name from 0, the text after it
  // from 2. Entering by mouse keeps the click's caret and selects nothing.
  EXPECT_EQ(enter(screen->ShowNameTxt, 0), name);
  EXPECT_EQ(enter(screen->ShowNameTxt, 2), name.mid(2));
  EXPECT_EQ(enter(screen->ShowNameTxt, 2, Qt::MouseFocusReason), QString());  // the click's caret
  screen->TVFreshTXT->setText(QStringLiteral("70"));
  // The freshness box selects all of "70" itself, and that selection is kept rather than cut at
  // the caret.
  EXPECT_EQ(enter(screen->TVFreshTXT, 1), QStringLiteral("70"));  // the box's own selection stands
}

TEST_F(WeeklyShowsScreenTest, ConfirmWithErrorsThenWithout) {
  open();
  const Lines before = session.model.openPromotion.fedfile;
  // An attendance of 9 fails the check: nothing is written, the log lists the error, offers Close
  // Window, and the screen stays open.
  type(screen->HouseAttTxt, "9");
  click(screen->Label34);
  EXPECT_EQ(session.model.openPromotion.fedfile, before);
  EXPECT_TRUE(errorLog.isVisible());
  EXPECT_TRUE(errorLog.ErrorLogText->toPlainText().contains(
      "- Average House Show Attendance figure is not valid."));
  EXPECT_EQ(errorLog.action(), "Close Window");
  EXPECT_EQ(window.currentScreen(), screen);
  EXPECT_TRUE(confirmed.empty());

  // With a valid attendance and a new name the confirm passes, the caption counts one named show,
  // and the screen returns to the overview.
  type(screen->HouseAttTxt, "500");
  type(screen->ShowNameTxt, "Renamed");
  click(screen->Label34);
  ASSERT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(confirmed[0].caption, "Weekly Shows (1)");
  EXPECT_EQ(confirmed[0].status, FedSectionStatus::Green);
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(fed(line::weeklyShowLine(0, 0)), "Renamed");
  EXPECT_EQ(fed(line::FedHouseShowAttendance), "500");
  // Only the section's lines changed.
  const Lines& after = session.model.openPromotion.fedfile;
  for (int n = 1; n <= static_cast<int>(after.size()); ++n) {
    // The lines this screen may write are the code and coverage lines, the weekly slots up to the
    // primary TV attendance, six talk show lines, both interviewers, sixteen commentator lines,
    // the secondary attendance percent and the freshness. Every other line must be unchanged.
    const bool section = n == line::FedCodeLine || n == line::FedTVCoverage ||
                         (n >= line::WeeklyShowSlots && n <= line::FedPrimaryTVAttendance) ||
                         (n >= line::TalkShowSegments && n < line::TalkShowSegments + 6) ||
                         n == line::FedInterviewer1 || n == line::FedInterviewer2 ||
                         (n >= line::WeeklyShowCommentators && n < line::WeeklyShowCommentators + 16) ||
                         n == line::FedSecondaryTVAttendancePercent || n == line::FedTVFreshness;
    if (!section) {
      EXPECT_EQ(after[fedIdx(n)], before[fedIdx(n)]) << "line " << n;
    }
  }
}

TEST_F(WeeklyShowsScreenTest, CancelAskedNoThenYes) {
  open();
  type(screen->ShowNameTxt, "Changed");
  const Lines before = session.model.openPromotion.fedfile;
  // With No the screen stays open; with Yes it returns and the typed name is never written.
  fakes.dialogs.answer(Answer::No);
  click(screen->Label17);
  EXPECT_THAT(fakes.dialogs.take(),
              ::testing::ElementsAre(questionBox("No changes will be made.\r\n\r\nContinue?")));
  EXPECT_EQ(window.currentScreen(), screen);
  fakes.dialogs.answer(Answer::Yes);
  click(screen->Label17);
  (void)fakes.dialogs.take();
  EXPECT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(session.model.openPromotion.fedfile, before);
  EXPECT_TRUE(confirmed.empty());
}

}  // namespace
}  // namespace editor
