#include "lifecycle/open_wrestlers.h"

#include <system_error>

#include "common/text.h"
#include "roster/wrestlers_file.h"

namespace editor {
namespace fs = std::filesystem;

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
  model.wrestlersFileRefused = false;
  const fs::path path = wrestlersFilePath(model.packFolder());
  std::error_code ec;
  if (fs::exists(path, ec)) {
    std::string error;
    const auto lines = readLines(path, &error);
    if (!lines) {
      // Unreadable is treated like damaged: nothing may replace it unasked.
      model.wrestlersFileRefused = true;
      messages.push_back({MessageIcon::Warning, error, ""});
    } else {
      WrestlersLoadResult load = WrestlersFileLoad(*lines, isV13Scenario);
      if (!load.accepted) {
        model.wrestlersFileRefused = true;
        messages.insert(messages.end(), load.messages.begin(), load.messages.end());
      } else {
        model.roster = std::move(load.roster);
        if (isV13Scenario) {
          Status written = WrestlersFileWrite(model.packFolder(), model.roster);
          if (!written)
            messages.push_back({MessageIcon::Warning,
                                "The converted wrestlers could not be saved: " + written.error(),
                                ""});
        }
      }
    }
  }
  overview.WrestlersInfo2 = {"Unchecked", StatusColour::Red};
  overview.WrestlersInfo = WrestlersInfoLabel(model.roster.size());
}

}  // namespace editor
