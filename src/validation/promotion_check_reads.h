#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/paths.h"
#include "pack/pack_titles.h"

namespace editor {

// The saved files the promotion check compares against, read once for a run of
// checks over every promotion rather than once per promotion. The check forgets
// a file when it writes it, so the next read sees the new bytes.
class PromotionCheckReads {
 public:
  // The second line of the promotion file `fedFile` (found in any letter case);
  // nullopt when it is missing, cannot be read or has no second line.
  const std::optional<std::string>& secondLine(const PackPath& packFolder, const std::string& fedFile);
  // Every "*.titles" file of the pack except `ownFile` (compared without regard
  // to case), each parsed once; a file that cannot be read is left out.
  std::vector<const PackTitles*> titlesExcept(const PackPath& packFolder, const std::string& ownFile);
  // After the check wrote `fileName`: every entry of that name in any letter case.
  void forget(const std::string& fileName);

 private:
  std::map<std::string, std::optional<std::string>> secondLines_;
  std::optional<std::vector<std::string>> titlesListed_;
  std::map<std::string, std::optional<PackTitles>> titles_;
};

// Saved records of owners other than `owner` carrying the name or holder name,
// summed over `files`.
int nameClashes(const std::vector<const PackTitles*>& files, std::string_view owner, std::string_view name);
int holderClashes(const std::vector<const PackTitles*>& files, std::string_view owner, std::string_view holder);

}  // namespace editor
