#include "common/pack_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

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

// The folders the holders of this copy locked, by the path each took its lock
// at: how many holders took which folder there.
std::map<std::string, std::map<Key, int>>& heldPaths() {
  static std::map<std::string, std::map<Key, int>> held;
  return held;
}

void notePath(const std::string& path, const Key& key, int delta) {
  if (path.empty()) return;
  auto& paths = heldPaths();
  auto& keys = paths[path];
  if ((keys[key] += delta) <= 0) keys.erase(key);
  if (keys.empty()) paths.erase(path);
}

std::string pathKey(const fs::path& folder) {
  std::string text = folder.lexically_normal().native();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::mutex& hookMutex() {
  static std::mutex m;
  return m;
}
std::function<int(const fs::path&)>& lockHook() {
  static std::function<int(const fs::path&)> hook;
  return hook;
}
std::atomic<bool> noticeSaid{false};

int hookedFault(const fs::path& folder) {
  std::function<int(const fs::path&)> hook;
  {
    std::lock_guard<std::mutex> guard(hookMutex());
    hook = lockHook();
  }
  return hook ? hook(folder) : 0;
}

// The file system keeps no locks at all: the copy goes on without one. ENOLCK
// is not one of these: the system ran out of lock records for now.
bool noLocks(int error) { return error == EOPNOTSUPP || error == ENOTSUP || error == EINVAL; }

}  // namespace

PackLock::PackLock(const fs::path& folder) {
  const int fault = hookedFault(folder);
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
      // EWOULDBLOCK: another copy holds it. Any other failure keeps the folder
      // out of reach too, as nothing may be read or written beside a lock we
      // cannot prove free, but it is told as what it is.
      state_ = error == EWOULDBLOCK ? State::Busy : State::Failed;
      error_ = error;
      return;
    }
    held.emplace(key, Held{fd, 1, error == 0});
    state_ = error ? State::Unsupported : State::Held;
  }
  device_ = key.first;
  inode_ = key.second;
  path_ = pathKey(folder);
  notePath(path_, key, 1);
}

std::string PackLock::refusal() const {
  return state_ == State::Failed ? packLockErrorMessage(error_) : kPackOpenElsewhereMessage;
}

void PackLock::movedTo(const fs::path& folder) {
  if (state_ != State::Held && state_ != State::Unsupported) return;
  std::lock_guard<std::mutex> guard(heldMutex());
  notePath(path_, {device_, inode_}, -1);
  path_ = pathKey(folder);
  notePath(path_, {device_, inode_}, 1);
}

bool PackLock::holdsFolderAt(const fs::path& folder) const {
  if (state_ != State::Held && state_ != State::Unsupported) return false;
  struct stat st {};
  return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
         static_cast<std::uint64_t>(st.st_dev) == device_ && static_cast<std::uint64_t>(st.st_ino) == inode_;
}

void PackLock::release() {
  if (state_ != State::Held && state_ != State::Unsupported) return;
  state_ = State::None;
  std::lock_guard<std::mutex> guard(heldMutex());
  notePath(path_, {device_, inode_}, -1);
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
  notePath(path_, {device_, inode_}, 1);
}

PackLock::~PackLock() { release(); }

PackLock::PackLock(const PackLock& other)
    : state_(other.state_), error_(other.error_), device_(other.device_), inode_(other.inode_), path_(other.path_) {
  share();
}

PackLock& PackLock::operator=(const PackLock& other) {
  if (this != &other) {
    release();
    state_ = other.state_;
    error_ = other.error_;
    device_ = other.device_;
    inode_ = other.inode_;
    path_ = other.path_;
    share();
  }
  return *this;
}

PackLock::PackLock(PackLock&& other) noexcept
    : state_(std::exchange(other.state_, State::None)),
      error_(other.error_),
      device_(other.device_),
      inode_(other.inode_),
      path_(std::move(other.path_)) {}

PackLock& PackLock::operator=(PackLock&& other) noexcept {
  if (this != &other) {
    release();
    state_ = std::exchange(other.state_, State::None);
    error_ = other.error_;
    device_ = other.device_;
    inode_ = other.inode_;
    path_ = std::move(other.path_);
  }
  return *this;
}

bool packOpenElsewhere(const fs::path& folder) { return PackLock(folder).busy(); }

std::optional<std::string> packLockRefusal(const fs::path& folder) {
  const PackLock lock(folder);
  if (!lock.busy()) return std::nullopt;
  return lock.refusal();
}

std::string packLockErrorMessage(int error) {
  std::string advice;
  switch (error) {
    case ENOLCK:
      advice = "The system has run out of locks for now. Close programs you do not need, or "
               "restart the computer, then try again.";
      break;
    case EBADF:
    case ENOSYS:
      advice = "The drive the Data Pack is on (a network drive, perhaps) cannot lock a folder. "
               "Move the Data Packs folder to a drive of this computer, then try again.";
      break;
    default:
      advice = "Check the drive the Data Pack is on, then try again.";
      break;
  }
  return "This Data Pack could not be locked against other copies of the editor (" +
         std::string(std::strerror(error)) + "), so it was left as it is. " + advice;
}

bool heldFolderMoved(const fs::path& path) {
  std::vector<std::pair<std::string, std::vector<Key>>> held;
  {
    std::lock_guard<std::mutex> guard(heldMutex());
    if (heldPaths().empty()) return false;
    const std::string text = pathKey(path);
    for (const auto& [folder, keys] : heldPaths()) {
      const bool within = text.compare(0, folder.size(), folder) == 0 &&
                          (text.size() == folder.size() || text[folder.size()] == '/' || folder == "/");
      if (!within) continue;
      held.emplace_back(folder, std::vector<Key>{});
      for (const auto& entry : keys) held.back().second.push_back(entry.first);
    }
  }
  for (const auto& [folder, keys] : held) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
    const Key now{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    for (const Key& key : keys)
      if (key != now) return true;
  }
  return false;
}

Status heldFolderCheck(const fs::path& path) {
  return heldFolderMoved(path) ? Status::failure(kPackFolderMovedMessage) : Status{};
}

std::optional<std::string> noLocksNotice() {
  if (noticeSaid.exchange(true)) return std::nullopt;
  return std::string("The Data Packs cannot be locked on this file system, so the Editor cannot keep "
                     "another copy of the editor away from a Data Pack it has open. Please open each "
                     "Data Pack in one copy of the editor at a time.");
}

void setPackLockFault(int error) {
  setPackLockHook(error ? std::function<int(const fs::path&)>([error](const fs::path&) { return error; })
                        : std::function<int(const fs::path&)>());
  noticeSaid = false;
}

void setPackLockHook(std::function<int(const fs::path&)> hook) {
  std::lock_guard<std::mutex> guard(hookMutex());
  lockHook() = std::move(hook);
}

}  // namespace editor
