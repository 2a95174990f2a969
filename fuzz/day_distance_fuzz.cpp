// The start-date move's counted distance gives the day-by-day walk's result
// for any two registers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/date_service.h"
#include "common/text.h"
#include "pack_settings/start_date_move.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace editor;
  if (size < 1) return 0;
  // The first byte picks the limit; the rest is eight parts split on "|".
  const int limits[] = {0, 1, 7, 360, 366, 4000};
  const int limit = limits[data[0] % 6];
  const auto parts = split(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), '|');
  auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
  const DateRegister from{part(0), part(1), part(2), part(3)};
  const DateRegister to{part(4), part(5), part(6), part(7)};
  DateRegisters regs;
  if (dayDistance(from, to, limit) != DayWalk(regs, from, to, limit)) std::abort();
  return 0;
}
