/*
 * Handles the pack's recaps: which promotions have a recap file, the screens of the recap being
 * edited, and its save and deletion. RecapListsRefresh splits the promotions into create and edit
 * lists; RecapEdit's operations add, reorder and remove screens, each returning the index that
 * stays current. saveRecap runs its checks in a fixed order, then writes the file and deletes the
 * marked pictures as one PackChange. Deleting a recap takes two calls, the file first and then its
 * pictures. The other helpers build warning texts, capped where a list can run long.
 */
#include "optional_sections/recap_editing.h"

#include <algorithm>
#include <system_error>

#include "common/cp1252.h"
#include "common/message.h"
#include "common/pack_change.h"
#include "common/paths.h"
#include "pack/recap_pictures.h"
#include "common/text.h"
#include "common/text_file.h"
#include "pack/promotion_file.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

// At most this many missing pictures are named in MissingImagesWarning; the rest are only counted.
constexpr std::size_t kNamedMissing = 10;

void warning(Messages& m, std::string text) { m.push_back({MessageIcon::Warning, std::move(text), {}}); }
void information(Messages& m, std::string text) {
  m.push_back({MessageIcon::Information, std::move(text), {}});
}

void sortList(std::vector<std::string>& list) {
  // The plain sort first settles the order of names that listOrderLess ranks equal, and
  // stable_sort then keeps it.
  std::sort(list.begin(), list.end());
  std::stable_sort(list.begin(), list.end(),
                   [](const std::string& a, const std::string& b) { return listOrderLess(a, b); });
}

}  // namespace

RecapLists RecapListsRefresh(const FedTable& fedTable, const PackPath& packFolder) {
  RecapLists lists;
  for (const FedTableRow& row : fedTable) {
    const std::string name = recapFileName(row.FedBaseName());
    const auto found = PromotionFiles(packFolder, fedTable, row.ListOfFedFiles).find(name);
    // A name found that is not a pack file gets "-" and a NoFile line, and its promotion joins
    // neither list.
    const bool exists = found && isPackFile(*found);
    // One entry per FedTable row, in row order, so this list lines up with the table by index.
    lists.recapfilenames.push_back(exists ? name : std::string("-"));
    if (found && !exists)
      lists.NoFile.push_back(noFileMessage(*found));
    else
      (exists ? lists.EditList : lists.CreateList).push_back(row.ListOfFedInitials);
  }
  sortList(lists.CreateList);
  sortList(lists.EditList);
  return lists;
}

std::string recapNoFileWarning(const RecapLists& lists) {
  std::string text;
  for (std::size_t i = 0; i < lists.NoFile.size() && i < kListedNamesMax; ++i)
    text += (i ? kCrLf : "") + lists.NoFile[i];
  // Lines are joined by CRLF with none trailing; past the cap the rest are counted, so three extra
  // add "... and 3 more.".
  if (lists.NoFile.size() > kListedNamesMax)
    text += std::string(kCrLf) + "... and " + std::to_string(lists.NoFile.size() - kListedNamesMax) + " more.";
  return text;
}

bool recapFileExists(const PackPath& packFolder, const std::string& recapFile) {
  return findFileNoCase(packFolder, PackText(recapFile)).has_value();
}

std::string recapFileGoneMessage(const std::string& recapFile) {
  return "The recap file '" + recapFile +
         "' is no longer in this Data Pack, so the lists have been refreshed.";
}

std::string recapFileCameMessage(const std::string& recapFile) {
  return "The recap file '" + recapFile +
         "' is now in this Data Pack, so the lists have been refreshed.";
}

int RecapEdit::add(const std::string& image, const std::string& text) {
  // A new screen goes last with its text at the bottom, empty text stored as "-"; the returned
  // index is the new screen's.
  screens.push_back({image, kBottomPosition, text.empty() ? kNoRecapText : text});
  return static_cast<int>(screens.size()) - 1;
}

void RecapEdit::setText(int k, const std::string& text) {
  // An index out of range changes nothing.
  if (k < 0 || k >= static_cast<int>(screens.size())) return;
  screens[static_cast<std::size_t>(k)].RecapText = text.empty() ? kNoRecapText : text;
}

int RecapEdit::orderUp(int k) {
  // The first screen, or an index out of range, stays put and the same index is returned.
  if (k <= 0 || k >= static_cast<int>(screens.size())) return k;
  std::swap(screens[static_cast<std::size_t>(k)], screens[static_cast<std::size_t>(k - 1)]);
  return k - 1;
}

int RecapEdit::orderDown(int k) {
  if (k < 0 || k + 1 >= static_cast<int>(screens.size())) return k;
  std::swap(screens[static_cast<std::size_t>(k)], screens[static_cast<std::size_t>(k + 1)]);
  return k + 1;
}

int RecapEdit::deleteScreen(int k) {
  // An index out of range deletes nothing: -1 when no screens are left, otherwise the same index.
  if (k < 0 || k >= static_cast<int>(screens.size())) return screens.empty() ? -1 : k;
  const bool last = k == static_cast<int>(screens.size()) - 1;
  screens.erase(screens.begin() + k);
  if (screens.empty()) return -1;
  // After deleting the last screen the one before becomes current; otherwise the same index now
  // holds the screen that followed. With screens 0 to 2, deleting 2 returns 1 and deleting 0
  // returns 0.
  return last ? k - 1 : k;
}

std::vector<std::string> missingRecapImages(const std::vector<RecapScreen>& screens,
                                            const PackPath& packFolder) {
  std::vector<std::string> missing;
  for (const RecapScreen& s : screens)
    if (!recapPictureExists(packFolder, s.RecapImage)) missing.push_back(s.RecapImage);
  return missing;
}

std::string MissingImagesWarning(const std::vector<std::string>& missing,
                                 const PackPath& packFolder) {
  std::string text = "The following image files required by this Recap could not be found in " +
                     shownFolderPath(recapImagesDir(packFolder), false) + kCrLf;
  // With 13 missing, ten are named and the text ends "And 3 Others".
  for (std::size_t i = 0; i < missing.size() && i < kNamedMissing; ++i)
    text += kCrLf + missing[i];
  if (missing.size() > kNamedMissing) {
    const std::size_t others = missing.size() - kNamedMissing;
    text += std::string(kCrLf) + kCrLf +
            (others == 1 ? std::string("And 1 Other") : "And " + std::to_string(others) + " Others");
  }
  return text;
}

std::size_t recapImageUseCount(const PackPath& packFolder, const std::string& image) {
  std::size_t count = 0;
  // Each recap file is read as it stands on disk, the one being edited included as last saved; a
  // file that cannot be read adds nothing.
  for (const std::string& file : listFilesWithExtension(packFolder, kRecapFileExtension)) {
    const auto bytes = readBytes(packFolder / PackText(file));
    if (!bytes) continue;
    std::size_t i = 0;
    forEachLine(*bytes, [&](std::string_view line) {
      if (i++ % 3 == 0 && line == image) ++count;
    });
  }
  return count;
}

std::string useCountSentence(std::size_t count) {
  // A count of zero takes the plural sentence.
  if (count == 1) return "This is the only screen in this Data Pack that refers to this image.";
  return "This image file is referenced " + std::to_string(count) +
         " times by Recaps in this Data Pack.";
}

RecapSaveResult saveRecap(RecapEdit& recap, const PackPath& packFolder, const FedTable& table) {
  RecapSaveResult result;
  Messages& m = result.messages;
  // A pending change (a picture delete an earlier save could not finish) is
  // finished first, so that the test for missing pictures sees what it left.
  if (Status finished = finishPendingChange(packFolder.disk()); !finished) {
    warning(m, finished.error());
    return result;
  }
  // The checks run in order and the first that fails is the only message.
  if (recap.screens.empty()) {
    warning(m, "You haven't created any screens to save!");
    return result;
  }
  const std::vector<std::string> missing = missingRecapImages(recap.screens, packFolder);
  if (!missing.empty()) {
    warning(m, MissingImagesWarning(missing, packFolder));
    return result;
  }
  bool positionsOk = true;
  // Empty texts become "-" before the position check, so they stay filled even when that check
  // stops the save.
  for (RecapScreen& s : recap.screens) {
    // assign(const char*) trips a false -Wrestrict at -O3.
    if (s.RecapText.empty()) s.RecapText.assign(1, *kNoRecapText);
    // A position counts only when it is exactly the top or bottom text.
    if (s.RecapTextPosition != kTopPosition && s.RecapTextPosition != kBottomPosition)
      positionsOk = false;
  }
  if (!positionsOk) {
    warning(m,
            "Please check through your Recap screens to make sure you have selected the text "
            "position (Top/Bottom) for every screen.");
    return result;
  }
  // The file and the pictures it no longer names go as one change: a picture
  // goes only with the recap that dropped it.
  const std::string& file = recap.CurrentRecapFile;
  const std::size_t ext = std::string_view(kRecapFileExtension).size();
  // The extension's length is cut from the end without checking what it spells; a name shorter
  // than the extension is used whole.
  const std::string base = file.size() >= ext ? file.substr(0, file.size() - ext) : file;
  PackChange change(packFolder);
  change.take(writeRecapFile(PromotionFiles(packFolder, table, base + kPromotionFileExtension), recap.screens));
  // A marked picture that a screen still names, or that is already gone, is kept; the first
  // deletion that cannot be queued stops the loop.
  for (const std::string& image : recap.ImageFilesToDelete) {
    const bool stillNamed = std::any_of(recap.screens.begin(), recap.screens.end(),
                                        [&](const RecapScreen& s) { return s.RecapImage == image; });
    if (stillNamed || !recapPictureExists(packFolder, image)) continue;
    if (!change.take(deleteRecapPicture(packFolder, image))) break;
  }
  if (!change.commit()) {
    warning(m, change.failureReport());
    // A pending change is decided: the pictures it deletes are gone to the editor.
    if (change.made()) recap.ImageFilesToDelete.clear();
    return result;
  }
  result.saved = true;
  information(m, "Recap saved successfully.");
  // Marks are cleared only after the commit, so a failed save leaves them for the next one unless
  // the change was made.
  recap.ImageFilesToDelete.clear();
  return result;
}

Status deleteRecapFile(const PackPath& packFolder, const std::string& recapFile) {
  // A name with a path part is refused before anything is deleted.
  if (!isBareName(recapFile))
    return Status::failure("'" + recapFile + "' is not a valid file name.");
  return deletePackFileIfExists(packFolder, recapFile, DeleteWhy::WholeRemoved);
}

Messages deleteRecapPictures(const std::vector<RecapScreen>& screens, const PackPath& packFolder) {
  Messages m;
  for (const RecapScreen& s : screens) {
    // A picture named by two screens is deleted once; the second screen finds it gone and skips
    // it.
    if (!recapPictureExists(packFolder, s.RecapImage)) continue;
    if (Status st = deleteRecapPicture(packFolder, s.RecapImage); !st) warning(m, st.error());
  }
  return m;
}

}  // namespace editor
