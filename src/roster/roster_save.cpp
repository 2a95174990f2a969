/*
 * Runs the roster's Save once the user has said Yes. The renames are planned first, and a conflict
 * stops everything; then the wrestlers check runs with fresh reports, and its result sets the
 * checked status. Only a clean check goes on to ask about a refused file, and only then are the
 * renames carried and the file stored. That order means the user is never asked, and nothing is
 * written, while errors remain.
 */
#include "roster/roster_save.h"
#include "common/file_gate.h"

#include <utility>
#include <vector>

#include "lifecycle/open_wrestlers.h"
#include "rules/wrestler_rename.h"
#include "validation/checked_wrestlers_write.h"
#include "validation/wrestlers_check.h"

namespace editor {

RosterSaveResult saveRoster(PackModel& model, CheckState& checks, OverviewStatus& overview,
                            Random& random, const std::function<bool()>& replaceRefused) {
  const GateActionScope oneWalk;  // each folder walked and listed once
  RosterSaveResult result;
  // The check trims the names it stores; the other files must get them as stored.
  const RenamePlan plan = planStoredRenames(model.roster);
  // Returning here leaves the previous check's reports untouched.
  if (plan.conflict) {
    result.outcome = RosterSaveResult::Outcome::Conflict;
    result.conflictMessage = renameConflictMessage(*plan.conflict);
    return result;
  }

  // Cleared so the reports hold only this run's findings.
  checks.ErrorsFound.clear();
  checks.WarningsFound.clear();
  const bool ok = CheckWrestlersFile(model, checks, random, plan.renames);

  // Set whether or not errors were found, so the overview shows the latest check.
  overview.WrestlersInfo2 = checkedStatus(!ok);
  if (!ok) {
    result.outcome = RosterSaveResult::Outcome::Errors;
    result.report = std::string(kErrorsHeading) + "\r\n" + checks.ErrorsFound;
    return result;
  }
  // The question is asked only after a clean check, so a failing check never prompts.
  if (model.wrestlersFileRefused && !replaceRefused()) {
    result.outcome = RosterSaveResult::Outcome::Declined;
    return result;
  }

  const CheckedWrestlersStore stored = storeCheckedWrestlers(model, plan.renames);
  if (!stored.status) {
    result.outcome = RosterSaveResult::Outcome::WriteFailed;
    result.failure = stored.status.error();
  }
  // When the store reports a failure yet still stored the file, the count label is updated and the
  // result returns as WriteFailed, without the warnings report.
  if (!stored.stored) return result;
  overview.WrestlersInfo = WrestlersInfoLabel(model.roster.size());
  if (result.outcome == RosterSaveResult::Outcome::WriteFailed) return result;
  if (!checks.WarningsFound.empty())
    result.report = std::string(kWarningsHeading) + "\r\n" + checks.WarningsFound;
  return result;
}

}  // namespace editor
