#include "lifecycle/open_wrestlers.h"

#include "common/text.h"
#include "roster/wrestlers_file.h"

namespace editor {

StatusLabel WrestlersInfoLabel(std::size_t wrestlerCount) {
  std::string count;
  if (wrestlerCount == 0)
    count = "None";
  else if (wrestlerCount == 1)
    count = "1 Wrestler";
  else
    count = formatCount(static_cast<long long>(wrestlerCount)) + " Wrestlers";
  return {count + kCrLf + kCrLf + "Minimum: 20",
          wrestlerCount > 19 ? StatusColour::Green : StatusColour::Red};
}

void LoadWrestlersStage(PackModel& model, bool isV13Scenario, OverviewStatus& overview,
                        Messages& messages) {
  model.roster.clear();
  WrestlersLoadResult load = WrestlersFileRead(model.packFolder(), isV13Scenario);
  // A refused file (damaged or unreadable) may not be replaced without asking.
  model.wrestlersFileRefused = !load.accepted;
  messages.insert(messages.end(), load.messages.begin(), load.messages.end());
  if (load.accepted) {
    model.roster = std::move(load.roster);
    if (isV13Scenario && load.exists) {
      Status written = WrestlersFileWrite(model.packFolder(), model.roster);
      if (!written)
        messages.push_back({MessageIcon::Warning,
                            "The converted wrestlers could not be saved: " + written.error(), ""});
    }
  }
  overview.WrestlersInfo2 = {"Unchecked", StatusColour::Red};
  overview.WrestlersInfo = WrestlersInfoLabel(model.roster.size());
}

}  // namespace editor
