#pragma once

namespace editor {

class OverviewScreen;
class RecapEditorScreen;

// The overview's Recap "Edit" opens the recap editor; its "Back" returns.
void connectRecapEditor(RecapEditorScreen& recap, OverviewScreen& overview);

}  // namespace editor
