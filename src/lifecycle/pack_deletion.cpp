#include "lifecycle/pack_deletion.h"

#include <string_view>
#include <system_error>

#include "common/file_faults.h"
#include "common/paths.h"
#include "common/text_file.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxListed = 10;
constexpr std::string_view kDeletingMark = ".zvtmp.DELETE";

bool isRealFolder(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() == fs::file_type::directory;
}

// Empties `dir` depth first; only real folders are entered. Returns true when
// everything inside is gone. What cannot be removed goes into `left`.
bool emptyFolder(const fs::path& dir, std::vector<fs::path>& left) {
  std::vector<fs::path> entries;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    entries.push_back(it->path());
  if (ec) {
    left.push_back(dir);
    return false;
  }
  bool all = true;
  for (const fs::path& entry : entries) {
    if (isRealFolder(entry) && !emptyFolder(entry, left)) {
      all = false;  // its contents are listed; the folder itself is not
      continue;
    }
    std::error_code rec;
    if (faultAt(entry) || isReadOnlyFile(entry))
      rec = std::make_error_code(std::errc::permission_denied);
    else
      fs::remove(entry, rec);  // a link is removed as a link
    if (rec) {
      left.push_back(entry);
      all = false;
    }
  }
  return all;
}

}  // namespace

void finishInterruptedPackDeletes(const fs::path& gameFolder) {
  std::error_code ec;
  const fs::path realPacks = fs::canonical(dataPacksDir(gameFolder).disk(), ec);
  if (ec) return;
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(realPacks, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > kDeletingMark.size() && name.front() == '.' &&
        name.compare(name.size() - kDeletingMark.size(), kDeletingMark.size(), kDeletingMark) == 0 &&
        isRealFolder(it->path()))
      stale.push_back(it->path());
  }
  for (const fs::path& folder : stale) {
    std::vector<fs::path> left;
    std::error_code rec;
    if (emptyFolder(folder, left)) fs::remove(folder, rec);
  }
  if (!stale.empty()) syncFolder(realPacks);
}

std::string packRemovedMessage(const std::string& packName) {
  return "The Data Pack '" + packName + "' and all of its contents has been removed.";
}

PackDeletion deletePack(const fs::path& gameFolder, const std::string& packName) {
  PackDeletion result;
  const PackPath packs = dataPacksDir(gameFolder);
  const PackPath pack = packDir(gameFolder, PackText(packName));
  std::error_code e1, e2;
  const fs::path realPacks = fs::canonical(packs, e1);
  const fs::path realPack = fs::canonical(pack, e2);
  if (!isBareName(packName) || e1 || e2 || !isRealFolder(pack) ||
      realPack.parent_path() != realPacks || realPack == realPacks) {
    result.message = "The folder '" + packName +
                     "' is not a Data Pack folder inside your Data Packs folder, so nothing was "
                     "deleted.";
    return result;
  }

  // The pack first leaves the list in one rename, under a hidden name of the
  // editor's own, so a kill midway never leaves half a pack to be opened.
  // Hidden folders left by such kills go first.
  finishInterruptedPackDeletes(gameFolder);
  std::error_code ec;
  const fs::path hidden = realPacks / ("." + realPack.filename().string() + std::string(kDeletingMark));
  bool moved = false;
  if (!isRealFolder(hidden) && !faultAt(realPack)) {
    ec.clear();
    fs::rename(realPack, hidden, ec);
    moved = !ec;
  }
  if (moved) syncFolder(realPacks);
  const fs::path doomed = moved ? hidden : realPack;
  if (emptyFolder(doomed, result.left)) {
    ec.clear();
    if (faultAt(realPack))
      ec = std::make_error_code(std::errc::permission_denied);
    else
      fs::remove(doomed, ec);
    if (ec) result.left.push_back(realPack);
  }
  if (moved && !result.left.empty()) {
    // What could not go stays where the user knows it, under the pack's name.
    fs::rename(hidden, realPack, ec);
    for (fs::path& entry : result.left)
      if (entry != realPack) entry = realPack / entry.lexically_relative(hidden);
  }
  if (moved) syncFolder(realPacks);
  if (result.left.empty()) {
    result.outcome = PackDeletion::Outcome::Complete;
    result.message = packRemovedMessage(packName);
    return result;
  }

  result.outcome = PackDeletion::Outcome::Partial;
  result.message = "The Data Pack '" + packName +
                   "' could not be removed completely. These items are still there:\r\n";
  for (std::size_t i = 0; i < result.left.size() && i < kMaxListed; ++i) {
    result.message += "\r\n" + shownPath(result.left[i], realPacks);
  }
  if (result.left.size() > kMaxListed)
    result.message += "\r\n... and " + std::to_string(result.left.size() - kMaxListed) + " more";
  return result;
}

}  // namespace editor
