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

// A bare file name: not empty, no "/", "\", ":", no control character, not "." or "..".
bool isBareName(std::string_view name);

// The game runs where file names ignore letter case: the exact name when it
// exists, otherwise the first entry of the folder whose name matches without
// regard to case. nullopt when there is none or the name is not bare.
std::optional<std::filesystem::path> findNoCase(const std::filesystem::path& dir,
                                                std::string_view name);

// The entry of `dir` called `name` in any letter case, or dir / name when there
// is none (where a new one would be made).
std::filesystem::path entryNoCase(const std::filesystem::path& dir, std::string_view name);

// Names of the entries of a folder whose names end with the extension (".fed"),
// compared without regard to case; sorted by name.
std::vector<std::string> listFilesWithExtension(const std::filesystem::path& dir,
                                                std::string_view extension);

// The shared folder listing: the names of the regular files of `dir` (links and
// folders left out) that match any of the ";"-separated wildcard patterns
// ("*" and "?") without regard to letter case, as Windows-1252 texts, in
// listOrderLess order. Names the code page cannot hold are left out.
std::vector<std::string> File1(const std::filesystem::path& dir, std::string_view patterns);

// A folder as a message shows it: its absolute path as the platform writes
// it, as Windows-1252 text, optionally ending with the separator.
std::string shownFolderPath(const std::filesystem::path& dir, bool endWithSeparator);

// Names of the sub-folders of a folder, unsorted.
std::vector<std::string> listSubfolders(const std::filesystem::path& dir);

// True when `inner` lies inside `outer` (or is it), on canonical paths.
bool isInside(const std::filesystem::path& inner, const std::filesystem::path& outer);

}  // namespace editor
