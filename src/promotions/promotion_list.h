#pragma once
#include "common/paths.h"
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "common/overview_status.h"
#include "pack/pack_model.h"

namespace editor {

// The promotion list's filters, in the order the list offers them.
inline constexpr std::array<const char*, 11> kPromotionFilters = {
    "Show All",          "Show USA Only",          "Show UK Only",
    "Show Japan Only",   "Show Other Only",        "Show Level 1 Size Only",
    "Show Level 2 Size Only", "Show Level 3 Size Only", "Show Level 4 Size Only",
    "Show Level 5 Size Only", "Show Level 6 Size Only"};

// What the promotion list shows under one filter.
struct PromotionListView {
  std::vector<std::string> initials;  // FedTable order; the list sorts them
  std::array<int, 6> levelCounts{};   // "Level 1" .. "Level 6"
  std::string totals;                 // "Total Promotions Listed: n of m"
};

// The rows a filter (an index into kPromotionFilters) takes, counted by level.
PromotionListView rebuildPromotionList(const FedTable& table, std::size_t filter);

// "Back" from the list: the Promotions panel from the "*.fed" files on disk,
// whatever their line counts; the FedTable is not counted.
StatusLabel promotionsPanelFromDisk(const PackPath& packFolder);

}  // namespace editor
