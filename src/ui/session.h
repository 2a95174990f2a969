#pragma once
#include "pack/pack_model.h"
#include "common/overview_status.h"
#include "common/check_state.h"
#include "common/pack_lock.h"
#include "rules/promotion_overview_state.h"

namespace editor {

// Everything the program holds between user actions: the open pack, what the
// overview shows of it, and the report texts of the checks. The program owns
// one and hands it to the screens by reference.
struct Session {
  PackModel model;
  OverviewStatus overview;
  CheckState checks;
  PromotionOverviewState promotionOverview;
  // Held from the open until the copy leaves the pack (back to the title
  // screen, another pack opened, the pack deleted).
  PackLock packLock;
};

}  // namespace editor
