#pragma once
#include <string>

namespace editor {

// The report texts the checks append to: each problem is CR LF, "- " and the
// message. Errors block saving; warnings never do.
struct CheckState {
  std::string ErrorsFound;
  std::string WarningsFound;
  std::string FedErrors;
};

// Appends one report line (CR LF, "- ", message) to a report text.
inline void CheckMessageLine(std::string& report, const std::string& message) {
  report += "\r\n- ";
  report += message;
}

}  // namespace editor
