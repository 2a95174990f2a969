#pragma once
#include "pack/pack_model.h"
#include "common/status.h"

namespace editor {

// The question before a wrestlers file that the open refused is replaced.
inline constexpr const char* kReplaceRefusedWrestlersQuestion =
    "The wrestlers file of this Data Pack could not be read when it was opened.\r\n\r\n"
    "Replace it with the wrestlers now in the Editor? The old file will be kept as "
    "'wrestlers.qz1.bak'.";

// Writes "wrestlers.qz1" from the roster once it has passed the check. After an
// open that refused the file (and once the user has agreed), the old file is
// first kept as "wrestlers.qz1.bak". On success the roster is the pack's file again.
Status writeCheckedWrestlers(PackModel& model);

}  // namespace editor
