/*
 * Fills the editor's and the roster's callback slots with lambdas that capture both screens by
 * reference, so each screen must outlive every call made through them. The roster's openEditor
 * hands the roster itself over as the caller.
 */
#include "wrestler_editor/WrestlerEditorWiring.h"

#include "roster/RosterScreen.h"
#include "wrestler_editor/WrestlerEditorScreen.h"

namespace editor {

void connectWrestlerEditor(WrestlerEditorScreen& editor, RosterScreen& roster) {
  roster.openEditor = [&editor, &roster](const EditedWrestler& edited) {
    editor.open(edited, &roster);
  };
  editor.listWrestlers = [&roster] { roster.ListWrestlers(); };
  editor.chooseFilterAgain = [&roster] { roster.chooseFilterAgain(); };
  editor.returnToRoster = [&roster](QWidget* from, bool focusPromotionCombo) {
    roster.returnFrom(from, focusPromotionCombo);
  };
  editor.rebuildRosterSelector = [&roster](const std::optional<std::string>& extraInitials) {
    roster.rebuildPromotionSelector(extraInitials);
  };
}

}  // namespace editor
