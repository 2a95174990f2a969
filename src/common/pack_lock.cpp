#include "common/pack_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

namespace editor {
namespace fs = std::filesystem;

namespace {

// flock() locks belong to an open file, not to the program: a second open of
// the same folder here would be refused by our own lock. So the program opens
// each folder once and counts its holders. Keyed by device and inode, as one
// folder may be reached by more than one path.
struct Held {
  int fd = -1;
  int holders = 0;
  bool locked = false;  // false: the file system keeps no locks
};
using Key = std::pair<std::uint64_t, std::uint64_t>;

std::mutex& heldMutex() {
  static std::mutex m;
  return m;
}
std::map<Key, Held>& heldFolders() {
  static std::map<Key, Held> held;
  return held;
}

std::atomic<int> lockFault{0};
std::atomic<bool> noticeSaid{false};

bool noLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP || error == EINVAL; }

}  // namespace

PackLock::PackLock(const fs::path& folder) {
  // Only the folder itself: a link in its place is no pack of ours to hold.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;  // nothing to hold: the caller's own checks refuse the folder
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return;
  }
  const Key key{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  std::lock_guard<std::mutex> guard(heldMutex());
  auto& held = heldFolders();
  if (const auto known = held.find(key); known != held.end()) {
    ::close(fd);
    ++known->second.holders;
    state_ = known->second.locked ? State::Held : State::Unsupported;
  } else {
    const int fault = lockFault.load();
    int error = 0;
    if (fault)
      error = fault;
    else
      while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        error = errno;
        break;
      }
    if (error && !noLocks(error)) {
      ::close(fd);
      // EWOULDBLOCK: another copy holds it. Any other failure is taken the same
      // way, as nothing may be read or written beside a lock we cannot prove free.
      state_ = State::Busy;
      return;
    }
    held.emplace(key, Held{fd, 1, error == 0});
    state_ = error ? State::Unsupported : State::Held;
  }
  device_ = key.first;
  inode_ = key.second;
}

void PackLock::release() {
  if (state_ != State::Held && state_ != State::Unsupported) return;
  state_ = State::None;
  std::lock_guard<std::mutex> guard(heldMutex());
  auto& held = heldFolders();
  const auto known = held.find({device_, inode_});
  if (known == held.end() || --known->second.holders > 0) return;
  // Closed, never unlocked: a child process forked meanwhile shares the open
  // file, and an unlock would drop the lock under it too.
  ::close(known->second.fd);
  held.erase(known);
}

void PackLock::share() {
  if (state_ != State::Held && state_ != State::Unsupported) return;
  std::lock_guard<std::mutex> guard(heldMutex());
  ++heldFolders().at({device_, inode_}).holders;
}

PackLock::~PackLock() { release(); }

PackLock::PackLock(const PackLock& other) : state_(other.state_), device_(other.device_), inode_(other.inode_) {
  share();
}

PackLock& PackLock::operator=(const PackLock& other) {
  if (this != &other) {
    release();
    state_ = other.state_;
    device_ = other.device_;
    inode_ = other.inode_;
    share();
  }
  return *this;
}

PackLock::PackLock(PackLock&& other) noexcept
    : state_(std::exchange(other.state_, State::None)), device_(other.device_), inode_(other.inode_) {}

PackLock& PackLock::operator=(PackLock&& other) noexcept {
  if (this != &other) {
    release();
    state_ = std::exchange(other.state_, State::None);
    device_ = other.device_;
    inode_ = other.inode_;
  }
  return *this;
}

bool packOpenElsewhere(const fs::path& folder) { return PackLock(folder).busy(); }

std::optional<std::string> noLocksNotice() {
  if (noticeSaid.exchange(true)) return std::nullopt;
  return std::string("The Data Packs cannot be locked on this file system, so the Editor cannot keep "
                     "another copy of the editor away from a Data Pack it has open. Please open each "
                     "Data Pack in one copy of the editor at a time.");
}

void setPackLockFault(int error) {
  lockFault = error;
  noticeSaid = false;
}

}  // namespace editor
