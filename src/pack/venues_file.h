#pragma once
#include "common/paths.h"
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string_view>
#include <vector>

#include "pack/record_file.h"
#include "pack/records.h"
#include "common/status.h"
#include "common/overview_status.h"

namespace editor {

inline constexpr const char* kVenuesFileName = "venues.txt";
inline constexpr std::size_t kVenueRecordLines = 6;

// Venues of 6 lines each. A trailing partial record is kept with its missing
// fields empty (so the six field lists stay of equal length) and reported.
RecordFile<VenueRecord> venuesFromBytes(std::string_view bytes, const std::string& fileName);
RecordFile<VenueRecord> readVenuesFile(const PackPath& packFolder);
// The game's default "Data\venues.txt", read for the import.
RecordFile<VenueRecord> readDefaultVenuesFile(const std::filesystem::path& gameFolder);

void writeVenues(const std::vector<VenueRecord>& venues, std::ostream& out);
SaveResult writeVenuesFile(const PackPath& packFolder,
                           const std::vector<VenueRecord>& venues);

// The state of the pack's venues file by its line count, as the overview shows it.
enum class VenuesFileKind { None, Venues, Damaged };
struct VenuesFileState {
  VenuesFileKind kind = VenuesFileKind::None;
  std::size_t lineCount = 0;
  std::string warning = {};  // a byte-order mark or NUL bytes: read whole all the same
};
VenuesFileState venuesStateFromLineCount(bool exists, std::size_t lineCount);
VenuesFileState venuesFileState(const PackPath& packFolder);

// The Venues panel's label for a state.
StatusLabel VenuesInfoLabel(const VenuesFileState& state);

}  // namespace editor
