#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/delete_reason.h"
#include "common/status.h"

namespace editor {

// The pack's edge. A name inside the pack is Windows-1252 text (what the files
// and the model hold); on disk it is in the system's encoding (UTF-8 here).
// The two are different types so that a name is converted exactly once, here,
// and a raw join onto a pack path does not compile.

// A name as a pack text: Windows-1252 bytes. A std::string becomes one only
// through the explicit constructor, so every place that hands a model text to
// the file system says so. The source's own names ("Images", kVenuesFileName)
// are ASCII, the same bytes in both encodings, so they convert on their own.
class PackText {
 public:
  explicit PackText(std::string bytes) : bytes_(std::move(bytes)) {}
  PackText(const char* literal) : bytes_(literal) {}  // NOLINT: the source's ASCII names
  const std::string& bytes() const { return bytes_; }
  bool operator==(const PackText&) const = default;

 private:
  std::string bytes_;
};

// A path under the game's folder (the folder itself, "Data Packs", a pack, its
// sub-folders and files), as the disk names it. Parts are added only as pack
// texts, each converted once; a std::string, a string_view or a ready-made
// std::filesystem::path cannot be joined on.
class PackPath {
 public:
  PackPath() = default;
  // A path the file system itself gave (the current folder, a listing's
  // entry): already in the disk's encoding. Explicit, so it stands out.
  static PackPath fromDisk(std::filesystem::path onDisk) { return PackPath(std::move(onDisk)); }

  PackPath operator/(const PackText& name) const;
  PackPath operator/(const char* literal) const { return *this / PackText(literal); }
  PackPath operator/(const std::string&) const = delete;
  PackPath operator/(std::string_view) const = delete;
  PackPath operator/(const std::filesystem::path&) const = delete;

  // For the file system calls and for Qt; never for building a path.
  const std::filesystem::path& disk() const { return disk_; }
  operator const std::filesystem::path&() const { return disk_; }  // NOLINT: reads, not joins
  PackPath parent() const { return PackPath(disk_.parent_path()); }
  // The last part as a pack text; nullopt when the code page cannot hold it.
  std::optional<PackText> name() const;
  bool operator==(const PackPath& other) const { return disk_ == other.disk_; }

 private:
  explicit PackPath(std::filesystem::path onDisk) : disk_(std::move(onDisk)) {}
  std::filesystem::path disk_;
};

// The game's folder layout. Paths are always built from parts; the backslash
// texts the game stores in pack files are never followed.
inline constexpr const char* kDataPacksFolder = "Data Packs";
inline constexpr const char* kDataFolder = "Data";
inline constexpr const char* kImagesFolder = "Images";

// The game folder the program runs in (the current folder), known to the file
// gate from here on; empty when the system cannot tell it.
std::filesystem::path currentGameFolder();
PackPath dataPacksDir(const std::filesystem::path& gameFolder);
PackPath packDir(const std::filesystem::path& gameFolder, const PackText& packName);
PackPath defaultMainDataPath(const std::filesystem::path& gameFolder);

// The pack text of an entry's name (its last part); nullopt when the code page
// cannot hold it, which must never reach a pack file.
std::optional<std::string> nameText(const std::filesystem::path& entry);
// The name of an entry (its last part) for a message: its pack text, with "?"
// where the code page lacks a character.
std::string shownName(const std::filesystem::path& entry);
// A path under `base` for a message: the parts joined with "\", as the game
// writes them; the last part alone when it lies elsewhere.
std::string shownPath(const std::filesystem::path& path, const std::filesystem::path& base);

// A bare file name: not empty, no "/", "\", ":", no control character, not "." or "..".
bool isBareName(std::string_view name);

// A name the game's platform keeps for a device ("con", "prn", "aux", "nul",
// "conin$", "conout$", "com0" to "com9", "lpt0" to "lpt9" and "com" or "lpt"
// with a superscript 1, 2 or 3), in any letter case and with any extension
// ("NUL.txt"), the name in Windows-1252: no file or folder there can carry it.
bool isReservedDeviceName(std::string_view name);

// What a pack holds: an entry counts (found, listed, loaded, written, deleted)
// only when it is a regular file or a real folder, not a link, and its name
// does not begin with "." (hidden on the game's platform). Everything else is
// treated as absent.
bool isPackEntry(const std::filesystem::path& entry);
bool isPackFile(const std::filesystem::path& entry);
bool isPackFolder(const std::filesystem::path& entry);

// The game runs where file names ignore letter case: the exact name when it is
// a pack entry, otherwise the first pack entry of the folder whose name matches
// without regard to case (the Windows-1252 letters, so "É.jpg" finds "é.jpg").
// nullopt when there is none, the name is not bare or the folder is no pack folder.
std::optional<PackPath> findNoCase(const PackPath& dir, const PackText& name);

// findNoCase when what it finds is a pack file; nullopt for a folder.
std::optional<PackPath> findFileNoCase(const PackPath& dir, const PackText& name);

// A pipe, a device or a socket of that name in the folder, in any letter case:
// never opened, but never taken for a missing file either.
std::optional<PackPath> findOtherNoCase(const PackPath& dir, const PackText& name);
// findNoCase, or else findOtherNoCase: what a delete or a whole read must meet.
std::optional<PackPath> findOrOtherNoCase(const PackPath& dir, const PackText& name);

// A picture exists when a pack file of that bare name is in the folder, in any
// letter case; a name that is not bare never exists.
bool pictureExists(const PackPath& dir, const PackText& name);

// The pack entry of `dir` called `name` in any letter case, or dir / name when
// there is none (where a new one would be made). Never a link.
PackPath entryNoCase(const PackPath& dir, const PackText& name);

// The pack texts of the pack files of a folder whose names end with the
// extension (".fed"), compared without regard to case; sorted by name. A name
// the code page cannot hold is not listed: it goes into `unheld` (as shownName
// gives it) when that is given.
std::vector<std::string> listFilesWithExtension(const PackPath& dir, std::string_view extension,
                                                std::vector<std::string>* unheld = nullptr);

// The names of the entries of a folder ending with the extension (any case)
// that stand where such a pack file would but are no regular file (a folder, a
// pipe; never a link or a hidden name): an action that must read every such
// file reports them instead of passing them by. Sorted; never opened.
std::vector<std::string> listNonFilesWithExtension(const PackPath& dir, std::string_view extension);

// The shared folder listing: the names of the pack files of `dir` that match
// any of the ";"-separated wildcard patterns ("*" and "?") without regard to
// letter case, as Windows-1252 texts, in listOrderLess order. Names the code
// page cannot hold are left out.
std::vector<std::string> File1(const PackPath& dir, std::string_view patterns);

// A folder as a message shows it: its absolute path as the platform writes
// it, as Windows-1252 text, optionally ending with the separator.
std::string shownFolderPath(const std::filesystem::path& dir, bool endWithSeparator);

// An entry of a listing as the system names it, and its pack text.
struct ListedName {
  PackPath onDisk;                  // the whole path
  std::optional<std::string> text;  // nullopt: the code page cannot hold the name
};

// The real sub-folders of a folder (pack folders), unsorted; a folder whose
// name is not bare (":" or "\" in it) is left out, as no pack can be named so.
std::vector<ListedName> listSubfolders(const PackPath& dir);
// Every list of packs leaves out the folders of "Data Packs" that are links;
// this names them (nothing when there are none).
std::optional<std::string> linkedPackFoldersMessage(const std::filesystem::path& gameFolder);

// The pack files of a folder, unsorted, each with its pack text.
std::vector<ListedName> listPackFiles(const PackPath& dir);

// True when the entry itself is a link (not what it points to).
bool isLink(const std::filesystem::path& entry);

// True when `inner` lies inside `outer` (or is it), on canonical paths.
bool isInside(const std::filesystem::path& inner, const std::filesystem::path& outer);

// A pack file whose permission bits forbid writing is neither replaced nor
// deleted. The mode bits decide, not access(), so it holds for the superuser.
bool isReadOnlyFile(const std::filesystem::path& file);
// Fails, naming the file, when it is read-only; succeeds for a missing file.
Status checkWritable(const std::filesystem::path& file);

// Deletes a pack file for the reason given. A path that is no pack entry
// (missing, a link, a hidden name) is absent: nothing is removed and it is no
// failure; a folder, a pipe, a device or a socket in the file's place is a
// failure. A read-only file is refused. The error names the file.
Status removePackFile(const PackPath& file, DeleteWhy why);

}  // namespace editor
