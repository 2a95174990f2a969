#pragma once
#include <string>
#include <vector>

#include "pack/pack_model.h"
#include "common/random.h"
#include "roster/edited_wrestler.h"

namespace editor {

// The whole-record check of the editor's Confirm: one "\r\n- message" line per
// failed test, in the order of the tests; empty when the record may be stored.
// Whether it passes or not, it renews the contract expiry (from `random`),
// clears a retirement year that no longer applies and brings the condition in
// line with the injury, in `e` itself.
std::string CheckWrestlerRecord(EditedWrestler& e, const PackModel& model, Random& random);

// The tag line of the record: the editor's tags in their fixed order, then
// every whole "<...>" token of `storedLine` whose key the editor does not know,
// unchanged and in order, so that tags written by other programs survive.
std::string BuildWrestlerTags(const EditedWrestler& e, const std::string& storedLine);

// The record the editor holds, as the roster stores it. `storedLine` as above.
WrestlerRecord WrestlerRecordOf(const EditedWrestler& e, const std::string& storedLine);

enum class StoreResult { Stored, Appended, Gone };

// Writes the record over the roster entry the editor was opened for, or
// appends it for a new wrestler. Gone (nothing changed) when that entry no
// longer holds the name the editor was opened with.
StoreResult StoreWrestlerRecord(const EditedWrestler& e, PackModel& model);

// Removes the roster entry the editor was opened for. False, changing nothing,
// for a new wrestler or when that entry no longer holds WrestlerEditing.
bool DeleteEditedWrestler(const EditedWrestler& e, PackModel& model);

// The contract promotion's FedTable rows, read from their promotion files on
// disk (a missing file counts for nothing; missing lines as "No" and "-").
// Whether one of them splits its roster into two brands.
bool RosterSplitTest(const PackModel& model, const std::string& initials);
// The division names (lines 135 to 144) of the last such file, ten of them;
// empty when no file of those initials is on disk.
std::vector<std::string> PromotionDivisionNames(const PackModel& model,
                                                const std::string& initials);
// The ten division lines of each such file, in FedTable order.
std::vector<std::vector<std::string>> PromotionDivisionLines(const PackModel& model,
                                                             const std::string& initials);
// Whether any such file names a division (a line other than "-").
bool PromotionHasDivisions(const PackModel& model, const std::string& initials);

}  // namespace editor
