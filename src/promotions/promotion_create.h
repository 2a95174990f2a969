#pragma once
#include "common/paths.h"
#include <filesystem>
#include <string>

#include "pack/pack_model.h"
#include "common/text_file.h"
#include "rules/promotion_overview_state.h"

namespace editor {

// What "Create Promotion" puts into `fedfile`: the 164 values a new promotion starts from.
const Lines& NewPromotionTemplate();

// The initials a promotion in creation holds until General Details names it.
inline constexpr const char* kNewPromotionInitials = "-NEW-";

// "Create Promotion": the template in the open promotion, and the overview in
// its Template state (only General Details, Save and Back available).
void createPromotion(OpenPromotion& open, PromotionOverviewState& overview);

// The file name of a promotion named for the first time: its initials in lower
// case, each character a file name cannot hold and a leading "." made "_", a
// reserved device name given a "_", numbered 1, 2, ... while a FedTable row or
// any file of the pack folder already uses that base. Ends in ".fed".
std::string newPromotionFileName(const PackPath& packFolder, const FedTable& table,
                                 const std::string& initials);

}  // namespace editor
