#pragma once
#include "common/paths.h"
#include <filesystem>
#include <string>
#include <vector>

#include "common/message.h"
#include "lifecycle/pack_deletion.h"
#include "pack/pack_model.h"

namespace editor {

// The import dialogue's stage, shown by the caption of the list's TotalsLabel.
enum class ImportStage { Off, PackChoice, PromotionChoice, EmptyPack };
const char* importStageCaption(ImportStage stage);

inline constexpr const char* kImportBack = "- Back";
inline constexpr const char* kImportFailedTitle = "Import Failed";
inline constexpr const char* kImportRefused = "There is already a promotion with those initials in this Data Pack!";
inline constexpr const char* kPromotionImportDone = "Promotion imported successfully.";

// The game folder's other packs (never the open one), unsorted, damaged ones
// marked as the title screen marks them.
std::vector<PackChoice> importablePacks(const PackModel& model);

// One promotion file of the chosen pack: its name and first line.
struct ImportSource {
  std::string fileName;
  std::string initials;
};
// Every "*.fed" of the pack folder (any letter case), in listing order; an
// empty or unreadable file has the empty text as its first line.
std::vector<ImportSource> importablePromotions(const PackPath& sourcePack);
// The last source whose first line equals the initials exactly.
const ImportSource* importSourceFor(const std::vector<ImportSource>& sources, const std::string& initials);

// "Import the promotion '<initials>' from Data Pack '<pack>'?"
std::string importQuestion(const std::string& initials, const std::string& packName);

// The name the promotion's file takes in the open pack: its name in the other
// pack without the prefix that pack's open would strip.
std::string importedFileName(const ImportSource& source);

// True when the open pack already holds the file name (as it is imported; any letter case, on disk
// or in the FedTable) or the initials (a file's first line exactly, a row's
// initials compared trimmed).
bool importRefused(const PackModel& model, const ImportSource& source);

struct PromotionImport {
  bool rowAdded = false;
  std::string failure;                // its files could not be written: nothing changed
  std::vector<std::string> problems;  // pictures of the other pack that could not be read
};

// Copies the promotion file, upgraded where it is old, with its championships
// file when this pack has none of that name, and the pictures its lines and its
// championships name, as one change; then appends its FedTable row. A picture
// that cannot be written fails the change; one the other pack cannot give is a
// problem, and the import goes on without it.
PromotionImport importPromotion(PackModel& model, const PackPath& sourcePack,
                                const ImportSource& source);

}  // namespace editor
