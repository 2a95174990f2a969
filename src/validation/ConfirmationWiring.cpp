/*
 * Wires the confirmation screen to the overview, main window, title screen and error log window
 * through lambdas that capture them by reference. All five objects must therefore outlive these
 * callbacks.
 */
#include "validation/ConfirmationWiring.h"

#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "lifecycle/TitleScreen.h"
#include "ui/MainWindow.h"
#include "validation/ConfirmationScreen.h"

namespace editor {

void connectConfirmationScreen(ConfirmationScreen& screen, MainWindow& window,
                               OverviewScreen& overview, TitleScreen& title,
                               ErrorLogWindow& errorLog) {
  // The overview draws no picture of its own, so the checks run on the
  // screen's own colour.
  overview.confirmDataPack = [&screen, &window, &overview] {
    // The overview is swapped for this screen only when ConfirmDataPack reports that the run
    // started.
    if (screen.ConfirmDataPack(QPixmap())) window.SwitchScreen(&overview, &screen);
  };
  screen.overviewChanged = [&overview] { overview.refresh(); };
  screen.backToOverview = [&screen, &overview] { overview.showFrom(&screen); };
  screen.returnToTitleScreen = [&screen, &title] { title.ShowTitleScreen(&screen); };
  screen.showErrorLog = [&screen, &errorLog](const ErrorLogShow& report) {
    errorLog.setReport(report.text);
    // An action caption is set only when the report carries one.
    if (report.caption) errorLog.setAction(QString::fromLatin1(report.caption->c_str()));
    // A centred report opens over this screen; any other opens where the window stands. Both get
    // the report's focus.
    if (report.centre)
      errorLog.showOver(&screen, report.focus);
    else
      errorLog.showWhereItStands(report.focus);
  };
  errorLog.hooks.continueChecks = [&screen] { screen.ContinueChecks(); };
  errorLog.hooks.nextPromotion = [&screen] { screen.NextPromotion(); };
}

}  // namespace editor
