#pragma once
#include <functional>
#include <string>

#include "common/check_state.h"
#include "pack/pack_model.h"
#include "rules/promotion_overview_state.h"
#include "rules/promotion_check_result.h"

namespace editor {

inline constexpr const char* kSectionNeedsAttention =
    "At least one section requires further attention before this promotion can be confirmed.";

struct PromotionSaveResult {
  enum class Outcome {
    SectionRed,    // refused: a coloured section is red (warning kSectionNeedsAttention)
    Cancelled,     // the user would not replace a refused wrestlers file
    CheckErrors,   // the re-check found errors: nothing written
    Failed,        // a write failed: `failure` says what was and was not written
    Saved,
  };
  Outcome outcome = Outcome::SectionRed;
  FedCheckResult check;
  std::string failure;
  // Saved, but a venues file that could not be read whole kept the old initials.
  std::string notice;
};

// True when the Save would have to replace a wrestlers file that the open refused.
bool saveReplacesRefusedWrestlers(const PackModel& model);

// The overview's Save. `replaceRefusedWrestlers` is asked, before anything is
// checked or written, only when saveReplacesRefusedWrestlers holds; false stops.
PromotionSaveResult savePromotion(PackModel& model, CheckState& checks,
                                  PromotionOverviewState& overview,
                                  const std::function<bool()>& replaceRefusedWrestlers);

}  // namespace editor
