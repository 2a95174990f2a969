#include "promotions/promotion_open.h"
#include "common/file_gate.h"

#include <utility>
#include <vector>

#include "common/pack_change.h"
#include "common/paths.h"
#include "promotions/initials_change.h"
#include "pack/promotion_file.h"
#include "validation/fed_file_check.h"

namespace editor {

namespace {

// The read's own reason (too large, no plain file, ...) follows, when it gave one.
std::string unreadable(const std::string& fileName, const std::string& reason = {}) {
  std::string text = "The file '" + fileName + "' could not be read, so the promotion cannot be edited.";
  if (!reason.empty() && reason != "The file '" + fileName + "' could not be read.")
    text += "\r\n\r\n" + reason;
  return text;
}

std::string missing(const std::string& fileName, const std::string& initials) {
  return "The file '" + fileName + "' of the promotion " + initials +
         " was not found, so the promotion cannot be edited.";
}

}  // namespace

PromotionOpenResult openPromotionFromList(PackModel& model, CheckState& checks,
                                          PromotionOverviewState& overview, const std::string& text) {
  const GateActionScope oneWalk;  // each folder walked and listed once
  PromotionOpenResult result;
  if (text.empty()) return result;
  const PackPath pack = model.packFolder();
  // An earlier save that cannot be finished refuses every read: its own
  // reason says why, not a file of the promotion it never held.
  if (Status finished = finishPendingChange(pack); !finished) {
    result.outcome = PromotionOpenResult::Outcome::Unreadable;
    result.warning = finished.error();
    return result;
  }

  // Everything is read before the open promotion is touched, so that a file
  // that cannot be read is never taken for an empty one and written back.
  OpenPromotion loaded;
  loaded.PromEditing = text;
  std::string lastFile;
  std::vector<std::string> readProblems;
  for (std::size_t r = 0; r < model.fedTable.size(); ++r) {
    const FedTableRow& row = model.fedTable[r];
    if (row.ListOfFedInitials != text) continue;
    lastFile = row.ListOfFedFiles;
    loaded.row = r;
    // A file gone since the pack was opened is missing, never an empty file.
    if (!findNoCase(pack, PackText(row.ListOfFedFiles))) {
      result.outcome = PromotionOpenResult::Outcome::Unreadable;
      result.warning = missing(row.ListOfFedFiles, text);
      return result;
    }
    std::string why, note;
    auto lines = readPromotionFile(pack, row.ListOfFedFiles, &why, &note);
    if (!lines) {
      result.outcome = PromotionOpenResult::Outcome::Unreadable;
      result.warning = unreadable(row.ListOfFedFiles, why);
      return result;
    }
    if (!note.empty()) readProblems.push_back(std::move(note));
    loaded.fedfile.insert(loaded.fedfile.end(), std::make_move_iterator(lines->begin()),
                          std::make_move_iterator(lines->end()));
    const std::string base = row.FedBaseName();
    const PromotionFiles files(pack, model.fedTable, row.ListOfFedFiles);
    auto titles = readChampionshipsFile(files);
    if (!titles.status) {
      result.outcome = PromotionOpenResult::Outcome::Unreadable;
      result.warning = unreadable(championshipsFileName(base), titles.status.error());
      return result;
    }
    auto feuds = readPreGameFeudsFile(files);
    if (!feuds.status) {
      result.outcome = PromotionOpenResult::Outcome::Unreadable;
      result.warning = unreadable(preGameFeudsFileName(base), feuds.status.error());
      return result;
    }
    // A file not read whole is named: the check stops a Save over the titles,
    // and the writer refuses either file.
    if (titles.misread != Misread::None) loaded.TitlesProblem = titles.problem;
    if (feuds.loneLineFeeds) readProblems.push_back(feuds.problem);
    for (const std::string* warning : {&titles.warning, &feuds.warning})
      if (!warning->empty()) readProblems.push_back(*warning);
    for (auto& t : titles.records) loaded.TitlesFile.push_back(std::move(t));
    for (auto& f : feuds.records) loaded.PGFeudsList.push_back(std::move(f));
    loaded.PGFeudsWhole = loaded.PGFeudsWhole && feuds.complete;
  }
  if (!loaded.row) {
    result.outcome = PromotionOpenResult::Outcome::NoEntry;
    result.warning = noPromotionEntryMessage(text);
    return result;
  }
  model.openPromotion = std::move(loaded);
  rememberRelationshipsAtOpen(model);

  result.check = FedFileCheck(model, checks, nullptr, readProblems);
  applyCheckLabels(overview, result.check.labels);

  if (model.openPromotion.fedfile.size() != kPromotionFileLines) {
    result.outcome = PromotionOpenResult::Outcome::WrongLength;
    result.warning = "There is a problem with the number of lines within the file '" + lastFile +
                     "' and so it cannot be edited.";
    return result;
  }
  result.outcome = PromotionOpenResult::Outcome::Opened;
  for (SectionButtonState& button : overview.sections) button.enabled = true;
  overview[Section::LblDivisions].caption = divisionsCaption(model.openPromotion.fedfile);
  overview.deleteEnabled = true;
  overview.heading = promotionOverviewHeading(text);
  overview.searchEnabled = true;
  overview.creation = PromotionCreation::Saved;
  return result;
}

}  // namespace editor
