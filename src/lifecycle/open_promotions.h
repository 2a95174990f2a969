#pragma once
#include "common/paths.h"
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/message.h"
#include "pack/pack_model.h"
#include "common/overview_status.h"

namespace editor {

// One FedTable row per promotion file, in the order of `fedFiles` (the listing
// the upgrade passes walked). Initials as promotionFileInitials takes them;
// level and country as read.
// A file that cannot be read still gets its row (empty values) and a message.
// `read`, when given, holds the bytes of the files the upgrade passes read and
// left as they were (one entry per file); those are not read again.
void LoadFedTable(const PackPath& packFolder, const std::vector<std::string>& fedFiles,
                  FedTable& table, Messages& messages,
                  const std::vector<std::optional<std::string>>* read = nullptr);

// "None", "1 Promotion" or "<n> Promotions", then an empty line and "Minimum: 2".
StatusLabel PromotionsPanel(std::size_t promotionCount);

// Loads "promrel.qz1" and "alteregos.qz1" into the model. A file that does not
// hold whole records is loaded all the same (nothing read past its end) and
// reported; PromRelWhole tells the promotion check.
void LoadRelationshipsAndAlterEgos(PackModel& model, Messages& messages);

// The Alter Egos panel, from the number of lines of "alteregos.qz1" (nullopt: no file).
StatusLabel AlterEgosPanel(const std::optional<std::size_t>& lineCount);

// The whole promotions stage of an open: the table, both Promotions labels, the
// relationships and the alter egos.
void LoadPromotionsStage(PackModel& model, const std::vector<std::string>& fedFiles,
                         OverviewStatus& overview, Messages& messages,
                         const std::vector<std::optional<std::string>>* read = nullptr);

}  // namespace editor
