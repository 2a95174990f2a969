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
    Refused,   // not a pack folder of this game: nothing was touched
    Partial,   // some entries could not be removed; the rest is gone
    Complete,  // the folder and everything in it is gone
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

// Removes what a pack delete that was killed midway left in "Data Packs": its
// hidden folder, already out of the list, whose pack the user chose to delete;
// and what a creation cut short left (removeUnfinishedPacks).
// Run before the pack list is built and before each delete.
void finishInterruptedPackDeletes(const std::filesystem::path& gameFolder);

// Removes the pack's folder with everything in it, hidden entries included.
// Works only on a real folder directly inside the game's "Data Packs" folder;
// links inside it are removed as links, never followed, so nothing outside the
// pack's folder is touched. Goes on past what it cannot remove.
PackDeletion deletePack(const std::filesystem::path& gameFolder, const std::string& packName);

}  // namespace editor
