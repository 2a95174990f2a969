#include <QApplication>
#include <QIcon>
#include <filesystem>
#include <system_error>

#include "championships/ChampionshipsScreen.h"
#include "common/paths.h"
#include "championships/TitleHistoriesScreen.h"
#include "ui/ErrorLogWindow.h"
#include "lifecycle/OpenPackAction.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "ui/session.h"
#include "optional_sections/OptionalSectionsWiring.h"
#include "optional_sections/RecapEditorScreen.h"
#include "optional_sections/RecapEditorWiring.h"
#include "pack_settings/KeyDetailsScreen.h"
#include "pack_settings/PPVFinancialScreen.h"
#include "pack_settings/PackSettingsWiring.h"
#include "pack_settings/TVParametersScreen.h"
#include "pack_settings/VisualsScreen.h"
#include "promotion_details/AuthorityFiguresScreen.h"
#include "promotion_details/DivisionsScreen.h"
#include "promotion_details/GeneralDetailsScreen.h"
#include "promotions/PromotionOverviewScreen.h"
#include "promotions/PromotionsWiring.h"
#include "relationships_feuds/PreGameFeudsScreen.h"
#include "relationships_feuds/RelationshipsScreen.h"
#include "roster/RosterScreen.h"
#include "roster/RosterWiring.h"
#include "shows/BigShowsScreen.h"
#include "shows/WeeklyShowsScreen.h"
#include "ui/ControlLook.h"
#include "ui/EditorFont.h"
#include "ui/MainWindow.h"
#include "ui/Services.h"
#include "validation/ConfirmationScreen.h"
#include "validation/ConfirmationWiring.h"
#include "validation/PromotionsCheckNowAction.h"
#include "validation/WrestlersCheckNowAction.h"
#include "wrestler_editor/StatsComparisonWindow.h"
#include "wrestler_editor/WrestlerEditBoxHost.h"
#include "wrestler_editor/WrestlerEditorScreen.h"
#include "wrestler_editor/WrestlerEditorWiring.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  editor::installControlLook(app);
  // Only the program's own end path closes it, never the last hidden window.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(editor::editorFont(8.25, false));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/window_icon.png")));

  editor::QtServices real;
  editor::Services& services = real.services;

  editor::Session session;
  session.model.gameFolder = editor::currentGameFolder();

  editor::MainWindow window(services.programEnd);
  auto* title = new editor::TitleScreen(session, services, window);
  auto* overview = new editor::OverviewScreen(session, services, window);
  title->showOverview = [overview](QWidget* caller) { overview->showFrom(caller); };
  overview->showTitleScreen = [title](QWidget* caller) { title->ShowTitleScreen(caller); };
  editor::connectOpenPack(*title, *overview, session, services);
  editor::ErrorLogWindow errorLog(session, services.programEnd, &window);
  errorLog.hooks.wrestlersStatusChanged = [overview] { overview->refresh(); };
  auto* confirmation = new editor::ConfirmationScreen(session, services);
  window.addScreen(confirmation);
  editor::connectConfirmationScreen(*confirmation, window, *overview, *title, errorLog);
  editor::connectPromotionsCheckNow(*overview, session, services, errorLog);
  editor::connectWrestlersCheckNow(*overview, session, services, errorLog);
  auto* roster = new editor::RosterScreen(session, services, window);
  editor::connectRosterScreen(*roster, *overview, errorLog);
  auto* wrestlerEditor = new editor::WrestlerEditorScreen(session, services, window, errorLog);
  editor::connectWrestlerEditor(*wrestlerEditor, *roster);
  new editor::WrestlerEditBoxHost(*wrestlerEditor, session, services);
  editor::connectVenuesAndAlterEgos(*overview, window, session, services);
  editor::connectKeyDetails(*new editor::KeyDetailsScreen(session, services), *overview, window);
  auto* tvParameters = new editor::TVParametersScreen(session, services, window);
  auto* ppvFinancial = new editor::PPVFinancialScreen(session, services, window);
  auto* visuals = new editor::VisualsScreen(session, services, window);
  editor::connectPackSettingsScreens(*tvParameters, *ppvFinancial, *visuals, *overview, errorLog);
  const editor::PromotionScreens promotions =
      editor::connectPromotions(*overview, window, session, services, errorLog);
  auto* generalDetails = new editor::GeneralDetailsScreen(session, services, window, errorLog);
  editor::wireSectionEditor(*promotions.overview, editor::Section::LblGenDetails, *generalDetails);
  auto* statsComparison = new editor::StatsComparisonWindow(services.programEnd, &window);
  generalDetails->comparisonWindow = statsComparison;
  auto* relationships = new editor::RelationshipsScreen(session, services, window, errorLog);
  editor::wireSectionEditor(*promotions.overview, editor::Section::LblPromRels, *relationships);
  auto* feuds = new editor::PreGameFeudsScreen(session, services, window, errorLog);
  editor::wireSectionEditor(*promotions.overview, editor::Section::LblPreGameFeuds, *feuds);
  auto* bigShows = new editor::BigShowsScreen(session, services, window, errorLog);
  editor::wireSectionEditor(*promotions.overview, editor::Section::LblBigShows, *bigShows);
  auto* authorityFigures = new editor::AuthorityFiguresScreen(session, services, window, errorLog);
  editor::wireSectionEditor(*promotions.overview, editor::Section::LblAuthFigs, *authorityFigures);
  auto* divisions = new editor::DivisionsScreen(session, services, window);
  editor::wireSectionEditor(*promotions.overview, editor::Section::LblDivisions, *divisions);
  auto* titleHistories = new editor::TitleHistoriesScreen(session, services, window);
  editor::wireSectionEditor(*promotions.overview, editor::Section::LblPGTitleHistories, *titleHistories);
  auto* championships = new editor::ChampionshipsScreen(session, services, window, errorLog);
  editor::wireSectionEditor(*promotions.overview, editor::Section::LblChampionships, *championships);
  auto* weeklyShows = new editor::WeeklyShowsScreen(session, services, window, errorLog);
  editor::wireSectionEditor(*promotions.overview, editor::Section::LblWeeklyShows, *weeklyShows);
  auto* recapEditor = new editor::RecapEditorScreen(session, services, window);
  editor::connectRecapEditor(*recapEditor, *overview);

  if (!title->startUp()) return 0;
  title->ShowTitleScreen(nullptr);
  window.show();
  return QApplication::exec();
}
