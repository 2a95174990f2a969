#pragma once
#include <functional>

#include "rules/wrestler_rename.h"

class QWidget;

namespace editor {

class ErrorLogWindow;
class OverviewScreen;
struct Services;
struct Session;

// The Wrestlers panel's "Check Now" of the overview: checks the whole roster,
// writes "wrestlers.qz1" when it passes, colours WrestlersInfo2 and reports.
class WrestlersCheckNowAction {
 public:
  static constexpr const char* kNoWrestlers = "There are no wrestlers to check!";
  static constexpr const char* kAllClear = "Check completed, no errors were found in any wrestlers.";

  // `overview` is the screen the error report is centred over.
  WrestlersCheckNowAction(Session& session, Services& services, ErrorLogWindow& errorLog,
                    QWidget& overview);

  // The click. The hourglass shows while the check runs.
  void run();

  // WrestlersInfo2 of the session changed: the overview shows it again.
  std::function<void()> statusChanged;

 private:
  // Writes the checked roster with its renames carried through the pack; false
  // (after telling the user) when that failed.
  bool writeRoster(const RenameMap& renames);
  void setChecked(bool errors);

  Session& session_;
  Services& services_;
  ErrorLogWindow& errorLog_;
  QWidget& overview_;
};

// Makes the overview's Wrestlers "Check Now" run the action, and the overview
// show the panel's new state after it.
void connectWrestlersCheckNow(OverviewScreen& overview, Session& session, Services& services,
                              ErrorLogWindow& errorLog);

}  // namespace editor
