/*
 * Turns pack texts (Windows-1252 bytes) into disk paths and back, finds and lists a folder's
 * entries without regard to letter case, and builds the path and name texts that messages show.
 * Every join onto a PackPath goes through diskName, and every name read back from the disk goes
 * through nameText or shownName. Whether an entry exists, is a file or a folder, or is listed at
 * all is left to the gate functions. This file only filters, matches and sorts what they report.
 */
#include "common/paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/cp1252.h"
#include "common/file_faults.h"
#include "common/file_gate.h"
#include "common/message.h"
#include "common/pack_change.h"
#include "common/text.h"
#include "common/text_file.h"

namespace editor {
namespace fs = std::filesystem;

namespace {
// The one conversion of a pack text into a name on disk.
fs::path diskName(const PackText& text) { return fs::path(cp1252ToUtf8(text.bytes())); }
}  // namespace

// The name is converted once, from Windows-1252 to UTF-8, before the join. A pack text "é.jpg"
// therefore lands on disk as its two-byte UTF-8 form.
PackPath PackPath::operator/(const PackText& name) const { return PackPath(disk_ / diskName(name)); }

std::optional<PackText> PackPath::name() const {
  // nullopt passes through when the last part has no exact Windows-1252 form, so a name that
  // cannot be held never becomes a PackText.
  auto text = nameText(disk_);
  if (!text) return std::nullopt;
  return PackText(std::move(*text));
}

bool isPackEntry(const fs::path& entry) { return entryKind(entry) != EntryKind::Absent; }

bool isPackFile(const fs::path& entry) { return gateFile(entry); }

bool isPackFolder(const fs::path& entry) { return gateFolder(entry); }

std::optional<std::string> nameText(const fs::path& entry) {
  return utf8ToCp1252Exact(entry.filename().native());
}

std::string shownName(const fs::path& entry) {
  return utf8ToCp1252(entry.filename().native());
}

std::string shownPath(const fs::path& path, const fs::path& base) {
  // A path outside `base` starts with "..", and an unrelated one gives an empty result. Both are
  // shown by their last part alone. Example: "/g/Data Packs/A/x.jpg" under "/g" gives "Data
  // Packs\A\x.jpg".
  const fs::path rel = path.lexically_relative(base);
  if (rel.empty() || *rel.begin() == "..") return shownName(path);
  std::string out;
  for (const fs::path& part : rel) {
    if (part.empty() || part == ".") continue;
    if (!out.empty()) out += '\\';
    out += utf8ToCp1252(part.native());
  }
  // When path equals base, the relative path is "." and is skipped, so the result falls back to
  // the entry's own name.
  return out.empty() ? shownName(path) : out;
}

bool isLink(const fs::path& entry) {
  std::error_code ec;
  // The error_code overload keeps a failing lookup from throwing; its status is then not a link,
  // so the answer is false.
  return fs::is_symlink(fs::symlink_status(entry, ec));
}

// Start-up accepts these folders in any letter case, so every later path must
// find them the same way; the exact name stands when there is none yet.
fs::path currentGameFolder() {
  std::error_code ec;
  fs::path here = fs::current_path(ec);
  // When the current folder cannot be read, nothing is registered and the empty path goes back to
  // the caller.
  if (ec) return {};
  addGameFolder(here);
  return here;
}

PackPath dataPacksDir(const fs::path& gameFolder) {
  addGameFolder(gameFolder);
  return entryNoCase(PackPath::fromDisk(gameFolder), kDataPacksFolder);
}

PackPath packDir(const fs::path& gameFolder, const PackText& packName) {
  return dataPacksDir(gameFolder) / packName;
}

PackPath defaultMainDataPath(const fs::path& gameFolder) {
  addGameFolder(gameFolder);
  const PackPath data = entryNoCase(PackPath::fromDisk(gameFolder), kDataFolder);
  return entryNoCase(data, "maindata.qz1");
}

bool isBareName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    // DEL (0x7F) counts as a control character along with the bytes below 0x20; bytes from 0x80
    // up, the Windows-1252 letters, are allowed.
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

bool isReservedDeviceName(std::string_view name) {
  // The platform reads the name up to its first "." and drops blanks before it.
  std::string stem = toLower(name.substr(0, name.find('.')));
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  for (const char* device : {"con", "prn", "aux", "nul", "conin$", "conout$"})
    if (stem == device) return true;
  // Only four-character stems can be ports: "com" or "lpt" and one more byte, tested below.
  if (stem.size() != 4 || (stem.rfind("com", 0) != 0 && stem.rfind("lpt", 0) != 0)) return false;
  // Any digit, and the platform takes the superscripts one, two and three
  // (Windows-1252 B9, B2, B3) as digits of a port too.
  const auto port = static_cast<unsigned char>(stem[3]);
  return (port >= '0' && port <= '9') || port == 0xB9 || port == 0xB2 || port == 0xB3;
}

namespace {

// findNoCase with the kind of what it found, so no caller walks the path again.
std::optional<std::pair<PackPath, EntryKind>> findEntryNoCase(const PackPath& dir, const PackText& name) {
  // A hidden name is refused before any lookup, so a case-insensitive scan can never find a dotted
  // entry either.
  if (!isBareName(name.bytes()) || name.bytes().front() == '.') return std::nullopt;
  PackPath exact = dir / name;
  bool dirCounts = false;
  // The exact name is tried first. dirCounts reports whether `dir` itself counts, and when it does
  // not, no scan follows.
  if (const EntryKind kind = entryKindIn(dir.disk(), exact.disk().filename(), dirCounts); kind != EntryKind::Absent)
    return std::pair{std::move(exact), kind};
  if (!dirCounts) return std::nullopt;
  const std::string lowered = toLower(name.bytes());
  const auto found = gateFind(dir.disk(), [&](const fs::path& entry) {
    const auto text = utf8ToCp1252Exact(entry.native());
    // An entry whose name has no exact Windows-1252 form is never matched. The size test skips the
    // lowering for names of another length.
    return text && text->size() == lowered.size() && toLower(*text) == lowered;
  });
  if (!found) return std::nullopt;
  return std::pair{PackPath::fromDisk(found->path), found->kind};
}

}  // namespace

std::optional<PackPath> findNoCase(const PackPath& dir, const PackText& name) {
  auto found = findEntryNoCase(dir, name);
  if (!found) return std::nullopt;
  return std::move(found->first);
}

PackPath entryNoCase(const PackPath& dir, const PackText& name) {
  // The fallback is where a new entry of that exact name would be made.
  return findNoCase(dir, name).value_or(dir / name);
}

std::vector<ListedName> listPackFiles(const PackPath& dir) {
  std::vector<ListedName> files;
  gateForEach(dir.disk(), [&](const GateEntry& e) {
    if (e.kind == EntryKind::File) files.push_back({PackPath::fromDisk(e.path), nameText(e.path)});
  });
  return files;
}

namespace {
bool endsWithNoCase(std::string_view name, std::string_view extension) {
  return name.size() >= extension.size() &&
         equalNoCase(name.substr(name.size() - extension.size()), extension);
}
}  // namespace

std::vector<std::string> listFilesWithExtension(const PackPath& dir, std::string_view extension,
                                                std::vector<std::string>* unheld) {
  std::vector<std::string> names;
  // Tested on each entry as listed: no copy of the paths that do not match.
  gateForEach(dir.disk(), [&](const GateEntry& e) {
    if (e.kind != EntryKind::File) return;
    // The extension is tested on the shown name, so an unconvertible name still matches ".fed" and
    // can be reported in `unheld`.
    std::string shown = shownName(e.path);
    if (!endsWithNoCase(shown, extension)) return;
    if (auto text = nameText(e.path))
      names.push_back(std::move(*text));
    else if (unheld)
      unheld->push_back(std::move(shown));
  });
  // Plain byte order, unlike File1's listOrderLess.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> listNonFilesWithExtension(const PackPath& dir, std::string_view extension) {
  // Pipes, devices and sockets come from gateListOthers, and real folders are added to them.
  // Regular files are never listed here.
  std::vector<fs::path> found = gateListOthers(dir.disk());
  gateForEach(dir.disk(), [&](const GateEntry& e) {
    if (e.kind == EntryKind::Folder) found.push_back(e.path);
  });
  std::vector<std::string> names;
  for (const fs::path& entry : found) {
    const std::string shown = shownName(entry);
    // A name with no exact form is still reported, as its shown text with "?".
    if (endsWithNoCase(shown, extension)) names.push_back(nameText(entry).value_or(shown));
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {
// A file-system pattern knows only "*" and "?": every other character of it
// stands for itself in the wildcard matcher.
std::string lowerFilePattern(std::string_view pattern) {
  std::string out;
  for (char c : pattern) {
    // The matcher is assumed to read "[x]" as the character x itself: "a#*.jpg" becomes
    // "a[#]*.jpg". Only "*" and "?" stay wildcards.
    if (c == '#' || c == '[')
      out += std::string("[") + c + "]";
    else
      out += c;
  }
  return toLower(out);
}
}  // namespace

std::vector<std::string> File1(const PackPath& dir, std::string_view patterns) {
  std::vector<std::string> lowered;
  for (const std::string& p : split(patterns, ';'))
    if (!p.empty()) lowered.push_back(lowerFilePattern(p));
  std::vector<std::string> names;
  for (ListedName& file : listPackFiles(dir)) {
    if (!file.text) continue;  // not a Windows-1252 name
    std::string name = std::move(*file.text);
    const std::string lower = toLower(name);
    if (std::any_of(lowered.begin(), lowered.end(),
                    [&](const std::string& p) { return wildcardMatch(lower, p); }))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());  // names equal but for case: one order on every run
  // The stable sort keeps the byte order of names that listOrderLess ranks equal, such as "A.jpg"
  // and "a.jpg".
  std::stable_sort(names.begin(), names.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
  return names;
}

std::string shownFolderPath(const fs::path& dir, bool endWithSeparator) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(dir, ec);
  // When no absolute path can be made, the path is shown as given.
  std::string shown = utf8ToCp1252((ec ? dir : absolute).string());
  const char separator = static_cast<char>(fs::path::preferred_separator);
  // An empty text still gets the separator, so the result is never empty when it is asked for.
  if (endWithSeparator && (shown.empty() || shown.back() != separator)) shown += separator;
  return shown;
}

std::optional<std::string> linkedPackFoldersMessage(const fs::path& gameFolder) {
  std::vector<std::string> names;
  for (const fs::path& link : gateListLinks(dataPacksDir(gameFolder).disk(), /*toFoldersOnly=*/true))
    names.push_back("'" + shownName(link) + "'");
  if (names.empty()) return std::nullopt;
  std::sort(names.begin(), names.end());
  // One link: "This folder ... is a link ... it is". Two or more: the plural forms.
  return std::string(names.size() == 1 ? "This folder" : "These folders") +
         " of your Data Packs folder " + (names.size() == 1 ? "is a link" : "are links") +
         " to another place, so " + (names.size() == 1 ? "it is" : "they are") +
         " not listed: " + listedNames(names) +
         ". Only real folders inside your Data Packs folder can be opened.";
}

std::vector<ListedName> listSubfolders(const PackPath& dir) {
  std::vector<ListedName> names;
  for (const GateEntry& e : gateList(dir.disk())) {
    if (e.kind != EntryKind::Folder) continue;
    std::optional<std::string> text = nameText(e.path);
    // A name no pack can carry (":" or "\" in it) could be neither opened nor deleted.
    if (text && !isBareName(*text)) continue;
    names.push_back({PackPath::fromDisk(e.path), std::move(text)});
  }
  return names;
}

bool isInside(const fs::path& inner, const fs::path& outer) {
  std::error_code ec1, ec2;
  const fs::path a = fs::weakly_canonical(inner, ec1);
  const fs::path b = fs::weakly_canonical(outer, ec2);
  // Either path failing to resolve counts as not inside.
  if (ec1 || ec2) return false;
  auto ai = a.begin();
  // ai moves with bi, so each part of `outer` must equal the part of `inner` at the same place.
  // "/a/b/c" lies in "/a/b"; "/a/bc" does not, as "bc" differs from "b".
  for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
    if (bi->empty()) continue;  // trailing separator
    if (ai == a.end() || *ai != *bi) return false;
  }
  return true;
}

std::optional<PackPath> findFileNoCase(const PackPath& dir, const PackText& name) {
  auto found = findEntryNoCase(dir, name);
  if (!found || found->second != EntryKind::File) return std::nullopt;
  return std::move(found->first);
}

std::optional<PackPath> findOtherNoCase(const PackPath& dir, const PackText& name) {
  // The same bareness and hidden-name rules as findEntryNoCase, so both lookups refuse the same
  // names.
  if (!isBareName(name.bytes()) || name.bytes().front() == '.') return std::nullopt;
  const std::string lowered = toLower(name.bytes());
  for (const fs::path& entry : gateListOthers(dir.disk())) {
    const auto text = utf8ToCp1252Exact(entry.filename().native());
    if (text && toLower(*text) == lowered) return PackPath::fromDisk(entry);
  }
  return std::nullopt;
}

std::optional<PackPath> findOrOtherNoCase(const PackPath& dir, const PackText& name) {
  std::optional<PackPath> found = findNoCase(dir, name);
  return found ? found : findOtherNoCase(dir, name);
}

bool pictureExists(const PackPath& dir, const PackText& name) { return findFileNoCase(dir, name).has_value(); }

bool isReadOnlyFile(const fs::path& file) {
  struct stat st {};
  // lstat does not follow a link, so a link to a read-only file is not read-only here. Only the
  // owner's write bit decides.
  return ::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

Status checkWritable(const fs::path& file) { return gateWritable(file); }

Status removePackFile(const PackPath& file, DeleteWhy why) {
  // A folder in the file's place is refused with its own message, before the absent case below can
  // pass it by.
  if (isPackFolder(file))
    return Status::failure("The file '" + shownName(file) + "' could not be deleted: a folder is in its place.");
  // Missing, linked or hidden: success, and nothing is touched.
  if (!isPackFile(file) && !isOtherEntry(file)) return {};
  return removePackEntry(file.disk(), why, "The file '" + shownName(file) + "' could not be deleted.");
}

}  // namespace editor
