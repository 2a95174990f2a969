#include "roster/roster_save.h"

#include <utility>
#include <vector>

#include "common/pack_change.h"
#include "common/text.h"
#include "lifecycle/open_wrestlers.h"
#include "roster/wrestler_rename.h"
#include "validation/checked_wrestlers_write.h"
#include "validation/wrestlers_check.h"

namespace editor {

RenamePlan planStoredRenames(const std::vector<WrestlerRecord>& roster) {
  std::vector<WrestlerRecord> names(roster.size());
  for (std::size_t i = 0; i < roster.size(); ++i) {
    names[i].NormalName = trim(roster[i].NormalName);
    names[i].OriginalName = roster[i].OriginalName;
  }
  return planRenames(names);
}

RosterSaveResult saveRoster(PackModel& model, CheckState& checks, OverviewStatus& overview,
                            Random& random, const std::function<bool()>& replaceRefused) {
  RosterSaveResult result;
  // The check trims the names it stores; the other files must get them as stored.
  const RenamePlan plan = planStoredRenames(model.roster);
  if (plan.conflict) {
    result.outcome = RosterSaveResult::Outcome::Conflict;
    result.conflictMessage = renameConflictMessage(*plan.conflict);
    return result;
  }

  // A renamed manager is held back as "no" during the check, by index, so the
  // check does not report him missing; he is given back whatever it finds.
  std::vector<std::pair<std::size_t, std::string>> held;
  for (const auto& [oldName, newName] : plan.renames)
    for (std::size_t j = 0; j < model.roster.size(); ++j)
      if (model.roster[j].ManagerName == oldName) {
        held.emplace_back(j, newName);
        model.roster[j].ManagerName = "no";
      }
  checks.ErrorsFound.clear();
  checks.WarningsFound.clear();
  const bool ok = CheckWrestlersFile(model, checks, random);
  for (const auto& [j, manager] : held)
    if (j < model.roster.size()) model.roster[j].ManagerName = manager;

  overview.WrestlersInfo2 = checkedStatus(!ok);
  if (!ok) {
    result.outcome = RosterSaveResult::Outcome::Errors;
    result.report = std::string(kErrorsHeading) + "\r\n" + checks.ErrorsFound;
    return result;
  }
  if (model.wrestlersFileRefused && !replaceRefused()) {
    result.outcome = RosterSaveResult::Outcome::Declined;
    return result;
  }

  // The renamed files and the wrestlers file go as one change, so a failure or
  // a kill never leaves new names beside old ones.
  const Lines alterEgos = model.AlterEgos;
  const bool refused = model.wrestlersFileRefused;
  PackChange change(model.packFolder());
  if (change.take(WrestlerRenamePropagation(model, plan.renames)))
    change.take(writeCheckedWrestlers(model));
  if (!change.commit()) {
    result.outcome = RosterSaveResult::Outcome::WriteFailed;
    result.failure = change.failureReport();
    if (!change.pending()) {
      // OriginalName is kept, so the next Save carries the renames again.
      model.AlterEgos = alterEgos;
      model.wrestlersFileRefused = refused;
      return result;
    }
    // A pending change is decided: its renames are the saved ones.
  }
  for (WrestlerRecord& w : model.roster) w.OriginalName = w.NormalName;
  overview.WrestlersInfo = WrestlersInfoLabel(model.roster.size());
  if (result.outcome == RosterSaveResult::Outcome::WriteFailed) return result;
  if (!checks.WarningsFound.empty())
    result.report = std::string(kWarningsHeading) + "\r\n" + checks.WarningsFound;
  return result;
}

}  // namespace editor
