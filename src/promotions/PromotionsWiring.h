#pragma once

namespace editor {

class ErrorLogWindow;
class MainWindow;
class OverviewScreen;
class PromotionListScreen;
class PromotionOverviewScreen;
struct Services;
struct Session;

// The promotion screens, made once; the section editors are wired to `overview`.
struct PromotionScreens {
  PromotionListScreen* list = nullptr;
  PromotionOverviewScreen* overview = nullptr;
};

// Makes the promotion list and overview and connects them to each other and to
// the hub's Promotions "Edit".
PromotionScreens connectPromotions(OverviewScreen& hub, MainWindow& window, Session& session,
                                   Services& services, ErrorLogWindow& errorLog);

}  // namespace editor
