#include "validation/checked_wrestlers_write.h"

#include "pack/wrestlers_file.h"

namespace editor {

Status writeCheckedWrestlers(PackModel& model) {
  const Status written = model.wrestlersFileRefused
                             ? WrestlersFileWriteAfterRefusal(model.packFolder(), model.roster)
                             : WrestlersFileWrite(model.packFolder(), model.roster);
  if (written) model.wrestlersFileRefused = false;
  return written;
}

}  // namespace editor
