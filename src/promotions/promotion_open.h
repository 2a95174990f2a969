#pragma once
#include <string>

#include "common/check_state.h"
#include "pack/pack_model.h"
#include "rules/promotion_overview_state.h"
#include "rules/promotion_check_result.h"

namespace editor {

// What a click on a promotion of the list in Select Mode came to.
struct PromotionOpenResult {
  enum class Outcome {
    Nothing,     // an empty text
    NoEntry,     // no FedTable row has these initials: nothing read or changed
    Unreadable,  // a promotion file is missing, or a file could not be read:
                 // nothing checked or written
    WrongLength, // the promotion file(s) did not give 164 lines: not opened
    Opened,      // the overview shows the promotion
  };
  Outcome outcome = Outcome::Nothing;
  FedCheckResult check;  // when the check ran
  std::string warning;   // the message box of NoEntry, Unreadable and WrongLength
};

// Loads every FedTable row whose initials equal `text` into the open promotion
// (each file appended; a missing promotion file refuses the open), runs the
// promotion check and, with 164 lines, sets the overview for that promotion.
PromotionOpenResult openPromotionFromList(PackModel& model, CheckState& checks,
                                          PromotionOverviewState& overview, const std::string& text);

}  // namespace editor
