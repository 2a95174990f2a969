#include "pack/promotion_file.h"

#include <system_error>

#include "common/pack_change.h"
#include "common/paths.h"

namespace editor {
namespace fs = std::filesystem;

bool hasStrippedPrefix(std::string_view name) { return name.substr(0, kStrippedPrefix.size()) == kStrippedPrefix; }

std::string withoutStrippedPrefix(std::string_view name) {
  while (hasStrippedPrefix(name)) name.remove_prefix(kStrippedPrefix.size());
  return std::string(name);
}

std::string FedBaseName(std::string_view fedFileName) {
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
  if (!isBareName(fileName)) {
    if (error) *error = "'" + fileName + "' is not a valid file name.";
    return std::nullopt;
  }
  return readFileBytes(packFilePath(packFolder, PackText(fileName)), error);
}

std::optional<Lines> readPromotionFile(const PackPath& packFolder, const std::string& fileName,
                                       std::string* error) {
  auto bytes = readPromotionFileBytes(packFolder, fileName, error);
  if (!bytes) return std::nullopt;
  return splitLines(*bytes);
}

void writePromotionLines(const Lines& fedfile, std::ostream& out) { writeLines(fedfile, out); }

SaveResult writePromotionFile(const PackPath& packFolder, const std::string& fileName,
                              const Lines& fedfile) {
  if (!isBareName(fileName))
    return SaveResult::notMade(Status::failure("'" + fileName + "' is not a valid file name."));
  return saveFile(packFilePath(packFolder, PackText(fileName)),
                  [&](std::ostream& out) { writePromotionLines(fedfile, out); });
}

Status deletePackFileIfExists(const PackPath& packFolder, const std::string& name, DeleteWhy why) {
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

RecordFile<TitleRecord> readChampionshipsFile(const PackPath& packFolder, std::string_view base) {
  return readRecordFile<TitleRecord>(packFolder, PackText(championshipsFileName(base)));
}
RecordFile<PreGameFeudRecord> readPreGameFeudsFile(const PackPath& packFolder,
                                                   std::string_view base) {
  return readRecordFile<PreGameFeudRecord>(packFolder, PackText(preGameFeudsFileName(base)));
}
RecordFile<PreGameHistoryEntry> readPreGameHistoryFile(const PackPath& packFolder,
                                                       std::string_view base) {
  return readRecordFile<PreGameHistoryEntry>(packFolder, PackText(preGameHistoryFileName(base)));
}
RecordFile<RecapScreen> readRecapFile(const PackPath& packFolder, std::string_view base) {
  return readRecordFile<RecapScreen>(packFolder, PackText(recapFileName(base)));
}

SaveResult writeChampionshipsFile(const PackPath& packFolder, std::string_view base,
                                  const std::vector<TitleRecord>& titles) {
  return writeRecordFile(packFolder, PackText(championshipsFileName(base)), titles);
}
SaveResult writePreGameFeudsFile(const PackPath& packFolder, std::string_view base,
                                 const std::vector<PreGameFeudRecord>& feuds) {
  return writeRecordFile(packFolder, PackText(preGameFeudsFileName(base)), feuds);
}
SaveResult writePreGameHistoryFile(const PackPath& packFolder, std::string_view base,
                                   const std::vector<PreGameHistoryEntry>& entries) {
  return writeRecordFile(packFolder, PackText(preGameHistoryFileName(base)), entries);
}
SaveResult writeRecapFile(const PackPath& packFolder, std::string_view base,
                          const std::vector<RecapScreen>& screens) {
  return writeRecordFile(packFolder, PackText(recapFileName(base)), screens);
}

}  // namespace editor
