#pragma once
#include "common/paths.h"
#include <filesystem>
#include <string>
#include <vector>

#include "common/message.h"
#include "lifecycle/pack_deletion.h"
#include "pack/pack_model.h"
#include "pack/wrestlers_file.h"

namespace editor {

inline constexpr const char* kImportPrompt = "Import the 'wrestlers.qz1' file from which Data Pack?";
inline constexpr const char* kImportNoWrestlersFile =
    "No wrestlers.qz1 file found in the selected Data Pack.";
inline constexpr const char* kImportNoMainData =
    "No maindata.qz1 file found in the selected Data Pack. This is required in order to import "
    "the wrestlers.qz1 file correctly.";
inline constexpr const char* kImportScenarioNotice =
    "The Data Pack Editor has identified this Data Pack as a Quazmire 1.3 Scenario.\r\n\r\n"
    "The wrestlers.qz1 file will be imported and converted into the Quazmire: Tollvane Edition "
    "format.";
inline constexpr const char* kWrestlersImportDone = "wrestlers.qz1 file imported successfully.";
inline constexpr const char* kImportPicturesCopied = "Image files copied successfully.";

// The pack list: "- Cancel", then every other folder of "Data Packs" (names
// as the system spells them, damaged ones marked as the title screen marks
// them), in list order.
std::vector<PackChoice> importPackList(const std::filesystem::path& gameFolder,
                                       const std::string& openPack);

struct ImportLoad {
  bool found = false;       // false: a file is missing; `messages` says which
  bool olderForm = false;   // the other pack is a 1.3 scenario
  WrestlersLoadResult load;  // the records, or the locator's report
  Messages messages;        // in the order to show
};
// Steps of the import up to the load: both files found in any letter case,
// the 1.3 test by the other main data file's line count, the load itself.
ImportLoad loadImportedWrestlers(const PackPath& otherPack);

// The other pack's pictures: regular files of its "Images/People" ending in
// ".jpg", ".gif" or ".bmp" in any letter case.
std::vector<std::string> importablePictures(const PackPath& otherPack);

// The import's writes as one change: the pictures chosen to be copied (none
// when the user declined) and, when the load was accepted, the wrestlers
// file. A failure changes no file, unless the change is left pending (then it
// is finished before the next read or write). The messages to show.
// `*made` turns false when no file changed (refused or failed): the roster
// goes back to what it was before.
Messages writeImport(PackModel& model, const PackPath& otherPack,
                     const std::vector<std::string>& pictures, bool writeWrestlers,
                     bool* made = nullptr);

// Copies the pictures into this pack's People folder, never over a file that is
// there in any letter case. The message to show: success, or what was not copied.
Message copyImportedPictures(const PackPath& otherPack,
                             const PackPath& thisPack,
                             const std::vector<std::string>& names);

}  // namespace editor
