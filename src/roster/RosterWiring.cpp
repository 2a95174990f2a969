#include "roster/RosterWiring.h"

#include "lifecycle/OverviewScreen.h"
#include "roster/RosterScreen.h"
#include "ui/LabelButton.h"

namespace editor {

void connectRosterScreen(RosterScreen& roster, OverviewScreen& overview) {
  overview.editWrestlers = [&roster, &overview] { roster.open(&overview, overview.WrestlersEdit); };
  roster.backToOverview = [&roster, &overview] { overview.showFrom(&roster); };
}

}  // namespace editor
