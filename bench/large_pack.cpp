/*
 * Writes the large synthetic pack once into a fresh temporary game folder and hands out paths and
 * opened sessions into it. The constructor makes a uniquely named folder, writes the pack under
 * its "game" subfolder and throws if either step fails. The destructor removes the whole tree and
 * ignores errors. A separate list holds destroy callbacks and runs them newest first when asked.
 */
#include "large_pack.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/paths.h"
#include "lifecycle/pack_open.h"
#include "synthetic_pack.h"

namespace editor {
namespace fs = std::filesystem;

const LargePack& LargePack::get() {
  // A function-local static is built on the first call and destroyed at program exit, which is
  // when the folder is removed.
  static const LargePack pack;
  return pack;
}

LargePack::LargePack() {
  // mkdtemp rewrites the trailing XXXXXX in place, so the string's own writable buffer is passed.
  std::string tmpl = (fs::temp_directory_path() / "editor-bench-XXXXXX").string();
  if (::mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = tmpl;
  game_ = root_ / "game";
  SyntheticPackOptions options;
  options.name = name_;
  options.size = largeSyntheticPack();
  if (Status s = writeSyntheticPack(game_, options); !s) throw std::runtime_error(s.error());
}

LargePack::~LargePack() {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

editor::PackPath LargePack::packFolder() const {
  return editor::packDir(game_, editor::PackText(name_));
}

editor::PackPath LargePack::scratchPack(const std::string& name) const {
  const fs::path folder = game_ / "Data Packs" / name;
  // Anything left under this name is removed first, so each call yields an empty folder.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return editor::packDir(game_, editor::PackText(name));
}

Session LargePack::open() const {
  Session session;
  session.model.gameFolder = game_;
  if (!OpenPack(session, name_).opened) throw std::runtime_error("the pack did not open");
  return session;
}

namespace {
std::vector<std::function<void()>>& keptScreens() {
  static std::vector<std::function<void()>> kept;
  return kept;
}
}  // namespace

void destroyBeforeAppEnds(std::function<void()> destroy) { keptScreens().push_back(std::move(destroy)); }

void destroyKeptScreens() {
  auto& kept = keptScreens();
  while (!kept.empty()) {
    // The callback is taken off the list before it runs, so one it registers is run next.
    auto destroy = std::move(kept.back());
    kept.pop_back();
    destroy();
  }
}

}  // namespace editor
