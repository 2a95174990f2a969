#pragma once
#include <cstddef>

#include "pack/pack_model.h"
#include "common/overview_status.h"
#include "common/check_state.h"
#include "rules/promotion_check_result.h"

namespace editor {

// One turn of the overview's promotions "Check Now".
struct FedWalkStep {
  bool ended = false;        // past the last row: PromotionsInfo2 is set
  bool failed = false;       // this promotion failed (missing file or errors)
  FedCheckResult check;      // the promotion check's own result, when it ran
  ErrorLogRequest errorLog;  // what the report window shows now (unless ended)
};

// Checks FedTable row `FedListNumber`: loads the promotion and its companion
// files into model.openPromotion and runs FedFileCheck; past the last row it
// ends the walk and sets overview.PromotionsInfo2 from AnyFedErrorsFound.
FedWalkStep IndividualFedCheck(PackModel& model, CheckState& checks, OverviewStatus& overview,
                               std::size_t FedListNumber, bool& AnyFedErrorsFound);

inline constexpr const char* kAllPromotionsChecked = "All promotions have now been checked.";

}  // namespace editor
