#pragma once
#include "pack/pack_model.h"
#include "common/status.h"
#include "rules/wrestler_rename.h"

namespace editor {

// The question before a wrestlers file that the open refused is replaced.
inline constexpr const char* kReplaceRefusedWrestlersQuestion =
    "The wrestlers file of this Data Pack could not be read when it was opened.\r\n\r\n"
    "Replace it with the wrestlers now in the Editor? The old file will be kept as "
    "'wrestlers.qz1.bak' (or, when an earlier backup has that name, as the next free name: "
    "'wrestlers.qz1.bak2', ...).";
// The question for a roster of `held` wrestlers: with none, it says that the
// file would be replaced by an empty one.
inline std::string replaceRefusedWrestlersQuestion(std::size_t held) {
  std::string question = kReplaceRefusedWrestlersQuestion;
  if (held == 0)
    question.insert(question.find("Replace it"),
                    "The Editor holds 0 wrestlers, so the file would be replaced by an empty "
                    "one.\r\n\r\n");
  return question;
}

// Writes "wrestlers.qz1" from the roster once it has passed the check. After an
// open that refused the file (and once the user has agreed), the old file is
// first kept as "wrestlers.qz1.bak". On success the roster is the pack's file again.
SaveResult writeCheckedWrestlers(PackModel& model);

struct CheckedWrestlersStore {
  Status status;  // a failure holds the whole report: what was and was not written
  // Stored, or a failed change that stays decided: the model takes it as made.
  bool stored = false;
};

// Stores the checked roster: the renames carried through every file that
// holds a wrestler's name and "wrestlers.qz1" written (as above), as one
// change, so no file is left naming a wrestler the others no longer know.
// Once stored, the roster's names are the loaded ones; after a failure that
// changed nothing the model is as it was, so the next store carries them again.
CheckedWrestlersStore storeCheckedWrestlers(PackModel& model, const RenameMap& renames);

}  // namespace editor
