#pragma once
#include <filesystem>

namespace editor {

// Whether anyone holds the folder's pack lock now, this program included: a
// lock of its own open of the folder, which conflicts with every other.
bool packLockTaken(const std::filesystem::path& folder);

// Another copy's lock on the folder while it stands: taken through an open of
// its own, which the program's lock conflicts with as with another process's.
class OtherCopyLock {
 public:
  explicit OtherCopyLock(const std::filesystem::path& folder);
  ~OtherCopyLock();
  OtherCopyLock(const OtherCopyLock&) = delete;
  OtherCopyLock& operator=(const OtherCopyLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace editor
