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

// The first line of the error and of the warning report.
inline constexpr const char* kErrorsHeading =
    "The following errors have been found which will prevent the Data Pack being saved:";
inline constexpr const char* kWarningsHeading =
    "The following warnings were found, but they won't prevent the Data Pack being saved:";

// Appends one report line (CR LF, "- ", message) to a report text.
inline void CheckMessageLine(std::string& report, const std::string& message) {
  report += "\r\n- ";
  report += message;
}

}  // namespace editor
