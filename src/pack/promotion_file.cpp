#include "pack/promotion_file.h"

#include <system_error>

#include "common/paths.h"

namespace editor {
namespace fs = std::filesystem;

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

std::optional<Lines> readPromotionFile(const fs::path& packFolder, const std::string& fileName,
                                       std::string* error) {
  if (!isBareName(fileName)) {
    if (error) *error = "'" + fileName + "' is not a valid file name.";
    return std::nullopt;
  }
  return readLines(packFilePath(packFolder, fileName), error);
}

void writePromotionLines(const Lines& fedfile, std::ostream& out) { writeLines(fedfile, out); }

Status writePromotionFile(const fs::path& packFolder, const std::string& fileName,
                          const Lines& fedfile) {
  if (!isBareName(fileName)) return Status::failure("'" + fileName + "' is not a valid file name.");
  return saveFile(packFilePath(packFolder, fileName),
                  [&](std::ostream& out) { writePromotionLines(fedfile, out); });
}

Status deletePackFileIfExists(const fs::path& packFolder, const std::string& name) {
  const auto path = findNoCase(packFolder, name);
  if (!path) return {};
  std::error_code ec;
  if (!fs::remove(*path, ec) || ec) return Status::failure("The file '" + name + "' could not be deleted.");
  return {};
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

RecordFile<TitleRecord> readChampionshipsFile(const fs::path& packFolder, std::string_view base) {
  return readRecordFile<TitleRecord>(packFolder, championshipsFileName(base));
}
RecordFile<PreGameFeudRecord> readPreGameFeudsFile(const fs::path& packFolder,
                                                   std::string_view base) {
  return readRecordFile<PreGameFeudRecord>(packFolder, preGameFeudsFileName(base));
}
RecordFile<PreGameHistoryEntry> readPreGameHistoryFile(const fs::path& packFolder,
                                                       std::string_view base) {
  return readRecordFile<PreGameHistoryEntry>(packFolder, preGameHistoryFileName(base));
}
RecordFile<RecapScreen> readRecapFile(const fs::path& packFolder, std::string_view base) {
  return readRecordFile<RecapScreen>(packFolder, recapFileName(base));
}

Status writeChampionshipsFile(const fs::path& packFolder, std::string_view base,
                              const std::vector<TitleRecord>& titles) {
  return writeRecordFile(packFolder, championshipsFileName(base), titles);
}
Status writePreGameFeudsFile(const fs::path& packFolder, std::string_view base,
                             const std::vector<PreGameFeudRecord>& feuds) {
  return writeRecordFile(packFolder, preGameFeudsFileName(base), feuds);
}
Status writePreGameHistoryFile(const fs::path& packFolder, std::string_view base,
                               const std::vector<PreGameHistoryEntry>& entries) {
  return writeRecordFile(packFolder, preGameHistoryFileName(base), entries);
}
Status writeRecapFile(const fs::path& packFolder, std::string_view base,
                      const std::vector<RecapScreen>& screens) {
  return writeRecordFile(packFolder, recapFileName(base), screens);
}

}  // namespace editor
