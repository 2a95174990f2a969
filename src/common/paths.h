#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The game's folder layout. Paths are always built from parts; the backslash
// texts the game stores in pack files are never followed.
inline constexpr const char* kDataPacksFolder = "Data Packs";
inline constexpr const char* kDataFolder = "Data";
inline constexpr const char* kImagesFolder = "Images";

std::filesystem::path dataPacksDir(const std::filesystem::path& gameFolder);
std::filesystem::path packDir(const std::filesystem::path& gameFolder, const std::string& packName);
std::filesystem::path defaultMainDataPath(const std::filesystem::path& gameFolder);

// Names at the file-system boundary: on disk a name is in the system's
// encoding (UTF-8 here), in pack texts it is Windows-1252. Every name that
// crosses goes through these.
std::filesystem::path diskName(std::string_view text);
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

// The game runs where file names ignore letter case: the exact name when it
// exists, otherwise the first entry of the folder whose name matches without
// regard to case (the Windows-1252 letters, so "É.jpg" finds "é.jpg"). nullopt when there is none or the name is not bare.
std::optional<std::filesystem::path> findNoCase(const std::filesystem::path& dir,
                                                std::string_view name);

// A picture exists when a regular file of that bare name is in the folder, in
// any letter case; a name that is not bare never exists.
bool pictureExists(const std::filesystem::path& dir, std::string_view name);

// The entry of `dir` called `name` in any letter case, or dir / name when there
// is none (where a new one would be made).
std::filesystem::path entryNoCase(const std::filesystem::path& dir, std::string_view name);

// The pack texts of the plain files (links left out) of a folder whose names end
// with the extension (".fed"), compared without regard to case; sorted by name.
// A name the code page cannot hold is not listed: it goes into `unheld` (as
// shownName gives it) when that is given.
std::vector<std::string> listFilesWithExtension(const std::filesystem::path& dir,
                                                std::string_view extension,
                                                std::vector<std::string>* unheld = nullptr);

// The shared folder listing: the names of the regular files of `dir` (links and
// folders left out) that match any of the ";"-separated wildcard patterns
// ("*" and "?") without regard to letter case, as Windows-1252 texts, in
// listOrderLess order. Names the code page cannot hold are left out.
std::vector<std::string> File1(const std::filesystem::path& dir, std::string_view patterns);

// A folder as a message shows it: its absolute path as the platform writes
// it, as Windows-1252 text, optionally ending with the separator.
std::string shownFolderPath(const std::filesystem::path& dir, bool endWithSeparator);

// An entry of a listing as the system names it, and its pack text.
struct ListedName {
  std::filesystem::path onDisk;
  std::optional<std::string> text;  // nullopt: the code page cannot hold the name
};

// The real sub-folders of a folder, unsorted. Links are never followed out of
// it, and names beginning with "." are hidden here, so neither is listed.
std::vector<ListedName> listSubfolders(const std::filesystem::path& dir);

// True when the entry itself is a link (not what it points to).
bool isLink(const std::filesystem::path& entry);

// True when `inner` lies inside `outer` (or is it), on canonical paths.
bool isInside(const std::filesystem::path& inner, const std::filesystem::path& outer);

}  // namespace editor
