#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace editor {

inline constexpr const char* kPackOpenElsewhereMessage =
    "This Data Pack is open in another copy of the editor.";
// The same of a pack other than the one the user works in, naming it.
inline std::string otherPackOpenElsewhereMessage(const std::string& packName) {
  return "The Data Pack '" + packName + "' is open in another copy of the editor.";
}

// A pack belongs to the one copy of the editor that holds this lock on it:
// an advisory lock on the pack's folder itself (so no file of ours appears in
// the pack), which the system drops when the program ends, however it ends.
// The journal assumes one writer per pack; the lock is what makes that true.
//
// Within the program the lock is re-entrant: every holder of the same folder
// shares one lock, and it goes with the last of them. On a file system that
// keeps no locks the holder goes on without one (unsupported()).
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

  // Another copy of the editor holds the folder: nothing of it is read or changed.
  bool busy() const { return state_ == State::Busy; }
  // The folder's file system keeps no locks.
  bool unsupported() const { return state_ == State::Unsupported; }

 private:
  enum class State { None, Held, Busy, Unsupported };
  void release();
  void share();

  State state_ = State::None;
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
};

// True when another copy of the editor holds the folder's lock now.
bool packOpenElsewhere(const std::filesystem::path& folder);

// Said once per run, the first time a pack is opened without a lock.
std::optional<std::string> noLocksNotice();

// Tests make the lock fail with this error (ENOLCK: a file system without
// locks), 0 for none; setting one lets the notice be said again.
void setPackLockFault(int error);

}  // namespace editor
