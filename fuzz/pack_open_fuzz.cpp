// The open's own readers take any bytes: lines are cut alike by every cutter,
// the wrestlers file read straight from its bytes equals the load of its lines,
// a 1.3 main data list of any texts converts to 417 lines or is refused whole, and the start-date
// test answers for any four texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "pack/main_data.h"
#include "lifecycle/pack_open.h"
#include "lifecycle/v13_conversion.h"
#include "pack/wrestlers_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const editor::Lines lines = editor::splitLines(bytes);

  std::size_t visited = 0;
  editor::forEachLine(bytes, [&](std::string_view line) {
    if (visited >= lines.size() || lines[visited] != line) std::abort();
    ++visited;
  });
  if (visited != lines.size() || editor::countLines(bytes) != lines.size()) std::abort();

  for (const bool olderForm : {false, true}) {
    const auto fast = editor::WrestlersFileLoadBytes(bytes, olderForm);
    const auto slow = editor::WrestlersFileLoad(lines, olderForm);
    if (fast.accepted != slow.accepted || fast.messages != slow.messages ||
        editor::linesFromRecords(fast.roster) != editor::linesFromRecords(slow.roster))
      std::abort();
  }

  editor::Lines maindata = lines;
  maindata.resize(editor::kMainDataLines13);
  const editor::Lines before = maindata;
  if (editor::Updatev13tov14MainData(maindata, "Pack", "Author")) {
    if (maindata.size() != editor::kMainDataLines417) std::abort();
  } else if (maindata != before) {
    std::abort();  // a refused conversion leaves the list as it was
  }

  const auto part = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
  if (editor::StartDateCheck(part(0), part(1), part(2), part(3))) {
    const editor::PackIdentity id{"P", "", "", part(0), part(1), part(2), part(3)};
    if (editor::OverviewHeadingText(id, true).find("Invalid") != std::string::npos) std::abort();
  }
  return 0;
}
