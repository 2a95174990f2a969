#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace editor {

// A bare game folder inside `parent`: "Data Packs" holding the named empty pack
// folders, and "Data/maindata.qz1" (a copy of the demo game's when it has one).
struct GameFolderParts {
  bool dataPacks = true;
  bool mainData = true;
  std::vector<std::string> packs;
};
std::filesystem::path makeGameFolder(const std::filesystem::path& folder,
                                     const GameFolderParts& parts = {});

// Puts one of the game's own files in place, each line ended by CR LF. The
// editor never changes the game's "Data" folder, so a test writes it itself.
void writeGameFile(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace editor
