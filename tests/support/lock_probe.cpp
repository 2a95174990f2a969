/*
 * Probes and holds flock locks on a directory descriptor, so tests can check and contest the
 * editor's pack lock.
 */
#include "support/lock_probe.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace editor {

bool packLockTaken(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // LOCK_NB makes a held lock fail at once instead of waiting.
  const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);  // and with it the probe's own lock
  return taken;
}

OtherCopyLock::OtherCopyLock(const std::filesystem::path& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  // When the lock is refused, the descriptor is closed and held() turns false.
  if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

OtherCopyLock::~OtherCopyLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace editor
