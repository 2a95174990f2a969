/*
 * Reads the wrestlers file back for the roster's Cancel. reloadRoster creates the file empty when
 * it is missing, reads its lines, hands a count that is not whole records to WrestlersFileLocator
 * for a report, and only otherwise parses the records. dropRosterChanges puts the result into the
 * model and sets the refused flag from `whole`.
 */
#include "roster/roster_reload.h"

#include <system_error>

#include "common/text_file.h"
#include "pack/wrestlers_file.h"

namespace editor {
namespace fs = std::filesystem;

RosterReload reloadRoster(const PackPath& packFolder) {
  RosterReload result;
  const fs::path path = wrestlersFilePath(packFolder);
  // A missing file yields an empty roster; `whole` stays true if the creation succeeded, and a
  // creation that succeeded but was not clean still leaves a warning.
  if (!isPackEntry(path)) {
    const SaveResult created = saveFile(path, [](std::ostream&) {});
    if (!created) result.whole = false;
    if (!created.clean()) result.messages.push_back({MessageIcon::Warning, created.error(), ""});
    return result;
  }
  std::string error;
  const std::optional<Lines> lines = readLines(path, &error);
  // An unreadable file keeps its read error as the warning and leaves the roster empty.
  if (!lines) {
    result.whole = false;
    result.messages.push_back({MessageIcon::Warning, error, ""});
    return result;
  }
  if (!wrestlersCountOk(lines->size(), false)) {
    result.whole = false;
    result.messages = WrestlersFileLocator(*lines, false);
    return result;
  }
  result.roster = readWrestlerRecords(*lines);
  return result;
}

Messages dropRosterChanges(PackModel& model) {
  RosterReload reload = reloadRoster(model.packFolder());
  model.roster = std::move(reload.roster);
  // A damaged file may hold the only copy of the wrestlers: nothing may
  // replace it without asking, as after a refused open.
  model.wrestlersFileRefused = !reload.whole;
  return std::move(reload.messages);
}

}  // namespace editor
