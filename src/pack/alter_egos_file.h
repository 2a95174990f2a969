#pragma once
#include "common/paths.h"
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/status.h"
#include "common/text_file.h"

namespace editor {

inline constexpr const char* kAlterEgosFileName = "alteregos.qz1";
inline constexpr std::size_t kAlterEgoRecordLines = 4;

// Every line of the file, whatever its count (the panel reports a count that is
// not a multiple of 4). A missing file gives no lines.
Lines alterEgosFromBytes(std::string_view bytes);
struct AlterEgosFile {
  Lines lines;
  bool exists = false;
  Status status;  // failure: the file exists but could not be read
  bool loneLineFeeds = false;  // its lines do not end in CR LF
  std::string warning;  // a byte-order mark or NUL bytes: read whole all the same
};
AlterEgosFile readAlterEgosFile(const PackPath& packFolder);

// Every line in order, through the atomic writer; no lines give an empty file.
SaveResult writeAlterEgosFile(const PackPath& packFolder, const Lines& alterEgos);

}  // namespace editor
