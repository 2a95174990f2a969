#pragma once
// Shared between the files of the promotion check only.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/date_service.h"
#include "common/paths.h"
#include "pack/roster_index.h"
#include "pack/promotion_file.h"
#include "rules/promotion_check_result.h"
#include "validation/promotion_check_reads.h"

namespace editor::fedcheck {

namespace line = ::editor::fed_line;

using ::editor::RosterIndex;
inline constexpr std::size_t kNone = RosterIndex::npos;

struct Context {
  PackModel& model;
  CheckState& checks;
  FedCheckResult& result;
  Lines& fed;
  const std::string& prom;  // PromEditing
  PackPath packFolder;
  PackPath imagesDir;
  const RosterIndex& roster;
  PromotionCheckReads& reads;  // saved files compared against, read once per run

  std::string& at(int lineNumber) { return fed[static_cast<std::size_t>(lineNumber - 1)]; }
  const std::vector<WrestlerRecord>& wrestlers() const { return model.roster; }
  // Appends an error line and marks the section failed.
  void error(bool& sectionFailed, const std::string& message);
  void warning(const std::string& message);
  static bool pictureExists(const PackPath& dir, const std::string& name) {
    return ::editor::pictureExists(dir, PackText(name));
  }
  DateRegister startDate() const;
};

// True when `text` passes IsNumericCheck and its leading number lies in [low, high].
bool numericInRange(std::string_view text, double low, double high);
// The number of AddDayToDate steps from `from` to `to` (0 when equal), or -1
// when `to` is not met within `limit` steps.
int walkDays(const DateRegister& from, const DateRegister& to, int limit);

void checkGeneralDetails(Context& c);
void checkWeeklyShows(Context& c);
void checkBigShows(Context& c);
void checkChampionships(Context& c);
void checkAuthorityFigures(Context& c);
void checkRelationships(Context& c);
void checkPreGameFeuds(Context& c);
void checkDivisions(Context& c);

}  // namespace editor::fedcheck
