/*
 * Wires the roster screen's callbacks to the overview screen and the error log window. Each lambda
 * holds references to these objects, so all three must outlive the connection.
 */
#include "roster/RosterWiring.h"

#include "ui/ErrorLogWindow.h"
#include "lifecycle/OverviewScreen.h"
#include "roster/RosterScreen.h"
#include "ui/LabelButton.h"

namespace editor {

void connectRosterScreen(RosterScreen& roster, OverviewScreen& overview, ErrorLogWindow& errorLog) {
  overview.editWrestlers = [&roster, &overview] { roster.open(&overview, overview.WrestlersEdit); };
  roster.backToOverview = [&roster, &overview] { overview.showFrom(&roster); };
  roster.showReport = [&roster, &errorLog](const std::string& report, const char* caption,
                                           bool centred) {
    // The report and the caption are set before either way of showing, so the window comes up with
    // both.
    errorLog.setReport(report);
    errorLog.setAction(QString::fromLatin1(caption));
    if (centred)
      errorLog.showOver(&roster);
    else
      errorLog.showWhereItStands();
  };
}

}  // namespace editor
