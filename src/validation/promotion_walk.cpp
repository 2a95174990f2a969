#include "validation/promotion_walk.h"
#include "common/file_gate.h"

#include "common/message.h"
#include "common/paths.h"
#include "pack/promotion_file.h"
#include "validation/fed_file_check.h"

namespace editor {

namespace {

// A promotion that could not be checked: the window names it and the file.
enum class Trouble { Missing, Unreadable };

FedWalkStep notChecked(CheckState& checks, const FedTableRow& row, const std::string& fileName,
                       Trouble trouble, bool& AnyFedErrorsFound) {
  FedWalkStep step;
  step.failed = true;
  AnyFedErrorsFound = true;
  const bool missing = trouble == Trouble::Missing;
  checks.FedErrors = missing ? "- Promotion File Not Found" : "- " + fileName + " could not be read";
  step.errorLog = {true,
                   std::string(kErrorsHeading) + kCrLf + kCrLf + "- " + row.ListOfFedInitials + " (" +
                       fileName + (missing ? " not found)" : " could not be read)"),
                   "See Warnings", false};
  return step;
}

}  // namespace

FedWalkStep IndividualFedCheck(PackModel& model, CheckState& checks, OverviewStatus& overview,
                               std::size_t FedListNumber, bool& AnyFedErrorsFound) {
  const GateActionScope oneWalk;  // each folder walked and listed once
  if (FedListNumber >= model.fedTable.size()) {
    FedWalkStep step;
    step.ended = true;
    overview.PromotionsInfo2 = checkedStatus(AnyFedErrorsFound);
    return step;
  }
  checks.FedErrors.clear();
  checks.WarningsFound.clear();
  const FedTableRow& row = model.fedTable[FedListNumber];
  const PackPath pack = model.packFolder();
  if (!findNoCase(pack, PackText(row.ListOfFedFiles)))
    return notChecked(checks, row, row.ListOfFedFiles, Trouble::Missing, AnyFedErrorsFound);

  // Read everything before touching the open promotion, so that a file that
  // cannot be read is never taken for an empty one and written back.
  const std::string base = row.FedBaseName();
  const PromotionFiles files(pack, model.fedTable, row.ListOfFedFiles);
  auto feuds = readPreGameFeudsFile(files);
  if (!feuds.status)
    return notChecked(checks, row, preGameFeudsFileName(base), Trouble::Unreadable, AnyFedErrorsFound);
  auto fedfile = readPromotionFile(pack, row.ListOfFedFiles);
  if (!fedfile)
    return notChecked(checks, row, row.ListOfFedFiles, Trouble::Unreadable, AnyFedErrorsFound);
  auto titles = readChampionshipsFile(files);
  if (!titles.status)
    return notChecked(checks, row, championshipsFileName(base), Trouble::Unreadable, AnyFedErrorsFound);

  OpenPromotion& open = model.openPromotion;
  open.clear();
  open.PromEditing = row.ListOfFedInitials;
  open.row = FedListNumber;
  open.PGFeudsList = std::move(feuds.records);
  open.PGFeudsWhole = feuds.complete;
  open.fedfile = std::move(*fedfile);
  open.TitlesFile = std::move(titles.records);
  open.TitlesProblem = titles.problem;

  FedWalkStep step;
  step.check = FedFileCheck(model, checks);
  if (!checks.FedErrors.empty()) {
    step.failed = true;
    AnyFedErrorsFound = true;
    step.errorLog = step.check.errorLog;
    step.errorLog.button = "See Warnings";
    return step;
  }
  step.errorLog = {true,
                   "No errors were found for the promotion " + row.ListOfFedInitials +
                       " that would prevent the Data Pack being saved.",
                   "See Warnings", false};
  return step;
}

}  // namespace editor
