/*
 * Builds the roster screen's list and its promotion selector. ListWrestlers passes each record
 * through the promotion test, then the search, then the chosen entry of kRosterFilters, counting
 * genders as it goes, and finally orders the kept model indices by name with listOrderLess.
 * promotionSelectorItems gathers distinct trimmed contract texts, FedTable initials and optional
 * extra initials, sorts them and puts the two fixed items first; openingSelectorItems trims the
 * stored promotions in the model before doing so. The indices a listing holds refer to the roster
 * as it stood: DeleteListedWrestler shifts every later record down by one.
 */
#include "roster/roster_list.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "common/date_service.h"
#include "common/text.h"

namespace editor {

namespace {

using W = WrestlerRecord;
using C = FilterContext;

// Plain substring test, case-sensitive, anywhere in the tags: "<dob=" written in lower case is not
// found by a "<DOB=" test.
bool holds(const W& w, std::string_view token) {
  return w.WrestlerTags.find(token) != std::string::npos;
}

// A wrestler with no DOB tag passes as valid, since that case belongs to the "No Date Of Birth"
// filter; otherwise up to nine characters after "<DOB=" are aged against the pack's start date,
// and an age below 15 or above 100 fails.
bool ageNotValid(const W& w, const C& c) {
  const std::optional<std::string> code = textAfterFirst(w.WrestlerTags, "<DOB=", 9);
  if (!code) return false;
  const int age = CalcAndShowAge2(*code, c.startNumber, c.startMonth, c.startYear);
  return age < 15 || age > 100;
}

}  // namespace

// Tag tests look for the text anywhere in the tags and are case-sensitive;
// value tests compare the whole stored text.
const std::array<RosterFilter, kFilterCount> kRosterFilters{{
    {"No Filter", [](const W&, const C&) { return true; }},
    {"Faces Only", [](const W& w, const C&) { return w.Disposition == "Face"; }},
    {"Heels Only", [](const W& w, const C&) { return w.Disposition == "Heel"; }},
    {"Males Only", [](const W& w, const C&) { return w.Gender == "Male"; }},
    {"Females Only", [](const W& w, const C&) { return w.Gender == "Female"; }},
    {"Brand 1 Only", [](const W& w, const C&) { return w.BrandAssignment == "Brand 1"; }},
    {"Brand 2 Only", [](const W& w, const C&) { return w.BrandAssignment == "Brand 2"; }},
    {"All Brands Only", [](const W& w, const C&) { return w.BrandAssignment == "All"; }},
    {"Lower Card Only", [](const W& w, const C&) { return w.CardRole == "1"; }},
    {"Mid Card Only", [](const W& w, const C&) { return w.CardRole == "2"; }},
    {"Upper Card Only", [](const W& w, const C&) { return w.CardRole == "3"; }},
    {"Non-Wrestling Role Only", [](const W& w, const C&) { return w.CardRole == "0"; }},
    {"Unavailable Only", [](const W& w, const C&) { return w.InjuryDays != "0"; }},
    {"Low Morale (<60) Only", [](const W& w, const C&) { return readNumber(w.MoraleValue) < 60; }},
    {"Profile Picture = None",
     [](const W& w, const C&) {
       // Three stored spellings count as having no picture: "-", "None" and the empty text.
       return w.ProfilePicture == "-" || w.ProfilePicture == "None" || w.ProfilePicture.empty();
     }},
    {"Wrestlers With Managers Only", [](const W& w, const C&) { return w.ManagerName != "no"; }},
    {"Based In USA Only", [](const W& w, const C&) { return holds(w, "<BASE=USA>"); }},
    {"Based In UK Only", [](const W& w, const C&) { return holds(w, "<BASE=UK>"); }},
    {"Based In Japan Only", [](const W& w, const C&) { return holds(w, "<BASE=JAP>"); }},
    {"Based In Other Only", [](const W& w, const C&) { return holds(w, "<BASE=OTH>"); }},
    {"No Date Of Birth", [](const W& w, const C&) { return !holds(w, "<DOB="); }},
    {"Age Not Valid", ageNotValid},
    {"No Height", [](const W& w, const C&) { return !holds(w, "<HEI="); }},
    {"No Weight", [](const W& w, const C&) { return !holds(w, "<WEI="); }},
    {"No Birthplace", [](const W& w, const C&) { return !holds(w, "<BORN="); }},
    {"No Debut Year", [](const W& w, const C&) { return !holds(w, "<DEB="); }},
    {"Has a Division", [](const W& w, const C&) { return holds(w, "<DIV="); }},
    {"Doesn't have a Division", [](const W& w, const C&) { return !holds(w, "<DIV="); }},
    {"Celebrities", [](const W& w, const C&) { return holds(w, "<CELEB>"); }},
}};

// Only genders stored exactly as "Male" or "Female" are counted, so the two counts can add up to
// less than the listed total.
std::string RosterListing::totals() const {
  return "Total Wrestlers Listed: " + formatCount(static_cast<long long>(indices.size())) + " (" +
         formatCount(static_cast<long long>(males)) + " Male / " +
         formatCount(static_cast<long long>(females)) + " Female)";
}

namespace {

// "<asn=" in the tags once lower-cased: only then can a whole alias match.
bool holdsAliasTag(std::string_view tags) {
  // Walks every '<' and tests the next four characters; `| 0x20` folds an upper-case letter to
  // lower case, so "<ASN=" and "<asn=" both count, while '=' must match exactly. The size test
  // covers a '<' too near the end to have four characters after it.
  for (std::size_t at = tags.find('<'); at != std::string_view::npos; at = tags.find('<', at + 1)) {
    const std::string_view key = tags.substr(at + 1, 4);
    if (key.size() == 4 && (key[0] | 0x20) == 'a' && (key[1] | 0x20) == 's' &&
        (key[2] | 0x20) == 'n' && key[3] == '=')
      return true;
  }
  return false;
}

// The search's two patterns, read once per rebuild.
struct SearchPatterns {
  // For the search "rock" the patterns are "*rock*" against the lower-cased name and
  // "*<asn=rock>*" against the lower-cased tags, so an alias must match whole up to its closing
  // '>'; wildcards typed in the search widen both.
  WildcardPattern name, alias;
  explicit SearchPatterns(std::string_view search)
      : name("*" + toLower(search) + "*"), alias("*<asn=" + toLower(search) + ">*") {}
  // The name is tried first; the tags are lower-cased and matched only when an alias tag is
  // present, which spares that work for most records.
  bool match(const W& w) const {
    return name.matches(toLower(w.NormalName)) ||
           (holdsAliasTag(w.WrestlerTags) && alias.matches(toLower(w.WrestlerTags)));
  }
};

// "Free Agents" needs the stored text to be exactly "Free Agent", untrimmed; any other selector
// item must equal the stored text once trimmed, with case counting.
bool passesPromotion(const W& w, const std::string& promotion) {
  if (promotion == kAllWrestlers) return true;
  if (promotion == kFreeAgents) return w.ContractPromotion == kFreeAgent;
  return trim(w.ContractPromotion) == promotion;
}

}  // namespace

// Builds the patterns on every call; ListWrestlers builds them once for the whole roster instead.
bool matchesSearch(const WrestlerRecord& wrestler, std::string_view search) {
  return search.empty() || SearchPatterns(search).match(wrestler);
}

RosterListing ListWrestlers(const std::vector<WrestlerRecord>& roster,
                            const ListSettings& settings, const FilterContext& context) {
  RosterListing listing;
  // Left empty when there is no search text, so the search test is skipped outright.
  const std::optional<SearchPatterns> search =
      settings.search.empty() ? std::nullopt : std::optional<SearchPatterns>(settings.search);
  // Item 0 ("No Filter") and any index past the table both mean no filter test is run.
  const RosterFilter* filter =
      settings.filter > 0 && settings.filter < kFilterCount ? &kRosterFilters[settings.filter]
                                                            : nullptr;
  for (std::size_t i = 0; i < roster.size(); ++i) {
    const W& w = roster[i];
    if (!passesPromotion(w, settings.promotion)) continue;
    if (search && !search->match(w)) continue;
    if (filter && !filter->passes(w, context)) continue;
    if (w.Gender == "Male")
      ++listing.males;
    else if (w.Gender == "Female")
      ++listing.females;
    listing.indices.push_back(i);
  }
  // Sorted over the names copied side by side: comparing inside the records
  // would reach across the whole roster's memory for every comparison.
  std::string names;
  for (std::size_t i : listing.indices) names += roster[i].NormalName;
  struct Key {
    std::string_view name;
    std::size_t index;
  };
  // The views are taken only after `names` is complete, because appending to it can reallocate its
  // buffer and would leave earlier views dangling.
  std::vector<Key> keys;
  keys.reserve(listing.indices.size());
  std::size_t at = 0;
  for (std::size_t i : listing.indices) {
    const std::size_t size = roster[i].NormalName.size();
    // `at` walks the joined text one name at a time: for "Ace" and "Bo" the joined text is
    // "AceBo", giving views at (0,3) and (3,2).
    keys.push_back({std::string_view(names).substr(at, size), i});
    at += size;
  }
  // The sort is stable, so names that listOrderLess ranks equal keep their model order.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return listOrderLess(a.name, b.name); });
  // There is one key per listed index, so the sorted keys overwrite `indices` in place.
  for (std::size_t k = 0; k < keys.size(); ++k) listing.indices[k] = keys[k].index;
  return listing;
}

// Only the exact text "Free Agent" is left as stored; " Free Agent " is trimmed and becomes "Free
// Agent".
void trimContractPromotions(std::vector<WrestlerRecord>& roster) {
  for (W& w : roster)
    if (w.ContractPromotion != kFreeAgent) w.ContractPromotion = trim(w.ContractPromotion);
}

std::vector<std::string> promotionSelectorItems(const std::vector<WrestlerRecord>& roster,
                                                const FedTable& fedTable,
                                                const std::optional<std::string>& extraInitials) {
  std::vector<std::string> sorted;
  std::unordered_set<std::string> seen;
  // The first occurrence wins, and the comparison is exact, so texts differing only in case or in
  // padding each stay.
  auto add = [&sorted, &seen](std::string text) {
    if (seen.insert(text).second) sorted.push_back(std::move(text));
  };
  // A contract that reads "Free Agent" once trimmed is a free agent's, not an
  // item of its own beside "Free Agents".
  for (const W& w : roster)
    if (std::string t = trim(w.ContractPromotion); t != kFreeAgent) add(std::move(t));
  // FedTable initials are added as stored, without trimming.
  for (const FedTableRow& row : fedTable) add(row.ListOfFedInitials);
  if (extraInitials) add(trim(*extraInitials));
  // Stability keeps insertion order for texts that compare equal: contracts first, then FedTable
  // initials, then the extra initials.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });

  // The two fixed items always lead, so the sorted texts start at index 2, which
  // editorPromotionItems relies on when it drops the first two.
  std::vector<std::string> items{kAllWrestlers, kFreeAgents};
  items.insert(items.end(), sorted.begin(), sorted.end());
  return items;
}

std::vector<std::string> openingSelectorItems(std::vector<WrestlerRecord>& roster,
                                              const FedTable& fedTable) {
  // The trim is written into the model before the items are built, so records and items agree on
  // the trimmed texts.
  trimContractPromotions(roster);
  return promotionSelectorItems(roster, fedTable);
}

bool DeleteListedWrestler(std::vector<WrestlerRecord>& roster, std::size_t index) {
  if (index >= roster.size()) return false;
  // Every later record moves down by one, so indices from an earlier listing no longer point at
  // the same wrestlers.
  roster.erase(roster.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

}  // namespace editor
