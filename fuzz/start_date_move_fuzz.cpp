// The start-date move takes any championships, promotion or feuds file: whole
// records only, no line added, a partial record's lines kept as they were.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/text_file.h"
#include "pack_settings/start_date_move.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace editor;
  // Every title walks up to 4,000 days: a large file is the benchmark's business,
  // and under the sanitizers it would only trip the per-input timeout.
  if (size > 1024) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Lines lines = splitLines(bytes);
  const DateRegister newDate{"Monday", "1", "January", "2024"};
  MoveCounts counts;

  Lines titles = lines;
  moveTitles(titles, newDate, counts);
  if (titles.size() != lines.size()) std::abort();
  for (std::size_t i = lines.size() - lines.size() % 20; i < lines.size(); ++i)
    if (titles[i] != lines[i]) std::abort();

  Lines feuds = lines;
  moveFeuds(feuds, newDate, counts);
  const std::size_t tail = lines.size() % 12;
  if (feuds.size() + 12 * static_cast<std::size_t>(counts.feudsDeleted) != lines.size())
    std::abort();
  for (std::size_t i = 0; i < tail; ++i)
    if (feuds[feuds.size() - tail + i] != lines[lines.size() - tail + i]) std::abort();

  Lines fed = lines;
  const bool whole = moveNextBigShow(fed, newDate, counts);
  if (fed.size() != lines.size() || (!whole && fed != lines)) std::abort();
  return 0;
}
