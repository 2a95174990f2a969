#pragma once

namespace editor {

class OverviewScreen;
class RosterScreen;

// Connects the roster to the overview: the Wrestlers "Edit" opens it, and its
// "Cancel" returns there with the panels as they were.
void connectRosterScreen(RosterScreen& roster, OverviewScreen& overview);

}  // namespace editor
