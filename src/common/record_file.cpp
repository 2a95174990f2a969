#include "common/record_file.h"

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

}  // namespace editor
