#include "lifecycle/startup.h"

#include "common/file_gate.h"
#include "common/paths.h"
#include "common/text.h"

namespace editor {
namespace fs = std::filesystem;

namespace {
bool isFolder(const std::optional<PackPath>& path) { return path && isPackFolder(*path); }

bool isFile(const std::optional<PackPath>& path) { return path && isPackFile(*path); }
}  // namespace

bool underProgramFiles(std::string_view fullPath, char separator) {
  const std::string sep(1, separator);
  return wildcardMatch(fullPath, "*" + sep + "Program Files" + sep + "*") ||
         wildcardMatch(fullPath, "*" + sep + "Program Files (*");
}

StartupCheck checkStartup(const fs::path& gameFolder) {
  StartupCheck result;
  addGameFolder(gameFolder);
  // The game ignores letter case in file names, so a match in other case counts.
  if (!isFolder(findNoCase(PackPath::fromDisk(gameFolder), kDataPacksFolder))) {
    result.stopMessage = kMisplacedEditorMessage;
    return result;
  }
  const auto dataFolder = findNoCase(PackPath::fromDisk(gameFolder), kDataFolder);
  if (!isFolder(dataFolder) || !isFile(findNoCase(*dataFolder, "maindata.qz1"))) {
    result.stopMessage = kNoDefaultMainDataMessage;
    return result;
  }
  std::error_code ec;
  fs::path full = fs::absolute(gameFolder, ec).lexically_normal();
  // "Game/." and "Game/" name the folder "Game" itself.
  if (!full.has_filename() && full.has_relative_path()) full = full.parent_path();
  result.programFilesWarning =
      !ec && underProgramFiles(full.native(), static_cast<char>(fs::path::preferred_separator));
  return result;
}

}  // namespace editor
