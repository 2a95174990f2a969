#pragma once
#include <string>
#include <vector>

#include "pack/pack_model.h"
#include "common/check_state.h"
#include "rules/promotion_check_result.h"

namespace editor {

// "The following errors were found in promotion <initials> that will prevent ..."
std::string promotionErrorsHeading(const std::string& initials);

// The promotion check of the open promotion (model.openPromotion): repairs in
// place, appends its error lines to checks.FedErrors and its warnings to
// checks.WarningsFound (both emptied first) and, after a clean check, writes
// the promotion file and championships file of the row it was loaded from.
// Without model.openPromotion.row naming that row the check reports
// noPromotionEntryMessage as its error, rather than pass without saving.
// A run over every promotion passes one `reads` so each saved file it compares
// against is read once for the run; without it the check reads them itself.
// `readWarnings` (what the caller's reads of the promotion's files found: a
// byte-order mark, lone LFs) and the picture repairs that failed join the
// warnings before the report is made, so a check without errors shows them too.
class PromotionCheckReads;
FedCheckResult FedFileCheck(PackModel& model, CheckState& checks, PromotionCheckReads* reads = nullptr,
                            const std::vector<std::string>& readWarnings = {});

// "The promotion '<initials>' has no entry in this Data Pack."
std::string noPromotionEntryMessage(const std::string& initials);

}  // namespace editor
