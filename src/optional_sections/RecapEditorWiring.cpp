/*
 * Links the two screens both ways: the overview's recap edit opens the editor with the overview as
 * caller, and the editor's return shows the overview again.
 */
#include "optional_sections/RecapEditorWiring.h"

#include "lifecycle/OverviewScreen.h"
#include "optional_sections/RecapEditorScreen.h"

namespace editor {

void connectRecapEditor(RecapEditorScreen& recap, OverviewScreen& overview) {
  overview.editRecap = [&recap, &overview] { recap.open(&overview); };
  recap.showOverview = [&overview](QWidget* caller) { overview.showFrom(caller); };
}

}  // namespace editor
