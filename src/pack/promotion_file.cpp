/*
 * Names, reads, writes and deletes a promotion's .fed file and its companion record files in a
 * pack folder. A companion's name is the .fed name minus its last four characters, plus a fixed
 * suffix. Each companion read or write goes through a PromotionFiles value, which decides once, at
 * construction, whether names may match in any letter case. The by-base overloads build that value
 * from an empty table, so their lookups are always case-blind. Reading a .fed drops a byte-order
 * mark before splitting lines, and the byte warning reports the mark and any other byte problem.
 */
#include "pack/promotion_file.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "common/message.h"
#include "common/pack_change.h"
#include "common/paths.h"
#include "common/text.h"

namespace editor {
namespace fs = std::filesystem;

// Compares only the first kStrippedPrefix.size() bytes; substr clamps, so a name shorter than the
// prefix compares as itself and fails.
bool hasStrippedPrefix(std::string_view name) { return name.substr(0, kStrippedPrefix.size()) == kStrippedPrefix; }

std::string withoutStrippedPrefix(std::string_view name) {
  while (hasStrippedPrefix(name)) name.remove_prefix(kStrippedPrefix.size());
  return std::string(name);
}

std::string FedBaseName(std::string_view fedFileName) {
  // Drops four characters without checking what they are, so "ABC.fed" and "ABC.FED" both give
  // "ABC". A name of three or fewer characters gives "", which leaves each companion named by its
  // suffix alone, such as ".titles".
  return fedFileName.size() >= 4 ? std::string(fedFileName.substr(0, fedFileName.size() - 4))
                                 : std::string();
}

std::string promotionFileName(std::string_view base) {
  return std::string(base) + kPromotionFileExtension;
}
std::string championshipsFileName(std::string_view base) {
  return std::string(base) + kChampionshipsFileExtension;
}
std::string preGameFeudsFileName(std::string_view base) {
  return std::string(base) + kPreGameFeudsFileSuffix;
}
std::string preGameHistoryFileName(std::string_view base) {
  return std::string(base) + kPreGameHistoryFileExtension;
}
std::string recapFileName(std::string_view base) { return std::string(base) + kRecapFileExtension; }

const std::string& fedLine(const Lines& fedfile, int line) {
  static const std::string empty;
  const std::size_t i = fedIdx(line);
  return line >= 1 && i < fedfile.size() ? fedfile[i] : empty;
}

std::optional<std::string> readPromotionFileBytes(const PackPath& packFolder,
                                                  const std::string& fileName, std::string* error) {
  // A name that fails isBareName is refused with a message, and nothing is read.
  if (!isBareName(fileName)) {
    if (error) *error = "'" + fileName + "' is not a valid file name.";
    return std::nullopt;
  }
  // packFilePath resolves the name in any letter case and falls back to the exact name under the
  // folder when nothing matches.
  return readFileBytes(packFilePath(packFolder, PackText(fileName)), error);
}

std::optional<Lines> readPromotionFile(const PackPath& packFolder, const std::string& fileName,
                                       std::string* error, std::string* note) {
  auto bytes = readPromotionFileBytes(packFolder, fileName, error);
  if (!bytes) return std::nullopt;
  // The note is assigned even when the warning is "", so the caller's earlier text is always
  // overwritten.
  if (note) *note = promotionFileByteWarning(*bytes, fileName);
  return promotionFileLines(*bytes);
}

Lines promotionFileLines(std::string_view bytes) { return splitLines(withoutByteOrderMark(bytes)); }

std::string promotionFileInitials(std::string_view bytes, const std::string& fileName) {
  std::string_view first;
  // Keeps only the first line forEachLine yields; the seen flag stops later lines from replacing
  // it. Empty bytes leave first empty, so the result is "".
  forEachLine(withoutByteOrderMark(bytes), [&first, seen = false](std::string_view line) mutable {
    if (!seen) first = line;
    seen = true;
  });
  // The game reads a lone LF into the line: such a line 1 is no name.
  if (first.find('\n') != std::string_view::npos) return fileName;
  return trim(first);
}

std::string promotionFileByteWarning(std::string_view bytes, const std::string& fileName) {
  const std::string_view unmarked = withoutByteOrderMark(bytes);
  // A mark was present exactly when stripping shortened the bytes.
  std::string text = unmarked.size() != bytes.size() ? byteOrderMarkLeftOutMessage(fileName) : "";
  if (std::string nul = byteWarning(unmarked, fileName); !nul.empty())
    text += (text.empty() ? "" : std::string(kCrLf) + kCrLf) + nul;
  return text;
}

void writePromotionLines(const Lines& fedfile, std::ostream& out) { writeLines(fedfile, out); }

std::string unreadPromotionFilesMessage(const PackPath& packFolder,
                                        const std::vector<std::string>& alsoListed) {
  std::vector<std::string> lines = alsoListed;
  // Entries with the .fed extension that are not plain files are appended after alsoListed, which
  // keeps its order.
  for (const std::string& name : listNonFilesWithExtension(packFolder, kPromotionFileExtension))
    lines.push_back(noFileMessage(packFolder / PackText(name)));
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < kListedNamesMax; ++i)
    text += (i ? std::string(kCrLf) : std::string()) + lines[i];
  // Lines beyond the cap are only counted. For example, if kListedNamesMax were 10 and there were
  // 13 lines, ten lines would be joined by CRLF, followed by "... and 3 more.".
  if (lines.size() > kListedNamesMax)
    text += std::string(kCrLf) + "... and " + std::to_string(lines.size() - kListedNamesMax) + " more.";
  return text;
}

SaveResult writePromotionFile(const PackPath& packFolder, const std::string& fileName,
                              const Lines& fedfile) {
  // Refuses before any file-system access and returns notMade, so nothing is written.
  if (!isBareName(fileName))
    return SaveResult::notMade(Status::failure("'" + fileName + "' is not a valid file name."));
  // The target is resolved as a read resolves it, so an existing file in another letter case is
  // overwritten rather than a second file being made beside it.
  return saveFile(packFilePath(packFolder, PackText(fileName)),
                  [&](std::ostream& out) { writePromotionLines(fedfile, out); });
}

Status deletePackFileIfExists(const PackPath& packFolder, const std::string& name, DeleteWhy why) {
  // Always searches in any letter case and ignores any case twin among promotions; a default
  // Status means nothing was there.
  const auto path = findOrOtherNoCase(packFolder, PackText(name));
  if (!path) return {};
  return removePackEntry(*path, why, notDeletedMessage(name));
}

RecordFile<TitleRecord> titlesFromBytes(std::string_view bytes, const std::string& fileName) {
  return recordFileFromBytes<TitleRecord>(bytes, fileName);
}
RecordFile<PreGameFeudRecord> feudsFromBytes(std::string_view bytes, const std::string& fileName) {
  return recordFileFromBytes<PreGameFeudRecord>(bytes, fileName);
}
RecordFile<PreGameHistoryEntry> historyFromBytes(std::string_view bytes,
                                                 const std::string& fileName) {
  return recordFileFromBytes<PreGameHistoryEntry>(bytes, fileName);
}
RecordFile<RecapScreen> recapFromBytes(std::string_view bytes, const std::string& fileName) {
  return recordFileFromBytes<RecapScreen>(bytes, fileName);
}

// Each companion read builds its name from files.base() and passes files.anyCase(), so a promotion
// with a case twin reads only the exact companion name.
RecordFile<TitleRecord> readChampionshipsFile(const PromotionFiles& files) {
  return readRecordFile<TitleRecord>(files.pack(), PackText(championshipsFileName(files.base())), files.anyCase());
}
RecordFile<PreGameFeudRecord> readPreGameFeudsFile(const PromotionFiles& files) {
  return readRecordFile<PreGameFeudRecord>(files.pack(), PackText(preGameFeudsFileName(files.base())),
                                           files.anyCase());
}
RecordFile<PreGameHistoryEntry> readPreGameHistoryFile(const PromotionFiles& files) {
  return readRecordFile<PreGameHistoryEntry>(files.pack(), PackText(preGameHistoryFileName(files.base())),
                                             files.anyCase());
}
RecordFile<RecapScreen> readRecapFile(const PromotionFiles& files) {
  return readRecordFile<RecapScreen>(files.pack(), PackText(recapFileName(files.base())), files.anyCase());
}

// The writes resolve their target under the same anyCase rule as the reads.
SaveResult writeChampionshipsFile(const PromotionFiles& files, const std::vector<TitleRecord>& titles) {
  return writeRecordFile(files.pack(), PackText(championshipsFileName(files.base())), titles, files.anyCase());
}
SaveResult writePreGameFeudsFile(const PromotionFiles& files, const std::vector<PreGameFeudRecord>& feuds) {
  return writeRecordFile(files.pack(), PackText(preGameFeudsFileName(files.base())), feuds, files.anyCase());
}
SaveResult writePreGameHistoryFile(const PromotionFiles& files,
                               const std::vector<PreGameHistoryEntry>& entries) {
  return writeRecordFile(files.pack(), PackText(preGameHistoryFileName(files.base())), entries,
                         files.anyCase());
}
SaveResult writeRecapFile(const PromotionFiles& files, const std::vector<RecapScreen>& screens) {
  return writeRecordFile(files.pack(), PackText(recapFileName(files.base())), screens, files.anyCase());
}

namespace {
PromotionFiles byBase(const PackPath& pack, std::string_view base) {
  // An empty FedTable yields no names, so hasCaseTwin is false and anyCase is always true. The
  // base is turned back into a .fed name, so base() returns it unchanged: "abc" becomes "abc.fed",
  // and dropping four characters gives "abc" again.
  return PromotionFiles(pack, FedTable{}, std::string(base) + kPromotionFileExtension);
}
}  // namespace

RecordFile<TitleRecord> readChampionshipsFile(const PackPath& pack, std::string_view base) {
  return readChampionshipsFile(byBase(pack, base));
}
RecordFile<PreGameFeudRecord> readPreGameFeudsFile(const PackPath& pack, std::string_view base) {
  return readPreGameFeudsFile(byBase(pack, base));
}
RecordFile<PreGameHistoryEntry> readPreGameHistoryFile(const PackPath& pack, std::string_view base) {
  return readPreGameHistoryFile(byBase(pack, base));
}
RecordFile<RecapScreen> readRecapFile(const PackPath& pack, std::string_view base) {
  return readRecapFile(byBase(pack, base));
}
SaveResult writeChampionshipsFile(const PackPath& pack, std::string_view base, const std::vector<TitleRecord>& titles) {
  return writeChampionshipsFile(byBase(pack, base), titles);
}
SaveResult writePreGameFeudsFile(const PackPath& pack, std::string_view base,
                             const std::vector<PreGameFeudRecord>& feuds) {
  return writePreGameFeudsFile(byBase(pack, base), feuds);
}
SaveResult writePreGameHistoryFile(const PackPath& pack, std::string_view base,
                               const std::vector<PreGameHistoryEntry>& entries) {
  return writePreGameHistoryFile(byBase(pack, base), entries);
}
SaveResult writeRecapFile(const PackPath& pack, std::string_view base, const std::vector<RecapScreen>& screens) {
  return writeRecapFile(byBase(pack, base), screens);
}

namespace {
// Another name of the list whose companions' names equal this one's but for
// letter case (its name without ".fed" does).
bool hasCaseTwin(const std::vector<std::string>& fedFiles, const std::string& fedFile) {
  // Compares bases rather than whole names: "Abc.fed" and "abc.FED" give "Abc" and "abc", which
  // are twins. The otherBase != base test excludes fedFile itself and any exact duplicate.
  const std::string base = FedBaseName(fedFile);
  const std::string lowered = toLower(base);
  return std::any_of(fedFiles.begin(), fedFiles.end(), [&](const std::string& other) {
    const std::string otherBase = FedBaseName(other);
    return otherBase != base && toLower(otherBase) == lowered;
  });
}
std::vector<std::string> fedNames(const FedTable& table) {
  std::vector<std::string> names;
  names.reserve(table.size());
  // Copies each row's .fed name in table order.
  for (const FedTableRow& row : table) names.push_back(row.ListOfFedFiles);
  return names;
}
}  // namespace

PromotionFiles::PromotionFiles(PackPath pack, const FedTable& table, std::string fedFile)
    : PromotionFiles(std::move(pack), fedNames(table), std::move(fedFile)) {}

PromotionFiles::PromotionFiles(PackPath pack, const std::vector<std::string>& fedFiles,
                               std::string fedFile)
    : pack_(std::move(pack)), fedFile_(std::move(fedFile)), anyCase_(!hasCaseTwin(fedFiles, fedFile_)) {}

std::string PromotionFiles::base() const { return FedBaseName(fedFile_); }

std::optional<PackPath> PromotionFiles::find(const std::string& name) const {
  // With no case twin, a match in any case, or a non-entry standing in its place, counts.
  if (anyCase_) return findOrOtherNoCase(pack_, PackText(name));
  // The exact-case branch alone refuses names that start with '.'.
  if (!isBareName(name) || name.front() == '.') return std::nullopt;
  PackPath exact = pack_ / PackText(name);
  // The exact path counts whether it is a pack entry or another kind of entry, such as a pipe.
  if (isPackEntry(exact) || isOtherEntry(exact)) return exact;
  return std::nullopt;
}

std::optional<PackPath> PromotionFiles::findEntry(const std::string& name) const {
  auto found = find(name);
  // Drops the non-entries that find can return, so a reader gets nullopt instead of a pipe or
  // device.
  if (found && !isPackEntry(*found)) return std::nullopt;
  return found;
}

PackPath PromotionFiles::entry(const std::string& name) const {
  // When nothing usable is found, including when only a non-entry stands there, the exact name
  // under the pack folder is returned.
  return findEntry(name).value_or(pack_ / PackText(name));
}

Status deletePromotionFileIfExists(const PromotionFiles& files, const std::string& name, DeleteWhy why) {
  // Goes through files.find, so a promotion with a case twin deletes only its exact name, unlike
  // deletePackFileIfExists.
  const auto path = files.find(name);
  if (!path) return {};
  return removePackEntry(*path, why, notDeletedMessage(name));
}

std::vector<std::string> fedNamesDifferingOnlyInCase(const std::vector<std::string>& fedFiles) {
  std::vector<std::string> twins;
  for (const std::string& name : fedFiles)
    if (hasCaseTwin(fedFiles, name)) twins.push_back(name);
  return twins;
}

}  // namespace editor
