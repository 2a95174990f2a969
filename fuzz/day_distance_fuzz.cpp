// The counted day walk against the walk stepped day by day: the same count,
// the same registers left behind and the same date after the steps, for any
// two registers and any limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/date_service.h"
#include "common/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace editor;
  if (size < 2) return 0;
  // The first two bytes pick the limit: one the program uses, or any up to
  // 799, which crosses two year ends (the stepped walk is the slow side, so
  // the long walks are the rarer ones).
  const int uses[] = {0, 1, 7, 360, 366, 2000, 4000, 10000};
  const unsigned pick = data[0] | (data[1] << 8);
  const int limit = pick % 8 == 0 ? uses[(pick >> 3) % 8] : static_cast<int>(pick >> 3) % 800;
  // The rest is eight parts split on "|": the two dates.
  const auto parts = split(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2), '|');
  auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
  const DateRegister from{part(0), part(1), part(2), part(3)};
  const DateRegister to{part(4), part(5), part(6), part(7)};

  const DateRegister stale{"Stale", "0", "Never", "0"};
  DateRegisters counted{stale, stale}, stepped{stale, stale};
  const int days = DayWalk(counted, from, to, limit);
  if (days != referenceDayWalk(stepped, from, to, limit)) std::abort();
  if (!(counted.in == stepped.in) || !(counted.out == stepped.out)) std::abort();
  // Not met: the walk went the whole limit, and the registers hold its end.
  if (days < 0 && limit > 0 && !(dateAfterDays(from, limit) == stepped.out)) std::abort();
  return 0;
}
