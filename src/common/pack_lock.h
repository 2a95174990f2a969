#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/status.h"

namespace editor {

inline constexpr const char* kPackOpenElsewhereMessage =
    "This Data Pack is open in another copy of the editor.";
// The same of a pack other than the one the user works in, naming it.
inline std::string otherPackOpenElsewhereMessage(const std::string& packName) {
  return "The Data Pack '" + packName + "' is open in another copy of the editor.";
}

// Said of every write, delete or change into a pack whose path no longer names
// the folder this copy opened and holds.
inline constexpr const char* kPackFolderMovedMessage =
    "The folder of this Data Pack was moved or deleted outside the editor, so nothing was saved "
    "and nothing was deleted. Go back to the title screen and open the Data Pack again.";

// A pack belongs to the one copy of the editor that holds this lock on it:
// an advisory lock on the pack's folder itself (so no file of ours appears in
// the pack), which the system drops when the program ends, however it ends.
// The journal assumes one writer per pack; the lock is what makes that true.
//
// Within the program the lock is re-entrant: every holder of the same folder
// shares one lock, and it goes with the last of them. On a file system that
// keeps no locks the holder goes on without one (unsupported()).
//
// Every holder also keeps which folder its path named when it took the lock
// (device and inode): a change under that path checks that it still does
// (heldFolderMoved), so a folder renamed or re-created outside the editor is
// never written as if it were the one this copy opened.
class PackLock {
 public:
  PackLock() = default;  // holds nothing
  explicit PackLock(const std::filesystem::path& folder);
  ~PackLock();
  PackLock(PackLock&& other) noexcept;
  PackLock& operator=(PackLock&& other) noexcept;
  // One more holder of the same lock.
  PackLock(const PackLock& other);
  PackLock& operator=(const PackLock& other);

  // Nothing of the folder may be read or changed: another copy of the editor
  // holds it, or the lock failed otherwise (refusal() says which).
  bool busy() const { return state_ == State::Busy || state_ == State::Failed; }
  // Another copy of the editor holds the folder (busy() for that reason alone).
  bool heldElsewhere() const { return state_ == State::Busy; }
  // The folder's file system keeps no locks.
  bool unsupported() const { return state_ == State::Unsupported; }
  // What the user is told when busy(): another copy holds the folder, or the
  // lock's own error and what to do about it.
  std::string refusal() const;
  // The same of a pack other than the one the user works in, naming it.
  std::string refusalNaming(const std::string& packName) const {
    return heldElsewhere() ? otherPackOpenElsewhereMessage(packName) : refusal();
  }
  // The folder was renamed by this copy (a new pack moved into place): its
  // lock now stands for the folder at `folder`.
  void movedTo(const std::filesystem::path& folder);
  // Whether the lock holds the folder `folder` names now (an entry made and
  // locked under a name another copy might remove meanwhile).
  bool holdsFolderAt(const std::filesystem::path& folder) const;

 private:
  enum class State { None, Held, Busy, Failed, Unsupported };
  void release();
  void share();

  State state_ = State::None;
  int error_ = 0;  // of a Failed lock
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
  std::string path_;  // where the folder was locked, as a normal text
};

// True when another copy of the editor holds the folder's lock now.
bool packOpenElsewhere(const std::filesystem::path& folder);
// What the user is told when the folder's lock cannot be taken now (another
// copy holds it, or the lock fails); nullopt when it can.
std::optional<std::string> packLockRefusal(const std::filesystem::path& folder);

// The message for a lock that failed with `error` (not another copy's hold):
// the error itself, and what the user can do.
std::string packLockErrorMessage(int error);

// True when `path` is, or lies inside, a folder a holder of this copy locked
// at that path, and the path now names another folder or none.
bool heldFolderMoved(const std::filesystem::path& path);
// The same as a failure with kPackFolderMovedMessage.
Status heldFolderCheck(const std::filesystem::path& path);

// Said once per run, the first time a pack is opened without a lock.
std::optional<std::string> noLocksNotice();

// Tests make the lock fail with this error (EOPNOTSUPP: a file system without
// locks; EIO, ENOLCK: a failing lock), 0 for none; setting one lets the notice
// be said again.
void setPackLockFault(int error);
// Tests run `hook` as each lock is about to be taken on a folder: its answer
// is the error the lock fails with (0: none). An empty one clears it.
void setPackLockHook(std::function<int(const std::filesystem::path& folder)> hook);

}  // namespace editor
