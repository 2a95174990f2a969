// The rename rules take any lines: the first two lines are an old and a new
// name, the rest a file read as titles, feuds, alter egos and a promotion
// file in turn. No rule may add or remove a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/text_file.h"
#include "rules/wrestler_rename.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace editor;
  Lines lines = splitLines(std::string_view(reinterpret_cast<const char*>(data), size));
  if (lines.size() < 2) return 0;
  RenameMap renames{{lines[0], lines[1]}};
  lines.erase(lines.begin(), lines.begin() + 2);
  const std::size_t count = lines.size();
  renameTitlesFile(lines, renames);
  renameFeudsFile(lines, renames);
  renameAlterEgos(lines, renames);
  renamePersonLines(lines, renames);
  if (lines.size() != count) std::abort();
  return 0;
}
