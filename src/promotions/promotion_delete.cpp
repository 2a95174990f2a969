#include "promotions/promotion_delete.h"

#include <cstddef>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "common/pack_change.h"
#include "common/paths.h"
#include "common/text.h"
#include "pack/promotion_file.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

inline constexpr const char* kRecapPicturesFolder = "Recap";

// This pack's own "Images\Recap", when it exists and leads nowhere outside the pack.
std::optional<PackPath> recapPicturesFolder(const PackPath& pack) {
  const auto images = findNoCase(pack, kImagesFolder);
  if (!images) return std::nullopt;
  const auto recap = findNoCase(*images, kRecapPicturesFolder);
  if (!recap || !isPackFolder(*recap) || !isInside(*recap, pack)) return std::nullopt;
  return recap;
}

// The pictures of complete screens; a trailing incomplete screen names none.
std::vector<std::string> recapPictures(const RecordFile<RecapScreen>& recap) {
  std::vector<std::string> names;
  std::size_t whole = recap.records.size() - (recap.complete || recap.records.empty() ? 0 : 1);
  for (std::size_t i = 0; i < whole; ++i) names.push_back(recap.records[i].RecapImage);
  return names;
}

// Deletes the recap's pictures that no other recap file of the pack names.
// Names are bare names of regular files in the recap folder, nothing else.
Status deleteRecapPictures(const PromotionFiles& files) {
  const PackPath& pack = files.pack();
  const std::string own = recapFileName(files.base());
  const auto recap = readRecapFile(files);
  if (!recap.status) return recap.status;
  const auto folder = recapPicturesFolder(pack);
  if (!folder) return {};
  // The game ignores letter case in file names, so a shared picture is compared the same way.
  std::set<std::string> shared;
  for (const std::string& name : listFilesWithExtension(pack, kRecapFileExtension)) {
    if (files.anyCase() ? toLower(name) == toLower(own) : name == own) continue;
    const auto other = readRecordFile<RecapScreen>(pack, PackText(name));
    if (!other.status)
      return Status::failure("The recap file '" + name +
                             "' could not be read, so no recap picture was deleted.");
    for (const std::string& picture : recapPictures(other)) shared.insert(toLower(picture));
  }
  for (const std::string& picture : recapPictures(recap)) {
    if (shared.count(toLower(picture))) continue;
    // A pipe in a picture's place is named by the delete, never passed by.
    auto path = findFileNoCase(*folder, PackText(picture));
    if (!path) path = findOtherNoCase(*folder, PackText(picture));
    if (!path) continue;
    if (Status s = removePackEntry(*path, DeleteWhy::WholeRemoved, "The picture '" + picture +
                                             "' in the Images\\Recap folder could not be deleted.");
        !s)
      return s;
  }
  return {};
}

enum class Step { History, Titles, Recap, Promotion, Feuds };

}  // namespace

PromotionDeletion deletePromotion(PackModel& model, const std::string& initials,
                                  PromotionDeleteFrom from,
                                  const std::function<bool()>& deleteRecapPictures) {
  std::optional<std::size_t> row;
  for (std::size_t r = 0; r < model.fedTable.size(); ++r)
    if (model.fedTable[r].ListOfFedInitials == initials) row = r;
  if (!row) {
    PromotionDeletion result;
    result.message = "The promotion " + initials + " is not in this Data Pack.";
    return result;
  }
  return deletePromotion(model, row, from, deleteRecapPictures);
}

PromotionDeletion deletePromotion(PackModel& model, std::optional<std::size_t> row,
                                  PromotionDeleteFrom from,
                                  const std::function<bool()>& deleteRecapPictures_) {
  PromotionDeletion result;
  if (!row || *row >= model.fedTable.size()) {
    result.message = "The promotion is not in this Data Pack.";
    return result;
  }
  const std::string initials = model.fedTable[*row].ListOfFedInitials;
  const PackPath pack = model.packFolder();
  const std::string fedName = model.fedTable[*row].ListOfFedFiles;
  const std::string base = FedBaseName(fedName);
  const PromotionFiles files(pack, model.fedTable, fedName);
  const std::vector<Step> order =
      from == PromotionDeleteFrom::List
          ? std::vector<Step>{Step::Recap, Step::Titles, Step::Promotion, Step::Feuds}
          : std::vector<Step>{Step::History, Step::Titles, Step::Recap, Step::Promotion, Step::Feuds};
  const auto fileOf = [&](Step step) {
    switch (step) {
      case Step::History: return preGameHistoryFileName(base);
      case Step::Titles: return championshipsFileName(base);
      case Step::Recap: return recapFileName(base);
      case Step::Promotion: return fedName;
      case Step::Feuds: return preGameFeudsFileName(base);
    }
    return std::string();
  };

  // The files go as one change: a failure or a kill leaves all of them.
  PackChange change(pack);
  for (Step step : order) {
    if (step == Step::Recap && files.findEntry(recapFileName(base)) && deleteRecapPictures_ &&
        deleteRecapPictures_() && !change.take(deleteRecapPictures(files)))
      break;
    if (!change.take(deletePromotionFileIfExists(files, fileOf(step), DeleteWhy::WholeRemoved))) break;
  }
  const bool committed = change.commit().ok();
  if (!committed) {
    result.message = "The promotion " + initials + " could not be deleted completely:\r\n" +
                     change.failureReport();
    if (!change.made()) {
      std::string left;
      for (Step s : order)
        if (files.findEntry(fileOf(s))) left += "\r\n" + fileOf(s);
      result.message += "\r\n\r\nStill in the Data Pack:" + (left.empty() ? "\r\nnothing" : left);
      return result;
    }
    // A pending change is decided: the row goes with the files it deletes.
  }
  // Only now, with its files gone (or never there), does the row leave the table.
  model.fedTable.erase(model.fedTable.begin() + static_cast<std::ptrdiff_t>(*row));
  result.rowRemoved = true;
  // Row numbers held for the open promotion move up with the table.
  OpenPromotion& open = model.openPromotion;
  if (open.row && *open.row == *row) open.row.reset();
  else if (open.row && *open.row > *row) --*open.row;
  open.initialsChanges.clear();
  if (!committed) return result;
  result.complete = true;
  result.message = "The promotion " + initials + " has now been deleted from this Data Pack.";
  return result;
}

}  // namespace editor
