#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/pack_model.h"
#include "pack/records.h"

namespace editor {

// The roster's two fixed promotion selector items.
inline constexpr const char* kAllWrestlers = "All Wrestlers";
inline constexpr const char* kFreeAgents = "Free Agents";
inline constexpr const char* kFreeAgent = "Free Agent";  // a ContractPromotion

// What a filter needs besides the wrestler: the pack's start date, for ages.
struct FilterContext {
  std::string startNumber, startMonth, startYear;
  static FilterContext of(const PackIdentity& identity) {
    return {identity.DataPackStartNumber, identity.DataPackStartMonth,
            identity.DataPackStartYear};
  }
};

// One item of FilterCombo: its caption and when a wrestler passes it.
struct RosterFilter {
  const char* caption;
  bool (*passes)(const WrestlerRecord& wrestler, const FilterContext& context);
};
inline constexpr std::size_t kFilterCount = 29;
// In the order of FilterCombo; item 0 is "No Filter".
extern const std::array<RosterFilter, kFilterCount> kRosterFilters;

// The list settings: the chosen text of PromotionCombo, the search text and the
// chosen FilterCombo item.
struct ListSettings {
  std::string promotion = kAllWrestlers;
  std::string search;
  std::size_t filter = 0;
};

struct RosterListing {
  // Model indices of the listed wrestlers, in the list's sorted order of names
  // (equal names in model order).
  std::vector<std::size_t> indices;
  std::size_t males = 0, females = 0;
  // "Total Wrestlers Listed: 05 (03 Male / 02 Female)"
  std::string totals() const;
};

// The wrestlers that pass the promotion, the search and the filter.
RosterListing ListWrestlers(const std::vector<WrestlerRecord>& roster,
                            const ListSettings& settings, const FilterContext& context);

// The search alone: the text anywhere in the name, or equal to a whole alias,
// both in any case; the text is a wildcard pattern.
bool matchesSearch(const WrestlerRecord& wrestler, std::string_view search);

// Each stored ContractPromotion other than exactly "Free Agent" loses its
// leading and trailing blanks, in the model.
void trimContractPromotions(std::vector<WrestlerRecord>& roster);

// PromotionCombo's items: "All Wrestlers", "Free Agents", then the sorted
// distinct texts of every wrestler's trimmed ContractPromotion (but "Free Agent"), every FedTable initials and the extra initials when given
// (trimmed). Distinct compares exactly, so "ab" and "AB" are two items.
std::vector<std::string> promotionSelectorItems(const std::vector<WrestlerRecord>& roster,
                                                const FedTable& fedTable,
                                                const std::optional<std::string>& extraInitials =
                                                    std::nullopt);

// The roster's opening: trims the stored promotions, then builds the items.
std::vector<std::string> openingSelectorItems(std::vector<WrestlerRecord>& roster,
                                              const FedTable& fedTable);

// Removes one wrestler from the roster; false when the index is past its end.
bool DeleteListedWrestler(std::vector<WrestlerRecord>& roster, std::size_t index);

}  // namespace editor
