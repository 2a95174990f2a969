/*
 * Writes the checked roster to the pack. writeCheckedWrestlers picks the plain write or the
 * after-refusal write, and clears the refused flag once the write succeeds. storeCheckedWrestlers
 * runs the rename propagation and that write inside one PackChange, and puts back the alter egos
 * and the refused flag when the change made nothing.
 */
#include "validation/checked_wrestlers_write.h"
#include "common/file_gate.h"

#include "common/pack_change.h"
#include "pack/wrestlers_file.h"

namespace editor {

SaveResult writeCheckedWrestlers(PackModel& model) {
  const GateActionScope oneWalk;  // each folder walked and listed once
  const SaveResult written = model.wrestlersFileRefused
                             ? WrestlersFileWriteAfterRefusal(model.packFolder(), model.roster)
                             : WrestlersFileWrite(model.packFolder(), model.roster);
  if (written) model.wrestlersFileRefused = false;
  return written;
}

CheckedWrestlersStore storeCheckedWrestlers(PackModel& model, const RenameMap& renames) {
  // These copies are taken before the change, so a change that wrote nothing can restore both
  // fields exactly.
  const Lines alterEgos = model.AlterEgos;
  const bool refused = model.wrestlersFileRefused;
  CheckedWrestlersStore result;
  {
    PackChange change(model.packFolder());
    if (change.take(WrestlerRenamePropagation(model, renames))) change.take(writeCheckedWrestlers(model));
    if (!change.commit()) {
      result.status = Status::failure(change.failureReport());
      // When the change made part of its writes, control falls through: stored is set and the
      // names are marked loaded, though the status stays a failure.
      if (!change.made()) {
        model.AlterEgos = alterEgos;
        model.wrestlersFileRefused = refused;
        return result;
      }
    }
  }
  result.stored = true;
  for (WrestlerRecord& w : model.roster) w.OriginalName = w.NormalName;
  return result;
}

}  // namespace editor
