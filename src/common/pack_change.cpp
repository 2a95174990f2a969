#include "common/pack_change.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <array>
#include <string_view>
#include <utility>

#include "common/file_faults.h"
#include "common/file_gate.h"
#include "common/message.h"
#include "common/pack_lock.h"
#include "common/paths.h"
#include "common/text_file.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

using Entry = JournalEntry;

constexpr std::string_view kJournalHeader = "zv-change 2";

// Every list of a change's files: at most about twenty, then how many more.
std::string joined(const std::vector<std::string>& names) { return listedNames(names); }

std::uint64_t checksum(std::string_view bytes) { return journalChecksum(bytes); }

std::string hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// A journal names no more files than a change of a pack ever holds, and no
// path deeper than a pack's folders go: a forged one beyond either is damaged,
// judged so before any entry is built, so its reading costs about its bytes.
constexpr std::size_t kMostChangeFiles = 65536;
constexpr std::size_t kDeepestJournalPath = 16;

// One part of a journal path: what a line can hold and read back the same.
bool journalPart(std::string_view part) {
  if (part.empty() || part == "." || part == "..") return false;
  for (unsigned char c : part)
    if (c == '/' || c < 0x20 || c == 0x7F) return false;
  return true;
}

// The target's path below the pack folder, "/"-separated; nullopt when it does
// not lie below it or could not stand on one journal line.
std::optional<std::string> packRelative(const fs::path& target, const fs::path& pack) {
  const fs::path rel = target.lexically_normal().lexically_relative(pack.lexically_normal());
  if (rel.empty() || rel.is_absolute()) return std::nullopt;
  for (const fs::path& part : rel)
    if (!journalPart(part.native())) return std::nullopt;
  return rel.generic_string();
}

// A journal line's path, only when every part of it is a plain name: a damaged
// or forged journal never reaches outside the pack.
std::optional<fs::path> fromRelative(std::string_view text, const fs::path& pack) {
  if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '/')) >= kDeepestJournalPath)
    return std::nullopt;
  fs::path path = pack;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(start, end - start);
    if (!journalPart(part)) return std::nullopt;
    path /= fs::path(std::string(part));
    start = end + 1;
  }
  return path;
}

bool present(const fs::path& path) { return diskPresent(path); }

Status failedStep(const fs::path& path, const char* what, int error) {
  return Status::failure("The file '" + shownName(path) + "' could not be " + what + " (" +
                         (error ? std::strerror(error) : "unknown error") + ").");
}

// Deletes a file or a link (as a link); a missing one is done already.
int unlinkEntry(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(path, ec))) return EISDIR;
  if (diskUnlink(path) != 0 && errno != ENOENT) return errno;
  return 0;
}

// Whether the commit can rename over the target or delete it: the target is
// opened for writing without truncating, which an immutable file, a read-only
// mount or another owner's file refuses as its rename or delete later would.
// A missing target is made in a folder the temporary was already made in.
int replaceable(const fs::path& target, bool deleted) {
  if (unreplaceableAt(target)) return EPERM;
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  if (S_ISLNK(st.st_mode)) return 0;  // the rename or delete takes the link itself
  if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  ::close(fd);
  if (deleted && ::access(target.parent_path().c_str(), W_OK | X_OK) != 0) return errno;
  return 0;
}

thread_local PackChange::State* openChange = nullptr;

// Removes a change's journal; its own error when it cannot (an immutable file
// gives EPERM), and none when it is gone already.
int removeJournal(const fs::path& journal, int step) {
  if (changeStepFails(step)) return EIO;
  if (unreplaceableAt(journal)) return EPERM;
  return diskUnlink(journal) == 0 || errno == ENOENT ? 0 : errno;
}

}  // namespace

std::uint64_t journalChecksum(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

struct PackChange::State {
  fs::path pack;
  std::vector<Entry> entries;
  std::vector<std::string> named;  // shown names, first given first
  Status failure;
  std::vector<std::string> done;
  bool journalKept = false;
  bool renamed = false;  // a rename or delete of the commit has run
  int step = 0;
  State* previous = nullptr;
  PackLock lock;  // no other copy of the editor writes or recovers the pack meanwhile

  std::string shown(const fs::path& target) const { return shownPath(target, pack); }

  void note(const fs::path& target) {
    const std::string name = shown(target);
    for (const std::string& n : named)
      if (n == name) return;
    named.push_back(name);
  }

  // Forgets what the change held for a target, so the last word counts.
  void drop(const fs::path& target) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (it->target != target) continue;
      if (!it->temporary.empty()) diskUnlink(it->temporary);
      entries.erase(it);
      return;
    }
  }

  void removeTemporaries() {
    for (const Entry& e : entries)
      if (!e.temporary.empty()) diskUnlink(e.temporary);
  }

  // The first failure before the commit ends the change: its temporaries go now.
  Status end(const Status& failed) {
    if (failure) {
      failure = failed;
      removeTemporaries();
      entries.clear();
    }
    return failure;
  }

  fs::path journal() const { return pack / kChangeJournalName; }

  Status writeJournal() {
    const fs::path path = journal();
    if (changeStepFails(step++) || faultAt(path))
      return failedStep(path, "written", EIO);
    // Its recovery would take a longer record for a forged one.
    if (entries.size() > kMostChangeFiles)
      return Status::failure("A change of more than " + std::to_string(kMostChangeFiles) +
                             " files cannot be made at once.");
    const std::string text = changeJournalText(entries, pack);
    // Written aside and renamed into place: a journal on disk is always whole
    // as written, so an empty or cut one is damage, never a save cut short.
    std::string aside = (pack / ".save.zvtmp.XXXXXX").string();
    const int fd = diskMakeTemporary(aside);
    if (fd < 0) return failedStep(path, "written", errno);
    std::size_t put = 0;
    bool ok = true;
    while (ok && put < text.size()) {
      const ssize_t n = ::write(fd, text.data() + put, text.size() - put);
      if (n < 0 && errno == EINTR) continue;
      ok = n > 0;
      if (ok) put += static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    const int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok || diskRename(aside, path) != 0) {
      const int failed = ok ? errno : error;
      diskUnlink(aside);
      return failedStep(path, "written", failed);
    }
    if (Status synced = syncFolder(pack); !synced) {
      diskUnlink(path);
      return synced;
    }
    return {};
  }
};

PackChange::PackChange(fs::path packFolder) {
  if (openChange && openChange->pack.lexically_normal() == packFolder.lexically_normal()) {
    state_ = openChange;
    outer_ = false;
    return;
  }
  state_ = new State;
  state_->pack = std::move(packFolder);
  state_->previous = openChange;
  openChange = state_;
  outer_ = true;
  state_->lock = PackLock(state_->pack);
  // The path may name another folder than the one this copy opened (moved or
  // re-created outside the editor): its lock would be no lock on this pack.
  if (Status held = heldFolderCheck(state_->pack); !held) {
    state_->failure = held;
    return;
  }
  if (state_->lock.busy()) {
    state_->failure = Status::failure(state_->lock.refusal());
    return;
  }
  // Its renames would undo this change's writes of the same files.
  if (Status finished = finishPendingChange(state_->pack); !finished) state_->failure = finished;
}

PackChange::~PackChange() {
  if (!outer_) return;
  // Temporaries the journal names stay for the open to finish the change.
  if (!state_->journalKept) state_->removeTemporaries();
  openChange = state_->previous;
  delete state_;
}

bool PackChange::take(const Status& step) {
  if (!step) state_->end(step);
  return state_->failure.ok();
}

const Status& PackChange::failure() const { return state_->failure; }

bool PackChange::made() const {
  return state_->failure.ok() || state_->journalKept || state_->renamed;
}

std::vector<std::string> PackChange::files() const { return state_->named; }

const std::vector<std::string>& PackChange::done() const { return state_->done; }

std::vector<std::string> PackChange::notDone() const {
  std::vector<std::string> rest;
  for (const Entry& e : state_->entries) {
    const std::string name = state_->shown(e.target);
    bool isDone = false;
    for (const std::string& d : state_->done) isDone = isDone || d == name;
    if (!isDone) rest.push_back(name);
  }
  return rest;
}

std::string PackChange::failureReport() const {
  const std::string& error = state_->failure.error();
  if (!made()) return error + kCrLf + kCrLf + "No file has been changed.";
  // What is done and what is still to come, each said as a write or a delete.
  const std::vector<std::string> rest = notDone();
  std::vector<std::string> written, deleted, toWrite, toDelete;
  for (const Entry& e : state_->entries) {
    const std::string name = state_->shown(e.target);
    const bool pending = std::find(rest.begin(), rest.end(), name) != rest.end();
    const bool isDelete = e.temporary.empty();
    (pending ? (isDelete ? toDelete : toWrite) : (isDelete ? deleted : written)).push_back(name);
  }
  if (rest.empty()) {
    std::string all = written.empty() ? "Every file has been deleted: " + joined(deleted)
                                      : "Every file has been written: " + joined(written);
    if (!written.empty() && !deleted.empty()) all += "; deleted: " + joined(deleted);
    return error + kCrLf + kCrLf + all +
           (state_->journalKept
                ? ". The rest of the save is cleared before the next save or when the Data Pack "
                  "is next opened."
                : kMayNotLastPowerLoss);
  }
  std::string others;
  if (!toWrite.empty()) others = "(" + joined(toWrite) + ") will be written";
  if (!toDelete.empty()) others += (others.empty() ? "(" : " and (") + joined(toDelete) + ") will be deleted";
  std::string already;
  if (!written.empty() || deleted.empty()) already = "Files already written: " + (written.empty() ? std::string("none") : joined(written)) + ". ";
  if (!deleted.empty()) already += "Files already deleted: " + joined(deleted) + ". ";
  return error + kCrLf + kCrLf + already + "The others " + others +
         " before the next save or when the Data Pack is next opened.";
}

Status PackChange::commit() {
  State& s = *state_;
  if (!outer_ || !s.failure) return s.failure;
  if (s.entries.empty()) return {};
  auto fail = [&](Status status) {
    s.failure = std::move(status);
    // Before the first rename the change can still be dropped whole.
    if (s.journalKept && s.done.empty() && diskUnlink(s.journal()) == 0) {
      (void)syncFolder(s.pack);  // the journal names only files still old
      s.journalKept = false;
    }
    if (!s.journalKept) {
      s.removeTemporaries();
      s.entries.erase(s.entries.begin(), s.entries.end());
    }
    return s.failure;
  };

  if (Status held = heldFolderCheck(s.pack); !held) return fail(held);
  // An earlier change whose renames failed is finished first: it was decided.
  if (Status finished = finishPendingChange(s.pack); !finished) return fail(finished);
  // A target that cannot be replaced would fail at its rename, after others.
  for (const Entry& e : s.entries) {
    const bool deleted = e.temporary.empty();
    if (const int error = replaceable(e.target, deleted))
      return fail(failedStep(e.target, deleted ? "deleted" : "written", error));
  }
  std::set<fs::path> folders{s.pack};
  for (const Entry& e : s.entries) folders.insert(e.target.parent_path());
  for (const fs::path& folder : folders)
    if (Status synced = syncFolder(folder); !synced) return fail(synced);
  if (Status written = s.writeJournal(); !written) return fail(written);

  s.journalKept = true;
  for (const Entry& e : s.entries) {
    const bool stepFails = changeStepFails(s.step++);
    int error = 0;
    if (e.temporary.empty()) {
      error = stepFails || faultAt(e.target) ? EIO : unlinkEntry(e.target);
      if (error) return fail(failedStep(e.target, "deleted", error));
    } else {
      if (stepFails || diskRename(e.temporary, e.target) != 0)
        return fail(failedStep(e.target, "written", stepFails ? EIO : errno));
    }
    s.renamed = true;
    s.done.push_back(s.shown(e.target));
  }
  // Every rename ran; until the folders are synced the journal stays, so that
  // the change is finished again rather than taken as made.
  for (const fs::path& folder : folders)
    if (Status synced = syncFolder(folder); !synced) {
      s.failure = synced;
      return s.failure;
    }
  // The files are all in place now; a journal that cannot go is finished again
  // harmlessly later, but the save says so.
  const int left = changeStepFails(s.step++)                                  ? EIO
                   : diskUnlink(s.journal()) == 0 || errno == ENOENT ? 0
                                                                             : errno;
  if (left) {
    s.failure = failedStep(s.journal(), "deleted", left);
    return s.failure;
  }
  s.journalKept = false;
  if (Status synced = syncFolder(s.pack); !synced) {
    s.failure = synced;
    return s.failure;
  }
  s.entries.clear();
  s.done.clear();
  return {};
}

namespace {

// What recoveries run by a read or a write did, until a message or an open
// takes it.
std::mutex notesGuard;
Messages recoveryNotes;

// The changes whose completion this open has told, by pack and by the text of
// their journal (which the finished mark keeps): every later read re-runs the
// recovery while a record stays, and tells it no more.
using ToldChange = std::pair<fs::path, std::uint64_t>;
std::set<ToldChange> toldChanges;
std::vector<ToldChange> notedChanges;  // told by notes not yet taken
thread_local std::vector<ToldChange> newlyTold;  // by the recovery running now

// True the first time in this open.
bool firstTelling(const fs::path& pack, std::uint64_t change) {
  const std::lock_guard<std::mutex> hold(notesGuard);
  ToldChange told{pack.lexically_normal(), change};
  if (!toldChanges.insert(told).second) return false;
  newlyTold.push_back(std::move(told));
  return true;
}

// Tells what the recovery running now completed, at the next message or open.
void addRecoveryNote(MessageIcon icon, std::string text) {
  const std::lock_guard<std::mutex> hold(notesGuard);
  recoveryNotes.push_back({icon, std::move(text), {}});
  notedChanges.insert(notedChanges.end(), newlyTold.begin(), newlyTold.end());
  newlyTold.clear();
}

std::string openPackForNotes;  // under notesGuard

// The name to tell a recovery of `pack` with: none for the pack open here.
std::optional<std::string> otherPackName(const fs::path& pack) {
  std::string open;
  {
    const std::lock_guard<std::mutex> hold(notesGuard);
    open = openPackForNotes;
  }
  if (open.empty() || open == normalText(pack)) return std::nullopt;
  // A pack folder gone meanwhile is open no more.
  struct stat a {}, b {};
  if (::stat(open.c_str(), &a) != 0 ||
      (::stat(pack.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino))
    return std::nullopt;
  return shownName(pack);
}

// What a recovery of `pack` completed, as its note tells it.
std::string recoveredNote(const fs::path& pack, const std::vector<std::string>& files) {
  const auto other = otherPackName(pack);
  if (!other) return interruptedSaveMessage(files);
  return "An interrupted save of the Data Pack '" + *other + "' was completed: " + joined(files) + ".";
}

}  // namespace

void setOpenPackForRecoveryNotes(const fs::path& pack) {
  const std::lock_guard<std::mutex> hold(notesGuard);
  openPackForNotes = pack.empty() ? std::string() : normalText(pack);
}

Messages takeRecoveryNotes() {
  const std::lock_guard<std::mutex> hold(notesGuard);
  Messages taken;
  taken.swap(recoveryNotes);
  notedChanges.clear();
  return taken;
}

Status finishPendingChange(const fs::path& pack) {
  if (!present(pack / kChangeJournalName) && !present(pack / kChangeFinishedName)) return {};
  if (const auto refused = packLockRefusal(pack)) return Status::failure(*refused);
  const ChangeRecovery earlier = recoverInterruptedChange(pack);
  // Finished, even if its last folder sync failed: every file is new. The
  // read or write goes on; the user is told at the next message.
  const auto other = otherPackName(pack);
  if (earlier.completed && !earlier.toldBefore) {
    if (earlier.status)
      addRecoveryNote(MessageIcon::Information, recoveredNote(pack, earlier.files));
    else
      addRecoveryNote(MessageIcon::Warning,
                      (other ? "In the Data Pack '" + *other + "': " : std::string()) + earlier.status.error());
  }
  if (earlier.status || earlier.completed) return {};
  return Status::failure("An earlier save of " +
                         (other ? "the Data Pack '" + *other + "'" : std::string("this Data Pack")) +
                         " could not be finished, so nothing else is read from it or written to "
                         "it: " +
                         earlier.status.error());
}

Status finishPendingChangeOf(const fs::path& path) {
  // Only the journal of the pack the file belongs to: one anywhere above it
  // names files of no change of this pack.
  const std::optional<fs::path> pack = packFolderOf(path);
  if (!pack || pack->native() == normalText(path)) return {};
  return finishPendingChange(*pack);
}

PackChange::State* openChangeFor(const fs::path& target) {
  if (!openChange || !packRelative(target, openChange->pack)) return nullptr;
  return openChange;
}

bool keepIfHeld(PackChange::State& change, const fs::path& target,
                const std::function<bool(std::string_view)>& holds) {
  if (!change.failure) return false;
  change.drop(target);
  return holdsWritten(target, holds);
}

Status stageFailure(PackChange::State& change, const Status& failed) { return change.end(failed); }

Status stageWrite(PackChange::State& change, const fs::path& target, const std::string& bytes) {
  if (!change.failure) return change.failure;
  change.drop(target);
  if (holdsBytes(target, bytes)) return {};
  // A folder in the file's place would fail only at the rename, when other
  // files of the change are already replaced.
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(target, ec)))
    return change.end(failedStep(target, "written", EISDIR));
  fs::path temporary;
  Status written = changeStepFails(change.step++) ? failedStep(target, "written", EIO)
                                                  : writeTemporaryBeside(target, bytes, temporary);
  if (!written) return change.end(written);
  change.entries.push_back({target, std::move(temporary), bytes.size(), checksum(bytes)});
  change.note(target);
  return {};
}

std::string notDeletedMessage(const std::string& name) {
  return "The file '" + name + "' could not be deleted.";
}

Status removePackEntry(const fs::path& path, DeleteWhy why, const std::string& failure) {
  PackChange::State* change = openChangeFor(path);
  // Before anything: in a pack folder renamed away the file would seem gone.
  if (Status held = heldFolderCheck(path); !held) return change ? change->end(held) : held;
  if (change) {
    if (!change->failure) return change->failure;
    change->drop(path);  // a file staged earlier in the change is not written at all
  }
  if (!change) {
    if (Status finished = finishPendingChangeOf(path); !finished) return finished;
  }
  const auto refused = [&](const Status& failed) { return change ? change->end(failed) : failed; };
  if (why == DeleteWhy::ListEmptied) {
    if (Status whole = changeableAsRead(path); !whole) return refused(whole);
  }
  // Never taken for a missing file: the user would be told it is gone.
  if (isOtherEntry(path)) return refused(Status::failure(failure + " " + notAPlainFileMessage(path) + "."));
  // A link or a hidden name is no pack entry: there is nothing of the pack to delete.
  if (entryKind(path) == EntryKind::Absent) return {};
  if (Status writable = checkWritable(path); !writable) return change ? change->end(writable) : writable;
  std::error_code ec;
  if (faultAt(path) || fs::is_directory(fs::symlink_status(path, ec))) {
    const Status failed = Status::failure(failure);
    return change ? change->end(failed) : failed;
  }
  if (change) {
    change->entries.push_back({path, {}});
    change->note(path);
    return {};
  }
  if (unlinkEntry(path)) return Status::failure(failure);
  if (Status synced = syncFolder(path.parent_path()); !synced)
    return Status::failure(failure + " " + synced.error());
  return {};
}

std::string changeJournalText(const std::vector<JournalEntry>& entries, const fs::path& pack) {
  std::string body(kJournalHeader);
  body += '\n';
  for (const Entry& e : entries) {
    const std::string rel = packRelative(e.target, pack).value_or(std::string());
    body += e.temporary.empty() ? "D\t" + rel + "\n"
                                : "W\t" + rel + "\t" + e.temporary.filename().string() + "\t" +
                                      std::to_string(e.length) + "\t" + hex(e.sum) + "\n";
  }
  return body + "END\t" + std::to_string(entries.size()) + "\t" + hex(checksum(body)) + "\n";
}

namespace {

std::vector<std::string_view> tabFields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

// A number as the writer gives it: decimal digits, or 16 lower-case hex digits.
std::optional<std::uint64_t> readDecimal(std::string_view text) {
  if (text.empty() || text.size() > 19 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return v;
}

std::optional<std::uint64_t> readHex(std::string_view text) {
  if (text.size() != 16) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : text) {
    const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0) return std::nullopt;
    v = v * 16 + static_cast<std::uint64_t>(d);
  }
  return v;
}

std::optional<Entry> readEntry(std::string_view line, const fs::path& pack) {
  const std::vector<std::string_view> f = tabFields(line);
  if (f.size() == 2 && f[0] == "D") {
    const auto target = fromRelative(f[1], pack);
    if (!target) return std::nullopt;
    return Entry{*target, {}, 0, 0};
  }
  if (f.size() != 5 || f[0] != "W") return std::nullopt;
  const auto target = fromRelative(f[1], pack);
  const auto length = readDecimal(f[3]);
  const auto sum = readHex(f[4]);
  if (!target || !length || !sum || !journalPart(f[2]) || !isLeftoverTemporaryName(f[2]))
    return std::nullopt;
  return Entry{*target, target->parent_path() / std::string(f[2]), *length, *sum};
}

}  // namespace

ChangeJournal readChangeJournal(std::string_view text, const fs::path& pack) {
  ChangeJournal journal;
  // A header, the entries and the end line.
  if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) > kMostChangeFiles + 2)
    return journal;
  bool valid = true, first = true;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;  // a line cut short
    const std::string_view line = text.substr(start, end - start);
    if (first) {
      valid = line == kJournalHeader;
      first = false;
    } else if (line.rfind("END\t", 0) == 0) {
      const std::string expected = "END\t" + std::to_string(journal.entries.size()) + "\t" +
                                   hex(checksum(text.substr(0, start)));
      journal.whole = valid && line == expected && end + 1 == text.size();
      break;
    } else if (auto entry = readEntry(line, pack)) {
      journal.entries.push_back(std::move(*entry));
    } else {
      valid = false;
    }
    start = end + 1;
  }
  return journal;
}

namespace {

// Where one entry of an interrupted change stands.
enum class EntryState {
  New,      // the target holds the new bytes (or, for a delete, is gone)
  Ready,    // the temporary matches and the target may be replaced or deleted
  Refused,  // the gate refuses the target: a link or a hidden name
  Blocked,  // the target or its folder is read-only now, which the user can undo
  Damaged,  // the temporary is there but not the bytes the journal names
  Lost,     // the temporary is gone and the target does not hold the new bytes
};

// A journal's text, read no further than any journal the editor writes
// reaches: a larger file (none of its own) reads as one cut short.
std::string journalText(const fs::path& journal) {
  constexpr std::size_t kLongestJournal = std::size_t{16} << 20;
  std::string text;
  // Never waits on a pipe or follows a link put in the record's place.
  const int fd = ::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return text;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    // Held once at its size: growing by doubling would hold it nearly three times.
    text.reserve(std::min(static_cast<std::size_t>(st.st_size), kLongestJournal) + 65536);
    std::array<char, 65536> chunk;
    while (text.size() < kLongestJournal) {
      const ssize_t got = ::read(fd, chunk.data(), chunk.size());
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      text.append(chunk.data(), static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  return text;
}

bool matches(const fs::path& file, const Entry& e, bool throughGate) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (throughGate && !gateFile(file)) return false;
  // No file the editor writes is larger than a text file may be read.
  if (e.length > readLimit(ReadBound::Text)) return false;
  if (static_cast<std::uint64_t>(st.st_size) != e.length) return false;
  std::ifstream in(file, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(e.length), '\0');
  if (e.length > 0) in.read(bytes.data(), static_cast<std::streamsize>(e.length));
  return in && in.peek() == std::char_traits<char>::eof() && checksum(bytes) == e.sum;
}

// Why the gate refuses to replace a target it can reach: only read-only mode
// bits (of the file or its folder) pass with time.
EntryState refusal(const fs::path& target) {
  struct stat st {}, folder {};
  const bool there = ::lstat(target.c_str(), &st) == 0;
  if (there && (!S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) == 0))
    return S_ISREG(st.st_mode) ? EntryState::Blocked : EntryState::Refused;
  if (::lstat(target.parent_path().c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
      (folder.st_mode & S_IWUSR) == 0)
    return EntryState::Blocked;
  return EntryState::Refused;
}

EntryState stateOf(const Entry& e) {
  if (!gateReachable(e.target)) return EntryState::Refused;
  struct stat st {};
  const bool targetThere = ::lstat(e.target.c_str(), &st) == 0;
  // No change writes or deletes a folder: such an entry can never be carried out.
  if (targetThere && S_ISDIR(st.st_mode)) return EntryState::Refused;
  if (e.temporary.empty()) {
    if (!targetThere) return EntryState::New;
    return gateWritable(e.target) ? EntryState::Ready : refusal(e.target);
  }
  if (matches(e.target, e, true)) return EntryState::New;
  struct stat ts {};
  if (::lstat(e.temporary.c_str(), &ts) != 0) return EntryState::Lost;
  if (!S_ISREG(ts.st_mode) || !matches(e.temporary, e, false)) return EntryState::Damaged;
  return gateWritable(e.target) ? EntryState::Ready : refusal(e.target);
}

bool targetThere(const Entry& e) {
  struct stat st {};
  return gateReachable(e.target) && ::lstat(e.target.c_str(), &st) == 0;
}

// Removes a temporary the journal names, only as what it must be: a plain
// file of the temporary's shape in a folder the gate lets through.
void removeTemporary(const fs::path& temporary) {
  struct stat st {};
  if (temporary.empty() || !gateFolder(temporary.parent_path()) ||
      !isLeftoverTemporaryName(temporary.filename().native()) ||
      ::lstat(temporary.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return;
  diskUnlink(temporary);
}

// What the user makes writable for a blocked entry: the file, or its folder.
std::string writableHint(const fs::path& target, const fs::path& pack) {
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0)
    return "the file '" + shownPath(target, pack) + "'";
  const fs::path folder = target.parent_path();
  return "the folder '" + (folder.lexically_normal() == pack.lexically_normal() ? shownName(pack) : shownPath(folder, pack)) + "'";
}

// What stands at a path that is not a plain file, as a message names it;
// nullptr for a plain file or nothing.
const char* otherKind(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return nullptr;
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISLNK(st.st_mode)) return "a link";
  if (S_ISFIFO(st.st_mode)) return "a pipe";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  return nullptr;
}

// What stands where a refused entry's target would be.
const char* refusedKind(const fs::path& target) {
  const char* kind = otherKind(target);
  return kind ? kind : "a link or a hidden name";
}

// "a, b and c"
std::string spokenList(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

void addLine(std::string& text, const char* label, const std::vector<std::string>& names) {
  if (!names.empty()) text += std::string(kCrLf) + label + joined(names) + ".";
}

// The one message of a change that could not be finished: every file it
// names, by where it stands now.
std::string unfinishedMessage(const std::vector<Entry>& entries,
                              const std::vector<EntryState>& states, const fs::path& pack,
                              bool damaged, bool kept) {
  std::vector<std::string> written, old, missing, refused, damagedCopies, readOnly, kinds;
  bool impossible = false;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const std::string name = shownPath(e.target, pack);
    switch (states[i]) {
      case EntryState::New: written.push_back(name); break;
      case EntryState::Refused:
        impossible = true;
        refused.push_back(name);
        if (const std::string kind = refusedKind(e.target);
            std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
          kinds.push_back(kind);
        break;
      case EntryState::Blocked:
        refused.push_back(name);
        readOnly.push_back(writableHint(e.target, pack));
        break;
      default:
        if (!e.temporary.empty() && !targetThere(e))
          missing.push_back(name);
        else
          old.push_back(name);
        if (states[i] == EntryState::Damaged || states[i] == EntryState::Lost)
          damagedCopies.push_back(name);
    }
  }
  std::string text = "An interrupted save of this Data Pack could not be completed";
  // An entry no change could make (a folder, a pipe, a link or a hidden name
  // as its target) is a damaged record too: it would hold the pack for good.
  text += damaged ? ": the record of its changes is damaged."
          : impossible ? ": the record of its changes is damaged (it names " + spokenList(kinds) +
                             ", which no save changes)."
                       : ".";
  text += kept ? " It will be tried again when the Data Pack is next opened."
               : " The Data Pack has been left as it stands; please check these files.";
  text += kCrLf;
  addLine(text, "Already saved: ", written);
  addLine(text, "Still the old file: ", old);
  addLine(text, "Missing: ", missing);
  addLine(text, "New copy damaged or missing, so not used: ", damagedCopies);
  addLine(text, "Refused (a link, a hidden name or a read-only file or folder): ", refused);
  if (damaged) text += std::string(kCrLf) + "The damaged record may have named other files too.";
  if (kept && !readOnly.empty())
    text += std::string(kCrLf) + "To finish it, make these writable, then open the Data Pack again: " +
            joined(readOnly) + ".";
  return text;
}

// The targets of the temporaries in the pack and its folders: the files a
// change whose record is lost could have held.
void temporaryTargets(const fs::path& dir, const fs::path& pack, int depth,
                      std::vector<std::string>& names) {
  std::error_code ec;
  std::vector<fs::path> folders;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kind;
    if (it->is_directory(kind) && !it->is_symlink(kind) && name[0] != '.') {
      folders.push_back(it->path());
    } else if (isLeftoverTemporaryName(name) && it->path().filename() != kChangeJournalName &&
               name.rfind(".save.zvtmp.", 0) != 0) {
      const std::string target = name.substr(1, name.rfind(".zvtmp.") - 1);
      names.push_back(shownPath(dir / target, pack));
    }
  }
  if (depth > 0)
    for (const fs::path& folder : folders) temporaryTargets(folder, pack, depth - 1, names);
}

std::string unknownChangeMessage(const fs::path& pack) {
  std::vector<std::string> names;
  temporaryTargets(pack, pack, 3, names);
  std::sort(names.begin(), names.end());
  std::string text =
      "An interrupted save of this Data Pack could not be completed: the record of its "
      "changes is empty or cannot be read, so which of its files it had already written "
      "cannot be told. The Data Pack has been left as it stands; please check its files.";
  if (!names.empty()) text += std::string(kCrLf) + "It may have changed: " + joined(names) + ".";
  return text;
}

// What stands in the place of a record the recovery makes or removes, when it
// is not a plain file: named as what it is.
std::string notARecordMessage(const fs::path& place) {
  return std::string(refusedKind(place)) + " named '" + shownName(place) +
         "' stands in the Data Pack's folder where the Editor keeps the record of a save";
}

// A record of a finished save that could not be removed.
std::string markLeftMessage(const fs::path& mark, int error) {
  return " Its record '" + shownName(mark) + "' in the Data Pack's folder could not be deleted (" +
         std::strerror(error) + "), so this may be told again when the Data Pack is next opened.";
}

// A damaged record that could not be removed, and the way out.
std::string journalLeftMessage(const fs::path& journal, int error) {
  return "Its record '" + shownName(journal) + "' in the Data Pack's folder could not be deleted (" +
         std::strerror(error) + "): please delete that file, then open the Data Pack again.";
}

struct FinishedMark {
  std::vector<std::string> files;  // empty: no mark of a save of this pack
  std::uint64_t change = 0;
  int left = 0;  // why the mark could not be removed
};

// The files a recovery cut after its journal became the finished mark had
// put in place; the mark goes. A mark that is not whole, or whose files do
// not all hold what it names, records no save of the editor's: it goes untold.
FinishedMark takeFinishedMark(const fs::path& pack) {
  FinishedMark taken;
  const fs::path mark = pack / kChangeFinishedName;
  struct stat ms {};
  if (!gateFolder(pack) || ::lstat(mark.c_str(), &ms) != 0 || !S_ISREG(ms.st_mode)) return taken;
  const std::string text = journalText(mark);
  const ChangeJournal parsed = readChangeJournal(text, pack);
  bool made = parsed.whole && !parsed.entries.empty();
  for (std::size_t i = 0; made && i < parsed.entries.size(); ++i)
    made = stateOf(parsed.entries[i]) == EntryState::New;
  if (made) {
    for (const Entry& e : parsed.entries) taken.files.push_back(shownPath(e.target, pack));
    taken.change = checksum(text);
  }
  taken.left = faultAt(mark) ? EIO : diskUnlink(mark) == 0 || errno == ENOENT ? 0 : errno;
  if (!taken.left) (void)syncFolder(pack);
  return taken;
}

ChangeRecovery recoverJournal(const fs::path& pack, std::uint64_t& change);

}  // namespace

void forgetToldRecoveries() {
  // What notes not yet taken tell is told by the open that takes them.
  const std::lock_guard<std::mutex> hold(notesGuard);
  toldChanges = std::set<ToldChange>(notedChanges.begin(), notedChanges.end());
}

ChangeRecovery recoverInterruptedChange(const fs::path& pack) {
  if (!gateFolder(pack)) return {};
  const PackLock lock(pack);  // another copy's journal may be one it is writing now
  if (lock.busy()) {
    ChangeRecovery r;
    r.kept = true;
    r.status = Status::failure(lock.refusal());
    return r;
  }
  newlyTold.clear();
  const FinishedMark before = takeFinishedMark(pack);
  std::uint64_t change = 0;
  ChangeRecovery r = recoverJournal(pack, change);
  if (r.completed && !firstTelling(pack, change)) r.toldBefore = true;
  if (before.files.empty()) return r;
  const bool markNew = firstTelling(pack, before.change);
  std::string told = interruptedSaveMessage(before.files);
  if (before.left) told += markLeftMessage(pack / kChangeFinishedName, before.left);
  if (r.completed) {
    if (!markNew) return r;
    r.files.insert(r.files.begin(), before.files.begin(), before.files.end());
    if (r.status && before.left)
      r.status = Status::failure(interruptedSaveMessage(r.files) +
                                 markLeftMessage(pack / kChangeFinishedName, before.left));
  } else if (r.status) {
    r.completed = true;
    r.toldBefore = !markNew;
    r.files = before.files;
    if (before.left) r.status = Status::failure(told);
  } else if (markNew) {
    // This one's failure is the caller's to tell: the earlier one waits.
    if (!before.left) {
      addRecoveryNote(MessageIcon::Information, recoveredNote(pack, before.files));
    } else {
      const auto other = otherPackName(pack);
      addRecoveryNote(MessageIcon::Warning,
                      (other ? "In the Data Pack '" + *other + "': " : std::string()) + told);
    }
  }
  return r;
}

namespace {

ChangeRecovery recoverJournal(const fs::path& pack, std::uint64_t& change) {
  ChangeRecovery r;
  if (!gateFolder(pack)) return r;
  const fs::path journal = pack / kChangeJournalName;
  struct stat js {};
  if (::lstat(journal.c_str(), &js) != 0) return r;
  if (!S_ISREG(js.st_mode)) {
    // The journal's name is the editor's own: anything else there is no
    // record of a save, and would make every later save fail.
    std::error_code ec;
    if (S_ISDIR(js.st_mode))
      diskRemoveAll(journal, ec);  // links inside go as links
    else
      ec = std::error_code(diskUnlink(journal) == 0 ? 0 : errno, std::generic_category());
    if (!ec) ec = std::error_code(syncFolder(pack) ? 0 : EIO, std::generic_category());
    if (ec)
      r.status = Status::failure("Something that is not a file stands where the Editor keeps the "
                                 "record of a save ('" + shownName(journal) +
                                 "'), and it could not be removed (" + ec.message() +
                                 "). Saves of this Data Pack will fail until it is removed.");
    else
      // Whatever replaced the record took with it the names of any files a
      // cut save had already written: none can be named, so none is claimed.
      r.status = Status::failure("Something that is not a file stood where the Editor keeps the "
                                 "record of a save; it has been removed. Which files of the Data "
                                 "Pack a save cut short had already written cannot be told, so "
                                 "please check its files.");
    return r;
  }
  const std::string text = journalText(journal);
  if (text.empty()) {
    // The journal is renamed into place whole, so an empty one (or one that
    // cannot be read) is damaged: the renames may have run. The files it
    // could have named are those its temporaries stand beside; the sweep
    // then takes the temporaries.
    if (const int error = removeJournal(journal, 0)) {
      r.status = Status::failure(failedStep(journal, "deleted", error).error());
      r.kept = true;
      return r;
    }
    (void)syncFolder(pack);  // the pack is left as it stands either way
    r.status = Status::failure(unknownChangeMessage(pack));
    return r;
  }
  const ChangeJournal parsed = readChangeJournal(text, pack);
  const std::vector<Entry>& entries = parsed.entries;
  std::vector<EntryState> states;
  bool ready = parsed.whole, blocked = false;
  for (const Entry& e : entries) {
    states.push_back(stateOf(e));
    const EntryState st = states.back();
    blocked = blocked || st == EntryState::Blocked;
    ready = ready && (st == EntryState::New || st == EntryState::Ready || st == EntryState::Blocked);
    r.files.push_back(shownPath(e.target, pack));
  }

  int step = 0;
  if (ready && blocked) {
    // Decided and whole, stopped only by a read-only file or folder, which
    // the user can make writable: everything stays for the next open.
    r.kept = true;
    r.status = Status::failure(unfinishedMessage(entries, states, pack, false, true));
    return r;
  }
  if (!ready) {
    // Nothing is renamed: the pack stays as it stands and the user is told
    // exactly how. A journal cut while it was written (no rename had run)
    // names only files that are still old.
    for (const Entry& e : entries) removeTemporary(e.temporary);
    const int left = removeJournal(journal, step);
    (void)syncFolder(pack);  // the pack is left as it stands either way
    r.status = Status::failure(unfinishedMessage(entries, states, pack, !parsed.whole, false));
    if (left) {
      // Every read would stop at it again: the pack stays shut until it goes.
      r.kept = true;
      r.status = Status::failure(r.status.error() + kCrLf + journalLeftMessage(journal, left));
    }
    return r;
  }

  std::set<fs::path> folders{pack};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    folders.insert(e.target.parent_path());
    int error = changeStepFails(step++) ? EIO : 0;
    if (!error && states[i] == EntryState::Ready) {
      if (e.temporary.empty())
        error = unlinkEntry(e.target);
      else if (diskRename(e.temporary, e.target) != 0)
        error = errno;
    }
    if (error) {
      // The journal stays: the next open finishes what is left.
      r.kept = true;
      r.status = Status::failure(unfinishedMessage(entries, states, pack, false, true) + kCrLf +
                                 failedStep(e.target, e.temporary.empty() ? "deleted" : "written",
                                            error).error());
      return r;
    }
    states[i] = EntryState::New;
  }
  for (const fs::path& folder : folders)
    if (Status synced = syncFolder(folder); !synced) {
      // The renames may not last: the journal stays to run them again.
      r.kept = true;
      r.status = Status::failure(unfinishedMessage(entries, states, pack, false, true) + kCrLf +
                                 synced.error());
      return r;
    }
  // The journal becomes the finished mark, which goes only once its rename
  // is synced: a recovery cut before then is still reported by the next open.
  const fs::path finished = pack / kChangeFinishedName;
  change = checksum(text);
  r.completed = true;
  const char* const placeTaken = otherKind(finished);
  const int error = changeStepFails(step)     ? EIO
                    : unreplaceableAt(journal) ? EPERM
                    : placeTaken               ? EEXIST
                    : diskRename(journal, finished) == 0 ? 0
                                                         : errno;
  if (error) {
    // Every file is in place: the record that stays is run again harmlessly.
    const std::string why = placeTaken ? notARecordMessage(finished) + ", so its record '" +
                                             shownName(journal) + "' could not be deleted"
                                       : "its record '" + shownName(journal) +
                                             "' in the Data Pack's folder could not be deleted (" +
                                             std::strerror(error) + ")";
    // What the user deletes: the record, or what stands in the mark's place.
    const std::string blocker = placeTaken ? std::string("that ") + (placeTaken + 2) : "that file";
    r.status = Status::failure("An interrupted save was completed (" + joined(r.files) + "), but " +
                               why + ". Saves of several files of this Data Pack may fail until " +
                               blocker + " is deleted.");
    return r;
  }
  if (Status synced = syncFolder(pack); !synced)
    r.status = Status::failure(interruptedSaveMessage(r.files) +
                               " It may not last a power loss; please open the Data Pack "
                               "again to check it." + kCrLf + synced.error());
  const int left = changeStepFails(step + 1) || faultAt(finished)            ? EIO
                   : diskUnlink(finished) == 0 || errno == ENOENT ? 0
                                                                   : errno;
  if (left)
    r.status = Status::failure((r.status ? interruptedSaveMessage(r.files) : r.status.error()) +
                               markLeftMessage(finished, left));
  return r;
}

}  // namespace

std::vector<fs::path> journalTemporaries(const fs::path& pack) {
  std::vector<fs::path> named;
  const fs::path journal = pack / kChangeJournalName;
  struct stat js {};
  if (::lstat(journal.c_str(), &js) != 0 || !S_ISREG(js.st_mode)) return named;
  for (const Entry& e : readChangeJournal(journalText(journal), pack).entries)
    if (!e.temporary.empty()) named.push_back(e.temporary);
  return named;
}

std::string interruptedSaveMessage(const std::vector<std::string>& files) {
  return "An interrupted save was completed: " + joined(files) + ".";
}

}  // namespace editor
