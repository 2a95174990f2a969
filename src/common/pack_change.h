#pragma once
#include <cstdint>
#include <functional>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/delete_reason.h"
#include "common/message.h"
#include "common/status.h"

namespace editor {

// Several files of a pack written and deleted as one change, so that a kill,
// a power loss or a failed write leaves every old file or every new one.
//
// While a change is open on this thread, saveFile and removePackEntry do not
// touch a file inside its pack: saveFile writes and syncs a temporary beside
// the target, removePackEntry notes the delete. commit() then writes the
// journal (the list of renames and deletes, ended by a count and a checksum)
// and syncs it, runs the renames and deletes, and removes the journal. A
// change that is not committed removes its temporaries and changes nothing.
// A second change opened while one is open joins it: its commit does nothing,
// the outer one commits everything.
class PackChange {
 public:
  explicit PackChange(std::filesystem::path packFolder);
  ~PackChange();
  PackChange(const PackChange&) = delete;
  PackChange& operator=(const PackChange&) = delete;

  // Makes the change. Before the first rename it proves that every target can
  // be replaced and every delete done, so such a failure changes nothing.
  // After a failure the pack is as it was, unless the journal stayed (some
  // renames had run, or it could not be removed): then the change is pending.
  // The failure names the file.
  Status commit();

  // After commit(): whether the change is made, so that the action's model
  // takes it. A failed commit made it all the same once its first rename ran:
  // then either the journal stayed and the rest is finished before the pack's
  // next write or at its next open, or every file is new but may not last a
  // power loss (a folder sync or the journal's removal failed). False only
  // when no file of the change was changed.
  bool made() const;

  // Takes the result of one write or delete of the action: a failure the change
  // did not see itself (a refused name) ends it as its own failures do.
  // Returns whether the change still stands.
  bool take(const Status& step);
  // A write staged in the change: a failed one ends it.
  bool take(const SaveResult& step) { return take(step.status()); }

  // The first failure of a write or delete, which also ends the change: later
  // writes are refused and commit() returns it.
  const Status& failure() const;
  // The files the change holds (written or deleted), as a message names them,
  // in the order they were first given.
  std::vector<std::string> files() const;
  // After a failed commit: the files already written or deleted, and the rest.
  const std::vector<std::string>& done() const;
  std::vector<std::string> notDone() const;

  // The text of a failed commit: its error and what was and was not written.
  std::string failureReport() const;

  struct State;

 private:
  State* state_;  // shared with an outer change when this one joined it
  bool outer_;
};

// A change left pending in the pack folder (its journal still there) is
// finished first, as the open would, so that no later write runs under it and
// is then undone by its renames. A failure says why nothing more is read or
// written.
Status finishPendingChange(const std::filesystem::path& packFolder);
// The same for the pack folder holding a file read, written or deleted outside
// a change (packFolderOf): the one entry every read and write of a pack file
// passes. A path in no pack has no change to finish.
Status finishPendingChangeOf(const std::filesystem::path& path);

// The temporaries a journal in the pack folder names, even a damaged one: the
// sweep of leftovers passes them by while the journal stands.
std::vector<std::filesystem::path> journalTemporaries(const std::filesystem::path& packFolder);

// The open change for a path inside its pack, or nullptr: then writes go
// straight to the file.
PackChange::State* openChangeFor(const std::filesystem::path& target);

// Used by saveFile while a change is open: the bytes go into a synced
// temporary beside the target. A target that already holds them is left out.
Status stageWrite(PackChange::State& change, const std::filesystem::path& target,
                  const std::string& bytes);

// The same for a writer whose bytes `holds` tells apart: true when the target
// holds them already, so nothing is staged for it.
bool keepIfHeld(PackChange::State& change, const std::filesystem::path& target,
                const std::function<bool(std::string_view)>& holds);

// A write of the change that failed before staging: it ends the change.
Status stageFailure(PackChange::State& change, const Status& failed);

// Deletes a file of the pack (a link as a link; a missing one is no failure),
// or notes the delete in the open change. `failure` is the message when it
// cannot be deleted; it names the file. A pipe, a device or a socket in the
// file's place is a failure, never nothing to delete.
Status removePackEntry(const std::filesystem::path& path, DeleteWhy why, const std::string& failure);
// "The file '<name>' could not be deleted."
std::string notDeletedMessage(const std::string& name);

// The journal's name in the pack folder: hidden, and shaped like a temporary,
// so listings and the leftover-temporary rule pass it by.
inline constexpr const char* kChangeJournalName = ".save.zvtmp.JOURNL";

// The journal: one line per file, a write ("W", the path below the pack, the
// temporary's name, its length and checksum) or a delete ("D", the path),
// after a header line and before an end line with the count and a checksum of
// everything before it.
struct JournalEntry {
  std::filesystem::path target;
  std::filesystem::path temporary;  // empty: the target is deleted
  std::uint64_t length = 0;         // of the new bytes, for a write
  std::uint64_t sum = 0;            // journalChecksum of the new bytes
};
std::uint64_t journalChecksum(std::string_view bytes);
struct ChangeJournal {
  std::vector<JournalEntry> entries;  // every line that could be read
  bool whole = false;                 // the end line is there and matches
};
std::string changeJournalText(const std::vector<JournalEntry>& entries,
                              const std::filesystem::path& packFolder);
// Any bytes: a path that would leave the pack or a temporary of another shape
// makes the journal not whole, and such an entry is not kept.
ChangeJournal readChangeJournal(std::string_view text, const std::filesystem::path& packFolder);

// What the open found of an interrupted change.
struct ChangeRecovery {
  bool completed = false;  // a whole journal: its renames and deletes were carried out
  // The change could not be finished now but can be later (a target that
  // cannot be replaced, a failed rename): its journal and temporaries stay.
  bool kept = false;
  std::vector<std::string> files;  // the files it named
  // A completed change this open has told already (a record that could not
  // be removed is met again by every read): not to be told again.
  bool toldBefore = false;
  // failure: the change could not be finished (a damaged journal or
  // temporary, an entry the file gate refuses, a failed rename). The error is
  // the whole message: which files are new, which old, which missing.
  Status status;
};
// Finishes or leaves an interrupted change before anything of the pack is
// read. A whole journal whose every temporary matches its length and checksum
// is carried out. One stopped by a read-only target or folder, or by a rename
// or delete that fails, keeps its journal and temporaries, for the next open
// to finish once the obstacle is gone. A change that can never be finished (a
// damaged journal or temporary, a target behind a link or a hidden name) renames and deletes nothing more: the pack
// stays as it stands, the temporaries and the journal go, and the failure
// names every file. An empty journal was cut before it named anything, so no
// file was changed. Every path goes through the file gate. Safe to run again
// after a kill midway.
ChangeRecovery recoverInterruptedChange(const std::filesystem::path& packFolder);
// A new open of a pack: the changes earlier recoveries told are told again
// when they are met again.
void forgetToldRecoveries();
// The name a recovery gives the journal once every file of its change is in
// place, until that is synced: found by an open or a read, it is reported as
// a completed change and removed. Not of a temporary's shape: the sweep
// leaves it.
inline constexpr const char* kChangeFinishedName = ".save.zvdone";
// What recoveries run by a read or a write (finishPendingChange) did, each
// taken once: by the next open, or shown before the program's next message.
Messages takeRecoveryNotes();
// The open's message for a completed change.
std::string interruptedSaveMessage(const std::vector<std::string>& files);
// The pack this copy has open (empty: none). A recovery that a read or a
// write of any other pack runs is told with that pack's name, since the user
// is working in another.
void setOpenPackForRecoveryNotes(const std::filesystem::path& pack);
}  // namespace editor
