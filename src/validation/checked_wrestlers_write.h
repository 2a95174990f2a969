#pragma once
#include "common/pack_model.h"
#include "common/status.h"

namespace editor {

// Writes "wrestlers.qz1" from the roster once it has passed the check. After an
// open that refused the file (and once the user has agreed), the old file is
// first kept as "wrestlers.qz1.bak". On success the roster is the pack's file again.
Status writeCheckedWrestlers(PackModel& model);

}  // namespace editor
