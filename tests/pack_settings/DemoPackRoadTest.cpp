/*
 * Drives the real screens on a copy of the demo game through simulated mouse clicks, with
 * FakeServices providing dialogs and program end. Each dialog's answer is queued with
 * fakes.dialogs.answer before the click that raises it, and fakes.dialogs.take collects the boxes
 * shown since. Each test creates its screens, wires them to the overview, window and error log,
 * and only then opens the pack, so that the opening reaches every connected screen. Progress is
 * checked through the window's current screen, label texts and the session's status fields.
 */
#include <gmock/gmock.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QListWidget>
#include <QTimer>

#include "championships/ChampionshipsScreen.h"
#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "lifecycle/pack_open.h"
#include "ui/session.h"
#include "pack_settings/PPVFinancialScreen.h"
#include "pack_settings/PackSettingsWiring.h"
#include "pack_settings/TVParametersScreen.h"
#include "pack_settings/VisualsScreen.h"
#include "promotion_details/AuthorityFiguresScreen.h"
#include "promotion_details/DivisionsScreen.h"
#include "promotion_details/GeneralDetailsScreen.h"
#include "promotions/PromotionListScreen.h"
#include "promotions/PromotionOverviewScreen.h"
#include "promotions/PromotionsWiring.h"
#include "relationships_feuds/PreGameFeudsScreen.h"
#include "relationships_feuds/RelationshipsScreen.h"
#include "shows/BigShowsScreen.h"
#include "shows/WeeklyShowsScreen.h"
#include "support/FakeServices.h"
#include "support/temp_dir.h"
#include "ui/LabelButton.h"
#include "ui/MainWindow.h"
#include "validation/ConfirmationScreen.h"
#include "validation/ConfirmationWiring.h"
#include "validation/PromotionsCheckNowAction.h"
#include "validation/WrestlersCheckNowAction.h"

namespace editor {
namespace {

// A plain left click at the widget's centre.
void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The whole road of the running program on the demo pack: parameters and
// visuals confirmed, both checks run, and the pack confirmed for distribution.
TEST(DemoPackRoadTest, parametersVisualsChecksThenVerified) {
  TempDir dir;
  Session session;
  FakeServices fakes;
  MainWindow window{fakes.programEnd};
  session.model.gameFolder = copyDemoGame(dir.path());
  auto* title = new TitleScreen(session, fakes.services, window);
  auto* overview = new OverviewScreen(session, fakes.services, window);
  ErrorLogWindow errorLog(session, fakes.programEnd, &window);
  auto* confirmation = new ConfirmationScreen(session, fakes.services);
  window.addScreen(confirmation);
  connectConfirmationScreen(*confirmation, window, *overview, *title, errorLog);
  connectPromotionsCheckNow(*overview, session, fakes.services, errorLog);
  connectWrestlersCheckNow(*overview, session, fakes.services, errorLog);
  auto* tv = new TVParametersScreen(session, fakes.services, window);
  auto* ppv = new PPVFinancialScreen(session, fakes.services, window);
  auto* visuals = new VisualsScreen(session, fakes.services, window);
  connectPackSettingsScreens(*tv, *ppv, *visuals, *overview, errorLog);
  OpenPack(session, "Tollvane Demo");
  overview->showFrom(title);
  window.show();
  // The captions start unconfirmed, so any later "Confirmed" comes from the clicks below.
  EXPECT_EQ(session.overview.ParametersInfo.caption, "Unconfirmed");

  click(overview->ParametersEdit);
  // A Yes is queued before each Confirm. The PPV confirm is clicked twice, and after the three
  // clicks the window must be back on the overview.
  for (QWidget* confirm : {static_cast<QWidget*>(tv->ConfirmButton),
                           static_cast<QWidget*>(ppv->ConfirmButton),
                           static_cast<QWidget*>(ppv->ConfirmButton)}) {
    fakes.dialogs.answer(Answer::Yes);
    click(confirm);
  }
  ASSERT_EQ(window.currentScreen(), overview);
  EXPECT_EQ(overview->ParametersInfo->text(), QStringLiteral("Confirmed"));
  click(overview->VisualsEdit);
  click(visuals->ConfirmButton);
  EXPECT_EQ(overview->VisualsInfo->text(), QStringLiteral("Confirmed"));

  click(overview->WrestlersCheckNow);
  // The wrestler check may open the error log, which is closed before the promotion check begins.
  if (errorLog.isVisible()) click(errorLog.ErrorLogButton);
  fakes.dialogs.answer(Answer::Yes);
  click(overview->PromotionsCheckNow);
  // The bound of 20 stops a log that keeps reopening from looping forever.
  for (int i = 0; i < 20 && errorLog.isVisible(); ++i) click(errorLog.ErrorLogButton);
  EXPECT_EQ(session.overview.WrestlersInfo2.colour, StatusColour::Green);
  EXPECT_EQ(session.overview.PromotionsInfo2.colour, StatusColour::Green);
  // Clearing the shown boxes keeps the checks' dialogs out of the distribution step.
  fakes.dialogs.take();

  fakes.dialogs.answer(Answer::Yes);
  click(overview->Label1);
  ASSERT_EQ(window.currentScreen(), confirmation);
  // Timer1Tick is called directly instead of waiting for the timer. The run ends when the timer
  // stops and no log is open, and 200 rounds bound it.
  for (int i = 0; i < 200 && (confirmation->Timer1->isActive() || errorLog.isVisible()); ++i) {
    if (confirmation->Timer1->isActive())
      confirmation->Timer1Tick();
    else
      click(errorLog.ErrorLogButton);  // warnings pause the run
  }
  EXPECT_EQ(confirmation->CheckStatusLabel->text(),
            QStringLiteral("Data Pack 'Tollvane Demo' by Tollvane Team has been verified as ready "
                           "for distribution!"));
  fakes.dialogs.take();
}

// A new user's first steps: every section of every demo promotion opens and
// confirms as shipped, with no error and no warning.
TEST(DemoPackRoadTest, everySectionOfEveryPromotionConfirmsAsShipped) {
  TempDir dir;
  Session session;
  FakeServices fakes;
  MainWindow window{fakes.programEnd};
  session.model.gameFolder = copyDemoGame(dir.path());
  auto* hub = new OverviewScreen(session, fakes.services, window);
  ErrorLogWindow errorLog(session, fakes.programEnd, &window);
  const PromotionScreens promotions = connectPromotions(*hub, window, session, fakes.services, errorLog);
  PromotionOverviewScreen& overview = *promotions.overview;
  // Gives each section its overview button, the control that confirms it, and whether that control
  // raises a question first.
  struct SectionRoad {
    Section section;
    LabelButton* button;
    QWidget* confirm;
    bool asks;  // the Confirm asks before it acts
  };
  std::vector<SectionRoad> roads;
  auto* general = new GeneralDetailsScreen(session, fakes.services, window, errorLog);
  wireSectionEditor(overview, Section::LblGenDetails, *general);
  roads.push_back({Section::LblGenDetails, overview.LblGenDetails, general->Label34, false});
  auto* weekly = new WeeklyShowsScreen(session, fakes.services, window, errorLog);
  wireSectionEditor(overview, Section::LblWeeklyShows, *weekly);
  roads.push_back({Section::LblWeeklyShows, overview.LblWeeklyShows, weekly->Label34, false});
  auto* bigShows = new BigShowsScreen(session, fakes.services, window, errorLog);
  wireSectionEditor(overview, Section::LblBigShows, *bigShows);
  roads.push_back({Section::LblBigShows, overview.LblBigShows, bigShows->Label34, false});
  auto* championships = new ChampionshipsScreen(session, fakes.services, window, errorLog);
  wireSectionEditor(overview, Section::LblChampionships, *championships);
  roads.push_back({Section::LblChampionships, overview.LblChampionships, championships->Label34, false});
  auto* figures = new AuthorityFiguresScreen(session, fakes.services, window, errorLog);
  wireSectionEditor(overview, Section::LblAuthFigs, *figures);
  roads.push_back({Section::LblAuthFigs, overview.LblAuthFigs, figures->ConfirmButton, false});
  auto* relationships = new RelationshipsScreen(session, fakes.services, window, errorLog);
  wireSectionEditor(overview, Section::LblPromRels, *relationships);
  roads.push_back({Section::LblPromRels, overview.LblPromRels, relationships->Label34, false});
  auto* feuds = new PreGameFeudsScreen(session, fakes.services, window, errorLog);
  wireSectionEditor(overview, Section::LblPreGameFeuds, *feuds);
  roads.push_back({Section::LblPreGameFeuds, overview.LblPreGameFeuds, feuds->Label34, false});
  auto* divisions = new DivisionsScreen(session, fakes.services, window);
  wireSectionEditor(overview, Section::LblDivisions, *divisions);
  // The divisions road confirms through its save button, which asks first.
  roads.push_back({Section::LblDivisions, overview.LblDivisions, divisions->SaveButton, true});

  // The pack is opened after wiring, so every section screen is connected when the demo's data
  // loads.
  ASSERT_TRUE(OpenPack(session, "Tollvane Demo").opened);
  hub->showFrom(nullptr);
  window.show();
  for (const char* initials : {"GPW", "NXF", "TCW"}) {
    SCOPED_TRACE(initials);
    click(hub->PromotionsEdit);
    QListWidget* list = promotions.list->List1;
    const auto items = list->findItems(QString::fromLatin1(initials), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    // A list item has no widget of its own, so the click lands on the item's centre in the
    // viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
    ASSERT_EQ(window.currentScreen(), &overview);
    EXPECT_FALSE(errorLog.isVisible()) << errorLog.ErrorLogText->toPlainText().toStdString();
    for (const SectionRoad& road : roads) {
      SCOPED_TRACE(road.button->objectName().toStdString());
      click(road.button);
      // Each button must move away from the overview, otherwise the confirm click would hit a
      // hidden screen.
      ASSERT_NE(window.currentScreen(), &overview);
      if (road.asks) fakes.dialogs.answer(Answer::Yes);
      click(road.confirm);
      EXPECT_FALSE(errorLog.isVisible()) << errorLog.ErrorLogText->toPlainText().toStdString();
      // Hiding the log keeps one section's log from failing the next.
      errorLog.hide();
      for (const ShownBox& box : fakes.dialogs.take())
        EXPECT_NE(box.icon, DialogIcon::Warning) << box.text.toStdString();
      ASSERT_EQ(window.currentScreen(), &overview);
      if (road.section != Section::LblDivisions) {  // divisions carry no status colour
        EXPECT_EQ(session.promotionOverview[road.section].status, FedSectionStatus::Green);
      }
    }
    // Label9 is answered Yes, and the list's Label3 then leads back so the next promotion starts
    // again from PromotionsEdit.
    fakes.dialogs.answer(Answer::Yes);
    click(overview.Label9);
    fakes.dialogs.take();
    click(promotions.list->Label3);
  }
}

}  // namespace
}  // namespace editor
