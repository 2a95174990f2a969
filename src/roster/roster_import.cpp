/*
 * Imports another data pack's wrestlers and pictures into this pack. importPackList offers the
 * packs to choose from, and loadImportedWrestlers checks the chosen pack's lock and files before
 * parsing its roster. importablePictures lists that pack's people pictures. writeImport then
 * stores the chosen pictures and the wrestlers as one pack change, copying the pictures through
 * copyImportedPictures.
 */
#include "roster/roster_import.h"
#include "common/file_gate.h"

#include <algorithm>
#include <system_error>

#include "pack/main_data.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/pack_change.h"
#include "common/pack_lock.h"
#include "common/text_file.h"
#include "roster/wrestler_handover.h"
#include "validation/checked_wrestlers_write.h"

namespace editor {
namespace fs = std::filesystem;

// Skips the open pack and any folder without a text name, then sorts stably so equal names keep
// their listing order. With packs "B" and "A" and "C" open, the result is cancel, A, B.
std::vector<PackChoice> importPackList(const fs::path& gameFolder, const std::string& openPack) {
  std::vector<PackChoice> packs;
  // A folder whose name the pack texts cannot hold cannot be read as a pack.
  for (ListedPack& pack : listDataPacks(gameFolder))
    if (pack.folder.text && *pack.folder.text != openPack)
      packs.push_back({std::move(*pack.folder.text), pack.damaged});
  std::stable_sort(packs.begin(), packs.end(),
                   [](const PackChoice& a, const PackChoice& b) { return listOrderLess(a.name, b.name); });
  // Inserted after the sort, so the cancel entry is always the first row.
  packs.insert(packs.begin(), PackChoice{kImportCancel});
  return packs;
}

// Stops at the first failure: the other pack is busy, either file is missing, or either file
// cannot be read. Each gives one warning and leaves found false. found becomes true only once both
// files read whole.
ImportLoad loadImportedWrestlers(const PackPath& otherPack) {
  const GateActionScope oneWalk;  // each folder walked and listed once
  ImportLoad result;
  if (const PackLock other(otherPack); other.busy()) {
    result.messages.push_back({MessageIcon::Warning, other.refusalNaming(shownName(otherPack)), ""});
    return result;
  }
  const std::optional<PackPath> wrestlers = findOrOtherNoCase(otherPack, kWrestlersFileName);
  if (!wrestlers) {
    result.messages.push_back({MessageIcon::Warning, kImportNoWrestlersFile, ""});
    return result;
  }
  const std::optional<PackPath> mainData = findOrOtherNoCase(otherPack, kMainDataFileName);
  if (!mainData) {
    result.messages.push_back({MessageIcon::Warning, kImportNoMainData, ""});
    return result;
  }
  // What was misread would be taken into this pack as its roster.
  std::string error;
  const auto readWhole = [&](const PackPath& source) {
    std::optional<std::string> bytes = readWholeBytes(source, &error);
    if (!bytes)
      result.messages.push_back({MessageIcon::Warning, error + "\r\n\r\nNothing was imported.", ""});
    return bytes;
  };
  // These bytes are dropped; this step only checks that the wrestlers file reads whole.
  if (!readWhole(*wrestlers)) return result;
  const std::optional<std::string> mainDataBytes = readWhole(*mainData);
  if (!mainDataBytes) return result;
  result.found = true;
  // Exactly kMainDataLines13 lines marks the older form, which adds a notice and is passed on to
  // WrestlersFileRead.
  result.olderForm = countLines(*mainDataBytes) == kMainDataLines13;
  if (result.olderForm)
    result.messages.push_back({MessageIcon::Information, kImportScenarioNotice, ""});
  result.load = WrestlersFileRead(otherPack, result.olderForm);
  // An accepted load gives one done notice; otherwise the load's own messages follow any scenario
  // notice.
  if (result.load.accepted)
    result.messages.push_back({MessageIcon::Information, kWrestlersImportDone, ""});
  else
    result.messages.insert(result.messages.end(), result.load.messages.begin(),
                           result.load.messages.end());
  return result;
}

std::vector<std::string> importablePictures(const PackPath& otherPack) {
  const PackPath people = peoplePicturesDir(otherPack);
  std::vector<std::string> names;
  // Names from all three extensions are gathered first and sorted together, so "b.gif" and "a.jpg"
  // come out as "a.jpg", "b.gif".
  for (const char* extension : {".jpg", ".gif", ".bmp"}) {
    std::vector<std::string> found = listFilesWithExtension(people, extension);
    names.insert(names.end(), found.begin(), found.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

Messages writeImport(PackModel& model, const PackPath& otherPack,
                     const std::vector<std::string>& pictures, bool writeWrestlers, bool* made) {
  Messages messages;
  // Set up front, so the early return when there is nothing to write still reports made as true.
  if (made) *made = true;
  if (pictures.empty() && !writeWrestlers) return messages;
  // The other pack is read for its pictures: no other copy may change it meanwhile.
  const PackLock other(otherPack);
  if (other.busy()) {
    messages.push_back({MessageIcon::Warning, other.refusalNaming(shownName(otherPack)), ""});
    if (made) *made = false;
    return messages;
  }
  // One change: a kill or a failure never leaves some pictures without the
  // wrestlers that show them, or the wrestlers without their pictures.
  const bool refused = model.wrestlersFileRefused;
  PackChange change(model.packFolder());
  Message copied;
  if (!pictures.empty()) {
    copied = copyImportedPictures(otherPack, model.packFolder(), pictures);
    // A warning from the copy becomes the change's failure, so the commit below reports it.
    if (copied.icon == MessageIcon::Warning) change.take(Status::failure(copied.text));
  }
  if (writeWrestlers && change.failure()) change.take(writeCheckedWrestlers(model));
  if (const Status committed = change.commit(); !committed) {
    // If the failed change left the pack untouched, the model's refused flag goes back to its
    // earlier value.
    if (!change.made()) model.wrestlersFileRefused = refused;
    if (made) *made = change.made();
    messages.push_back({MessageIcon::Warning, change.failureReport(), ""});
    return messages;
  }
  // On success only the picture message is returned; writing the wrestlers adds none.
  if (!pictures.empty()) messages.push_back(copied);
  return messages;
}

Message copyImportedPictures(const PackPath& otherPack, const PackPath& thisPack,
                             const std::vector<std::string>& names) {
  const PackPath from = peoplePicturesDir(otherPack);
  const PackPath to = peoplePicturesDir(thisPack);
  std::string failed;
  for (const std::string& name : names) {
    if (findNoCase(to, PackText(name))) continue;  // never over a picture already there
    // A picture gone from the other pack is not copied, and says so.
    const PackPath source = findNoCase(from, PackText(name)).value_or(from / PackText(name));
    // Each failed copy adds its error on a new line. Two failures read "Some image files could not
    // be copied:\r\n<first>\r\n<second>".
    if (const SaveResult copied = copyFileAtomic(source, to / PackText(name)); !copied) {
      failed += "\r\n" + copied.error();
      if (openChangeFor(to / PackText(name))) break;  // the change ends at its first failure
    }
  }
  if (failed.empty()) return {MessageIcon::Information, kImportPicturesCopied, ""};
  return {MessageIcon::Warning, "Some image files could not be copied:" + failed, ""};
}

}  // namespace editor
