#pragma once
#include "common/paths.h"
#include <filesystem>
#include <vector>

#include "common/message.h"
#include "pack/pack_model.h"
#include "pack/records.h"

namespace editor {

// The roster's "Cancel" question.
inline constexpr const char* kRosterCancelQuestion =
    "Any unsaved changes will be lost.\r\n\r\nLeave this screen?";

struct RosterReload {
  // The file's records exactly as stored, with OriginalName = NormalName.
  std::vector<WrestlerRecord> roster;
  // False when the file's lines are not whole records (the roster is then
  // empty and the file untouched) or it could not be read or created.
  bool whole = true;
  Messages messages;  // why it was not read
};

// Reads the pack's wrestlers file back as it stands, without migrating any
// value. A missing file is created empty. Never reads past the file's end:
// a line count that is not a whole number of records gets the locator's report.
RosterReload reloadRoster(const PackPath& packFolder);

// "Cancel" answered Yes: the roster becomes the file's, and a file read whole
// is no longer one the open refused.
Messages dropRosterChanges(PackModel& model);

}  // namespace editor
