#include "lifecycle/pack_deletion.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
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

// Empties the folder, the mark last; true when the folder is empty. What went
// (the mark not counted) is added to `removed`.
bool emptyAllButMark(const fs::path& folder, std::vector<fs::path>& left, std::size_t& removed) {
  const std::size_t before = left.size();
  const fs::path mark = folder / kDeleteMark;
  gateEmptyFolder(folder, left, &removed, mark);
  if (left.size() != before) return false;
  if (diskPresent(mark) && (faultAt(mark) || diskUnlink(mark) != 0)) {
    left.push_back(mark);
    return false;
  }
  return true;
}

// The items of a message, at most kMaxListed, each as seen from "Data Packs".
std::string listed(const std::vector<fs::path>& items, const fs::path& realPacks) {
  std::string text;
  for (std::size_t i = 0; i < items.size() && i < kMaxListed; ++i) text += "\r\n" + shownPath(items[i], realPacks);
  if (items.size() > kMaxListed) text += "\r\n... and " + std::to_string(items.size() - kMaxListed) + " more";
  return text;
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
    std::size_t gone = 0;
    if (emptyAllButMark(folder, left, gone)) removed = gateRemoveEmptyFolder(folder) || removed;
  }
  // Unsynced, what went may come back after a power loss, hidden as it is
  // now, and goes again on the next run.
  if (removed) (void)syncFolder(realPacks);
  removeUnfinishedPacks(gameFolder);
}

std::vector<ListedPack> listDataPacks(const fs::path& gameFolder) {
  finishInterruptedPackDeletes(gameFolder);
  std::vector<ListedPack> packs;
  for (ListedName& name : listSubfolders(dataPacksDir(gameFolder))) {
    const bool damaged = packDeleteWasStopped(name.onDisk);
    packs.push_back({std::move(name), damaged});
  }
  return packs;
}

std::string listedPackText(const std::string& name, bool damaged) {
  return damaged ? name + kStoppedDeleteListMark : name;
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
  // The mark stands before anything goes, so a kill leaves a marked pack. A
  // mark of an earlier stopped delete stays marked whatever this one does.
  const fs::path mark = realPack / kDeleteMark;
  const bool markedBefore = diskPresent(mark);
  Status marked = gateMakeMark(mark);
  if (marked) {
    if (Status synced = syncFolder(realPack); !synced) {
      // Unsynced, the mark may be lost with a power loss while the pack goes:
      // stopped as a save stops at a failed write.
      if (!markedBefore) diskUnlink(mark);
      result.message = synced.error() + "\r\n\r\nNothing of the Data Pack '" + packName + "' was deleted.";
      return result;
    }
  }
  // Without the mark (its folder is read-only, or something else stands in
  // its place) the delete still goes on: the mark's failure is told below.

  Status unsynced;  // the first folder sync that failed
  const auto sync = [&](const fs::path& folder) {
    if (Status synced = syncFolder(folder); !synced && unsynced) unsynced = synced;
  };
  const fs::path hidden = realPacks / ("." + realPack.filename().string() + std::string(kDeletingMark));
  const bool moved = !faultAt(realPack) && gateRenameFolder(realPack, hidden);
  if (moved) sync(realPacks);
  // Only the folder this delete moved aside, or the pack's own where the move failed.
  const fs::path doomed = moved ? hidden : realPack;
  std::size_t removed = 0;
  bool gone = false;
  if (emptyAllButMark(doomed, result.left, removed)) {
    gone = !faultAt(realPack) && gateRemoveEmptyFolder(doomed);
    if (!gone) result.left.push_back(doomed);
  }
  if (gone) {
    if (moved) sync(realPacks);
    if (unsynced) {
      result.outcome = PackDeletion::Outcome::Complete;
      result.message = packRemovedMessage(packName);
    } else {
      result.outcome = PackDeletion::Outcome::Unsynced;
      result.message = unsynced.error() + "\r\n\r\nEvery file of the Data Pack '" + packName +
                       "' has been deleted, but the delete may not last a power loss; if the Data "
                       "Pack is listed again, delete it again.";
    }
    return result;
  }

  // What could not go stays where the user knows it, under the pack's name,
  // but never where another folder of that name stands now.
  bool putBack = !moved;
  std::string backReason;
  if (moved) {
    putBack = gateRenameFolder(hidden, realPack, &backReason);
    if (putBack) sync(realPacks);
  }
  if (moved && putBack)
    for (fs::path& entry : result.left)
      entry = entry == hidden ? realPack : realPack / entry.lexically_relative(hidden);
  const std::string notPutBack =
      putBack ? std::string()
              : "\r\n\r\nIt could not be put back under its name (" + backReason +
                    "), so it is no longer listed: it stays in the hidden folder '" + shownName(hidden) +
                    "' of the folder '" + shownName(realPacks) + "'.";
  const fs::path placedMark = (putBack ? realPack : hidden) / kDeleteMark;

  if (removed == 0) {
    // Nothing went: the pack is as whole as before, so this delete's mark goes.
    std::string markKept;
    if (!markedBefore && diskPresent(placedMark)) {
      const int error = faultAt(placedMark) ? EACCES : diskUnlink(placedMark) != 0 ? errno : 0;
      if (error)
        markKept = "\r\n\r\nThe mark '" + shownName(placedMark) + "' could not be removed (" +
                   std::strerror(error) + "), so the Data Pack is listed as damaged.";
      else if (putBack)
        sync(realPack);
    }
    result.message = "Nothing of the Data Pack '" + packName +
                     "' was deleted: these items could not be removed:\r\n" + listed(result.left, realPacks) +
                     notPutBack + markKept;
    // Its move aside and back may not last: after a power loss it could stand
    // hidden, where the next list's clean-up takes it for a delete to finish.
    if (moved && !unsynced)
      result.message += "\r\n\r\n" + unsynced.error() +
                        " After a power loss the Data Pack may be gone from the list; please check it.";
    return result;
  }

  // Part of the pack went: what stays under its name is marked, an emptied
  // folder too, so it is listed as damaged and never opens as a whole pack.
  if (putBack && !diskPresent(realPack / kDeleteMark)) {
    marked = gateMakeMark(realPack / kDeleteMark);
    if (marked) sync(realPack);
  }
  result.outcome = PackDeletion::Outcome::Partial;
  result.message = "The Data Pack '" + packName + "' could not be removed completely. These items are still there:\r\n" +
                   listed(result.left, realPacks) + notPutBack;
  if (putBack && !diskPresent(realPack / kDeleteMark))
    result.message += "\r\n\r\n" + marked.error() + " It is not listed as damaged, though part of it was deleted.";
  if (!unsynced) result.message += "\r\n\r\n" + unsynced.error() + " What was deleted may not last a power loss.";
  return result;
}

}  // namespace editor
