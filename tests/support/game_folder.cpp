/*
 * Writes game files with CR LF line ends and lays out a game folder, copying the demo main data
 * when there is one. Any failed write throws runtime_error naming the file.
 */
#include "support/game_folder.h"

#include <fstream>
#include <stdexcept>

#include "common/paths.h"
#include "support/temp_dir.h"

namespace editor {
namespace fs = std::filesystem;

void writeGameFile(const fs::path& file, const std::vector<std::string>& lines) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // Each line, the last one included, ends in CR LF, so an empty list makes an empty file.
  for (const std::string& line : lines) out << line << "\r\n";
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

fs::path makeGameFolder(const fs::path& folder, const GameFolderParts& parts) {
  fs::create_directories(folder);
  if (parts.dataPacks) {
    fs::create_directories(dataPacksDir(folder));
    // Pack folders are made only when dataPacks is set; otherwise packs is ignored.
    for (const std::string& pack : parts.packs) fs::create_directories(packDir(folder, PackText(pack)));
  }
  if (parts.mainData) {
    const fs::path target = defaultMainDataPath(folder);
    fs::create_directories(target.parent_path());
    const fs::path demo = defaultMainDataPath(demoGameSource());
    // When the demo has no main data, a one-line placeholder is written so that the file exists
    // either way.
    if (fs::exists(demo)) {
      fs::copy_file(demo, target, fs::copy_options::overwrite_existing);
    } else {
      std::ofstream out(target, std::ios::binary);
      out << "placeholder\r\n";
      if (!out) throw std::runtime_error("cannot write " + target.string());
    }
  }
  return folder;
}

}  // namespace editor
