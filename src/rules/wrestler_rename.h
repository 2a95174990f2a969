#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "pack/pack_model.h"
#include "pack/records.h"
#include "common/status.h"
#include "common/text_file.h"

namespace editor {

// Hashes a name held as any text, so a line can be looked up without a copy.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Old name to new name of every wrestler renamed since the roster was loaded.
// Each name met in a file is looked up once, so carrying renames costs the
// lines plus the renames, never their product.
using RenameMap = std::unordered_map<std::string, std::string, NameHash, std::equal_to<>>;

// The texts that stand for "nobody" in the lines a rename rewrites ("", "-",
// "NA", "None", "no", "Vacant", trimmed, any letter case).
bool isEmptyMarker(std::string_view text);

// Renames that cannot be carried apart: a name both given up and taken in
// this Save, or given up by two wrestlers (only `name` is set); or two
// wrestlers that would end with one name, `name`, by a rename or a trim (the
// one renamed, `first`, and the other, `second`, by the names the pack's
// files know them by).
struct RenameConflict {
  std::string name;
  std::string first, second;
  // Wrestlers who share the old name `name` would get different new names.
  bool sharedOldName = false;
};

struct RenamePlan {
  RenameMap renames;  // old names that are empty markers are left out
  std::optional<RenameConflict> conflict;  // such a plan is refused whole
};
RenamePlan planRenames(const std::vector<WrestlerRecord>& roster);
// The renames of a store, planned from the names as the wrestlers check
// stores them: trimmed of leading and trailing blanks.
RenamePlan planStoredRenames(const std::vector<WrestlerRecord>& roster);

// The refusal of a plan with a conflict.
std::string renameConflictMessage(const RenameConflict& conflict);

// The rules of one record, starting at `first`; lines past the end read as
// empty and are never added.
void renameTitleRecord(Lines& lines, std::size_t first, const RenameMap& renames);
void renameFeudRecord(Lines& lines, std::size_t first, const RenameMap& renames);
void renameAlterEgoRecord(Lines& lines, std::size_t first, const RenameMap& renames);
// The person lines of a promotion file.
void renamePersonLines(Lines& promotionFile, const RenameMap& renames);

// Every record of a whole file.
void renameTitlesFile(Lines& lines, const RenameMap& renames);
void renameFeudsFile(Lines& lines, const RenameMap& renames);
void renameAlterEgos(Lines& lines, const RenameMap& renames);

// Carries the renames into every "*.titles" file of the pack folder, every
// FedTable promotion file on disk with its feuds file, and the model's
// AlterEgos (written to "alteregos.qz1"). Every file is read and changed in
// memory first; a file that cannot be read stops it before anything is
// written. A failed write is named; files written before it stay written.
Status WrestlerRenamePropagation(PackModel& model, const RenameMap& renames);

}  // namespace editor
