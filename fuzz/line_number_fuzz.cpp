// Reading one line of a stream must give what splitting the whole file gives.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "common/text_file.h"
#include "promotion_details/balance_comparison.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const editor::Lines lines = editor::splitLines(bytes);
  for (std::size_t n = 1; n <= 6; ++n) {
    std::istringstream in(bytes);
    const auto line = editor::readLineNumber(in, n);
    if (line.has_value() != (n <= lines.size())) std::abort();
    if (line && *line != lines[n - 1]) std::abort();
  }
  return 0;
}
