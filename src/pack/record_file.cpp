#include "pack/record_file.h"

#include <system_error>

#include "common/paths.h"

namespace editor {

std::string incompleteRecordFileMessage(const std::string& fileName, std::size_t lineCount,
                                        std::size_t recordLines) {
  return "The file '" + fileName + "' has " + std::to_string(lineCount) +
         " lines, which is not a whole number of records of " + std::to_string(recordLines) +
         " lines. Its last record is incomplete.";
}

std::filesystem::path packFilePath(const std::filesystem::path& folder, const std::string& name) {
  if (auto found = findNoCase(folder, name)) return *found;
  return folder / diskName(name);
}

Status deletePackFile(const std::filesystem::path& folder, const std::string& name) {
  namespace fs = std::filesystem;
  if (!isBareName(name)) return Status::failure("'" + name + "' is not a valid file name.");
  const fs::path path = packFilePath(folder, name);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) return {};
  if (!fs::remove(path, ec) || ec)
    return Status::failure("The file '" + name + "' could not be deleted" +
                           (ec ? " (" + ec.message() + ")" : std::string()) + ".");
  return {};
}

}  // namespace editor
