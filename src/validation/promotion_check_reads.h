#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/paths.h"
#include "pack/pack_titles.h"
#include "pack/roster_index.h"

namespace editor {

// Saved championships records that clash with a record of the open promotion:
// those of every "*.titles" file but the promotion's own. Valid until the
// reads it came from change.
class TitleClashes {
 public:
  TitleClashes(const PackTitles& all, std::vector<const PackTitles*> own) : all_(&all), own_(std::move(own)) {}
  // Saved records of owners other than `owner` carrying the name or holder name.
  int names(std::string_view owner, std::string_view name) const;
  int holders(std::string_view owner, std::string_view holder) const;

 private:
  const PackTitles* all_;
  std::vector<const PackTitles*> own_;  // counted in all_, taken off again
};

// The saved files the promotion check compares against, read once for a run of
// checks over every promotion rather than once per promotion. The check forgets
// a file when it writes it, so the next read sees the new bytes.
class PromotionCheckReads {
 public:
  // The second line of the promotion file `fedFile` (found in any letter case);
  // nullopt when it is missing, cannot be read or has no second line.
  const std::optional<std::string>& secondLine(const PackPath& packFolder, const std::string& fedFile);
  // The records of every "*.titles" file of the pack except `ownFile` (compared
  // without regard to case), each file parsed once and counted into one table;
  // a file that cannot be read is left out.
  // `ownAnyCase` false: only the exact name is the own file (another promotion
  // owns a name equal to it but for case).
  TitleClashes titleClashes(const PackPath& packFolder, const std::string& ownFile, bool ownAnyCase = true);
  // After the check wrote `fileName`: every entry of that name in any letter case.
  void forget(const std::string& fileName);
  // The roster's index, built once: no promotion check changes the roster. A
  // roster held elsewhere in memory, or of another size, gets a new index.
  const RosterIndex& rosterIndex(const std::vector<WrestlerRecord>& roster);

 private:
  struct SavedTitles {
    std::optional<PackTitles> counts;  // counted alone only once it is the own file
    std::size_t inAll = 0;             // its number in all_
  };
  std::map<std::string, std::optional<std::string>> secondLines_;
  std::optional<std::vector<std::string>> titlesListed_;
  std::map<std::string, std::optional<SavedTitles>> titles_;
  PackTitles all_;
  std::optional<RosterIndex> index_;
  const WrestlerRecord* indexed_ = nullptr;
  std::size_t indexedSize_ = 0;
};

}  // namespace editor
