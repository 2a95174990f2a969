/*
 * Runs the wrestlers step of opening a pack: reads the wrestlers file into the roster, passes on
 * the reader's messages, rewrites a 1.3 scenario's accepted file, and sets both Wrestlers labels
 * from the final roster size.
 */
#include "lifecycle/open_wrestlers.h"

#include "common/text.h"
#include "pack/wrestlers_file.h"

namespace editor {

StatusLabel WrestlersInfoLabel(std::size_t wrestlerCount) {
  return wrestlersCountStatus(wrestlerCount);
}

bool LoadWrestlersStage(PackModel& model, bool isV13Scenario, OverviewStatus& overview,
                        Messages& messages) {
  // Cleared first, so a refused file leaves the roster empty.
  model.roster.clear();
  WrestlersLoadResult load = WrestlersFileRead(model.packFolder(), isV13Scenario);
  // A refused file (damaged or unreadable) may not be replaced without asking.
  model.wrestlersFileRefused = !load.accepted;
  bool written = true;
  messages.insert(messages.end(), load.messages.begin(), load.messages.end());
  if (load.accepted) {
    model.roster = std::move(load.roster);
    // A failed rewrite returns false but keeps the loaded roster.
    if (isV13Scenario && load.exists) {
      const SaveResult saved = WrestlersFileWrite(model.packFolder(), model.roster);
      if (!saved) {
        written = false;
        messages.push_back({MessageIcon::Warning,
                            "The converted wrestlers could not be saved: " + saved.error(), ""});
      } else if (!saved.clean()) {
        messages.push_back({MessageIcon::Warning, saved.error(), ""});
      }
    }
  }
  overview.WrestlersInfo2 = uncheckedStatus();
  overview.WrestlersInfo = WrestlersInfoLabel(model.roster.size());
  return written;
}

}  // namespace editor
