#include "pack/recap_pictures.h"

#include <system_error>

#include "common/cp1252.h"
#include "common/paths.h"

namespace editor {
namespace fs = std::filesystem;

namespace {
// A regular file or a link: never a folder.
bool isRemovableEntry(const fs::path& p) {
  std::error_code ec;
  const fs::file_status st = fs::symlink_status(p, ec);
  return !ec && (fs::is_regular_file(st) || fs::is_symlink(st));
}
}  // namespace

fs::path recapImagesDir(const fs::path& packFolder) {
  return entryNoCase(entryNoCase(packFolder, "Images"), "Recap");
}

bool recapPictureExists(const fs::path& packFolder, const std::string& name) {
  if (!isBareName(name)) return false;
  const auto found = findNoCase(recapImagesDir(packFolder), cp1252ToUtf8(name));
  if (!found) return false;
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(*found, ec));
}

std::size_t countRecapPictures(const fs::path& packFolder) {
  return File1(recapImagesDir(packFolder), kRecapPicturePatterns).size();
}

Status deleteRecapPicture(const fs::path& packFolder, const std::string& name) {
  const std::string shown = "The image file '" + name + "'";
  if (!isBareName(name)) return Status::failure(shown + " is not a valid file name.");
  const fs::path dir = recapImagesDir(packFolder);
  if (!isInside(dir, packFolder))
    return Status::failure(shown + " lies outside the Data Pack and was not deleted.");
  const auto found = findNoCase(dir, cp1252ToUtf8(name));
  if (!found) return Status();
  if (!isRemovableEntry(*found)) return Status::failure(shown + " is not a file and was not deleted.");
  std::error_code ec;
  fs::remove(*found, ec);
  if (ec || isRemovableEntry(*found))
    return Status::failure(shown + " could not be deleted (" + ec.message() + ").");
  return Status();
}

}  // namespace editor
