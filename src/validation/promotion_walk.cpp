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
                       Trouble trouble, bool& AnyFedErrorsFound, const std::string& reason = {}) {
  FedWalkStep step;
  step.failed = true;
  AnyFedErrorsFound = true;
  const bool missing = trouble == Trouble::Missing;
  checks.FedErrors = missing ? "- Promotion File Not Found" : "- " + fileName + " could not be read";
  // Initials read from a file whose lines ran together would be the whole file.
  const std::string& who = row.ListOfFedInitials.find('\n') == std::string::npos ? row.ListOfFedInitials
                                                                                 : row.ListOfFedFiles;
  step.errorLog = {true,
                   std::string(kErrorsHeading) + kCrLf + kCrLf + "- " + who + " (" +
                       fileName + (missing ? " not found)" : " could not be read)"),
                   "See Warnings", false};
  if (!reason.empty()) step.errorLog.text += std::string(kCrLf) + kCrLf + reason;
  return step;
}

}  // namespace

FedWalkStep IndividualFedCheck(PackModel& model, CheckState& checks, OverviewStatus& overview,
                               std::size_t FedListNumber, bool& AnyFedErrorsFound) {
  const GateActionScope oneWalk;  // each folder walked and listed once
  // Past the last row, what stands where a promotion file should but could not
  // be read is named as a promotion that failed, never passed by.
  if (FedListNumber == model.fedTable.size()) {
    if (std::string odd = unreadPromotionFilesMessage(model.packFolder()); !odd.empty()) {
      FedWalkStep step;
      step.failed = true;
      AnyFedErrorsFound = true;
      checks.FedErrors = "- " + odd;
      checks.WarningsFound.clear();
      step.errorLog = {true, std::string(kErrorsHeading) + kCrLf + kCrLf + checks.FedErrors,
                       "See Warnings", false};
      return step;
    }
  }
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
  std::string why;
  const auto fedBytes = readPromotionFileBytes(pack, row.ListOfFedFiles, &why);
  if (!fedBytes)
    return notChecked(checks, row, row.ListOfFedFiles, Trouble::Unreadable, AnyFedErrorsFound, why);
  // Lines that ran together cannot be checked line by line.
  if (hasLoneLineFeed(*fedBytes))
    return notChecked(checks, row, row.ListOfFedFiles, Trouble::Unreadable, AnyFedErrorsFound,
                      loneLineFeedMessage(row.ListOfFedFiles));
  auto titles = readChampionshipsFile(files);
  if (!titles.status)
    return notChecked(checks, row, championshipsFileName(base), Trouble::Unreadable, AnyFedErrorsFound);

  OpenPromotion& open = model.openPromotion;
  open.clear();
  open.PromEditing = row.ListOfFedInitials;
  open.row = FedListNumber;
  open.PGFeudsList = std::move(feuds.records);
  open.PGFeudsWhole = feuds.complete;
  open.fedfile = promotionFileLines(*fedBytes);
  open.TitlesFile = std::move(titles.records);
  open.TitlesProblem = titles.problem;

  FedWalkStep step;
  step.check = FedFileCheck(model, checks, nullptr,
                            {promotionFileByteWarning(*fedBytes, row.ListOfFedFiles), titles.warning, feuds.warning});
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
