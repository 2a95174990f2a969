#pragma once
#include <string>

#include "pack/pack_model.h"

namespace editor {

// A change of the open promotion's initials in memory, as General Details
// confirms it: every FedTable row, championship owner, contract and
// relationship side that held the old initials gets the new ones, PromEditing
// follows, and what was changed is recorded for "Back". Nothing is written.
void changeOpenPromotionInitials(PackModel& model, const std::string& newInitials);

// Notes the pack's relationships as the promotion opens, for "Back".
void rememberRelationshipsAtOpen(PackModel& model);
// Notes them again once they are on disk as they stand.
void relationshipsSaved(PackModel& model);

// "Back" from the promotion overview: puts back exactly what the recorded
// changes of initials rewrote, newest first, and forgets them; the pack's
// relationships become those noted at the open, which also undoes the renames
// in them. The championship owners stay as they are: the next open reloads them.
void undoInitialsChanges(PackModel& model);

}  // namespace editor
