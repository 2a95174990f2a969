#pragma once
#include "common/paths.h"
#include <cstddef>
#include <filesystem>
#include <string>

#include "common/status.h"

namespace editor {

// The pack's own "Images/Recap", found in any letter case from the pack folder;
// never the folder a main data line names.
PackPath recapImagesDir(const PackPath& packFolder);

inline constexpr const char* kRecapPicturePatterns = "*.jpg;*.gif;*.bmp";

// True when the name is bare and a regular file (not a link) of that name, in
// any letter case, lies in the recap images folder.
bool recapPictureExists(const PackPath& packFolder, const std::string& name);

// The pictures of the recap images folder, as the Recap panel counts them.
std::size_t countRecapPictures(const PackPath& packFolder);

// Deletes one recap picture: a bare name only, the entry directly inside the
// pack's own "Images/Recap" (which must lie inside the pack on canonical
// paths), removed as an entry (a link as a link, never followed). A name that
// names nothing there is no failure; any refusal or failed removal names the file.
Status deleteRecapPicture(const PackPath& packFolder, const std::string& name);

}  // namespace editor
