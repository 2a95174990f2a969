/*
 * Counts title names and holders across saved championships files, both in total and per owner, so
 * an edit can be checked for clashes with other owners. Each file's bytes live on the heap for the
 * object's lifetime because the map keys are views into them. Removing a file subtracts its counts
 * and keeps its bytes.
 */
#include "pack/pack_titles.h"

#include "common/paths.h"
#include "common/text.h"
#include "common/text_file.h"

namespace editor {

std::size_t PackTitles::addFile(std::string bytes) {
  // A unique_ptr keeps each string's address fixed when files_ grows, so earlier views stay valid.
  files_.push_back(std::make_unique<std::string>(std::move(bytes)));
  removed_.push_back(false);
  count(*files_.back(), 1);
  return files_.size() - 1;
}

void PackTitles::removeFile(std::size_t index) {
  if (index >= files_.size() || removed_[index]) return;
  removed_[index] = true;
  count(*files_[index], -1);
}

void PackTitles::count(std::string_view all, int delta) {
  std::string_view fields[3];
  std::size_t lineNo = 0, start = 0;
  auto take = [&](std::string_view lineText) {
    const std::size_t at = lineNo % 20;
    if (at < 3) fields[at] = lineText;
    if (at == 2) add(fields[0], fields[1], fields[2], delta);
    ++lineNo;
  };
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] != '\r') continue;
    take(all.substr(start, i - start));
    if (i + 1 < all.size() && all[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A final line with no CR after it still counts.
  if (start < all.size()) take(all.substr(start));
  // A last record cut short before its holder line.
  if (const std::size_t at = lineNo % 20; at == 1 || at == 2) {
    if (at == 1) fields[1] = {};
    add(fields[0], fields[1], {}, delta);
  }
}

namespace {
template <class M, class K>
int countOf(const M& m, const K& k) {
  const auto it = m.find(k);
  return it == m.end() ? 0 : it->second;
}
}  // namespace

int PackTitles::nameClashes(std::string_view owner, std::string_view name) const {
  // Total records carrying the name minus this owner's: for example, 3 in all and 1 of the owner
  // gives 2 clashes.
  return countOf(names_, name) - countOf(namesByOwner_, Pair{owner, name});
}
int PackTitles::holderClashes(std::string_view owner, std::string_view holder) const {
  return countOf(holders_, holder) - countOf(holdersByOwner_, Pair{owner, holder});
}
int PackTitles::nameCount(std::string_view name) const { return countOf(names_, name); }

std::size_t PackTitles::PairHash::operator()(const Pair& p) const {
  const std::size_t a = std::hash<std::string_view>()(p.first);
  return a ^ (std::hash<std::string_view>()(p.second) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
}

void PackTitles::add(std::string_view owner, std::string_view name, std::string_view holder, int delta) {
  names_[name] += delta;
  namesByOwner_[{owner, name}] += delta;
  holders_[holder] += delta;
  holdersByOwner_[{owner, holder}] += delta;
}

PackTitles readPackTitles(const PackPath& packFolder, const std::string& ownFile) {
  const std::string own = toLower(ownFile);
  PackTitles titles;
  for (const std::string& name : listFilesWithExtension(packFolder, ".titles")) {
    // An empty ownFile skips nothing; otherwise the file matching it in any letter case is left
    // out.
    if (!own.empty() && toLower(name) == own) continue;
    if (auto bytes = readBytes(packFolder / PackText(name))) titles.addFile(std::move(*bytes));
  }
  return titles;
}

}  // namespace editor
