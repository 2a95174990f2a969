/*
 * Surveys every text file of a pack folder and sorts what it finds into errors and warnings. Files
 * of the pack's own kinds are recognised by lowered name or extension; their read failures and
 * misreads become errors, while other text files only ever add warnings. Entries that are not
 * plain files but stand where own files belong are reported first. Readable files then follow in
 * name order.
 */
#include "pack/pack_file_reads.h"

#include <algorithm>
#include <set>

#include "common/text.h"
#include "common/text_file.h"
#include "pack/alter_egos_file.h"
#include "pack/main_data.h"
#include "pack/promotion_file.h"
#include "pack/promrel_file.h"
#include "pack/venues_file.h"

namespace editor {

namespace {

constexpr const char* kOwnFiles[] = {kPromRelFileName, kAlterEgosFileName, kVenuesFileName,
                                     kMainDataFileName, kScenarioFileName};
constexpr const char* kOwnExtensions[] = {kPreGameHistoryFileExtension, kRecapFileExtension};

// The name is lowered before the exact match against kOwnFiles and the suffix match against
// kOwnExtensions, so a mixed-case name can still count as own.
bool isOwnKind(const std::string& name) {
  const std::string lower = toLower(name);
  for (const char* own : kOwnFiles)
    if (lower == own) return true;
  for (const char* ext : kOwnExtensions)
    if (lower.ends_with(ext)) return true;
  return false;
}

}  // namespace

PackFileFindings packFileFindings(const PackPath& folder,
                                  const std::vector<std::string>& readElsewhere) {
  std::set<std::string> elsewhere;
  // Lowered once here so each listed file can be matched against readElsewhere regardless of case.
  for (const std::string& name : readElsewhere) elsewhere.insert(toLower(name));
  PackFileFindings found;

  // What stands in the place of one of the pack's own files but is no plain
  // file (a folder, a pipe) is never listed as a file, and never passed by.
  std::vector<PackPath> odd;
  // Each own name is looked up in any letter case; a plain file found this way is left for the
  // listing below.
  for (const char* own : kOwnFiles)
    if (auto path = findOrOtherNoCase(folder, PackText(own)); path && !isPackFile(*path))
      odd.push_back(std::move(*path));
  for (const char* ext : kOwnExtensions)
    for (const std::string& name : listNonFilesWithExtension(folder, ext))
      odd.push_back(folder / PackText(name));
  for (const PackPath& path : odd) found.errors.push_back(noFileMessage(path));

  std::vector<ListedName> files = listPackFiles(folder);
  // Drops names with no text form, names that are not text files, and those read elsewhere, which
  // guarantees that the sort can dereference text.
  std::erase_if(files, [&](const ListedName& f) {
    return !f.text || !isPackTextFileName(*f.text) || elsewhere.count(toLower(*f.text)) != 0;
  });
  std::sort(files.begin(), files.end(),
            [](const ListedName& a, const ListedName& b) { return *a.text < *b.text; });
  for (const ListedName& file : files) {
    const bool own = isOwnKind(*file.text);
    std::string error;
    const auto bytes = readFileBytes(file.onDisk, &error);
    if (!bytes) {
      (own ? found.errors : found.warnings).push_back(std::move(error));
      continue;
    }
    // Misreads are checked only for own kinds, but byte-mark warnings below apply to every file.
    if (own)
      if (const Misread why = misreadOf(*bytes, *file.text); why != Misread::None)
        found.errors.push_back(misreadMessage(file.onDisk, why, countLines(*bytes)));
    if (std::string marks = byteWarning(*bytes, *file.text); !marks.empty())
      found.warnings.push_back(std::move(marks));
  }
  return found;
}

}  // namespace editor
