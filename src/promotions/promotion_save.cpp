#include "promotions/promotion_save.h"
#include "common/file_gate.h"

#include <cstddef>
#include <system_error>
#include <vector>

#include "common/message.h"
#include "common/pack_change.h"
#include "common/paths.h"
#include "promotions/initials_change.h"
#include "pack/promotion_file.h"
#include "validation/fed_file_check.h"
#include "pack/promrel_file.h"
#include "pack/venues_file.h"
#include "pack/wrestlers_file.h"
#include "validation/checked_wrestlers_write.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

bool initialsChanged(const FedTable& table) {
  for (const FedTableRow& row : table)
    if (row.OGinitials != row.ListOfFedInitials) return true;
  return false;
}

// The row the open promotion was loaded from; a promotion named in this
// session without one is found by its initials.
std::optional<std::size_t> ownRow(const PackModel& model) {
  const OpenPromotion& open = model.openPromotion;
  if (open.row && *open.row < model.fedTable.size()) return open.row;
  std::optional<std::size_t> found;
  for (std::size_t r = 0; r < model.fedTable.size(); ++r)
    if (model.fedTable[r].ListOfFedInitials == open.PromEditing) found = r;
  return found;
}

// The initials of every row renamed since it was last saved.
InitialsRenames savedRenames(const FedTable& table) {
  InitialsRenames renames;
  for (const FedTableRow& row : table)
    if (row.OGinitials != row.ListOfFedInitials) renames[row.OGinitials] = row.ListOfFedInitials;
  return renames;
}

// The venues with their exclusive-to lists renamed, when any entry changes;
// a file cut short or unreadable is left as it is and named in `notice`, one
// misread (lone LFs, too large, no plain file) refuses the Save in `refused`.
std::optional<std::vector<VenueRecord>> renamedVenues(const PackPath& pack,
                                                      const InitialsRenames& renames,
                                                      std::string& notice, Status& refused) {
  RecordFile<VenueRecord> venues = readVenuesFile(pack);
  // A file not read whole may hide the old initials in a misread line: the
  // rename cannot be carried into it, so the Save stops. A cut last venue is
  // read as far as it goes: the file is left alone and named below.
  if (venues.misread != Misread::None && venues.misread != Misread::CutRecords) {
    refused = Status::failure(venues.misreadReason());
    return std::nullopt;
  }
  if (!venues.status || !venues.complete) {
    notice = (venues.status ? venues.problem : venues.status.error()) +
             "\r\n\r\nThe venues in it that are exclusive to a renamed promotion still name "
             "its old initials.";
    return std::nullopt;
  }
  bool changed = false;
  for (VenueRecord& v : venues.records) {
    std::string renamed = renameInitialsList(v.VenueExclusiveTo, renames);
    if (renamed == v.VenueExclusiveTo) continue;
    v.VenueExclusiveTo = std::move(renamed);
    changed = true;
  }
  if (!changed) return std::nullopt;
  return std::move(venues.records);
}

std::string joined(const std::vector<std::string>& names) {
  const std::string text = listedNames(names);
  return text.empty() ? "none" : text;
}

std::string failureReport(const std::string& error, const std::vector<std::string>& written,
                          const std::vector<std::string>& notWritten) {
  return "The promotion could not be saved completely:\r\n" + error + "\r\n\r\nSaved: " +
         joined(written) + "\r\nNot saved: " + joined(notWritten);
}

}  // namespace

bool saveReplacesRefusedWrestlers(const PackModel& model) {
  return model.wrestlersFileRefused && initialsChanged(model.fedTable);
}

PromotionSaveResult savePromotion(PackModel& model, CheckState& checks,
                                  PromotionOverviewState& overview,
                                  const std::function<bool()>& replaceRefusedWrestlers) {
  const GateActionScope oneWalk;  // each folder walked and listed once
  PromotionSaveResult result;
  if (anyColouredSectionRed(overview)) return result;
  if (saveReplacesRefusedWrestlers(model) && !(replaceRefusedWrestlers && replaceRefusedWrestlers())) {
    result.outcome = PromotionSaveResult::Outcome::Cancelled;
    return result;
  }

  // The check's own write-back of the promotion and championships files joins
  // this change, so the Save's files and the check's go together or not at all.
  PackChange change(model.packFolder());
  checks.FedErrors.clear();
  result.check = FedFileCheck(model, checks);
  applyCheckLabels(overview, result.check.labels);
  if (!checks.FedErrors.empty()) {
    result.outcome = PromotionSaveResult::Outcome::CheckErrors;
    return result;
  }

  const OpenPromotion& open = model.openPromotion;
  const PackPath pack = model.packFolder();
  const auto row = ownRow(model);
  const std::string fedName = row ? model.fedTable[*row].ListOfFedFiles : std::string();
  const std::string base = FedBaseName(fedName);
  // The files in the order they are written; the feuds file may be deleted instead.
  std::vector<std::string> pending;
  const bool wrestlers = initialsChanged(model.fedTable);
  if (wrestlers) pending.push_back(kWrestlersFileName);
  pending.insert(pending.end(), {fedName, championshipsFileName(base), kPromRelFileName,
                                 preGameFeudsFileName(base)});
  // The venues name promotions by their initials too: a rename reaches them
  // in the same change.
  std::optional<std::vector<VenueRecord>> venues;
  Status venuesRefused;
  if (wrestlers) venues = renamedVenues(pack, savedRenames(model.fedTable), result.notice, venuesRefused);
  if (venues || !venuesRefused) pending.push_back(kVenuesFileName);
  if (!row || !venuesRefused) {
    result.outcome = PromotionSaveResult::Outcome::Failed;
    result.failure = failureReport(
        row ? venuesRefused.error() : noPromotionEntryMessage(open.PromEditing), {}, pending);
    return result;
  }

  const bool refused = model.wrestlersFileRefused;
  if (wrestlers)
    change.take(refused ? writeCheckedWrestlers(model) : WrestlersFileWrite(pack, model.roster));
  // The check's write-back (of the same row, as the Save's) staged these two
  // from the same lines when they exist: each file is staged once.
  if (!result.check.wroteFedFile) change.take(writePromotionFile(pack, fedName, open.fedfile));
  const PromotionFiles files(pack, model.fedTable, fedName);
  if (!result.check.wroteTitlesFile)
    change.take(writeChampionshipsFile(files, open.TitlesFile));
  change.take(writePromRelFile(pack, model.PromRelList));
  if (open.PGFeudsList.empty())
    change.take(deleteEmptiedFile(pack, PackText(preGameFeudsFileName(base)), files.anyCase()));
  else
    change.take(writePreGameFeudsFile(files, open.PGFeudsList));
  if (venues) change.take(writeVenuesFile(pack, *venues));
  if (Status s = change.commit(); !s) {
    result.outcome = PromotionSaveResult::Outcome::Failed;
    if (!change.made()) {
      model.wrestlersFileRefused = refused;
      result.failure = failureReport(s.error(), {}, pending);
      return result;
    }
    // The change is decided: the model takes it, as the disk will hold it.
    result.failure = "The promotion could not be saved completely:\r\n" + change.failureReport();
  }
  if (wrestlers) {
    // The new initials are now on disk in the contracts: they are the saved ones.
    for (FedTableRow& r : model.fedTable) r.OGinitials = r.ListOfFedInitials;
    model.openPromotion.initialsChanges.clear();
  }
  // Back from here on puts back the relationships as they now stand on disk,
  // and the row's level and country are those of the saved file.
  relationshipsSaved(model);
  model.openPromotion.levelAndCountryBefore.reset();
  if (result.outcome != PromotionSaveResult::Outcome::Failed)
    result.outcome = PromotionSaveResult::Outcome::Saved;
  return result;
}

}  // namespace editor
