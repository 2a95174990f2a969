#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "common/status.h"

namespace editor {

// The one gate between the editor and the file system. An entry counts only
// when every part of its path below the game folder is a real folder (the
// last may be a regular file), no part is a link and no part begins with "."
// (hidden on the game's platform). Everything else is absent to every read,
// listing and lookup and refused to every write, rename, folder creation and
// delete.
//
// The walk is a part-by-part lstat, not openat2: the editor is a single-user
// program, so a part swapped for a link between the check and the use would
// need the user's own account working against it, and the walk serves the
// std::filesystem paths the rest of the core already holds.

// Paths below this folder are walked from it; the folder itself (the game's
// folder, the current folder) is the user's to choose. Every path built from a
// game folder registers it. A path below no known game folder is refused.
void addGameFolder(const std::filesystem::path& gameFolder);
// The game's own "Data" folder as start-up found it (a link, a name in other
// letter case): like the "Data" right below a game folder, no gate call ever
// changes it or what it holds, however it is reached (known by device and
// inode, so through links and mounts too).
void addGameDataFolder(const std::filesystem::path& data);
// Whether the folder `outer` leads to the folder `inner` or to one holding
// it, known by device and inode through links and mounts.
bool gateFolderHolds(const std::filesystem::path& outer, const std::filesystem::path& inner);

// path.lexically_normal() as a text, without the cost where it is normal already.
std::string normalText(const std::filesystem::path& path);

// The pack folder ("Data Packs" and the pack's name below a known game folder)
// that holds `path`, which lies inside it; nullopt for any other path. A
// change's journal is looked for there only.
std::optional<std::filesystem::path> packFolderOf(const std::filesystem::path& path);

// While one stands, the gate lets through on this thread the one hidden folder
// of the editor's own making in which a new pack is built before it is renamed
// into place (so a kill never leaves half a pack in the list).
class GateStagingFolder {
 public:
  explicit GateStagingFolder(const std::filesystem::path& folder);
  ~GateStagingFolder();
  GateStagingFolder(const GateStagingFolder&) = delete;
  GateStagingFolder& operator=(const GateStagingFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// A link right below a game folder that leads to a real folder ("Data Packs"
// kept on another drive) is the user's own set-up, as the game folder is: from
// here on it counts as that folder. False (and nothing accepted) when `link`
// is no such link, or one that leads to the game itself (below).
bool acceptFolderLink(const std::filesystem::path& link);
// Whether a link leads to the folder it stands in (the game folder), to a
// folder holding that folder, or to the system's top folder: taken as the
// user's folder, it would expose the game's own files to every change.
bool folderLinkReachesGame(const std::filesystem::path& link);

enum class EntryKind { Absent, File, Folder };

// Within one action (an open, a check, a save) the gate remembers on this
// thread what it found of every path it looked at and what every folder it
// read lists, so each folder is walked and listed once; every change made
// through the disk calls below forgets all of it. Outside a scope nothing is
// remembered. Scopes nest: the outermost ends the memory.
class GateActionScope {
 public:
  GateActionScope();
  ~GateActionScope();
  GateActionScope(const GateActionScope&) = delete;
  GateActionScope& operator=(const GateActionScope&) = delete;
};
// What the gate remembers is forgotten: the user was asked something within
// an action, and may have changed the disk while the question waited.
void gateForget();
// Within an action, the bytes of a file read whole, kept under `key` (its path
// and how it was read), so that an action reading a file again reads it once.
// Forgotten with the rest; nothing is kept outside a scope.
// The bytes are shared, never copied, between the memory and a caller that
// only looks at them.
std::shared_ptr<const std::string> gateKeptBytes(const std::string& key);
void gateKeepBytes(const std::string& key, std::shared_ptr<const std::string> bytes);
// True within an action scope, where kept bytes are remembered.
bool gateKeepsBytes();

// Every change to the disk the core makes, so that none is missed by what the
// gate remembers. Each returns what its system call returns and leaves its
// errno. None reaches the game itself, whatever links stand on the way: a
// change of the game folder, of a folder holding it or of its own "Data"
// folder and what that holds fails with EPERM. None lands inside a pack folder
// this copy holds once the pack's path names another folder or none
// (heldFolderMoved): such a change fails with ESTALE.
int diskRename(const std::filesystem::path& from, const std::filesystem::path& to);
int diskUnlink(const std::filesystem::path& path);
int diskMkdir(const std::filesystem::path& path, unsigned mode);
int diskRmdir(const std::filesystem::path& path);
// open() with O_CREAT, O_NONBLOCK and O_NOFOLLOW added to `flags`: no open
// through it waits on a pipe or follows a link.
int diskCreate(const std::filesystem::path& path, int flags, unsigned mode);
// mkstemp() on `pattern`, which ends in "XXXXXX" and receives the name made.
int diskMakeTemporary(std::string& pattern);
// Removes an entry and, for a folder, what it holds; links go as links.
void diskRemoveAll(const std::filesystem::path& path, std::error_code& ec);
// Whether anything at all (a link, a hidden entry too) stands at `path`.
bool diskPresent(const std::filesystem::path& path);

// What the gate lets through at a path.
EntryKind entryKind(const std::filesystem::path& path);
inline bool gateFile(const std::filesystem::path& p) { return entryKind(p) == EntryKind::File; }
inline bool gateFolder(const std::filesystem::path& p) { return entryKind(p) == EntryKind::Folder; }
// The kind of the entry `name` (one part) inside `dir`, and in `dirCounts`
// whether `dir` itself passes as a folder: one walk for both, as lookups ask
// both of every name.
EntryKind entryKindIn(const std::filesystem::path& dir, const std::filesystem::path& name, bool& dirCounts);

// True when every part above the last is a real folder and no part below the
// game folder is hidden: a new entry could be made there.
bool gateReachable(const std::filesystem::path& path);

// The entries of a folder that count, in the disk's order; none when the
// folder itself does not count.
struct GateEntry {
  std::filesystem::path path;
  EntryKind kind;
};
std::vector<GateEntry> gateList(const std::filesystem::path& dir);
// The same entries, each handed to `visit` without copying the list; `visit`
// must not change the disk.
void gateForEach(const std::filesystem::path& dir, const std::function<void(const GateEntry&)>& visit);
// The entries of a folder that counts which are no file, folder or link and
// carry no hidden name (a pipe, a device, a socket): named, never opened.
std::vector<std::filesystem::path> gateListOthers(const std::filesystem::path& dir);
// The entries of a folder that counts which are links (those leading to a
// folder only, when asked) and carry no hidden name, but for the links the
// user set up as the game's own folders: named, never followed.
std::vector<std::filesystem::path> gateListLinks(const std::filesystem::path& dir, bool toFoldersOnly);
// The first entry of the folder, in the disk's order, whose name `matches` and
// that counts; the name is tested first, so no other entry is looked at.
std::optional<GateEntry> gateFind(const std::filesystem::path& dir,
                                  const std::function<bool(const std::filesystem::path& name)>& matches);

// Whether a file may be written or deleted: its path passes the gate (the
// file itself may be missing), it is no folder, it is not read-only and its
// folder is not read-only. Mode bits decide, so it holds for the superuser.
// The failure names the file, or the folder.
Status gateWritable(const std::filesystem::path& file);

// A new real folder (one part). A folder that is already there counts as
// made. The error is `failure` followed by the reason in brackets.
Status gateMakeFolder(const std::filesystem::path& dir, const std::string& failure);

// Empties a real folder, depth first, leaving the folder itself: every entry
// goes, hidden ones too; links go as links, never followed, sub-folders go
// when emptied, and read-only files stay. `keep` (an entry of `dir`, the
// caller's own mark) is passed by. What stays, or could not be removed, is
// added to `left`; each entry removed is counted in `*removed`. True when
// nothing but `keep` is left. The folder may carry the editor's own hidden
// name (a pack delete moves the pack aside first).
bool gateEmptyFolder(const std::filesystem::path& dir, std::vector<std::filesystem::path>& left,
                     std::size_t* removed = nullptr, const std::filesystem::path& keep = {});

// Renames a real folder within its parent (the pack delete moves the pack
// aside under a hidden name of its own, and back); the parent must pass the
// gate. False on failure, with errno's text in *reason.
bool gateRenameFolder(const std::filesystem::path& from, const std::filesystem::path& to,
                      std::string* reason = nullptr);

// Whether a folder that counts may have entries made, renamed or removed in
// it: its mode bits allow its owner to write, so it holds for the superuser.
bool gateFolderWritable(const std::filesystem::path& dir);

// Removes an empty real folder; false when it could not or its folder is
// read-only.
bool gateRemoveEmptyFolder(const std::filesystem::path& dir);

// Makes an empty file under a hidden name of the editor's own (`mark`, one
// part) in a real folder that passes the gate, and syncs it. A plain file already there is
// taken; anything else in its place (a folder, a link, a pipe, a socket, a
// device) is never opened and is named in the failure, as the failed call is.
// The gate's listings never show the mark, and the sweep of leftover
// temporaries leaves it.
Status gateMakeMark(const std::filesystem::path& mark);

// The entries of a folder of the editor's own making whose names the gate
// hides (a pack delete's leftover), regardless of the hidden rule: real
// folders only, links never entered.
std::vector<std::filesystem::path> gateHiddenFolders(const std::filesystem::path& dir);

// Removes the temporaries a write killed midway leaves (hidden, of the
// writer's own shape, whatever kind of entry) from a folder the gate lets
// through and its real sub-folders, `depth` levels down. A change's journal in
// `dir` and the temporaries it names stay. A folder another copy of the
// editor holds (pack_lock.h) is passed by whole.
void removeLeftoverTemporaries(const std::filesystem::path& dir, int depth);

}  // namespace editor
