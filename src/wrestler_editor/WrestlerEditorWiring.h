#pragma once

namespace editor {

class RosterScreen;
class WrestlerEditorScreen;

// Connects the wrestler editor to the roster: the roster's hand-over opens it,
// and its Confirm, Delete and Cancel go back to the roster.
void connectWrestlerEditor(WrestlerEditorScreen& editor, RosterScreen& roster);

}  // namespace editor
