/*
 * Creates the Venues and Alter Egos screens as pages of the window and connects the overview's
 * Edit actions to them and their Back actions to it. The lambdas hold the overview and window by
 * reference, so both must outlive the screens.
 */
#include "optional_sections/OptionalSectionsWiring.h"

#include "lifecycle/OverviewScreen.h"
#include "optional_sections/AlterEgosScreen.h"
#include "optional_sections/VenuesScreen.h"
#include "ui/MainWindow.h"

namespace editor {

void connectVenuesAndAlterEgos(OverviewScreen& overview, MainWindow& window, Session& session,
                               Services& services) {
  auto* venues = new VenuesScreen(session, services);
  window.addScreen(venues);
  auto* alterEgos = new AlterEgosScreen(session, services);
  window.addScreen(alterEgos);

  // Venues opens only when its open() reports success. Alter Egos is reset and always shown.
  overview.editVenues = [&overview, &window, venues] {
    if (venues->open()) window.SwitchScreen(&overview, venues);
  };
  venues->backToOverview = [&overview, venues] { overview.showFrom(venues); };
  overview.editAlterEgos = [&overview, &window, alterEgos] {
    alterEgos->open();
    window.SwitchScreen(&overview, alterEgos);
  };
  alterEgos->backToOverview = [&overview, alterEgos] { overview.showFrom(alterEgos); };
}

}  // namespace editor
