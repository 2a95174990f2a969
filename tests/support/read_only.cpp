/*
 * Scoped test guards that make file changes fail: each sets something up in its constructor and
 * undoes it in its destructor. ReadOnlyFolder removes write permission, probes whether a file can
 * still be created, and only then tries the immutable flag, remembering whether it set it.
 * FailingPaths and UnreplaceablePaths hand a path predicate to the core's fault setters and
 * install an empty predicate on destruction rather than restoring an earlier one.
 */
#include "support/read_only.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "common/file_faults.h"

namespace editor {
namespace fs = std::filesystem;

namespace {
// Reads the flags, changes only the immutable bit and writes them back; false when the folder
// cannot be opened or either ioctl fails.
bool setImmutable(const fs::path& folder, bool on) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

// True when a file can still be made in the folder.
bool writable(const fs::path& folder) {
  const fs::path probe = folder / ".probe";
  // O_EXCL means a leftover ".probe" makes this report the folder unwritable; a made probe is
  // removed at once.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}
}  // namespace

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  // Errors are ignored: the probe below decides whether the folder ended up read-only.
  fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove, ec);
  // Only when permissions did not stop creation is the flag tried, so immutable_ is true only if
  // this guard set it.
  if (writable(folder_)) immutable_ = setImmutable(folder_, true);
  active_ = !writable(folder_);
}

ReadOnlyFolder::~ReadOnlyFolder() {
  // The flag is cleared first, since an immutable folder also refuses the permission change below.
  if (immutable_) setImmutable(folder_, false);
  std::error_code ec;
  // Owner rights are added back, not the earlier mode restored.
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
}

FailingPaths::FailingPaths(std::function<bool(const fs::path&)> fails) {
  setFileFault(std::move(fails));
}

FailingPaths::~FailingPaths() { setFileFault({}); }

UnreplaceablePaths::UnreplaceablePaths(std::function<bool(const fs::path&)> unreplaceable) {
  setUnreplaceableFault(std::move(unreplaceable));
}

UnreplaceablePaths::~UnreplaceablePaths() { setUnreplaceableFault({}); }

// Only the last path component is compared, so the name matches in any folder.
std::function<bool(const fs::path&)> named(std::string name) {
  return [name = std::move(name)](const fs::path& p) { return p.filename() == name; };
}

}  // namespace editor
