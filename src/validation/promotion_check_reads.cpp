/*
 * Caches the pack files that the promotion check reads, so a run over many promotions reads each
 * file once. secondLine keeps each promotion file's second line, or nullopt when it cannot be had,
 * under the name it was asked for. titleClashes lists the ".titles" files once and adds each
 * readable file's bytes to one shared table, all_. Only the promotion's own file also gets a
 * separate count, which TitleClashes subtracts from the shared one. forget drops a file's entries
 * in any letter case so the next call reads it again, and rosterIndex rebuilds only when the
 * roster vector's address or size changes.
 */
#include "validation/promotion_check_reads.h"

#include "common/text.h"
#include "common/text_file.h"

namespace editor {
namespace fs = std::filesystem;

namespace {

// The second line of a file, read no further than needed; nullopt when the file
// cannot be read or has no second line.
std::optional<std::string> readSecondLine(const fs::path& path) {
  // At most two lines are read, so a large file costs no more than its start.
  auto lines = readLeadingLines(path, 2);
  if (!lines || lines->size() < 2) return std::nullopt;
  return std::move((*lines)[1]);
}

}  // namespace

const std::optional<std::string>& PromotionCheckReads::secondLine(const PackPath& packFolder,
                                                                   const std::string& fedFile) {
  // The cache key is the name as passed, so two spellings that differ only in case are cached
  // apart even though findNoCase finds the same file for both.
  const auto known = secondLines_.find(fedFile);
  if (known != secondLines_.end()) return known->second;
  std::optional<std::string> line;
  // A file that cannot be found is cached as nullopt too, so it is not searched for again until
  // forget drops it.
  if (const auto path = findNoCase(packFolder, PackText(fedFile))) line = readSecondLine(*path);
  return secondLines_.emplace(fedFile, std::move(line)).first->second;
}

TitleClashes PromotionCheckReads::titleClashes(const PackPath& packFolder, const std::string& ownFile,
                                              bool ownAnyCase) {
  // The listing is taken on the first call only; forget clears parsed files but never this list.
  if (!titlesListed_) titlesListed_ = listFilesWithExtension(packFolder, ".titles");
  const std::string own = toLower(ownFile);
  std::vector<const PackTitles*> ownCounts;
  for (const std::string& name : *titlesListed_) {
    auto known = titles_.find(name);
    if (known == titles_.end()) {
      std::optional<SavedTitles> parsed;
      // An unreadable file is stored as nullopt, so it is never retried and never added to all_.
      if (auto bytes = readBytes(packFolder / PackText(name))) {
        parsed.emplace();
        parsed->inAll = all_.addFile(std::move(*bytes));
      }
      known = titles_.emplace(name, std::move(parsed)).first;
    }
    // An empty own name matches no file. With ownAnyCase false, only the exact spelling counts as
    // the own file.
    if (!known->second || own.empty() || (ownAnyCase ? toLower(name) != own : name != ownFile)) continue;
    SavedTitles& saved = *known->second;
    // The own file's separate count is parsed lazily, from a copy of the bytes that all_ already
    // holds.
    if (!saved.counts) saved.counts.emplace().addFile(std::string(all_.fileBytes(saved.inAll)));
    ownCounts.push_back(&*saved.counts);
  }
  // The result points into all_ and into the titles_ entries, so forget invalidates it.
  return TitleClashes(all_, std::move(ownCounts));
}

int TitleClashes::names(std::string_view owner, std::string_view name) const {
  // Example: 3 matching records across all files, 1 of them in the own file, gives 2 clashes.
  int clashes = all_->nameClashes(owner, name);
  for (const PackTitles* file : own_) clashes -= file->nameClashes(owner, name);
  return clashes;
}

int TitleClashes::holders(std::string_view owner, std::string_view holder) const {
  int clashes = all_->holderClashes(owner, holder);
  for (const PackTitles* file : own_) clashes -= file->holderClashes(owner, holder);
  return clashes;
}

const RosterIndex& PromotionCheckReads::rosterIndex(const std::vector<WrestlerRecord>& roster) {
  // A change that keeps both the address and the size of the vector, such as editing a record in
  // place, is not detected.
  if (!index_ || indexed_ != roster.data() || indexedSize_ != roster.size()) {
    index_.emplace(roster);
    indexed_ = roster.data();
    indexedSize_ = roster.size();
  }
  return *index_;
}

void PromotionCheckReads::forget(const std::string& fileName) {
  const std::string lower = toLower(fileName);
  const auto named = [&](const auto& entry) { return toLower(entry.first) == lower; };
  std::erase_if(secondLines_, named);
  for (auto it = titles_.begin(); it != titles_.end();) {
    if (!named(*it)) {
      ++it;
      continue;
    }
    // The file's bytes leave all_ before its entry is erased, so the shared counts stop including
    // it.
    if (it->second) all_.removeFile(it->second->inAll);
    it = titles_.erase(it);
  }
}

}  // namespace editor
