#pragma once
#include <cstddef>

#include "common/message.h"
#include "pack/pack_model.h"
#include "common/overview_status.h"

namespace editor {

// The Wrestlers panel's count label: "None", "1 Wrestler" or "#,#00 Wrestlers",
// then "Minimum: 20"; green from 20 wrestlers up.
StatusLabel WrestlersInfoLabel(std::size_t wrestlerCount);

// The wrestlers stage of opening a pack: loads the pack's "wrestlers.qz1" into
// model.roster (31-line records and a rewrite in the current form for a 1.3
// scenario), runs the base-tag migration and sets WrestlersInfo and
// WrestlersInfo2. A file of the wrong line count is not loaded: the locator's
// messages are queued, the roster stays empty, the file is left as it is and
// model.wrestlersFileRefused is set. Messages come back in the order to show.
// False only when a 1.3 scenario's wrestlers could not be written back.
bool LoadWrestlersStage(PackModel& model, bool isV13Scenario, OverviewStatus& overview,
                        Messages& messages);

}  // namespace editor
