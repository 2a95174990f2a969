/*
 * Loads the promotions part of an opened pack: one table row per promotion file, the
 * promotion-relationship records and the alter-ego lines. Problems never stop the load; each
 * becomes a warning appended to `messages`, and whatever could be read is still stored.
 * LoadPromotionsStage runs the steps in a fixed order: it resets the second Promotions label,
 * fills the table, sets the count label from the number of file names, then loads relationships
 * and alter egos into the model.
 */
#include "lifecycle/open_promotions.h"

#include "common/paths.h"
#include "pack/record_file.h"
#include "common/text.h"
#include "common/text_file.h"
#include "pack/alter_egos_file.h"
#include "pack/promotion_file.h"
#include "pack/promrel_file.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

void warn(Messages& messages, std::string text) {
  messages.push_back({MessageIcon::Warning, std::move(text), {}});
}

}  // namespace

void LoadFedTable(const PackPath& packFolder, const std::vector<std::string>& fedFiles,
                  FedTable& table, Messages& messages,
                  const std::vector<std::optional<std::string>>* read) {
  // Rows are appended, so rows already in `table` stay ahead of the new ones.
  table.reserve(table.size() + fedFiles.size());
  for (std::size_t i = 0; i < fedFiles.size(); ++i) {
    const std::string& name = fedFiles[i];
    FedTableRow row;
    row.ListOfFedFiles = name;
    std::string error;
    // A preread entry is used only when `read` is given, reaches index i and holds a value;
    // otherwise the file is read from disk, and a failed read leaves its reason in `error`.
    const bool held = read && i < read->size() && (*read)[i];
    // Only three lines are wanted: pick them from the bytes, a missing one reads as "".
    if (const auto bytes = held ? (*read)[i] : readFileBytes(packFolder / PackText(name), &error)) {
      // Lines are counted from 1 and matched against the fed_line positions; all other lines are
      // passed over.
      int line = 0;
      forEachLine(withoutByteOrderMark(*bytes), [&](std::string_view text) {
        ++line;
        if (line == fed_line::FedLevel) row.ListOfFedLevels = text;
        if (line == fed_line::FedCountry) row.ListOfFedCountries = text;
      });
      row.ListOfFedInitials = promotionFileInitials(*bytes, name);
      // Starts equal to the initials just taken from the bytes.
      row.OGinitials = row.ListOfFedInitials;
      if (hasLoneLineFeed(*bytes)) warn(messages, loneLineFeedMessage(name));
      if (std::string marks = promotionFileByteWarning(*bytes, name); !marks.empty())
        warn(messages, std::move(marks));
    } else {
      // The row is still pushed below, holding only the file name.
      warn(messages, error);
    }
    table.push_back(std::move(row));
  }
}

StatusLabel PromotionsPanel(std::size_t n) { return promotionsCountStatus(n); }

void LoadRelationshipsAndAlterEgos(PackModel& model, Messages& messages) {
  const PackPath pack = model.packFolder();

  auto promrel = readPromRelFile(pack);
  if (!promrel.status) warn(messages, promrel.status.error());
  if (!promrel.problem.empty()) warn(messages, promrel.problem);
  if (!promrel.warning.empty()) warn(messages, promrel.warning);
  model.PromRelList = std::move(promrel.records);
  model.PromRelWhole = promrel.complete;
  // Lines past the last whole record, e.g. records of 3 lines and 10 lines read leave 1.
  model.PromRelPartialLines = promrel.lineCount % PromRelRecord::kLines;

  auto alterEgos = readAlterEgosFile(pack);
  if (!alterEgos.status) warn(messages, alterEgos.status.error());
  if (alterEgos.loneLineFeeds) warn(messages, loneLineFeedMessage(kAlterEgosFileName));
  if (!alterEgos.warning.empty()) warn(messages, alterEgos.warning);
  // Kept whole whatever the count: the alter-egos editor shows the damage.
  if (alterEgos.lines.size() % kAlterEgoRecordLines != 0)
    warn(messages, incompleteRecordFileMessage(kAlterEgosFileName, alterEgos.lines.size(),
                                                    kAlterEgoRecordLines));
  model.AlterEgos = std::move(alterEgos.lines);
}

StatusLabel AlterEgosPanel(const std::optional<std::size_t>& lineCount) {
  // No file and an empty file both show None; e.g. a record length of 4 with 10 lines is Damaged,
  // and 8 lines show 2 records.
  if (!lineCount || *lineCount == 0) return alterEgosStatus(SectionFile::None, 0);
  if (*lineCount % kAlterEgoRecordLines != 0) return alterEgosStatus(SectionFile::Damaged, 0);
  return alterEgosStatus(SectionFile::Whole, *lineCount / kAlterEgoRecordLines);
}

void LoadPromotionsStage(PackModel& model, const std::vector<std::string>& fedFiles,
                         OverviewStatus& overview, Messages& messages,
                         const std::vector<std::optional<std::string>>* read) {
  // Marked unchecked before loading, since a reopened pack has not been checked yet.
  overview.PromotionsInfo2 = uncheckedStatus();
  LoadFedTable(model.packFolder(), fedFiles, model.fedTable, messages, read);
  overview.PromotionsInfo = PromotionsPanel(fedFiles.size());
  LoadRelationshipsAndAlterEgos(model, messages);
}

}  // namespace editor
