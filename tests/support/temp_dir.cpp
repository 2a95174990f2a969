#include "support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/file_gate.h"

namespace editor {
namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string tmpl = (fs::temp_directory_path() / "editor-test-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
  // The gate refuses a path below no game folder: a test's folder is one.
  addGameFolder(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

fs::path demoGameSource() {
  const fs::path source = fs::path(EDITOR_SOURCE_DIR) / "data" / "demo-game";
  addGameFolder(source);  // read in place by some tests
  return source;
}

fs::path copyDemoGame(const fs::path& dir) {
  const fs::path game = dir / "game";
  fs::copy(demoGameSource(), game, fs::copy_options::recursive);
  // The ".keep" files only hold empty folders in the repository; a user's
  // copy of the game has none (a hidden name is no pack entry).
  std::vector<fs::path> keeps;
  for (const auto& entry : fs::recursive_directory_iterator(game))
    if (entry.path().filename() == ".keep") keeps.push_back(entry.path());
  for (const fs::path& keep : keeps) fs::remove(keep);
  return game;
}

}  // namespace editor
