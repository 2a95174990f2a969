#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pack/pack_model.h"
#include "pack/records.h"
#include "pack/roster_index.h"
#include "common/status.h"

namespace editor {

// The shown name of a tag team or trio, built from its members' tag team and
// stable names in the roster. Members are looked up by exact NormalName; when
// several wrestlers share a name the last one decides, and a member nobody
// bears has neither team nor stable. Build one per action: it indexes the
// roster once, or borrows an index made for it, and keeps a reference to both.
class TeamNameRule {
 public:
  explicit TeamNameRule(const std::vector<WrestlerRecord>& roster);
  TeamNameRule(const std::vector<WrestlerRecord>& roster, const RosterIndex& index);
  TeamNameRule(const TeamNameRule&) = delete;
  TeamNameRule& operator=(const TeamNameRule&) = delete;

  std::string pair(const std::string& a, const std::string& b) const;
  std::string trio(const std::string& a, const std::string& b, const std::string& c) const;

 private:
  const std::string& team(const std::string& member) const;
  const std::string& stable(const std::string& member) const;

  const WrestlerRecord* bearer(const std::string& member) const;

  const std::vector<WrestlerRecord>& roster_;
  std::optional<RosterIndex> own_;
  const RosterIndex& index_;
};

// What a refresh pass could not do, one text per problem, for the caller to show.
using RefreshProblems = std::vector<std::string>;

// The files a refresh writes, each with its records renamed, planned before
// anything is written.
struct TeamNamePlan {
  std::vector<std::pair<std::string, std::vector<TitleRecord>>> titles;
  std::vector<std::pair<std::string, std::vector<PreGameFeudRecord>>> feuds;
};

// Plans the shown names of every tag team and trios title in the
// championships file of each promotion of the pack. A promotion whose file is
// missing is passed over; a missing championships file is planned empty. A
// file that does not hold whole records is reported and left out.
RefreshProblems PlanChampionshipTeamNames(const PackModel& model, TeamNamePlan& plan);
// The same for the side names of every tag team feud in the pre-game feuds
// files; a promotion without a feuds file is passed over.
RefreshProblems PlanFeudTeamNames(const PackModel& model, TeamNamePlan& plan);
// Writes every file of the plan as one change.
RefreshProblems WriteTeamNames(const PackModel& model, const TeamNamePlan& plan);

// Both passes, titles and feuds, written as one change: what Confirm Data
// Pack runs, so that no kill leaves new team names beside old side names. A
// file left out of the plan stops it before any file is written.
RefreshProblems RefreshTeamNames(const PackModel& model);
// One pass alone, planned and written on the same terms.
RefreshProblems RefreshChampionshipTeamNames(const PackModel& model);
RefreshProblems RefreshFeudTeamNames(const PackModel& model);

// The problems as one failure whose texts read as report lines once it is
// appended with CheckMessageLine; success when there is none.
Status refreshStatus(const RefreshProblems& problems);

}  // namespace editor
