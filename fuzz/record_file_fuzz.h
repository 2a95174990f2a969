#pragma once
// Shared checks for the record-file readers: any bytes read without crashing,
// every line lands in a record (the last one padded), and what is written back
// reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "pack/record_file.h"
#include "common/text_file.h"

namespace editor::fuzz {

inline std::string_view asBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

template <class R, class Read>
void checkRecordReader(std::string_view bytes, Read read) {
  const RecordFile<R> file = read(bytes);
  constexpr std::size_t n = recordLines<R>();
  const std::size_t lines = splitLines(bytes).size();
  if (file.lineCount != lines) std::abort();
  if (file.complete != (lines % n == 0)) std::abort();
  if ((file.complete && !file.loneLineFeeds) == !file.problem.empty()) std::abort();
  if (file.loneLineFeeds != hasLoneLineFeed(bytes)) std::abort();
  if (file.records.size() != (lines + n - 1) / n) std::abort();

  std::ostringstream once;
  writeRecords(file.records, once);
  const RecordFile<R> again = read(once.str());
  if (!again.complete || again.records.size() != file.records.size()) std::abort();
  std::ostringstream twice;
  writeRecords(again.records, twice);
  if (twice.str() != once.str()) std::abort();
}

}  // namespace editor::fuzz
