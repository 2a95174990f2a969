#pragma once
#include <filesystem>

namespace editor {

// A fresh folder under the system's temporary folder, removed with its contents.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The bundled demo game folder of the source tree.
std::filesystem::path demoGameSource();

// A writable copy of the demo game folder inside `dir`; returns the game folder.
std::filesystem::path copyDemoGame(const std::filesystem::path& dir);

}  // namespace editor
