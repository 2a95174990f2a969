// The conversion of copied table rows takes any text, and the history reader
// any bytes: no crash, and what they give holds together.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "championships/title_history.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const editor::PasteConversion converted = editor::convertPastedRows(text, "Belt");
  if (converted.entries.empty() == converted.problem.empty()) std::abort();
  for (const auto& entry : converted.entries)
    if (entry.HistoryTitleName != "Belt" || entry.HistoryChangeDate.empty()) std::abort();
  const auto read = editor::readTitleHistory(text);
  for (const auto& entry : read.entries)
    if (entry.HistoryTitleName.empty()) std::abort();
  (void)editor::PastedDateToLongDate(text);
  return 0;
}
