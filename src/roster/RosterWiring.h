#pragma once

namespace editor {

class ErrorLogWindow;
class OverviewScreen;
class RosterScreen;

// Connects the roster to the overview: the Wrestlers "Edit" opens it, its
// "Cancel" returns there with the panels as they were, and its "Save" returns
// there once saved; its reports go to the error log window.
void connectRosterScreen(RosterScreen& roster, OverviewScreen& overview, ErrorLogWindow& errorLog);

}  // namespace editor
