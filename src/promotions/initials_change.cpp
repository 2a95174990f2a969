/*
 * Renames the open promotion's initials across the pack and records each rename so Back can undo
 * it. changeOpenPromotionInitials rewrites fed rows, titles, contracts, other-promotion lists and
 * relationships, logging in an InitialsChangeStep which rows and wrestlers it touched.
 * undoInitialsChanges replays the steps newest first, restoring only places still holding what a
 * step wrote, then restores level, country and the relationships noted by
 * rememberRelationshipsAtOpen.
 */
#include "promotions/initials_change.h"

#include <algorithm>
#include <utility>

#include "common/text.h"

namespace editor {

// Renames an entry only when its trimmed text is a key, keeping its surrounding spaces: with
// AB→XY, "CD, AB ,EF" becomes "CD, XY ,EF". "None" and empty or all-space entries are copied
// unchanged.
std::string renameInitialsList(const std::string& list, const InitialsRenames& renames) {
  if (list == "None") return list;
  std::string out;
  std::size_t start = 0;
  while (true) {
    // find gives npos after the last comma; min turns it into list.size(), which marks the final
    // entry.
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string entry = list.substr(start, comma - start);
    const std::size_t first = entry.find_first_not_of(' ');
    const auto found = first == std::string::npos ? renames.end() : renames.find(trim(entry));
    if (found == renames.end()) {
      out += entry;
    } else {
      const std::size_t last = entry.find_last_not_of(' ');
      out += entry.substr(0, first) + found->second + entry.substr(last + 1);
    }
    if (comma == list.size()) return out;
    out += ',';
    start = comma + 1;
  }
}

void changeOpenPromotionInitials(PackModel& model, const std::string& newInitials) {
  OpenPromotion& open = model.openPromotion;
  const std::string oldInitials = open.PromEditing;
  // Unchanged initials log no step, so undo has nothing to replay.
  if (oldInitials == newInitials) return;
  InitialsChangeStep step{oldInitials, newInitials, {}, {}, {}};
  for (std::size_t r = 0; r < model.fedTable.size(); ++r) {
    std::string& initials = model.fedTable[r].ListOfFedInitials;
    if (initials != oldInitials) continue;
    initials = newInitials;
    step.fedRows.push_back(r);
  }
  for (TitleRecord& title : open.TitlesFile)
    if (title.TitleOwnerInitials == oldInitials) title.TitleOwnerInitials = newInitials;
  for (std::size_t w = 0; w < model.roster.size(); ++w) {
    std::string& contract = model.roster[w].ContractPromotion;
    if (contract != oldInitials) continue;
    contract = newInitials;
    step.wrestlers.push_back(w);
  }
  const InitialsRenames renames = {{oldInitials, newInitials}};
  // Lists are compared whole before and after, so only ones that changed are logged, with both
  // texts for undo.
  for (std::size_t w = 0; w < model.roster.size(); ++w) {
    std::string& others = model.roster[w].OtherPromotions;
    std::string renamed = renameInitialsList(others, renames);
    if (renamed == others) continue;
    step.otherPromotions.push_back({w, others, renamed});
    others = std::move(renamed);
  }
  // Relationship changes are not logged in the step; undo restores the whole list from the copy
  // taken at open.
  for (PromRelRecord& rel : model.PromRelList) {
    if (rel.PromRelInitialsA == oldInitials) rel.PromRelInitialsA = newInitials;
    if (rel.PromRelInitialsB == oldInitials) rel.PromRelInitialsB = newInitials;
  }
  open.PromEditing = newInitials;
  open.initialsChanges.push_back(std::move(step));
}

void changeOpenPromotionLevelAndCountry(PackModel& model, const std::string& level,
                                        const std::string& country) {
  OpenPromotion& open = model.openPromotion;
  // Without an open row, or with an index past the table, nothing changes.
  if (!open.row || *open.row >= model.fedTable.size()) return;
  FedTableRow& row = model.fedTable[*open.row];
  // Only the first change stores the before values, so repeated changes still undo to the values
  // held at open.
  if (!open.levelAndCountryBefore)
    open.levelAndCountryBefore.emplace(row.ListOfFedLevels, row.ListOfFedCountries);
  row.ListOfFedLevels = level;
  row.ListOfFedCountries = country;
}

namespace {

// Puts `to` back where the step left `from`, at the recorded places only.
void restore(std::string& value, const std::string& from, const std::string& to) {
  if (value == from) value = to;
}

}  // namespace

void undoInitialsChanges(PackModel& model) {
  auto& steps = model.openPromotion.initialsChanges;
  // Newest step first: after AB→CD then CD→EF, EF goes back to CD, then CD to AB; in forward order
  // the first step would find EF and leave it.
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    const InitialsChangeStep& step = *it;
    const std::string& now = step.newInitials;
    const std::string& was = step.oldInitials;
    for (std::size_t w : step.wrestlers)
      if (w < model.roster.size()) restore(model.roster[w].ContractPromotion, now, was);
    for (const auto& change : step.otherPromotions)
      if (change.wrestler < model.roster.size())
        restore(model.roster[change.wrestler].OtherPromotions, change.after, change.before);
    for (std::size_t r : step.fedRows)
      if (r < model.fedTable.size()) restore(model.fedTable[r].ListOfFedInitials, now, was);
  }
  // Steps are dropped once replayed, so a second undo changes no initials.
  steps.clear();
  OpenPromotion& open = model.openPromotion;
  if (open.levelAndCountryBefore && open.row && *open.row < model.fedTable.size()) {
    FedTableRow& row = model.fedTable[*open.row];
    row.ListOfFedLevels = open.levelAndCountryBefore->first;
    row.ListOfFedCountries = open.levelAndCountryBefore->second;
  }
  open.levelAndCountryBefore.reset();
  // The relationships editor replaces the whole list, so no index noted at a
  // rename survives it: the list as it was opened is the one sure state.
  if (auto& opened = model.openPromotion.PromRelAtOpen) {
    model.PromRelList = opened->list;
    model.PromRelWhole = opened->whole;
    model.PromRelPartialLines = opened->partialLines;
  }
}

// Relationships are copied as the state Back returns to; relationshipsSaved retakes the copy so a
// later Back keeps saved relationships.
void rememberRelationshipsAtOpen(PackModel& model) {
  model.openPromotion.PromRelAtOpen =
      PromRelState{model.PromRelList, model.PromRelWhole, model.PromRelPartialLines};
}

void relationshipsSaved(PackModel& model) { rememberRelationshipsAtOpen(model); }

}  // namespace editor
