#include "pack/record_file.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "common/paths.h"
#include "common/text.h"

namespace editor {

PackPath packFilePath(const PackPath& folder, const PackText& name) {
  // A pipe in another letter case holds the file's place as much as a file
  // does: taken for missing, a new file would be written beside it.
  return findOrOtherNoCase(folder, name).value_or(folder / name);
}

Status deleteEmptiedFile(const PackPath& folder, const PackText& name, bool anyCase) {
  return deletePackFile(folder, name, DeleteWhy::ListEmptied, anyCase);
}

Status deletePackFile(const PackPath& folder, const PackText& name, DeleteWhy why, bool anyCase) {
  if (!isBareName(name.bytes()))
    return Status::failure("'" + name.bytes() + "' is not a valid file name.");
  const auto path = anyCase ? findOrOtherNoCase(folder, name) : std::optional<PackPath>(folder / name);
  return path ? removePackFile(*path, why) : Status();
}

}  // namespace editor
