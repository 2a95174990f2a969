#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "common/paths.h"
#include "ui/session.h"

namespace editor {

// The large synthetic pack every benchmark works on, written once per process
// into a temporary game folder that is removed at exit.
class LargePack {
 public:
  static const LargePack& get();

  const std::filesystem::path& gameFolder() const { return game_; }
  const std::string& name() const { return name_; }
  editor::PackPath packFolder() const;

  // A session with the pack opened; throws when it does not open.
  Session open() const;

  // A new empty pack folder of that name beside the large pack, which the
  // gate accepts (a folder below no game folder is refused by every read).
  editor::PackPath scratchPack(const std::string& name) const;

  LargePack(const LargePack&) = delete;
  LargePack& operator=(const LargePack&) = delete;
  ~LargePack();

 private:
  LargePack();
  std::filesystem::path root_, game_;
  std::string name_ = "Large Pack";
};

// Screens a screen benchmark keeps across its cases must be gone before the
// application: main destroys what was handed here, in reverse order, first.
void destroyBeforeAppEnds(std::function<void()> destroy);
void destroyKeptScreens();

}  // namespace editor
