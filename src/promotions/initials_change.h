#pragma once
#include <map>
#include <string>

#include "pack/pack_model.h"

namespace editor {

// Old initials to new ones.
using InitialsRenames = std::map<std::string, std::string>;

// A comma list of initials (a wrestler's other promotions, a venue's
// exclusive-to list) with every entry that equals old initials, blanks around
// it aside, given the new ones; the blanks, the other entries and "None" stay.
std::string renameInitialsList(const std::string& list, const InitialsRenames& renames);

// A change of the open promotion's initials in memory, as General Details
// confirms it: every FedTable row, championship owner, contract, entry of the
// wrestlers' other promotions and relationship side that held the old initials
// gets the new ones, PromEditing follows, and what was changed is recorded for
// "Back". Nothing is written.
void changeOpenPromotionInitials(PackModel& model, const std::string& newInitials);

// The open promotion's level and base country in the FedTable row it was
// loaded from, as General Details confirms them, so the promotion list counts
// and filters it by them at once; the row's values before are noted for "Back".
void changeOpenPromotionLevelAndCountry(PackModel& model, const std::string& level,
                                        const std::string& country);

// Notes the pack's relationships as the promotion opens, for "Back".
void rememberRelationshipsAtOpen(PackModel& model);
// Notes them again once they are on disk as they stand.
void relationshipsSaved(PackModel& model);

// "Back" from the promotion overview: puts back exactly what the recorded
// changes of initials rewrote, newest first, and the row's level and base
// country, and forgets them; the pack's
// relationships become those noted at the open, which also undoes the renames
// in them. The championship owners stay as they are: the next open reloads them.
void undoInitialsChanges(PackModel& model);

}  // namespace editor
