/*
 * Maps each NormalName to its lowest roster index and chains later duplicates through `next_` in
 * ascending order, so that `first`, `next` and `last` walk that chain.
 */
#include "pack/roster_index.h"

namespace editor {

RosterIndex::RosterIndex(const std::vector<WrestlerRecord>& roster) : next_(roster.size(), npos) {
  first_.reserve(roster.size());
  // Walking backward leaves the lowest index at the head. Example: a name at 0, 2 and 5 gives the
  // chain 0→2→5→npos.
  for (std::size_t i = roster.size(); i-- > 0;) {
    auto [it, inserted] = first_.try_emplace(roster[i].NormalName, i);
    if (!inserted) {
      next_[i] = it->second;
      it->second = i;
    }
  }
}

std::size_t RosterIndex::first(std::string_view name) const {
  const auto it = first_.find(name);
  return it == first_.end() ? npos : it->second;
}

std::size_t RosterIndex::last(std::string_view name) const {
  std::size_t found = npos;
  for (std::size_t i = first(name); i != npos; i = next_[i]) found = i;
  return found;
}

}  // namespace editor
