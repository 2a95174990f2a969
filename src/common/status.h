#pragma once
#include <string>
#include <utility>

namespace editor {

// The result of an action that can fail: empty when it succeeded, otherwise the
// text a screen shows to the user.
class Status {
 public:
  Status() = default;
  static Status failure(std::string message) { return Status(std::move(message)); }
  bool ok() const { return error_.empty(); }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return error_; }

 private:
  explicit Status(std::string message) : error_(std::move(message)) {
    if (error_.empty()) error_ = "Unknown error.";
  }
  std::string error_;
};

// The result of writing one file. Once the new file is in place the save is
// made, even when the folder sync after it failed: the caller's model takes
// it, and the message then says it may not last a power loss. There is no
// conversion to Status, so a caller cannot report a made save as a failed one
// without saying so (status()).
class [[nodiscard]] SaveResult {
 public:
  SaveResult() = default;  // made and synced (or staged in the open change)
  static SaveResult notMade(Status failure) {
    SaveResult r;
    r.made_ = false;
    r.message_ = failure ? std::string("Unknown error.") : failure.error();
    return r;
  }
  static SaveResult madeUnsynced(std::string caution) {
    SaveResult r;
    r.message_ = caution.empty() ? std::string("Unknown error.") : std::move(caution);
    return r;
  }
  // The new bytes are in place: the model takes them.
  bool made() const { return made_; }
  explicit operator bool() const { return made_; }
  // Made, and nothing to tell.
  bool clean() const { return made_ && message_.empty(); }
  // Not made: why. Made but not synced: the sync's failure and the caution.
  const std::string& error() const { return message_; }
  // Every shortfall as a failure, for a write that is only one step of an
  // action still to be made (a new pack's staging folder).
  Status status() const { return message_.empty() ? Status{} : Status::failure(message_); }

 private:
  bool made_ = true;
  std::string message_;
};

}  // namespace editor
