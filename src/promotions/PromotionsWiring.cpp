/*
 * Creates the list and overview screens once and ties them together with lambdas: the hub's
 * Promotions Edit opens the list, the list returns to the hub or opens the overview, and the
 * overview shows and rebuilds the list. The lambdas hold the screens by pointer and the hub and
 * session by reference, so those must outlive the screens.
 */
#include "promotions/PromotionsWiring.h"

#include "lifecycle/OverviewScreen.h"
#include "ui/session.h"
#include "promotions/initials_change.h"
#include "promotions/promotion_create.h"
#include "promotions/PromotionListScreen.h"
#include "promotions/PromotionOverviewScreen.h"

namespace editor {

PromotionScreens connectPromotions(OverviewScreen& hub, MainWindow& window, Session& session,
                                   Services& services, ErrorLogWindow& errorLog) {
  PromotionScreens screens;
  screens.list = new PromotionListScreen(session, services, window, errorLog);
  screens.overview = new PromotionOverviewScreen(session, services, window, errorLog);
  PromotionListScreen* list = screens.list;
  PromotionOverviewScreen* overview = screens.overview;
  hub.editPromotions = [&hub, list] { list->showFromHub(&hub); };
  list->showHub = [&hub](QWidget* caller) { hub.showFrom(caller); };
  list->showPromotionOverview = [overview](QWidget* caller) { overview->showFrom(caller); };
  overview->showPromotionList = [list](QWidget* caller) { list->showFrom(caller); };
  overview->refreshPromotionList = [list] { list->refilter(); };
  // The new promotion's relationships are noted as the state Back restores, then the overview
  // takes the list's place.
  list->createPromotion = [&session, list, overview] {
    createPromotion(session.model.openPromotion, session.promotionOverview);
    rememberRelationshipsAtOpen(session.model);
    overview->showFrom(list);
  };
  return screens;
}

}  // namespace editor
