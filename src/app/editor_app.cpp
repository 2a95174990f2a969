/*
 * Sets up the Qt application and builds the editor's screens around one session and one main
 * window. Parts owns the session, the window and the title screen, and builds every other screen
 * through others() only once. That happens on whichever comes first: the title screen asking for
 * the overview or a pack, or a zero-delay timer queued on the title screen's first paint.
 * OtherScreens creates each screen, adds or wires it to the window, and connects it to the
 * overview and to the shared error log.
 */
#include "app/editor_app.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "championships/ChampionshipsScreen.h"
#include "common/file_gate.h"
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
#include "ui/LaterPicture.h"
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

namespace editor {

// Sets the look, the font and the window icon for the whole application.
void setUpApplication(QApplication& app) {
  installControlLook(app);
  // Only the program's own end path closes it, never the last hidden window.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setFont(editorFont(8.25, false));
  QApplication::setWindowIcon(QIcon(pngPicture(QStringLiteral(":/images/window_icon.png"))));
}

// Every screen but the title screen, with the windows they share, wired to
// one another and to the title screen.
struct OtherScreens {
  OtherScreens(Session& session, Services& services, MainWindow& window, TitleScreen& title);
  OverviewScreen* overviewScreen = nullptr;
  std::unique_ptr<OpenPackAction> openPack;
  std::optional<ErrorLogWindow> errorLogWindow;
};

// Builds the overview first, then the error log, because most of the later wiring calls take one
// or both. Of the screens made here, only the overview pointer is kept.
OtherScreens::OtherScreens(Session& session, Services& services, MainWindow& window, TitleScreen& title) {
  auto* overview = overviewScreen = new OverviewScreen(session, services, window);
  overview->showTitleScreen = [&title](QWidget* caller) { title.ShowTitleScreen(caller); };
  openPack = std::make_unique<OpenPackAction>(session, services, title, *overview);
  // emplace builds the error log in place, so the reference stays valid while OtherScreens lives.
  // The wiring below holds onto it.
  ErrorLogWindow& errorLog = errorLogWindow.emplace(session, services.programEnd, &window);
  // When the error log reports that the wrestlers' status changed, the overview redraws.
  errorLog.hooks.wrestlersStatusChanged = [overview] { overview->refresh(); };
  auto* confirmation = new ConfirmationScreen(session, services);
  window.addScreen(confirmation);
  connectConfirmationScreen(*confirmation, window, *overview, title, errorLog);
  connectPromotionsCheckNow(*overview, session, services, errorLog);
  connectWrestlersCheckNow(*overview, session, services, errorLog);
  auto* roster = new RosterScreen(session, services, window);
  connectRosterScreen(*roster, *overview, errorLog);
  auto* wrestlerEditor = new WrestlerEditorScreen(session, services, window, errorLog);
  connectWrestlerEditor(*wrestlerEditor, *roster);
  new WrestlerEditBoxHost(*wrestlerEditor, session, services);
  connectVenuesAndAlterEgos(*overview, window, session, services);
  connectKeyDetails(*new KeyDetailsScreen(session, services), *overview, window);
  auto* tvParameters = new TVParametersScreen(session, services, window);
  auto* ppvFinancial = new PPVFinancialScreen(session, services, window);
  auto* visuals = new VisualsScreen(session, services, window);
  connectPackSettingsScreens(*tvParameters, *ppvFinancial, *visuals, *overview, errorLog);
  // Each section editor below is attached to the promotion overview under its own Section label.
  const PromotionScreens promotions =
      connectPromotions(*overview, window, session, services, errorLog);
  auto* generalDetails = new GeneralDetailsScreen(session, services, window, errorLog);
  wireSectionEditor(*promotions.overview, Section::LblGenDetails, *generalDetails);
  auto* statsComparison = new StatsComparisonWindow(services.programEnd, &window);
  // The general details screen reaches the stats comparison window through this pointer.
  generalDetails->comparisonWindow = statsComparison;
  auto* relationships = new RelationshipsScreen(session, services, window, errorLog);
  wireSectionEditor(*promotions.overview, Section::LblPromRels, *relationships);
  auto* feuds = new PreGameFeudsScreen(session, services, window, errorLog);
  wireSectionEditor(*promotions.overview, Section::LblPreGameFeuds, *feuds);
  auto* bigShows = new BigShowsScreen(session, services, window, errorLog);
  wireSectionEditor(*promotions.overview, Section::LblBigShows, *bigShows);
  auto* authorityFigures = new AuthorityFiguresScreen(session, services, window, errorLog);
  wireSectionEditor(*promotions.overview, Section::LblAuthFigs, *authorityFigures);
  auto* divisions = new DivisionsScreen(session, services, window);
  wireSectionEditor(*promotions.overview, Section::LblDivisions, *divisions);
  auto* titleHistories = new TitleHistoriesScreen(session, services, window);
  wireSectionEditor(*promotions.overview, Section::LblPGTitleHistories, *titleHistories);
  auto* championships = new ChampionshipsScreen(session, services, window, errorLog);
  wireSectionEditor(*promotions.overview, Section::LblChampionships, *championships);
  auto* weeklyShows = new WeeklyShowsScreen(session, services, window, errorLog);
  wireSectionEditor(*promotions.overview, Section::LblWeeklyShows, *weeklyShows);
  auto* recapEditor = new RecapEditorScreen(session, services, window);
  connectRecapEditor(*recapEditor, *overview);
}

// A QObject, so it can watch the title screen's events and serve as the context for the deferred
// build.
struct EditorApp::Parts : QObject {
  Parts(Services& services, const std::filesystem::path& gameFolder)
      : services(services), window(services.programEnd) {
    addGameFolder(gameFolder);  // the gate lets through what lies below it
    session.model.gameFolder = gameFolder;
    title = new TitleScreen(session, services, window);
    // These go through others(), so a click that comes before the deferred build does the build
    // itself.
    title->showOverview = [this](QWidget* caller) { others().overviewScreen->showFrom(caller); };
    title->openPack = [this](const std::string& packName) { others().openPack->run(packName); };
    title->installEventFilter(this);
  }

  OtherScreens& others() {
    // Built on the first call only; every later call returns the same screens.
    if (!otherScreens) otherScreens.emplace(session, services, window, *title);
    return *otherScreens;
  }

  // On the title screen's first paint, the filter removes itself so the build is queued only once.
  // The zero-delay timer runs the build after this paint has been handled, so the title screen
  // appears first. Because the timer uses this as its context, it does not fire once Parts is
  // gone. Returning false lets the paint go ahead.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == title && event->type() == QEvent::Paint) {
      title->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] { others(); });
    }
    return false;
  }

  // Owned by the caller, so it must outlive Parts.
  Services& services;
  Session session;
  // Built from services.programEnd, so services must already be bound.
  MainWindow window;
  TitleScreen* title = nullptr;
  std::optional<OtherScreens> otherScreens;  // made before the window ends, ended before it
};

// Builds all of Parts at once; the screens other than the title screen still wait for the first
// paint or the first request.
EditorApp::EditorApp(Services& services, const std::filesystem::path& gameFolder)
    : parts_(std::make_unique<Parts>(services, gameFolder)) {}

EditorApp::~EditorApp() = default;

// Passes on the title screen's own start-up result.
bool EditorApp::startUp() { return parts_->title->startUp(); }

// Shows the title screen with no calling widget, then shows the window that holds it.
void EditorApp::show() {
  parts_->title->ShowTitleScreen(nullptr);
  parts_->window.show();
}

}  // namespace editor
