/*
 * Builds the promotion list from the FedTable in memory. A filter index chooses all rows, one
 * country or one level, and the view holds the listed initials, per-level counts and a totals
 * caption. promotionsPanelFromDisk instead counts the .fed files in the pack folder.
 */
#include "promotions/promotion_list.h"

#include "common/paths.h"
#include "lifecycle/open_promotions.h"
#include "pack/promotion_file.h"

namespace editor {

namespace {

constexpr const char* kCountries[] = {"USA", "UK", "Japan", "Other"};
constexpr std::size_t kFirstCountryFilter = 1;
// Filter 0 lists all rows, 1 to 4 the countries in kCountries order, and 5 onward the levels, so
// filter 7 lists level "3".
constexpr std::size_t kFirstLevelFilter = 5;

// 0 .. 5 for a level "1" .. "6", -1 for anything else.
int levelIndex(const std::string& level) {
  return level.size() == 1 && level[0] >= '1' && level[0] <= '6' ? level[0] - '1' : -1;
}

}  // namespace

PromotionListView rebuildPromotionList(const FedTable& table, std::size_t filter) {
  PromotionListView view;
  const bool byLevel = filter >= kFirstLevelFilter && filter < kPromotionFilters.size();
  for (const FedTableRow& row : table) {
    bool taken = filter == 0;
    if (filter >= kFirstCountryFilter && filter < kFirstLevelFilter)
      taken = row.ListOfFedCountries == kCountries[filter - kFirstCountryFilter];
    if (byLevel) taken = levelIndex(row.ListOfFedLevels) == static_cast<int>(filter - kFirstLevelFilter);
    if (!taken) continue;
    view.initials.push_back(row.ListOfFedInitials);
    // A level other than "1" to "6" is listed but counted nowhere.
    if (const int level = levelIndex(row.ListOfFedLevels); level >= 0)
      ++view.levelCounts[static_cast<std::size_t>(level)];
  }
  // Counts the listed rows against every row, e.g. "Total Promotions Listed: 3 of 10".
  view.totals = "Total Promotions Listed: " + std::to_string(view.initials.size()) + " of " +
                std::to_string(table.size());
  return view;
}

StatusLabel promotionsPanelFromDisk(const PackPath& packFolder) {
  return PromotionsPanel(listFilesWithExtension(packFolder, kPromotionFileExtension).size());
}

}  // namespace editor
