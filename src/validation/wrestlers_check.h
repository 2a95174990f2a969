#pragma once
#include <optional>
#include <string>

#include "pack/pack_model.h"
#include "common/random.h"
#include "common/check_state.h"
#include "common/wrestler_rules.h"
#include "rules/wrestler_rename.h"

namespace editor {

// The wrestlers check: one pass over the whole roster that repairs in place what
// has one right form and appends an error or warning line for the rest. Lines
// go after whatever the report texts already hold, in the order of the pass.
// Returns true when this call appended no error line (the wrestlers may be
// written). Touches no file; only asks whether profile pictures exist.
// `random` (the program's) renews invalid contract expiries.
bool CheckWrestlersFile(PackModel& model, CheckState& checks, Random& random);

// The check of a roster about to be stored with `renames` carried through the
// pack: a manager named by a renamed wrestler's old name is held back as "no"
// during the check, so it does not report him missing, and is given the new
// name whatever it finds.
bool CheckWrestlersFile(PackModel& model, CheckState& checks, Random& random,
                        const RenameMap& renames);

// The same for a store run from the checks: the renames are planned from the
// names as the check stores them, and a plan that cannot be carried is an
// error line. Returns the renames to store with, or nullopt after an error.
std::optional<RenameMap> CheckWrestlersForStore(PackModel& model, CheckState& checks,
                                                Random& random);

}  // namespace editor
