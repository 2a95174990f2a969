// The value of a text is finite for any bytes, and an accepted entry's stored
// form reads back as the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/text.h"
#include "common/value_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double v = editor::valueOfText(text);
  if (!std::isfinite(v)) std::abort();
  if (editor::judgeEntry(text, 1000, 1000000000) == editor::EntryVerdict::Accepted) {
    const std::string stored = editor::storedFormOfEntry(text);
    const double back = editor::valueOfText(stored);
    if (std::fabs(back - v) > std::fabs(v) * 1e-12) std::abort();
    (void)editor::formatFigure(v);
    (void)editor::formatDecimals(v, 4);
  }
  return 0;
}
