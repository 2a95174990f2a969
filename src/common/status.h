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

}  // namespace editor
