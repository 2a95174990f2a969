#include "lifecycle/startup.h"

#include "common/file_gate.h"
#include "common/paths.h"
#include "common/text.h"

namespace editor {
namespace fs = std::filesystem;

namespace {
bool isFolder(const std::optional<PackPath>& path) { return path && isPackFolder(*path); }

bool isFile(const std::optional<PackPath>& path) { return path && isPackFile(*path); }

// A link of that name, in any letter case, right below the game folder.
std::optional<PackPath> linkNoCase(const PackPath& game, const char* name) {
  const PackPath exact = game / name;
  if (isLink(exact)) return exact;
  for (const fs::path& link : gateListLinks(game.disk(), /*toFoldersOnly=*/false))
    if (const auto text = nameText(link); text && equalNoCase(*text, name)) return PackPath::fromDisk(link);
  return std::nullopt;
}

// The folder of that name in the game folder, in any letter case. A link there
// (the folder kept on another drive) is the user's own set-up and is taken as
// the folder it leads to once acceptLink has taken it; one that leads to the
// game itself is named in `brokenLink`.
std::optional<PackPath> gameSubfolder(const fs::path& gameFolder, const char* name,
                                      std::optional<std::string>& brokenLink, bool& isLinkOut) {
  const PackPath game = PackPath::fromDisk(gameFolder);
  isLinkOut = false;
  if (auto found = findNoCase(game, name); isFolder(found)) return found;
  const auto link = linkNoCase(game, name);
  if (!link) return std::nullopt;
  // Taken as the user's folder, it would expose the game's own files.
  if (folderLinkReachesGame(link->disk())) {
    brokenLink = std::string("The '") + name +
                 "' folder of your Quazmire - Tollvane Edition folder is a link that leads to "
                 "that folder itself, to a folder holding it or to the system's top folder, so "
                 "nothing in it is listed.\r\n\r\nPlease make it lead to a folder of its own, "
                 "then reopen the Editor.";
    return std::nullopt;
  }
  isLinkOut = true;
  return link;
}

bool acceptLink(const PackPath& link, const char* name, std::optional<std::string>& brokenLink) {
  if (acceptFolderLink(link.disk())) return true;
  brokenLink = std::string("The '") + name +
               "' folder of your Quazmire - Tollvane Edition folder is a link that does not "
               "lead to a folder.\r\n\r\nPlease make it lead to the folder, then reopen the "
               "Editor.";
  return false;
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
  bool packsLinked = false, dataLinked = false;
  const auto dataPacks = gameSubfolder(gameFolder, kDataPacksFolder, brokenLink, packsLinked);
  if (!dataPacks) {
    result.stopMessage = brokenLink.value_or(kMisplacedEditorMessage);
    return result;
  }
  auto dataFolder = gameSubfolder(gameFolder, kDataFolder, brokenLink, dataLinked);
  if (dataFolder) {
    addGameDataFolder(dataFolder->disk());  // the gate keeps it whole from here on, however reached
    // Packs there would be the game's own files, or the game's files packs:
    // judged before either link counts as a folder of the game.
    if (gateFolderHolds(dataPacks->disk(), dataFolder->disk()) ||
        gateFolderHolds(dataFolder->disk(), dataPacks->disk()) ||
        gateFolderHolds(dataPacks->disk(), gameFolder)) {
      result.stopMessage = kDataPacksReachGameMessage;
      return result;
    }
  }
  if (packsLinked && !acceptLink(*dataPacks, kDataPacksFolder, brokenLink)) {
    result.stopMessage = brokenLink;
    return result;
  }
  if (dataFolder && dataLinked && !acceptLink(*dataFolder, kDataFolder, brokenLink)) dataFolder.reset();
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
