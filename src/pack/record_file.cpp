#include "pack/record_file.h"

#include <system_error>

#include "common/paths.h"

namespace editor {

PackPath packFilePath(const PackPath& folder, const PackText& name) {
  return entryNoCase(folder, name);
}

Status deleteEmptiedFile(const PackPath& folder, const PackText& name) {
  if (!isBareName(name.bytes()))
    return Status::failure("'" + name.bytes() + "' is not a valid file name.");
  if (Status whole = changeableAsRead(packFilePath(folder, name).disk()); !whole) return whole;
  return deletePackFile(folder, name);
}

Status deletePackFile(const PackPath& folder, const PackText& name) {
  if (!isBareName(name.bytes()))
    return Status::failure("'" + name.bytes() + "' is not a valid file name.");
  const auto path = findNoCase(folder, name);
  return path ? removePackFile(*path) : Status();
}

}  // namespace editor
