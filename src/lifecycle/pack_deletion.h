#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "common/paths.h"

namespace editor {

inline constexpr const char* kDeletePackQuestion =
    "Are you sure you want to delete this Data Pack and everything contained within it?";

// "The Data Pack '<name>' and all of its contents has been removed."
std::string packRemovedMessage(const std::string& packName);

struct PackDeletion {
  enum class Outcome {
    Refused,   // not a pack folder of this game, or nothing of it could go: nothing was deleted
    Partial,   // some entries could not be removed; the rest is gone
    Complete,  // the folder and everything in it is gone
    Unsynced,  // everything is gone, but a folder sync failed: it may not last a power loss
  };
  Outcome outcome = Outcome::Refused;
  std::string message;                   // what to tell the user
  std::vector<std::filesystem::path> left;  // entries that could not be removed
};

// Shown after the name of a pack in the pack list whose delete was stopped.
inline constexpr const char* kStoppedDeleteListMark = " (damaged)";

// Whether a delete of the pack was stopped part way (killed, or unable to
// remove everything): what is left of it is no whole pack.
bool packDeleteWasStopped(const PackPath& pack);
// What the pack's open says of such a pack.
std::string stoppedDeleteMessage(const std::string& packName);

// A pack folder of "Data Packs" as every list of packs offers it.
struct ListedPack {
  ListedName folder;
  bool damaged = false;  // a delete of it was stopped (packDeleteWasStopped)
};
// The pack folders of "Data Packs", unsorted, once what killed deletes left
// is cleared (finishInterruptedPackDeletes): the one listing behind the title
// screen's list and every import's.
std::vector<ListedPack> listDataPacks(const std::filesystem::path& gameFolder);
// A pack's name as a list shows it: marked with kStoppedDeleteListMark when damaged.
std::string listedPackText(const std::string& name, bool damaged);
// A pack an import list offers, by its pack text.
struct PackChoice {
  std::string name;
  bool damaged = false;
  std::string shown() const { return listedPackText(name, damaged); }
};

// Removes what a pack delete that was killed midway left in "Data Packs": its
// hidden folder, already out of the list, whose pack the user chose to delete;
// and what a creation cut short left (removeUnfinishedPacks).
// Run before the pack list is built and before each delete.
void finishInterruptedPackDeletes(const std::filesystem::path& gameFolder);

// Removes the pack's folder with everything in it, hidden entries included.
// Works only on a real folder directly inside the game's "Data Packs" folder;
// links inside it are removed as links, never followed, so nothing outside the
// pack's folder is touched. Goes on past what it cannot remove. The pack is
// left marked (packDeleteWasStopped) only when part of it went; a delete that
// removed nothing leaves it as it was and says so (Refused).
PackDeletion deletePack(const std::filesystem::path& gameFolder, const std::string& packName);

}  // namespace editor
