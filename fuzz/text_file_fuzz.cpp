// Any bytes must split into lines and survive the Windows-1252 round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/cp1252.h"
#include "common/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const editor::Lines lines = editor::splitLines(bytes);
  std::size_t total = 0;
  for (const auto& line : lines) {
    if (line.find('\r') != std::string::npos) std::abort();
    total += line.size();
    if (editor::utf8ToCp1252(editor::cp1252ToUtf8(line)) != line) std::abort();
  }
  if (total > size) std::abort();
  if (editor::splitLines(editor::joinLines(lines)).size() != lines.size()) std::abort();
  return 0;
}
