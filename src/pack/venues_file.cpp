/*
 * Venues are read and written through the generic record-file functions under the fixed name
 * `venues.txt`. For the import, the default file is read from the game's data folder, and a
 * misread file is refused. The state functions judge the pack's file by its line count alone, and
 * `VenuesInfoLabel` turns that state into the panel's label.
 */
#include "pack/venues_file.h"

#include <system_error>

#include "common/message.h"
#include "common/paths.h"
#include "common/text.h"

namespace editor {
namespace fs = std::filesystem;

RecordFile<VenueRecord> venuesFromBytes(std::string_view bytes, const std::string& fileName) {
  return recordFileFromBytes<VenueRecord>(bytes, fileName);
}

RecordFile<VenueRecord> readVenuesFile(const PackPath& packFolder) {
  return readRecordFile<VenueRecord>(packFolder, kVenuesFileName);
}

RecordFile<VenueRecord> readDefaultVenuesFile(const fs::path& gameFolder) {
  // The data folder in any letter case, or else the exact name under the game folder.
  auto data = findNoCase(PackPath::fromDisk(gameFolder), kDataFolder);
  auto file = readRecordFile<VenueRecord>(data ? *data : PackPath::fromDisk(gameFolder) / kDataFolder,
                                          kVenuesFileName);
  // An import takes only what was read whole: what was misread would be saved as venues.
  if (file.status && file.misread != Misread::None) {
    // `status` is true when the bytes were read, so this only catches files read but not whole.
    // Their records are cleared as well, so nothing partial is imported.
    file.status = Status::failure(file.problem + "\r\n\r\nNothing was imported from it.");
    file.records.clear();
  }
  // A mark would become part of the first venue's name.
  if (!file.records.empty()) {
    std::string& first = file.records.front().VenueName;
    // A byte-order mark at the file's start is left in the first field. It is cut off here, and
    // the warning replaces any earlier one.
    if (const std::string_view unmarked = withoutByteOrderMark(first); unmarked.size() != first.size()) {
      first = std::string(unmarked);
      file.warning = byteOrderMarkLeftOutMessage(kVenuesFileName);
    }
  }
  return file;
}

void writeVenues(const std::vector<VenueRecord>& venues, std::ostream& out) {
  writeRecords(venues, out);
}

SaveResult writeVenuesFile(const PackPath& packFolder, const std::vector<VenueRecord>& venues) {
  return writeRecordFile(packFolder, kVenuesFileName, venues);
}

VenuesFileState venuesStateFromLineCount(bool exists, std::size_t lineCount) {
  // A missing file and an empty one both count as having no venues.
  if (!exists || lineCount == 0) return {VenuesFileKind::None, lineCount};
  // Example: 13 lines leave 1 over, so the file is Damaged; 12 lines make two whole venues.
  if (lineCount % kVenueRecordLines != 0) return {VenuesFileKind::Damaged, lineCount};
  return {VenuesFileKind::Venues, lineCount};
}

VenuesFileState venuesFileState(const PackPath& packFolder) {
  const fs::path path = packFilePath(packFolder, kVenuesFileName);
  if (!isPackEntry(path)) return venuesStateFromLineCount(false, 0);
  const auto bytes = readFileBytes(path);
  // A file that cannot be read cannot be used by the game either.
  if (!bytes) return {VenuesFileKind::Damaged, 0};
  VenuesFileState state = venuesStateFromLineCount(true, countLines(*bytes));
  state.warning = byteWarning(*bytes, kVenuesFileName);
  return state;
}

StatusLabel VenuesInfoLabel(const VenuesFileState& state) {
  switch (state.kind) {
    case VenuesFileKind::None: return venuesStatus(SectionFile::None, 0);
    case VenuesFileKind::Damaged: return venuesStatus(SectionFile::Damaged, 0);
    case VenuesFileKind::Venues: break;
  }
  // Only a whole file reports a count: 18 lines give 3 venues.
  return venuesStatus(SectionFile::Whole, state.lineCount / kVenueRecordLines);
}

}  // namespace editor
