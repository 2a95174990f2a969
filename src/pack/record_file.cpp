#include "pack/record_file.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "common/paths.h"
#include "common/text.h"

namespace editor {

PackPath packFilePath(const PackPath& folder, const PackText& name) {
  return entryNoCase(folder, name);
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

std::vector<std::string> packByteWarnings(const PackPath& folder,
                                          const std::vector<std::string>& readElsewhere) {
  std::set<std::string> elsewhere;
  for (const std::string& name : readElsewhere) elsewhere.insert(toLower(name));
  std::vector<ListedName> files = listPackFiles(folder);
  std::erase_if(files, [&](const ListedName& f) {
    return !f.text || !isPackTextFileName(*f.text) || elsewhere.count(toLower(*f.text)) != 0;
  });
  std::sort(files.begin(), files.end(),
            [](const ListedName& a, const ListedName& b) { return *a.text < *b.text; });
  std::vector<std::string> warnings;
  for (const ListedName& file : files) {
    const auto bytes = readBytes(file.onDisk);
    if (!bytes) continue;  // what cannot be read is named by the step that reads it
    if (std::string marks = byteWarning(*bytes, *file.text); !marks.empty())
      warnings.push_back(std::move(marks));
  }
  return warnings;
}

}  // namespace editor
