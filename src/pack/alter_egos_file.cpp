/*
 * Reads and writes the pack's alter egos file as bare lines. The reader tells a missing entry from
 * one it cannot read, then keeps every line along with the line-ending and byte-mark findings. The
 * writer hands the lines to the shared saver.
 */
#include "pack/alter_egos_file.h"

#include <system_error>

#include "pack/record_file.h"

namespace editor {
namespace fs = std::filesystem;

Lines alterEgosFromBytes(std::string_view bytes) { return splitLines(bytes); }

AlterEgosFile readAlterEgosFile(const PackPath& packFolder) {
  AlterEgosFile file;
  const fs::path path = packFilePath(packFolder, kAlterEgosFileName);
  if (!isPackEntry(path)) {
    // A pipe or a device in its place is named, never taken for no file.
    if (isOtherEntry(path)) {
      file.exists = true;
      file.status = Status::failure(misreadMessage(path, Misread::NotAFile));
    }
    return file;
  }
  // From here a plain file stands at the path, so any read failure becomes a status rather than a
  // missing file.
  file.exists = true;
  std::string error;
  const auto bytes = readFileBytes(path, &error);
  if (!bytes) {
    file.status = Status::failure(error);
    return file;
  }
  // Lines are kept whatever their count, and the warnings found alongside never stop the read.
  file.lines = alterEgosFromBytes(*bytes);
  file.loneLineFeeds = hasLoneLineFeed(*bytes);
  file.warning = byteWarning(*bytes, kAlterEgosFileName);
  return file;
}

SaveResult writeAlterEgosFile(const PackPath& packFolder, const Lines& alterEgos) {
  return saveLines(packFilePath(packFolder, kAlterEgosFileName), alterEgos);
}

}  // namespace editor
