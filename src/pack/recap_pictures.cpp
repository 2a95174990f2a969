/*
 * Finds a pack's recap images folder in any letter case, and checks, counts and deletes pictures
 * in it. Every lookup starts again from the pack folder through recapImagesDir.
 */
#include "pack/recap_pictures.h"

#include <system_error>

#include "common/cp1252.h"
#include "common/pack_change.h"
#include "common/paths.h"

namespace editor {
namespace fs = std::filesystem;

PackPath recapImagesDir(const PackPath& packFolder) {
  // Each level is matched in any letter case on its own, so "images/RECAP" is found.
  return entryNoCase(entryNoCase(packFolder, "Images"), "Recap");
}

bool recapPictureExists(const PackPath& packFolder, const std::string& name) {
  if (!isBareName(name)) return false;
  const auto found = findNoCase(recapImagesDir(packFolder), PackText(name));
  if (!found) return false;
  // A match that is not a regular pack file, such as a folder, counts as absent.
  return isPackFile(*found);
}

std::size_t countRecapPictures(const PackPath& packFolder) {
  return File1(recapImagesDir(packFolder), kRecapPicturePatterns).size();
}

Status deleteRecapPicture(const PackPath& packFolder, const std::string& name) {
  const std::string shown = "The image file '" + name + "'";
  if (!isBareName(name)) return Status::failure(shown + " is not a valid file name.");
  const PackPath dir = recapImagesDir(packFolder);
  // The containment check comes before any lookup, so a folder outside the pack is never searched.
  if (!isInside(dir, packFolder))
    return Status::failure(shown + " lies outside the Data Pack and was not deleted.");
  const auto found = findOrOtherNoCase(dir, PackText(name));
  // A missing picture returns a default Status, which counts as success.
  if (!found) return Status();
  if (!isPackFile(*found)) return Status::failure(shown + " is not a file and was not deleted.");
  return removePackEntry(*found, DeleteWhy::WholeRemoved, shown + " could not be deleted.");
}

}  // namespace editor
