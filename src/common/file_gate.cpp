#include "common/file_gate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <system_error>
#include <unordered_map>

#include "common/file_faults.h"
#include "common/pack_change.h"
#include "common/pack_lock.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/text_file.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

std::mutex& rootsLock() {
  static std::mutex m;
  return m;
}
// The known game folders as normal texts without a trailing separator.
std::vector<std::string>& roots() {
  static std::vector<std::string> r;
  return r;
}

std::string rootText(const fs::path& folder) {
  std::string text = folder.lexically_normal().native();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// The game's "Data" folders start-up found by other names or behind links.
std::vector<std::string>& dataFolders() {
  static std::vector<std::string> d;
  return d;
}

// A folder as the system knows it, whatever path reaches it.
struct FolderId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FolderId&) const = default;
};

std::optional<FolderId> folderId(const char* path) {
  struct stat st {};
  if (::stat(path, &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  return FolderId{st.st_dev, st.st_ino};
}

// Links the user set up in the game folder ("Data Packs" kept on another
// drive), as normal texts: each stands for the real folder it leads to.
std::vector<std::string>& acceptedLinks() {
  static std::vector<std::string> l;
  return l;
}

bool acceptedLink(const fs::path& p) {
  const std::string text = rootText(p);
  std::lock_guard<std::mutex> lock(rootsLock());
  for (const std::string& known : acceptedLinks())
    if (known == text) return true;
  return false;
}

// lstat, except that an accepted link gives what it leads to.
int lstatGate(const fs::path& p, struct stat& st) {
  if (::lstat(p.c_str(), &st) != 0) return -1;
  if (S_ISLNK(st.st_mode) && acceptedLink(p)) return ::stat(p.c_str(), &st);
  return 0;
}

bool hidden(const fs::path& part) { return part.native().rfind('.', 0) == 0; }

// The hidden folder a new pack is being built in, let through while it is.
thread_local fs::path stagingFolder;

// A part the walk refuses at `at / part`.
bool refusedPart(const fs::path& at, const fs::path& part) {
  if (part == "..") return true;
  return hidden(part) && (stagingFolder.empty() || at / part != stagingFolder);
}

// A path the gate walks is the path its caller uses: a "." or ".." part below
// the game folder (which the system resolves through whatever link stands
// before it) or an empty one (a trailing separator) would make the two
// differ, so none is let through. The game folder is the user's, taken as it
// is, and "Game/." still names it.
bool plainParts(const fs::path& path) {
  if (path.empty()) return false;
  const std::string& raw = path.native();
  std::size_t below = 0;
  {
    std::lock_guard<std::mutex> lock(rootsLock());
    for (const std::string& root : roots()) {
      const bool under = raw.compare(0, root.size(), root) == 0 &&
                         (raw.size() == root.size() || raw[root.size()] == '/' || root == "/");
      if (under && root.size() > below) below = root.size();
    }
  }
  bool atRoot = below > 0;
  for (const fs::path& part : fs::path(raw.substr(below)).relative_path()) {
    if (atRoot && part == ".") continue;
    atRoot = false;
    if (part.empty() || part == "." || part == "..") return false;
  }
  return true;
}

// A folder as one read of it finds it: the entries that count, the other
// entries that are no link and no hidden name (pipes, devices, sockets), and
// the hidden ones (the editor's own temporaries among them).
struct Listing {
  std::vector<GateEntry> entries;
  std::vector<fs::path> others;
  std::vector<fs::path> hiddenEntries;
};

// What the gate found within the current action (see GateActionScope).
struct GateMemo {
  int depth = 0;
  std::unordered_map<std::string, EntryKind> kinds;  // by path, as lstatGate found it
  std::unordered_map<std::string, bool> present;
  // Folders read whole: every entry of theirs has its kind above.
  std::unordered_map<std::string, Listing> listings;
  // Files read whole (see gateKeepBytes).
  std::unordered_map<std::string, std::shared_ptr<const std::string>> bytes;
  // Folders whose walk passed, by the path as asked, with the path as walked:
  // every entry in one needs only its own test.
  std::unordered_map<std::string, fs::path> walked;

  bool on() const { return depth > 0; }
  void forget() {
    kinds.clear();
    present.clear();
    listings.clear();
    bytes.clear();
    walked.clear();
  }
};
thread_local GateMemo memo;

EntryKind kindFromMode(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::File;
  if (S_ISDIR(mode)) return EntryKind::Folder;
  return EntryKind::Absent;
}

EntryKind lookedUpKind(const fs::path& p) {
  struct stat st {};
  if (lstatGate(p, st) != 0) return EntryKind::Absent;
  return kindFromMode(st.st_mode);
}

EntryKind kindOf(const fs::path& p) {
  if (!memo.on()) return lookedUpKind(p);
  if (const auto known = memo.kinds.find(p.native()); known != memo.kinds.end()) return known->second;
  // A folder read whole holds no entry it did not list.
  if (p.has_parent_path() && memo.listings.count(p.parent_path().native())) return EntryKind::Absent;
  const EntryKind kind = lookedUpKind(p);
  memo.kinds.emplace(p.native(), kind);
  return kind;
}

// The parts of `path` below its game folder, or only its last part when it
// lies below none. The outermost known folder wins, so a game folder nested in
// another is walked from the outer one.
std::vector<fs::path> partsBelowRoot(const fs::path& path, fs::path& base) {
  const std::string text = normalText(path);
  std::size_t best = std::string::npos;
  {
    std::lock_guard<std::mutex> lock(rootsLock());
    for (const std::string& root : roots()) {
      const bool below = text.compare(0, root.size(), root) == 0 &&
                         (text.size() == root.size() || text[root.size()] == '/' || root == "/");
      if (below && root.size() < best) best = root.size();
    }
  }
  std::vector<fs::path> parts;
  if (best == std::string::npos) {
    base.clear();  // below no game folder: refused
    return parts;
  }
  base = fs::path(text.substr(0, best));
  for (const fs::path& part : fs::path(text.substr(best)).relative_path())
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// Walks the folders above the last part. False when one is missing, hidden,
// a link or no folder; `last` is then left empty.
bool walkFolders(const fs::path& path, fs::path& last, bool* isRoot = nullptr) {
  // An entry of a folder walked before in this action: the folders above it
  // passed then, so only its own name is tested now.
  const fs::path name = path.filename();
  const bool plainName = !name.empty() && name != "." && name != "..";
  if (memo.on() && plainName) {
    if (const auto known = memo.walked.find(path.parent_path().native()); known != memo.walked.end()) {
      if (refusedPart(known->second, name)) return false;
      last = known->second / name;
      return true;
    }
  }
  if (!plainParts(path)) return false;
  fs::path at;
  const std::vector<fs::path> parts = partsBelowRoot(path, at);
  if (at.empty()) return false;
  if (parts.empty()) {  // the game folder itself: the user's choice, taken as it is
    last = path;
    if (isRoot) *isRoot = true;
    return !path.empty();
  }
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    if (refusedPart(at, parts[i])) return false;
    at /= parts[i];
    if (kindOf(at) != EntryKind::Folder) return false;
  }
  if (memo.on() && plainName) memo.walked.emplace(path.parent_path().native(), at);
  if (refusedPart(at, parts.back())) return false;
  last = at / parts.back();
  return true;
}

// The kind of a listed entry, from the type the folder read gave where the
// system gives one (no call per entry); a link, which only an accepted one
// passes, is looked at on its own.
EntryKind kindOfListed(const fs::directory_entry& entry) {
  std::error_code ec;
  if (entry.is_symlink(ec) || ec) return kindOf(entry.path());
  if (entry.is_regular_file(ec)) return EntryKind::File;
  if (entry.is_directory(ec)) return EntryKind::Folder;
  return EntryKind::Absent;
}

bool ownerMayWrite(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) != 0;
}

std::string errnoText(int error) { return error ? std::strerror(error) : "unknown error"; }

// The real path of an entry, links resolved; empty when there is none.
std::string realText(const fs::path& p) {
  char* real = ::realpath(p.c_str(), nullptr);
  if (!real) return {};
  std::string text(real);
  std::free(real);
  return text;
}

// Whether the real path `place` is the game folder `game`, a folder holding it
// or the system's top folder.
bool holdsGame(const std::string& place, const std::string& game) {
  return place == "/" || place == game || game.compare(0, place.size() + 1, place + "/") == 0;
}

// Whether a change at the real place `place` (its folder resolved, the entry
// itself as it is) reaches a game folder or its "Data" folder by device and
// inode: behind a link or a mount either may stand under any name.
bool reachesGameFolders(const std::string& place, const std::vector<std::string>& known) {
  std::vector<FolderId> games, data;
  std::vector<std::string> named;
  {
    std::lock_guard<std::mutex> lock(rootsLock());
    named = dataFolders();
  }
  for (const std::string& root : known) {
    if (const auto id = folderId(root.c_str())) games.push_back(*id);
    std::string folder = root == "/" ? root : root + "/";
    folder += kDataFolder;
    if (const auto id = folderId(folder.c_str())) data.push_back(*id);
  }
  for (const std::string& folder : named)
    if (const auto id = folderId(folder.c_str())) data.push_back(*id);
  const auto among = [](const std::vector<FolderId>& ids, const FolderId& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  struct stat st {};
  if (::lstat(place.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    const FolderId self{st.st_dev, st.st_ino};
    if (among(games, self) || among(data, self)) return true;
  }
  if (data.empty()) return false;
  // Each folder above the place, up to the top one.
  std::string folder = place;
  while (folder.size() > 1) {
    const std::size_t slash = folder.rfind('/');
    if (slash == std::string::npos) break;
    folder.resize(slash == 0 ? 1 : slash);
    const auto id = folderId(folder.c_str());
    if (id && among(data, *id)) return true;
  }
  return false;
}

// Whether a change at `p` would reach the game itself, whatever links stand on
// the way: the game folder, a folder holding it, or its own "Data" folder and
// what that holds. The entry itself is taken as it is (a link is changed as a
// link), its folder as the place it really is.
bool reachesGame(const fs::path& p) {
  const fs::path normal = p.lexically_normal();
  const fs::path name = normal.filename();
  std::string place;
  if (name.empty() || name == "." || name == "..") {
    place = realText(normal);
  } else {
    const std::string folder = realText(normal.has_parent_path() ? normal.parent_path() : fs::path("."));
    if (!folder.empty()) place = (folder == "/" ? folder : folder + "/") + name.native();
  }
  if (place.empty()) return false;  // nothing there: the call fails on its own
  std::vector<std::string> known;
  {
    std::lock_guard<std::mutex> lock(rootsLock());
    known = roots();
  }
  for (const std::string& root : known) {
    const std::string game = realText(root);
    if (game.empty()) continue;
    if (holdsGame(place, game)) return true;
    const std::string top = game == "/" ? game : game + "/";
    if (place.compare(0, top.size(), top) != 0) continue;
    const std::size_t end = place.find('/', top.size());
    if (toLower(std::string_view(place).substr(top.size(), end == std::string::npos ? std::string::npos : end - top.size())) ==
        toLower(kDataFolder))
      return true;
  }
  return reachesGameFolders(place, known);
}

// Every change to the disk passes here first: none reaches the game itself,
// and none lands inside a pack folder this copy holds once its path names
// another folder (the pack's own folder may still be moved aside and back).
bool refusedChange(const fs::path& p) {
  if (p.has_parent_path() && heldFolderMoved(p.parent_path())) {
    errno = ESTALE;
    return true;
  }
  if (!reachesGame(p)) return false;
  errno = EPERM;
  return true;
}

// Whether a folder and all it holds may be removed by the mode bits: every
// folder and every plain file in it writable by its owner (links and other
// entries go as entries). So it holds for the superuser.
bool treeWritable(const fs::path& dir) {
  if (!ownerMayWrite(dir)) return false;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode) ? !treeWritable(it->path()) : S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0)
      return false;
  }
  return !ec;
}

}  // namespace

GateActionScope::GateActionScope() { ++memo.depth; }

GateActionScope::~GateActionScope() {
  if (--memo.depth == 0) memo.forget();
}

void gateForget() { memo.forget(); }

std::shared_ptr<const std::string> gateKeptBytes(const std::string& key) {
  if (!memo.on()) return nullptr;
  const auto kept = memo.bytes.find(key);
  return kept == memo.bytes.end() ? nullptr : kept->second;
}

void gateKeepBytes(const std::string& key, std::shared_ptr<const std::string> bytes) {
  if (memo.on()) memo.bytes.insert_or_assign(key, std::move(bytes));
}

bool gateKeepsBytes() { return memo.on(); }

int diskRename(const fs::path& from, const fs::path& to) {
  memo.forget();
  if (refusedChange(from) || refusedChange(to)) return -1;
  return ::rename(from.c_str(), to.c_str());
}

int diskUnlink(const fs::path& path) {
  memo.forget();
  if (refusedChange(path)) return -1;
  return ::unlink(path.c_str());
}

int diskMkdir(const fs::path& path, unsigned mode) {
  memo.forget();
  if (refusedChange(path)) return -1;
  return ::mkdir(path.c_str(), static_cast<mode_t>(mode));
}

int diskRmdir(const fs::path& path) {
  memo.forget();
  if (refusedChange(path)) return -1;
  return ::rmdir(path.c_str());
}

int diskCreate(const fs::path& path, int flags, unsigned mode) {
  memo.forget();
  if (refusedChange(path)) return -1;
  // Never waits on a pipe that stands in the file's place, never follows a link.
  return ::open(path.c_str(), flags | O_CREAT | O_NONBLOCK | O_NOFOLLOW, static_cast<mode_t>(mode));
}

int diskMakeTemporary(std::string& pattern) {
  memo.forget();
  if (refusedChange(pattern)) return -1;
  return ::mkstemp(pattern.data());
}

void diskRemoveAll(const fs::path& path, std::error_code& ec) {
  memo.forget();
  if (refusedChange(path)) {
    ec = std::error_code(EPERM, std::generic_category());
    return;
  }
  fs::remove_all(path, ec);
}

bool diskPresent(const fs::path& path) {
  struct stat st {};
  if (!memo.on()) return ::lstat(path.c_str(), &st) == 0;
  if (const auto known = memo.present.find(path.native()); known != memo.present.end()) return known->second;
  const bool there = ::lstat(path.c_str(), &st) == 0;
  memo.present.emplace(path.native(), there);
  return there;
}

GateStagingFolder::GateStagingFolder(const fs::path& folder) : previous_(stagingFolder) {
  stagingFolder = folder.lexically_normal();
  memo.forget();
}

GateStagingFolder::~GateStagingFolder() {
  stagingFolder = previous_;
  memo.forget();
}

void addGameFolder(const fs::path& gameFolder) {
  if (gameFolder.empty()) return;
  const std::string root = rootText(gameFolder);
  std::lock_guard<std::mutex> lock(rootsLock());
  for (const std::string& known : roots())
    if (known == root) return;
  roots().push_back(root);
  memo.forget();  // a walk starts from the outermost game folder
}

std::string normalText(const fs::path& path) {
  // Most paths the editor builds are normal already, and making a normal copy
  // costs more than reading a small file: a text with no empty, "." or ".."
  // part is its own normal form.
  const std::string& t = path.native();
  const auto startsWith = [&](std::string_view p) { return t.compare(0, p.size(), p) == 0; };
  const auto endsWith = [&](std::string_view p) {
    return t.size() >= p.size() && t.compare(t.size() - p.size(), p.size(), p) == 0;
  };
  const bool normal = !t.empty() && t != "." && t != ".." && t.find("//") == std::string::npos &&
                      t.find("/./") == std::string::npos && t.find("/../") == std::string::npos &&
                      !startsWith("./") && !startsWith("../") && !endsWith("/.") && !endsWith("/..");
  return normal ? t : path.lexically_normal().native();
}

std::optional<fs::path> packFolderOf(const fs::path& path) {
  const std::string text = normalText(path);
  std::lock_guard<std::mutex> lock(rootsLock());
  for (const std::string& root : roots()) {
    const std::string top = root == "/" ? root : root + "/";
    const std::string packs = top + kDataPacksFolder + "/";
    // Start-up takes "Data Packs" in any letter case, as the game's platform does.
    if (text.compare(0, top.size(), top) != 0 || text.size() < packs.size() ||
        toLower(std::string_view(text).substr(top.size(), packs.size() - top.size())) !=
            toLower(std::string_view(packs).substr(top.size())))
      continue;
    const std::size_t end = text.find('/', packs.size());
    if (end == std::string::npos || end == packs.size() || end + 1 == text.size()) continue;
    return fs::path(text.substr(0, end));
  }
  return std::nullopt;
}

void addGameDataFolder(const fs::path& data) {
  if (data.empty()) return;
  const std::string text = rootText(data);
  std::lock_guard<std::mutex> lock(rootsLock());
  for (const std::string& known : dataFolders())
    if (known == text) return;
  dataFolders().push_back(text);
}

bool gateFolderHolds(const fs::path& outer, const fs::path& inner) {
  const auto id = folderId(outer.c_str());
  std::string folder = realText(inner);
  if (!id || folder.empty()) return false;
  for (;;) {
    if (folderId(folder.c_str()) == id) return true;
    if (folder.size() <= 1) return false;
    const std::size_t slash = folder.rfind('/');
    if (slash == std::string::npos) return false;
    folder.resize(slash == 0 ? 1 : slash);
  }
}

bool folderLinkReachesGame(const fs::path& link) {
  const std::string place = realText(link);
  const std::string game = realText(link.parent_path().empty() ? fs::path(".") : link.parent_path());
  return !place.empty() && !game.empty() && holdsGame(place, game);
}

bool acceptFolderLink(const fs::path& link) {
  bool belowRoot = false;
  {
    const std::string parent = rootText(link.parent_path());
    std::lock_guard<std::mutex> lock(rootsLock());
    for (const std::string& root : roots()) belowRoot = belowRoot || root == parent;
  }
  struct stat st {};
  if (!belowRoot || !gateReachable(link) || ::lstat(link.c_str(), &st) != 0 || !S_ISLNK(st.st_mode) ||
      ::stat(link.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || folderLinkReachesGame(link))
    return false;
  const std::string text = rootText(link);
  std::lock_guard<std::mutex> lock(rootsLock());
  for (const std::string& known : acceptedLinks())
    if (known == text) return true;
  acceptedLinks().push_back(text);
  memo.forget();  // the link now counts as the folder it leads to
  return true;
}

EntryKind entryKind(const fs::path& path) {
  fs::path last;
  bool isRoot = false;
  if (!walkFolders(path, last, &isRoot)) return EntryKind::Absent;
  if (isRoot) {
    std::error_code ec;
    return fs::is_directory(last, ec) ? EntryKind::Folder : EntryKind::Absent;
  }
  return kindOf(last);
}

EntryKind entryKindIn(const fs::path& dir, const fs::path& name, bool& dirCounts) {
  dirCounts = entryKind(dir) == EntryKind::Folder;
  if (!dirCounts || name.empty() || hidden(name) || name == ".." || name.has_parent_path())
    return EntryKind::Absent;
  return kindOf(dir / name);
}

bool gateReachable(const fs::path& path) {
  fs::path last;
  return walkFolders(path, last);
}

namespace {

// The folder as read within this action, or read now into `scratch`.
const Listing& readFolder(const fs::path& dir, Listing& scratch) {
  if (entryKind(dir) != EntryKind::Folder) return scratch;
  if (memo.on()) {
    if (const auto known = memo.listings.find(dir.native()); known != memo.listings.end()) return known->second;
  }
  std::error_code ec;
  // The folder passed the walk: each entry needs only its own test.
  std::vector<std::pair<std::string, EntryKind>> seen;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const EntryKind kind = kindOfListed(*it);
    if (memo.on()) seen.emplace_back(it->path().native(), kind);
    if (hidden(it->path().filename())) {
      scratch.hiddenEntries.push_back(it->path());
      continue;
    }
    std::error_code linkError;
    if (kind != EntryKind::Absent)
      scratch.entries.push_back({it->path(), kind});
    else if (!it->is_symlink(linkError) && !linkError)
      scratch.others.push_back(it->path());
  }
  // A folder that could not be read whole is not remembered as read.
  if (!memo.on() || ec) return scratch;
  for (auto& [path, kind] : seen) memo.kinds.insert_or_assign(std::move(path), kind);
  return memo.listings.emplace(dir.native(), std::move(scratch)).first->second;
}

}  // namespace

std::vector<GateEntry> gateList(const fs::path& dir) {
  Listing scratch;
  return readFolder(dir, scratch).entries;
}

void gateForEach(const fs::path& dir, const std::function<void(const GateEntry&)>& visit) {
  Listing scratch;
  for (const GateEntry& entry : readFolder(dir, scratch).entries) visit(entry);
}

std::vector<fs::path> gateListOthers(const fs::path& dir) {
  Listing scratch;
  return readFolder(dir, scratch).others;
}

std::vector<fs::path> gateListLinks(const fs::path& dir, bool toFoldersOnly) {
  std::vector<fs::path> links;
  if (entryKind(dir) != EntryKind::Folder) return links;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    struct stat st {};
    if (hidden(it->path().filename()) || ::lstat(it->path().c_str(), &st) != 0 || !S_ISLNK(st.st_mode) ||
        acceptedLink(it->path()))
      continue;
    if (!toFoldersOnly || (::stat(it->path().c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
      links.push_back(it->path());
  }
  return links;
}

std::optional<GateEntry> gateFind(const fs::path& dir, const std::function<bool(const fs::path& name)>& matches) {
  if (memo.on()) {  // one read of the folder serves every lookup in it
    Listing scratch;
    for (const GateEntry& entry : readFolder(dir, scratch).entries)
      if (matches(entry.path.filename())) return entry;
    return std::nullopt;
  }
  if (entryKind(dir) != EntryKind::Folder) return std::nullopt;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path name = it->path().filename();
    if (hidden(name) || !matches(name)) continue;
    if (const EntryKind kind = kindOfListed(*it); kind != EntryKind::Absent) return GateEntry{it->path(), kind};
  }
  return std::nullopt;
}

Status gateWritable(const fs::path& file) {
  // Before the walk: a pack folder renamed away is no link or hidden name.
  if (Status held = heldFolderCheck(file); !held) return held;
  const std::string name = "\"" + shownName(file) + "\"";
  fs::path last;
  if (!walkFolders(file, last))
    return Status::failure("The file " + name +
                           " is not inside a folder of the Data Pack (a link or a hidden name is "
                           "on its way), so it was not changed.");
  struct stat st {};
  if (::lstat(last.c_str(), &st) == 0) {
    // A folder in the file's place is the caller's to report, as its write or delete fails.
    if (S_ISDIR(st.st_mode)) return {};
    if (!S_ISREG(st.st_mode))
      return Status::failure("The file " + name + " is a link or no plain file, so it was not changed.");
    if ((st.st_mode & S_IWUSR) == 0)
      return Status::failure("The file " + name + " is read-only, so it was not changed.");
  }
  const fs::path folder = last.has_parent_path() ? last.parent_path() : fs::path(".");
  if (!ownerMayWrite(folder))
    return Status::failure("The folder \"" + shownName(folder) + "\" is read-only, so the file " +
                           name + " was not changed.");
  return {};
}

Status gateMakeFolder(const fs::path& dir, const std::string& failure) {
  if (Status held = heldFolderCheck(dir); !held) return held;
  const EntryKind kind = entryKind(dir);
  if (kind == EntryKind::Folder) return {};
  auto failed = [&](const std::string& reason) { return Status::failure(failure + " (" + reason + ")."); };
  if (!gateReachable(dir)) return failed("a part of its path is no real folder of the Data Pack");
  if (kind != EntryKind::Absent || ::access(dir.c_str(), F_OK) == 0 || errno != ENOENT)
    return failed("something of that name is there");
  if (!ownerMayWrite(dir.parent_path())) return failed("its folder is read-only");
  if (faultAt(dir)) return failed(std::strerror(EACCES));
  if (diskMkdir(dir, 0777) != 0) return failed(errnoText(errno));
  return {};
}

bool gateEmptyFolder(const fs::path& dir, std::vector<fs::path>& left, std::size_t* removed,
                     const fs::path& keep) {
  struct stat st {};
  if (!plainParts(dir) || ::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    left.push_back(dir);
    return false;
  }
  std::vector<fs::path> entries;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    entries.push_back(it->path());
  if (ec) {
    left.push_back(dir);
    return false;
  }
  // A read-only folder keeps its entries, as for gateWritable: the mode bits
  // decide, so it holds for the superuser. Its sub-folders are still emptied.
  const bool folderWritable = (st.st_mode & S_IWUSR) != 0;
  bool all = true;
  for (const fs::path& entry : entries) {
    if (!keep.empty() && entry == keep) continue;
    // Hidden names go too: the game's platform shows them, so they are the pack's.
    struct stat es {};
    if (::lstat(entry.c_str(), &es) != 0) continue;  // gone meanwhile
    if (S_ISDIR(es.st_mode)) {
      if (!gateEmptyFolder(entry, left, removed)) {
        all = false;  // its contents are listed; the folder itself is not
        continue;
      }
      if (!folderWritable || faultAt(entry) || diskRmdir(entry) != 0) {
        left.push_back(entry);
        all = false;
      } else if (removed) {
        ++*removed;
      }
      continue;
    }
    const bool readOnly = S_ISREG(es.st_mode) && (es.st_mode & S_IWUSR) == 0;
    if (!folderWritable || readOnly || faultAt(entry) ||
        diskUnlink(entry) != 0) {  // a link goes as a link
      left.push_back(entry);
      all = false;
    } else if (removed) {
      ++*removed;
    }
  }
  return all;
}

bool gateRenameFolder(const fs::path& from, const fs::path& to, std::string* reason) {
  // Either name may be the editor's own hidden one; the folder they lie in must count.
  struct stat fs_ {};
  if (!plainParts(from) || !plainParts(to) || entryKind(from.parent_path()) != EntryKind::Folder ||
      ::lstat(from.c_str(), &fs_) != 0 ||
      !S_ISDIR(fs_.st_mode) || from.parent_path() != to.parent_path() || faultAt(from)) {
    if (reason) *reason = errnoText(EACCES);
    return false;
  }
  // A read-only folder keeps its entries, as for gateWritable, also for the superuser.
  if (!ownerMayWrite(from.parent_path())) {
    if (reason) *reason = errnoText(EACCES);
    return false;
  }
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) {
    if (reason) *reason = errnoText(EEXIST);
    return false;
  }
  if (diskRename(from, to) != 0) {
    if (reason) *reason = errnoText(errno);
    return false;
  }
  return true;
}

bool gateFolderWritable(const fs::path& dir) { return entryKind(dir) == EntryKind::Folder && ownerMayWrite(dir); }

bool gateRemoveEmptyFolder(const fs::path& dir) {
  struct stat st {};
  if (!plainParts(dir) || ::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || faultAt(dir) ||
      !ownerMayWrite(dir.has_parent_path() ? dir.parent_path() : fs::path(".")))
    return false;
  return diskRmdir(dir) == 0;
}

namespace {

// What stands at a path that is no plain file, as the user is told.
std::string standingThere(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder stands in its place";
  if (S_ISLNK(mode)) return "a link stands in its place";
  if (S_ISFIFO(mode)) return "a named pipe stands in its place";
  if (S_ISSOCK(mode)) return "a socket stands in its place";
  return "a device stands in its place";
}

}  // namespace

Status gateMakeMark(const fs::path& mark) {
  const auto failed = [&](const std::string& why) {
    return Status::failure("The mark '" + shownName(mark) + "' could not be made in the folder '" +
                           shownName(mark.parent_path()) + "' (" + why + ").");
  };
  if (!mark.has_parent_path() || !hidden(mark.filename()) || !plainParts(mark))
    return failed("its name is no mark of the editor's own");
  if (entryKind(mark.parent_path()) != EntryKind::Folder)
    return failed("its folder is no real folder of the Data Pack");
  // A pipe opened for writing waits for a reader that never comes: what
  // stands in the mark's place is looked at first, and only a plain file (or
  // nothing) is taken.
  struct stat st {};
  if (::lstat(mark.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return failed(standingThere(st.st_mode));
  if (faultAt(mark)) return failed(errnoText(EACCES));
  const int fd = diskCreate(mark, O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return failed(errnoText(errno));
  struct stat opened {};
  int error = ::fstat(fd, &opened) != 0 ? errno : 0;
  if (!error && !S_ISREG(opened.st_mode)) {  // swapped since the look
    ::close(fd);
    return failed(standingThere(opened.st_mode));
  }
  if (!error && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (error) return failed(errnoText(error));
  return {};
}

std::vector<fs::path> gateHiddenFolders(const fs::path& dir) {
  std::vector<fs::path> folders;
  if (entryKind(dir) != EntryKind::Folder) return folders;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (hidden(it->path().filename()) && kindOfListed(*it) == EntryKind::Folder)
      folders.push_back(it->path());
  return folders;
}

namespace {

void sweepTemporaries(const fs::path& dir, int depth, const std::set<fs::path>& kept) {
  if (entryKind(dir) != EntryKind::Folder) return;
  // A read-only folder keeps its leftovers (its sub-folders are still swept).
  const bool folderWritable = ownerMayWrite(dir);
  Listing scratch;
  const Listing& listing = readFolder(dir, scratch);
  std::vector<fs::path> leftovers, folders;
  for (const fs::path& p : listing.hiddenEntries) {
    const fs::path name = p.filename();
    if (isLeftoverTemporaryName(name.native()) && name != kChangeJournalName && !kept.count(p))
      leftovers.push_back(p);
  }
  for (const GateEntry& e : listing.entries)
    if (e.kind == EntryKind::Folder) folders.push_back(e.path);
  // Whatever stands under the writer's own name goes as an entry: a link as a
  // link, a folder with its contents (links in it as links), never followed.
  for (const fs::path& entry : folderWritable ? leftovers : std::vector<fs::path>{}) {
    std::error_code removed;
    if (kindOf(entry) == EntryKind::Folder) {
      // Read-only contents keep the whole folder, as a read-only file stays.
      if (treeWritable(entry)) diskRemoveAll(entry, removed);
    } else {
      diskUnlink(entry);
    }
  }
  if (depth > 0)
    for (const fs::path& folder : folders) sweepTemporaries(folder, depth - 1, kept);
}

}  // namespace

void removeLeftoverTemporaries(const fs::path& dir, int depth) {
  // Another copy's change may be writing its temporaries and journal now.
  const PackLock lock(dir);
  if (lock.busy()) return;
  // A journal still on disk is a change that is not finished: it and the
  // temporaries it names stay for the recovery to carry out.
  const std::vector<fs::path> named = journalTemporaries(dir);
  sweepTemporaries(dir, depth, std::set<fs::path>(named.begin(), named.end()));
}

}  // namespace editor
