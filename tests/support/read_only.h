#pragma once
#include <filesystem>

namespace editor {

// Makes a folder refuse every change for the life of the object: no file can be
// created, replaced or removed in it. Permissions alone do not stop the
// superuser, so the folder is also marked immutable where the file system
// allows it. `active()` is false when neither took effect (the test should skip).
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool active() const { return active_; }

 private:
  std::filesystem::path folder_;
  bool immutable_ = false;
  bool active_ = false;
};

}  // namespace editor
