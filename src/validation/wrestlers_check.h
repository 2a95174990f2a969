#pragma once
#include <string>

#include "pack/pack_model.h"
#include "common/random.h"
#include "common/check_state.h"
#include "common/wrestler_rules.h"

namespace editor {

// The wrestlers check: one pass over the whole roster that repairs in place what
// has one right form and appends an error or warning line for the rest. Lines
// go after whatever the report texts already hold, in the order of the pass.
// Returns true when this call appended no error line (the wrestlers may be
// written). Touches no file; only asks whether profile pictures exist.
// `random` (the program's) renews invalid contract expiries.
bool CheckWrestlersFile(PackModel& model, CheckState& checks, Random& random);

}  // namespace editor
