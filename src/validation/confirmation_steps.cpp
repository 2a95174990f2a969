#include <memory>
#include <utility>

#include "pack/promotion_file.h"
#include "pack/pack_file_reads.h"
#include "rules/wrestler_rename.h"
#include "validation/checked_wrestlers_write.h"
#include "validation/confirmation_sequence.h"
#include "validation/fed_file_check.h"
#include "validation/promotion_check_reads.h"
#include "rules/team_names.h"
#include "validation/wrestlers_check.h"

namespace editor {

ConfirmationSteps realConfirmationSteps(Random& random,
                                        std::function<bool()> confirmReplaceRefused) {
  ConfirmationSteps steps;
  steps.checkWrestlers = [&random](PackModel& model, CheckState& checks) {
    CheckWrestlersForStore(model, checks, random);
  };
  steps.fileFindings = [](const PackModel& model) {
    std::vector<std::string> readElsewhere;
    for (const FedTableRow& row : model.fedTable) {
      readElsewhere.push_back(row.ListOfFedFiles);
      readElsewhere.push_back(championshipsFileName(row.FedBaseName()));
      readElsewhere.push_back(preGameFeudsFileName(row.FedBaseName()));
    }
    return packFileFindings(model.packFolder(), readElsewhere);
  };
  // The names the check stored trimmed are carried into every file that holds
  // them; once checked, the roster's names are the stored ones.
  steps.writeWrestlers = [](PackModel& model) {
    const RenamePlan plan = planStoredRenames(model.roster);
    if (plan.conflict) return Status::failure(renameConflictMessage(*plan.conflict));
    return storeCheckedWrestlers(model, plan.renames).status;
  };
  steps.confirmReplaceRefused = std::move(confirmReplaceRefused);
  // The files each promotion is compared against, read once for the run.
  auto reads = std::make_shared<PromotionCheckReads>();
  steps.startRun = [reads] { *reads = PromotionCheckReads(); };
  steps.checkPromotion = [reads](PackModel& model, CheckState& checks) -> std::optional<ErrorLogShow> {
    FedCheckResult result = FedFileCheck(model, checks, reads.get());
    if (!result.errorLog.show) return std::nullopt;
    return ErrorLogShow{result.errorLog.text, result.errorLog.button, false, result.errorLog.focus};
  };
  // The titles and the feuds are one change: the championships step plans
  // and reports the titles; the feuds step writes both together, so a stop
  // or a kill between the two steps leaves every team name old.
  steps.refreshChampionshipNames = [](PackModel& model) {
    TeamNamePlan plan;
    return refreshStatus(PlanChampionshipTeamNames(model, plan));
  };
  steps.refreshFeudNames = [](PackModel& model) { return refreshStatus(RefreshTeamNames(model)); };
  return steps;
}

}  // namespace editor
