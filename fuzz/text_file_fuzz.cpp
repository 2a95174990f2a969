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
  // The sweeps agree with the lines: an LF left inside a line is a lone one,
  // and a file read in two pieces has the shape it has whole.
  bool lone = false;
  for (const auto& line : lines) lone = lone || line.find('\n') != std::string::npos;
  const editor::LineShape whole = editor::lineShape(bytes);
  if (whole.lines != lines.size() || whole.loneLineFeed != lone) std::abort();
  editor::LineScan pieces;
  pieces.add(bytes.substr(0, size / 2));
  pieces.add(bytes.substr(size / 2));
  const editor::LineShape read = pieces.shape();
  if (read.lines != whole.lines || read.loneLineFeed != lone ||
      read.carriageReturns != whole.carriageReturns)
    std::abort();
  if (editor::splitLines(editor::joinLines(lines)).size() != lines.size()) std::abort();
  return 0;
}
