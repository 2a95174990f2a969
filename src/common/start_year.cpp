/*
 * Turns a pack's year text into the start year that lists and random draws count from.
 */
#include "common/start_year.h"

namespace editor {

long long startYearForLists(std::string_view yearText) {
  // Exactly four characters, so "202" and "+2022" both fall back to the default.
  if (yearText.size() != 4) return kDefaultStartYear;
  long long year = 0;
  for (char c : yearText) {
    if (c < '0' || c > '9') return kDefaultStartYear;
    year = year * 10 + (c - '0');
  }
  return year >= kFirstStartYear && year <= kLastStartYear ? year : kDefaultStartYear;
}

}  // namespace editor
