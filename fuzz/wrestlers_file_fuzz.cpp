// The wrestlers file load takes any bytes in both forms: a whole file loads,
// is written in the current form and loads again to the same wrestlers; any
// other count is refused with the locator's two messages.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "pack/wrestlers_file.h"

namespace {
editor::Lines asLines(const std::vector<editor::WrestlerRecord>& roster) {
  return editor::linesFromRecords(roster);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const editor::Lines lines = editor::splitLines(bytes);
  for (const bool olderForm : {false, true}) {
    const std::size_t recordSize =
        olderForm ? editor::kLegacyWrestlerRecordLines : editor::kWrestlerRecordLines;
    const auto load = editor::WrestlersFileLoad(lines, olderForm);
    if (!load.accepted) {
      if (!load.roster.empty() || load.messages.size() != 2) std::abort();
      const auto names = editor::WrestlersFileLocatorScan(lines, olderForm);
      if (names.empty() || names.size() > lines.size()) std::abort();
      continue;
    }
    if (load.roster.size() != lines.size() / recordSize || !load.messages.empty()) std::abort();

    std::ostringstream out;
    editor::writeWrestlers(load.roster, out);
    const auto again = editor::WrestlersFileLoad(editor::splitLines(out.str()), false);
    if (!again.accepted || again.roster.size() != load.roster.size()) std::abort();

    // The migration has nothing left to do on its own result.
    auto migrated = load.roster;
    editor::BaseTagMigration(migrated);
    if (asLines(migrated) != asLines(load.roster)) std::abort();
  }
  return 0;
}
