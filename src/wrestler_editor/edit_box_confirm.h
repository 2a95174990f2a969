#pragma once
#include <string>
#include <vector>

#include "pack/pack_model.h"
#include "common/random.h"
#include "wrestler_editor/edit_box_dates.h"
#include "wrestler_editor/edit_box_kind.h"
#include "roster/edited_wrestler.h"

namespace editor {

// What the box's controls hold when "Confirm" is clicked.
struct EditBoxEntry {
  std::string text;                   // BoxText
  bool textShown = false;             // whether BoxText is shown
  std::string selected;               // BoxList1's selected entry
  std::vector<std::string> selectedList;  // BoxList2's entries, in list order
  int retirePosition = 0;             // BoxList3's selected row
  int toggle = 0;                     // the chosen GreyGold (1 to 3), 0 for none
  PickedDate date;                    // the three pickers
  std::string pendingPicture;         // ChosenPicFilename
};

// The kind's rules in their order, and the messages of those that failed:
// at most one, but every failed one for "Status". Only when none failed is
// the entry stored into `e`; otherwise `e` is left as it was.
std::vector<std::string> ConfirmEditBox(EditBoxKind kind, const EditBoxEntry& entry,
                                        EditedWrestler& e, const PackModel& model,
                                        Random& random);

// The refusal of typed custom initials (trimmed), or the empty text.
std::string CustomInitialsRefusal(const std::string& typed,
                                  const std::vector<std::string>& comboItems);

}  // namespace editor
