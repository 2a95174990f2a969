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

PackPath packFilePath(const PackPath& folder, const PackText& name) {
  return entryNoCase(folder, name);
}

Status deletePackFile(const PackPath& folder, const PackText& name) {
  if (!isBareName(name.bytes()))
    return Status::failure("'" + name.bytes() + "' is not a valid file name.");
  const auto path = findNoCase(folder, name);
  return path ? removePackFile(*path) : Status();
}

}  // namespace editor
