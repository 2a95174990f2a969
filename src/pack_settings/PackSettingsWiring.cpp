/*
 * Sets the callbacks that move between the overview and the TV, pay-per-view/financial and visuals
 * screens, and sends failed checks from TV and pay-per-view to one error log window. Each screen
 * passes itself as the caller, so the next screen knows which it replaces.
 */
#include "pack_settings/PackSettingsWiring.h"

#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "pack_settings/PPVFinancialScreen.h"
#include "pack_settings/TVParametersScreen.h"
#include "pack_settings/VisualsScreen.h"

namespace editor {

void connectPackSettingsScreens(TVParametersScreen& tv, PPVFinancialScreen& ppv,
                                VisualsScreen& visuals, OverviewScreen& overview,
                                ErrorLogWindow& errorLog) {
  // The report replaces the log's text, and the log's button only closes the window.
  auto showErrors = [&errorLog](QWidget* caller, const std::string& report) {
    errorLog.setReport(report);
    errorLog.setAction(QString::fromLatin1(ErrorLogAction::CloseWindow));
    errorLog.showOver(caller);
  };
  auto toOverview = [&overview](QWidget* caller) { overview.showFrom(caller); };

  overview.editParameters = [&tv, &overview] { tv.open(&overview); };
  tv.showOverview = toOverview;
  tv.openPayPerView = [&ppv](QWidget* caller) { ppv.open(caller); };
  tv.showErrorLog = showErrors;
  // Back from pay-per-view uses the TV screen's showAgain rather than its open.
  ppv.showTvParameters = [&tv](QWidget* caller) { tv.showAgain(caller); };
  ppv.showOverview = toOverview;
  ppv.showErrorLog = showErrors;

  overview.editVisuals = [&visuals, &overview] { visuals.open(&overview); };
  visuals.showOverview = toOverview;
}

}  // namespace editor
