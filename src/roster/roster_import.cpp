#include "roster/roster_import.h"

#include <algorithm>
#include <system_error>

#include "pack/main_data.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/text_file.h"
#include "roster/wrestler_handover.h"

namespace editor {
namespace fs = std::filesystem;

std::vector<std::string> importPackList(const fs::path& gameFolder, const std::string& openPack) {
  std::vector<std::string> packs;
  // A folder whose name the pack texts cannot hold cannot be read as a pack.
  for (ListedName& name : listSubfolders(dataPacksDir(gameFolder)))
    if (name.text && *name.text != openPack) packs.push_back(std::move(*name.text));
  std::stable_sort(packs.begin(), packs.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
  packs.insert(packs.begin(), kImportCancel);
  return packs;
}

ImportLoad loadImportedWrestlers(const fs::path& otherPack) {
  ImportLoad result;
  if (!findNoCase(otherPack, kWrestlersFileName)) {
    result.messages.push_back({MessageIcon::Warning, kImportNoWrestlersFile, ""});
    return result;
  }
  const std::optional<fs::path> mainData = findNoCase(otherPack, kMainDataFileName);
  if (!mainData) {
    result.messages.push_back({MessageIcon::Warning, kImportNoMainData, ""});
    return result;
  }
  result.found = true;
  const std::optional<std::string> bytes = readBytes(*mainData);
  result.olderForm = bytes && countLines(*bytes) == kMainDataLines13;
  if (result.olderForm)
    result.messages.push_back({MessageIcon::Information, kImportScenarioNotice, ""});
  result.load = WrestlersFileRead(otherPack, result.olderForm);
  if (result.load.accepted)
    result.messages.push_back({MessageIcon::Information, kImportDone, ""});
  else
    result.messages.insert(result.messages.end(), result.load.messages.begin(),
                           result.load.messages.end());
  return result;
}

std::vector<std::string> importablePictures(const fs::path& otherPack) {
  const fs::path people = peoplePicturesDir(otherPack);
  std::vector<std::string> names;
  for (const char* extension : {".jpg", ".gif", ".bmp"}) {
    std::vector<std::string> found = listFilesWithExtension(people, extension);
    names.insert(names.end(), found.begin(), found.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

Message copyImportedPictures(const fs::path& otherPack, const fs::path& thisPack,
                             const std::vector<std::string>& names) {
  const fs::path from = peoplePicturesDir(otherPack);
  const fs::path to = peoplePicturesDir(thisPack);
  std::string failed;
  for (const std::string& name : names) {
    if (findNoCase(to, name)) continue;  // never over a picture already there
    if (Status copied = copyFileAtomic(from / diskName(name), to / diskName(name)); !copied)
      failed += "\r\n" + copied.error();
  }
  if (failed.empty()) return {MessageIcon::Information, kImportPicturesCopied, ""};
  return {MessageIcon::Warning, "Some image files could not be copied:" + failed, ""};
}

}  // namespace editor
