/*
 * Builds the message for a record file whose line count does not divide into whole records, and
 * finds or deletes a pack file in a folder by name.
 */
#include "common/record_file.h"

#include <system_error>

#include "common/pack_change.h"
#include "common/paths.h"

namespace editor {

std::string incompleteRecordFileMessage(const std::string& fileName, std::size_t lineCount,
                                        std::size_t recordLines) {
  return "The file '" + fileName + "' has " + std::to_string(lineCount) +
         " lines, which is not a whole number of records of " + std::to_string(recordLines) +
         " lines. Its last record is incomplete.";
}

std::filesystem::path packFilePath(const std::filesystem::path& folder, const std::string& name) {
  // An entry that findNoCase returns wins; otherwise the path is built from diskName, and that
  // file may not exist yet.
  if (auto found = findNoCase(folder, name)) return *found;
  return folder / diskName(name);
}

Status deletePackFile(const std::filesystem::path& folder, const std::string& name) {
  // The name is checked first, so a rejected name never reaches packFilePath or removePackEntry.
  if (!isBareName(name)) return Status::failure("'" + name + "' is not a valid file name.");
  return removePackEntry(packFilePath(folder, name), notDeletedMessage(name));
}

}  // namespace editor
