#include "lifecycle/pack_deletion.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "common/file_faults.h"
#include "common/file_gate.h"
#include "common/pack_lock.h"
#include "common/paths.h"
#include "common/text_file.h"
#include "lifecycle/pack_creation.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxListed = 10;
constexpr std::string_view kDeletingMark = ".zvtmp.DELETE";

bool hasDeletingMark(const std::string& name) {
  return name.size() > kDeletingMark.size() && name.front() == '.' &&
         name.compare(name.size() - kDeletingMark.size(), kDeletingMark.size(), kDeletingMark) == 0;
}

// Made in the pack before anything of it goes, and removed only with its last
// entry: a delete stopped part way (killed, or unable to remove everything)
// leaves the pack marked, so it is listed as damaged and its open says so.
// A hidden name: the game ignores it and the sweep of temporaries leaves it.
constexpr const char* kDeleteMark = ".zvdelete";

// Empties the folder, the mark last; true when the folder is empty.
bool emptyAllButMark(const fs::path& folder, std::vector<fs::path>& left) {
  const std::size_t before = left.size();
  const fs::path mark = folder / kDeleteMark;
  gateEmptyFolder(folder, left);
  left.erase(std::remove(left.begin() + static_cast<std::ptrdiff_t>(before), left.end(), mark), left.end());
  if (left.size() != before) return false;
  if (diskPresent(mark) && (faultAt(mark) || diskUnlink(mark) != 0)) {
    left.push_back(mark);
    return false;
  }
  return true;
}

}  // namespace

bool packDeleteWasStopped(const PackPath& pack) {
  return isPackFolder(pack) && diskPresent(pack.disk() / kDeleteMark);
}

std::string stoppedDeleteMessage(const std::string& packName) {
  return "A delete of the Data Pack '" + packName +
         "' was stopped before it finished, so some of its files may be missing. Delete the "
         "Data Pack again to remove the rest of it.";
}

void finishInterruptedPackDeletes(const fs::path& gameFolder) {
  const fs::path realPacks = dataPacksDir(gameFolder).disk();
  bool removed = false;
  for (const fs::path& folder : gateHiddenFolders(realPacks)) {
    if (!hasDeletingMark(folder.filename().string())) continue;
    const PackLock lock(folder);  // a delete another copy is running now
    if (lock.busy()) continue;
    std::vector<fs::path> left;
    if (emptyAllButMark(folder, left)) removed = gateRemoveEmptyFolder(folder) || removed;
  }
  if (removed) syncFolder(realPacks);
  removeUnfinishedPacks(gameFolder);
}

std::string packRemovedMessage(const std::string& packName) {
  return "The Data Pack '" + packName + "' and all of its contents has been removed.";
}

PackDeletion deletePack(const fs::path& gameFolder, const std::string& packName) {
  PackDeletion result;
  const PackPath packs = dataPacksDir(gameFolder);
  const PackPath pack = packDir(gameFolder, PackText(packName));
  // The gate lets the pack through only as a real folder with no link on its
  // way, so its path is its real place.
  const fs::path realPacks = packs.disk();
  const fs::path realPack = pack.disk();
  // The copy holding the pack deletes only the folder it opened, never one
  // made under its name since.
  if (heldFolderMoved(realPack)) {
    result.message = kPackFolderMovedMessage;
    return result;
  }
  if (!isBareName(packName) || !isPackFolder(pack) || realPack.parent_path() != realPacks) {
    result.message = "The folder '" + packName +
                     "' is not a Data Pack folder inside your Data Packs folder, so nothing was "
                     "deleted.";
    return result;
  }
  // Held through the move aside: the lock goes with the folder.
  const PackLock lock(realPack);
  if (heldFolderMoved(realPack)) {  // swapped since the test above
    result.message = kPackFolderMovedMessage;
    return result;
  }
  if (lock.busy()) {
    result.message = lock.refusal();
    return result;
  }

  // A read-only "Data Packs" keeps its packs, as a read-only folder keeps its
  // files (the mode bits decide, so it holds for the superuser).
  if (!gateFolderWritable(realPacks)) {
    result.message = "The Data Pack '" + packName + "' was not deleted: the folder '" +
                     shownName(realPacks) + "' is read-only.";
    return result;
  }

  // The pack first leaves the list in one rename, under a hidden name of the
  // editor's own, so a kill midway never leaves half a pack to be opened.
  // Hidden folders left by such kills go first.
  finishInterruptedPackDeletes(gameFolder);
  // Without the mark (the pack's folder is read-only) the delete still goes
  // on: what stays is named to the user below.
  if (gateMakeMark(realPack / kDeleteMark)) syncFolder(realPack);
  const fs::path hidden = realPacks / ("." + realPack.filename().string() + std::string(kDeletingMark));
  const bool moved = !faultAt(realPack) && gateRenameFolder(realPack, hidden);
  if (moved) syncFolder(realPacks);
  const fs::path doomed = moved ? hidden : realPack;
  if (emptyAllButMark(doomed, result.left)) {
    if (faultAt(realPack) || !gateRemoveEmptyFolder(doomed)) {
      result.left.push_back(realPack);
      gateMakeMark(doomed / kDeleteMark);  // an empty folder left is no pack either
    }
  }
  if (moved && !result.left.empty()) {
    // What could not go stays where the user knows it, under the pack's name.
    gateRenameFolder(hidden, realPack);
    for (fs::path& entry : result.left)
      if (entry != realPack) entry = realPack / entry.lexically_relative(hidden);
  }
  if (moved) syncFolder(realPacks);
  if (result.left.empty()) {
    result.outcome = PackDeletion::Outcome::Complete;
    result.message = packRemovedMessage(packName);
    return result;
  }

  result.outcome = PackDeletion::Outcome::Partial;
  result.message = "The Data Pack '" + packName +
                   "' could not be removed completely. These items are still there:\r\n";
  for (std::size_t i = 0; i < result.left.size() && i < kMaxListed; ++i) {
    result.message += "\r\n" + shownPath(result.left[i], realPacks);
  }
  if (result.left.size() > kMaxListed)
    result.message += "\r\n... and " + std::to_string(result.left.size() - kMaxListed) + " more";
  return result;
}

}  // namespace editor
