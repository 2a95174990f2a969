#include "lifecycle/startup.h"

#include "common/file_gate.h"
#include "common/paths.h"
#include "common/text.h"

namespace editor {
namespace fs = std::filesystem;

namespace {
bool isFolder(const std::optional<PackPath>& path) { return path && isPackFolder(*path); }

bool isFile(const std::optional<PackPath>& path) { return path && isPackFile(*path); }

// The folder of that name in the game folder. A link there (the folder kept on
// another drive) is the user's own set-up and is taken as the folder it leads
// to; one that leads to no folder is named in `brokenLink`.
std::optional<PackPath> gameSubfolder(const fs::path& gameFolder, const char* name,
                                      std::optional<std::string>& brokenLink) {
  const PackPath game = PackPath::fromDisk(gameFolder);
  if (auto found = findNoCase(game, name); isFolder(found)) return found;
  const PackPath exact = game / name;
  if (isLink(exact)) {
    // Taken as the user's folder, it would expose the game's own files.
    if (folderLinkReachesGame(exact)) {
      brokenLink = std::string("The '") + name +
                   "' folder of your Quazmire - Tollvane Edition folder is a link that leads to "
                   "that folder itself, to a folder holding it or to the system's top folder, so "
                   "nothing in it is listed.\r\n\r\nPlease make it lead to a folder of its own, "
                   "then reopen the Editor.";
      return std::nullopt;
    }
    if (acceptFolderLink(exact)) return exact;
    brokenLink = std::string("The '") + name +
                 "' folder of your Quazmire - Tollvane Edition folder is a link that does not "
                 "lead to a folder.\r\n\r\nPlease make it lead to the folder, then reopen the "
                 "Editor.";
  }
  return std::nullopt;
}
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
  std::optional<std::string> brokenLink;
  if (!gameSubfolder(gameFolder, kDataPacksFolder, brokenLink)) {
    result.stopMessage = brokenLink.value_or(kMisplacedEditorMessage);
    return result;
  }
  const auto dataFolder = gameSubfolder(gameFolder, kDataFolder, brokenLink);
  if (!dataFolder || !isFile(findNoCase(*dataFolder, "maindata.qz1"))) {
    result.stopMessage = brokenLink.value_or(kNoDefaultMainDataMessage);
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
