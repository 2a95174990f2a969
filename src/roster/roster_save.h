#pragma once
#include <functional>
#include <string>

#include "common/check_state.h"
#include "common/overview_status.h"
#include "pack/pack_model.h"
#include "common/random.h"
#include "common/status.h"
#include "rules/wrestler_rename.h"

namespace editor {

inline constexpr const char* kRosterSaveQuestion = "Save all changes to the 'wrestlers.qz1' file?";
inline constexpr const char* kRosterSaveCheckNotice =
    "The Data Pack Editor will now perform a full check of the wrestlers data before saving."
    "\r\n\r\nPlease wait until the Editor confirms that the check is complete.";
inline constexpr const char* kRosterSaveErrors =
    "The check has found errors, so has not saved the changes.";
inline constexpr const char* kRosterSaved = "Saved successfully.";

struct RosterSaveResult {
  enum class Outcome {
    Conflict,     // renames that cannot be carried apart: nothing checked or written
    Errors,       // the check found errors: nothing written
    Declined,     // the user kept a refused wrestlers file: nothing written
    WriteFailed,  // a file could not be read or written: `failure` names it
    Saved,
  } outcome = Outcome::Saved;
  std::string conflictMessage;
  std::string failure;
  // For the error log: the errors report, or the warnings to show after a save.
  std::string report;
};

// The roster's "Save" once the user has said Yes: the manager hold, the
// wrestlers check, the release, then the renames carried through the pack and
// "wrestlers.qz1" written. Sets WrestlersInfo2 (and WrestlersInfo once saved).
// `replaceRefused` is asked before a file the open refused is replaced.
RosterSaveResult saveRoster(PackModel& model, CheckState& checks, OverviewStatus& overview,
                            Random& random, const std::function<bool()>& replaceRefused);

}  // namespace editor
